// Six decimals written as formatted printing writes "%.6f".
#include "numeric/tochars.h"
#include "sixdec.h"
#include "splitmix.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string six(double x)
{
	char buf[SIX_ROOM];
	return std::string(buf, sixdec(x, buf));
}

std::string printed(double x)
{
	char buf[400];
	std::snprintf(buf, sizeof buf, "%.6f", x);
	return buf;
}

std::string hex(double x)
{
	char buf[40];
	std::snprintf(buf, sizeof buf, "%a", x);
	return buf;
}

} // namespace

TEST(Sixdec, AsFormattedPrinting)
{
	struct edgecase {
		const char* what;
		double x;
	};
	const edgecase cases[] = {
		{"zero", 0.0},
		{"negative zero", -0.0},
		{"one", 1.0},
		{"minus one", -1.0},
		{"a half", 0.5},
		{"the default diameter", 4.001252},
		{"a result of the command line", 25.401231},
		{"one millionth", 1e-6},
		{"minus one millionth", -1e-6},
		{"half a millionth, just above a tie", 5e-7},
		{"minus half a millionth", -5e-7},
		{"just below half a millionth", 4.9999999999999998e-7},
		{"a tie at the seventh decimal, to even (down)", 0.0078125},
		{"a tie at the seventh decimal, to even (up)", 0.0234375},
		{"a tie computed", 1.0000005 - 0.0000005 + 0.0000005},
		{"2^-7", 0x1p-7},
		{"3 * 2^-7", 3 * 0x1p-7},
		{"2^-20, a tie", 0x1p-20},
		{"2^-21, below a tie", 0x1p-21},
		{"2^-22", 0x1p-22},
		{"2^-37, the last that can round up", 0x1p-37},
		{"2^-38", 0x1p-38},
		{"rounds up into the integer part", 999999.9999995},
		{"just below rounding into the integer part", 999999.9999994999},
		{"rounds up to one", 0.9999995},
		{"rounds up to ten", 9.9999995},
		{"2^52, no fraction bits left", 0x1p52},
		{"2^53", 0x1p53},
		{"2^53 + 2", 0x1p53 + 2},
		{"2^62", 0x1p62},
		{"the largest below 2^63", 0x1p63 - 1024},
		{"2^63, beyond 64-bit integer parts", 0x1p63},
		{"2^64", 0x1p64},
		{"1e300", 1e300},
		{"-1e300", -1e300},
		{"the largest double", DBL_MAX},
		{"the most negative double", -DBL_MAX},
		{"the least normal double", DBL_MIN},
		{"the least subnormal", DBL_TRUE_MIN},
		{"the least negative subnormal", -DBL_TRUE_MIN},
		{"a tie at the first decimal of a large number", 1385640646055.5},
		{"0.1", 0.1},
		{"0.2", 0.2},
		{"0.3", 0.3},
	};
	for (const edgecase& c : cases)
		EXPECT_EQ(six(c.x), printed(c.x)) << c.what << " (" << hex(c.x) << ")";
}

// One value in DIAMETER_TEST_SHARE of a million: a tenth in the slow builds
// (the build's DIAMETER_TEST_SHARE says why).
constexpr int VALUES = 1000000 / DIAMETER_TEST_SHARE;

TEST(Sixdec, AsFormattedPrintingOnManyValues)
{
	std::uint64_t seed = 20241222;
	int differ = 0;
	for (int i = 0; i < VALUES && differ < 10; i++) {
		std::uint64_t r = next(&seed);
		double x = 0;
		switch (i % 4) {
		// Any finite double.
		case 0: x = numeric::bitcast<double>(r); break;
		// Exponents from 2^-40 to 2^70, where the digits are worked out.
		case 1: x = std::ldexp(static_cast<double>(r >> 11), static_cast<int>(r % 110) - 93); break;
		// Few bits after the point, where ties lie.
		case 2:
			x = static_cast<double>(static_cast<std::int64_t>(r >> 20)) /
			    static_cast<double>(1u << (r % 31));
			break;
		// Readings' results: up to thousands, with decimals.
		default: x = static_cast<double>(r >> 11) * 0x1p-53 * 2000 - 1000; break;
		}
		if (!std::isfinite(x))
			continue;
		if (six(x) != printed(x)) {
			ADD_FAILURE() << hex(x) << ": " << six(x) << " against " << printed(x);
			differ++;
		}
	}
}
