// The raw error output of the fault report, one implementation per platform:
// errout_posix.cpp, errout_win.cpp.
#ifndef FPFAULT_ERROUT_H
#define FPFAULT_ERROUT_H

#include <cstddef>

namespace fpfault {

// Write the n bytes at s to the error output unbuffered and unchanged: no
// line-end translation, so "\r\n" stays two bytes.  Errors are ignored.
void errout(const char* s, int n);

#ifndef _WIN32
// Write the n bytes at s to the file descriptor fd, retrying after a signal
// and giving up at the first error; async-signal-safe.  The terminal layer
// writes its control sequences with it too.
void writeall(int fd, const char* s, std::size_t n);
#endif

} // namespace fpfault

#endif
