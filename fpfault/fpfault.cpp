#include "fpfault.h"

#include <cerrno>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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

void writeall(int fd, const char* s, int n)
{
	while (n > 0) {
		ssize_t w = ::write(fd, s, static_cast<size_t>(n));
		if (w < 0 && errno == EINTR)
			continue;
		if (w <= 0)
			return;
		s += w;
		n -= static_cast<int>(w);
	}
}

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
	writeall(2, report, len);
	std::fflush(stdout);
	std::exit(128 + n);
}

} // namespace fpfault
