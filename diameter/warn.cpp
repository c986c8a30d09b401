#include "warn.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Room for a format with the name and the line end around it.
constexpr int FORMAT_ROOM = 256;

// One print, so that the unbuffered error output takes the line in one
// write.
void vwarn(const char* fmt, std::va_list ap)
{
	char line[FORMAT_ROOM];
	std::snprintf(line, sizeof line, "diameter: %s\n", fmt);
	std::vfprintf(stderr, line, ap);
}

} // namespace

void warn(const char* fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	vwarn(fmt, ap);
	va_end(ap);
}

void die(int status, const char* fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	vwarn(fmt, ap);
	va_end(ap);
	std::exit(status);
}
