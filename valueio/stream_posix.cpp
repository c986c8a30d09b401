// A stdio stream's lock by POSIX flockfile(); a terminal by isatty().
#include "stream.h"

#include <stdio.h>
#include <unistd.h>

namespace valueio {

void lockstream(std::FILE* f) { ::flockfile(f); }
void unlockstream(std::FILE* f) { ::funlockfile(f); }
bool interactive(std::FILE* f) { return ::isatty(::fileno(f)) == 1; }

} // namespace valueio
