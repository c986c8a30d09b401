#include "fpfault.h"

#include "errout.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>

namespace fpfault {
namespace {

// The fatal exceptions in order of their fault numbers.
struct fault {
	int flag;
	int number;
	const char* word;
};

constexpr fault FAULTS[] = {
	{FE_INVALID, F_INVALID, "invalid"},
	{FE_DIVBYZERO, F_DIVZERO, "divide by 0"},
	{FE_OVERFLOW, F_OVERFLOW, "overflow"},
};

constexpr int FATAL = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Room for the longest report.
constexpr int REPORT_ROOM = 96;

// The fault whose flag is raised in flags, the lowest number first; the
// fault of number n.  nullptr for none.
const fault* byflags(int flags)
{
	for (const fault& f : FAULTS)
		if (flags & f.flag)
			return &f;
	return nullptr;
}

const fault* bynumber(int n)
{
	for (const fault& f : FAULTS)
		if (f.number == n)
			return &f;
	return nullptr;
}

[[noreturn]] void report(int n, const char* word)
{
	char text[REPORT_ROOM];
	int len = std::snprintf(text, sizeof text, "\r\nrun-time error M61%02d: MATH\r\n- floating-point error: %s\r\n",
	                        n, word);
	errout(text, len);
	std::fflush(stdout);
	std::exit(128 + n);
}

} // namespace

void clearfatal()
{
	if (std::fetestexcept(FATAL))
		std::feclearexcept(FE_ALL_EXCEPT);
}

int raised()
{
	const fault* f = byflags(std::fetestexcept(FATAL));
	return f ? f->number : 0;
}

void check()
{
	if (const fault* f = byflags(std::fetestexcept(FATAL)))
		report(f->number, f->word);
}

const char* word(int n)
{
	const fault* f = bynumber(n);
	return f ? f->word : "";
}

void fail(int n) { report(n, word(n)); }

} // namespace fpfault
