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

} // namespace

void clear()
{
	if (std::fetestexcept(FATAL))
		std::feclearexcept(FE_ALL_EXCEPT);
}

int raised()
{
	int flags = std::fetestexcept(FATAL);
	if (flags == 0)
		return 0;
	for (const fault& f : FAULTS)
		if (flags & f.flag)
			return f.number;
	return 0;
}

void check()
{
	if (int n = raised())
		fail(n);
}

const char* word(int n)
{
	for (const fault& f : FAULTS)
		if (f.number == n)
			return f.word;
	return "";
}

void fail(int n)
{
	char report[REPORT_ROOM];
	int len = std::snprintf(report, sizeof report,
	                        "\r\nrun-time error M61%02d: MATH\r\n- floating-point error: %s\r\n", n, word(n));
	errout(report, len);
	std::fflush(stdout);
	std::exit(128 + n);
}

} // namespace fpfault
