// A stdio stream's lock by the C runtime's _lock_file(); a console by
// _isatty().
#include "stream.h"

#include <io.h>
#include <stdio.h>

namespace valueio {

void lockstream(std::FILE* f) { ::_lock_file(f); }
void unlockstream(std::FILE* f) { ::_unlock_file(f); }
bool interactive(std::FILE* f) { return ::_isatty(::_fileno(f)) != 0; }

} // namespace valueio
