#include "fpfault.h"

#include "errout.h"

#include <cstdio>
#include <cstdlib>

namespace fpfault {
namespace {

// Room for the longest report.
constexpr int REPORT_ROOM = 96;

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

const char* word(int n)
{
	switch (n) {
	case F_INVALID: return "invalid";
	case F_DIVZERO: return "divide by 0";
	case F_OVERFLOW: return "overflow";
	default: return "";
	}
}

void fail(int n) { report(n, word(n)); }

} // namespace fpfault
