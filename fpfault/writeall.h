// The one write loop of the POSIX layers: the fault report's raw error
// output, the terminal's control sequences and the batch's results.  POSIX
// only; the build compiles writeall.cpp only there.
#ifndef FPFAULT_WRITEALL_H
#define FPFAULT_WRITEALL_H

#include <cstddef>

namespace fpfault {

// Write the n bytes at s to the file descriptor fd, retrying after a signal
// and giving up at the first error (false, with errno set); async-signal-
// safe.
bool writeall(int fd, const char* s, std::size_t n);

} // namespace fpfault

#endif
