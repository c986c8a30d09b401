// The raw error output of the fault report, one implementation per platform:
// errout_posix.cpp, errout_win.cpp.
#ifndef FPFAULT_ERROUT_H
#define FPFAULT_ERROUT_H

namespace fpfault {

// Write the n bytes at s to the error output unbuffered and unchanged: no
// line-end translation, so "\r\n" stays two bytes.  Errors are ignored.
void errout(const char* s, int n);

} // namespace fpfault

#endif
