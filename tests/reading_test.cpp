// The program's own text forms of numbers: an operand or a field read whole
// by the decimal-number rule, against the C library's correctly rounded
// strtod; and six decimals written as formatted printing writes "%.6f".
#include "reading.h"
#include "splitmix.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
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

double bits(std::uint64_t b)
{
	double x;
	std::memcpy(&x, &b, sizeof x);
	return x;
}

std::string same(double x)
{
	char buf[40];
	std::snprintf(buf, sizeof buf, "%a", x);
	return buf;
}

} // namespace

TEST(Sixdec, AsFormattedPrinting)
{
	const double edges[] = {
		0.0, -0.0, 1.0, -1.0, 0.5, 4.001252, 25.401231, 1e-6, -1e-6, 5e-7, -5e-7, 4.9999999999999998e-7,
		// Ties at the seventh decimal, exactly representable: to even.
		0.0078125, 0.0234375, 1.0000005 - 0.0000005 + 0.0000005, 0x1p-7, 3 * 0x1p-7, 0x1p-20, 0x1p-21, 0x1p-22,
		0x1p-37, 0x1p-38, 999999.9999995, 999999.9999994999, 0.9999995, 9.9999995, 0x1p52, 0x1p53, 0x1p53 + 2,
		0x1p62, 0x1p63 - 1024, 0x1p63, 0x1p64, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN,
		-DBL_TRUE_MIN, 1385640646055.5, 0.1, 0.2, 0.3};
	for (double x : edges)
		EXPECT_EQ(six(x), printed(x)) << same(x);
}

TEST(Sixdec, AsFormattedPrintingOnManyValues)
{
	std::uint64_t seed = 20241222;
	int differ = 0;
	for (int i = 0; i < 1000000 && differ < 10; i++) {
		std::uint64_t r = next(&seed);
		double x = 0;
		switch (i % 4) {
		// Any finite double.
		case 0: x = bits(r); break;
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
			ADD_FAILURE() << same(x) << ": " << six(x) << " against " << printed(x);
			differ++;
		}
	}
}

TEST(Readnum, WholeTextIsOneNumber)
{
	struct textcase {
		const char* text;
		bool number;
	};
	const textcase cases[] = {
		{"25.4", true},    {"-0.5", true},  {"+4", true},     {"1.5e-3", true}, {"1E3", true},
		{"1e+3", true},    {".5", true},    {"5.", true},     {"-.5", true},    {"0", true},
		{"-0", true},      {"007", true},   {"1e999", true},  {"-1e999", true}, {"1e-999", true},
		{"", false},       {"-", false},    {"+", false},     {".", false},     {"-.", false},
		{"25.4mm", false}, {"25,4", false}, {"abc", false},   {" 4", false},    {"4 ", false},
		{"1e", false},     {"1e+", false},  {"1e-", false},   {"1.2.3", false}, {"--4", false},
		{"+-4", false},    {"inf", false},  {"nan", false},   {"0x10", false},  {"1e5.5", false},
		{"e5", false},     {"4\r", false},  {"1_000", false},
	};
	for (const textcase& c : cases) {
		double x = 42;
		EXPECT_EQ(readnum(c.text, std::strlen(c.text), &x), c.number) << "'" << c.text << "'";
		if (!c.number) {
			EXPECT_EQ(x, 42) << "'" << c.text << "' stored a value";
		}
	}
	// A NUL byte is not the end of the text.
	double x = 0;
	EXPECT_FALSE(readnum("4\0"
	                     "5",
	                     3, &x));
}

TEST(Readnum, CorrectlyRounded)
{
	const double inf = std::numeric_limits<double>::infinity();
	struct valuecase {
		const char* text;
		double value;
	};
	const valuecase cases[] = {
		{"1e999", inf},
		{"-1e999", -inf},
		{"1e-999", 0.0},
		{"123456789012345678901234567890e-9999999999", 0.0},
		{"0.000000000000000000000000000001e99999999", inf},
		{"-0", -0.0},
		{"2.2250738585072011e-308", 2.2250738585072011e-308},
		{"4.9406564584124654e-324", DBL_TRUE_MIN},
		{"17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817"
	         "15404589535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685"
	         "08455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124"
	         "858368",
	         DBL_MAX},
		{"9007199254740993", 9007199254740992.0},
		{"0.1", 0.1},
	};
	for (const valuecase& c : cases) {
		double x = 42;
		ASSERT_TRUE(readnum(c.text, std::strlen(c.text), &x)) << c.text;
		EXPECT_EQ(same(x), same(c.value)) << c.text;
	}

	// Generated decimal texts against strtod, which rounds correctly.
	std::uint64_t seed = 7;
	int differ = 0;
	for (int i = 0; i < 300000 && differ < 10; i++) {
		char text[80];
		int n = 0;
		std::uint64_t r = next(&seed);
		if (r & 1)
			text[n++] = '-';
		int intdigits = static_cast<int>((r >> 1) % 20);
		int fracdigits = static_cast<int>((r >> 6) % 22);
		for (int d = 0; d < intdigits; d++)
			text[n++] = static_cast<char>('0' + next(&seed) % 10);
		if (fracdigits > 0 || intdigits == 0) {
			text[n++] = '.';
			for (int d = 0; d < std::max(fracdigits, 1); d++)
				text[n++] = static_cast<char>('0' + next(&seed) % 10);
		}
		if ((r >> 11) % 3 == 0)
			n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "e%d",
			                   static_cast<int>((r >> 13) % 661) - 330);
		text[n] = '\0';
		double x = 0;
		if (!readnum(text, static_cast<std::size_t>(n), &x)) {
			ADD_FAILURE() << "'" << text << "' is not read";
			differ++;
			continue;
		}
		double want = std::strtod(text, nullptr);
		if (same(x) != same(want)) {
			ADD_FAILURE() << "'" << text << "': " << same(x) << " against " << same(want);
			differ++;
		}
	}
}
