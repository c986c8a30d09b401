// The files of a batch and its output, by the system's own input and output
// calls, and the signals that stop it.  One implementation per platform:
// batchio_posix.cpp, batchio_win.cpp.
#ifndef DIAMETER_BATCHIO_H
#define DIAMETER_BATCHIO_H

#include <cstddef>

// The descriptor of standard input, read as bytes; of standard output.
int stdinfd();
int stdoutfd();

// Open the file named (UTF-8) for reading as bytes; -1 with errno set.
int openfile(const char* name);
void closefile(int fd);

// Read up to n bytes.  A read interrupted by a signal is tried again,
// unless the signal asked the batch to stop.  The number of bytes read, 0
// at the end of input (or at a stop), -1 with errno set when reading fails.
long readsome(int fd, char* buf, std::size_t n);

// Write all n bytes, however many calls that takes.  False with errno set
// when writing fails.
bool writeall(int fd, const char* buf, std::size_t n);

// Whether output to fd is shown at once (a terminal or console).
bool shownatonce(int fd);

// From now on an interrupt, a termination request or a hang-up (Ctrl-C,
// Ctrl-Break or closing the window on a console) asks the batch to stop
// instead of ending the process on the spot.  Signals ignored at the start
// stay ignored.
void catchstops();

// Whether a stop was asked.
bool stopasked();

// End the process as the stop asked, as if it had not been caught.
[[noreturn]] void stopnow();

#endif
