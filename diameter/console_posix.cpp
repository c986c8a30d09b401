#include "console.h"

#include <unistd.h>

bool onterminal() { return ::isatty(STDOUT_FILENO) != 0; }
