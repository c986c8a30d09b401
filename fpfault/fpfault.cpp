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

void clear() { std::feclearexcept(FE_ALL_EXCEPT); }

void check()
{
	int raised = std::fetestexcept(FATAL);
	if (raised == 0)
		return;
	for (const fault& f : FAULTS)
		if (raised & f.flag)
			fail(f.number);
}

void fail(int n)
{
	const char* word = "";
	for (const fault& f : FAULTS)
		if (f.number == n)
			word = f.word;
	char report[REPORT_ROOM];
	int len = std::snprintf(report, sizeof report,
	                        "\r\nrun-time error M61%02d: MATH\r\n- floating-point error: %s\r\n", n, word);
	errout(report, len);
	std::fflush(stdout);
	std::exit(128 + n);
}

} // namespace fpfault
