// The value library through its real streams: what cf, ndec and vpr print,
// what vin prompts, reads and stores.
#include "capture.h"
#include "numeric/decimal.h"
#include "numeric/tochars.h"
#include "valueio/valueio.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace valueio;

namespace {

// Raw bytes of one value of any type, handed to the library by address.
struct val {
	unsigned char b[VIO_LINE + 1] = {};
};

template <class T>
val of(T x)
{
	val v;
	std::memcpy(v.b, &x, sizeof x);
	return v;
}

val text(const char* s)
{
	val v;
	std::strncpy(reinterpret_cast<char*>(v.b), s, VIO_LINE - 1);
	return v;
}

const double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

std::string shown(const char* label, val v, const char* fmt)
{
	return capture("", [&] { vpr(label, v.b, fmt); }).out;
}

std::string shown(val v, const char* fmt) { return shown("", v, fmt); }

// Everything printed without the commas.
std::string uncomma(std::string s)
{
	std::erase(s, ',');
	return s;
}

} // namespace

// ---------------------------------------------------------------- cf

struct cfcase {
	const char* fmt;
	int code;
};

TEST(Cf, ClassifiesByTheLettersAnywhere)
{
	const cfcase cases[] = {
		{"c", T_C},
		{"s", T_S},
		{"hd", T_HD},
		{"hu", T_HU},
		{"d", T_D},
		{"i", T_D},
		{"u", T_U},
		{"ld", T_LD},
		{"lu", T_LU},
		{"f", T_F},
		{"e", T_F},
		{"g", T_F},
		{"E", T_F},
		{"F", T_F},
		{"G", T_F},
		{"lf", T_LF},
		{"le", T_LF},
		{"lg", T_LF},
		{"Lf", T_LF},
		// Narrowing and widening apply to whatever step 3 found.
		{"hf", T_LD},
		{"hlf", T_F},
		{"hld", T_D},
		{"hlu", T_U},
		{"du", T_U},
		{"l", T_S},
		// Literal text of a whole format counts too.
		{"%8.2f", T_F},
		{"%10.3le", T_LF},
		{"%d\n", T_D},
		{"%5.1f cm", T_C},
		{"%ld items", T_S},
		{"%lx", T_S},
		{"%8.3Lf", T_LF},
	};
	for (const cfcase& c : cases) {
		std::int8_t code = 0;
		EXPECT_EQ(capture("", [&] { code = cf(c.fmt); }).out, "") << c.fmt;
		EXPECT_EQ(code, c.code) << c.fmt;
	}
}

TEST(Cf, NoTypeIsReported)
{
	const cfcase cases[] = {{"h", -3}, {"hl", -1}, {"", -1}, {"D", -1}, {"x", -1}, {"%x", -1}, {"%hx", -3}};
	for (const cfcase& c : cases) {
		std::int8_t code = 0;
		EXPECT_EQ(capture("", [&] { code = cf(c.fmt); }).out, "cf ERROR\n") << c.fmt;
		EXPECT_EQ(code, c.code) << c.fmt;
	}
}

// ---------------------------------------------------------------- ndec

struct ndeccase {
	val v;
	const char* fmt;
	int n;
};

TEST(Ndec, FewestDecimalsThatReadBack)
{
	const ndeccase cases[] = {
		{of(4.0), "lf", 0},
		{of(0.2), "lf", 1},
		{of(1.0 / 3), "lf", 9},
		{of(1e-10), "lf", 0},
		// A difference equal to the tolerance does not pass.
		{of(1e-9), "lf", 9},
		{of(123456789012.0), "le", 10},
		{of(123456789012.0), "lg", 10},
		{of(3e7), "lg", 0},
		{of(3e7), "le", 0},
		{of(3.5e7), "lg", 2},
		{of(0x1p30), "le", 9},
		{of(0x1p30), "lg", 10},
		{of(2.5e6), "le", 1},
		{of(-1234567.5), "lf", 1},
		// A single is judged at single precision, not as its widened double.
		{of(1.0f / 3), "f", 8},
		{of(0.2f), "f", 1},
		{of(0.2f), "e", 0},
		{of(2.0f / 3), "f", 7},
		// Values that print no number never pass.
		{of(INF), "lf", 10},
		{of(NaN), "lf", 10},
		{of(std::numeric_limits<float>::infinity()), "f", 10},
		// The largest values print in full and read back exactly.
		{of(DBL_MAX), "lf", 0},
		{of(-DBL_MAX), "le", 10},
		{of(FLT_MAX), "f", 0},
		{of(FLT_MAX), "e", 7},
	};
	for (const ndeccase& c : cases) {
		int n = -1;
		EXPECT_EQ(capture("", [&] { n = ndec(c.v.b, c.fmt); }).out, "");
		EXPECT_EQ(n, c.n) << c.fmt;
	}
}

// The fewest decimals by the plain procedure: print with each count in turn
// and read the text back.  ndec takes shortcuts that must agree with it.
int ndec_by_printing(double v, char letter, bool single)
{
	for (int i = 0; i <= 9; i++) {
		char tf[] = {'%', '.', static_cast<char>('0' + i), letter, '\0'};
		char trial[400];
		std::snprintf(trial, sizeof trial, tf, v);
		double back = std::strtod(trial, nullptr);
		if (single)
			back = static_cast<double>(static_cast<float>(back));
		if (std::fabs(back - v) < 1e-9)
			return i;
	}
	return 10;
}

TEST(Ndec, AgreesWithPrintingAndReadingBack)
{
	// Values from every binade, short decimals near the tolerance, exact
	// halves (ties at the rounding digit) and subnormals.
	std::mt19937_64 rng(20261222);
	const char* fmts[] = {"lf", "le", "lg", "lE", "f", "e", "G"};
	for (int k = 0; k < 60000; k++) {
		double v;
		switch (k % 6) {
		case 5: v = std::ldexp(1.0, static_cast<int>(rng() % 2098) - 1074); break;
		case 0: v = numeric::bitcast<double>(rng()); break;
		case 1: v = std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 90)); break;
		case 2:
			v = static_cast<double>(rng() % 2000000000) / numeric::POW10[rng() % 10] +
			    static_cast<double>(rng() % 3) * 1e-10;
			break;
		case 3:
			v = static_cast<double>(rng() % 100000) / static_cast<double>(std::uint64_t{1} << (rng() % 40));
			break;
		default: v = std::ldexp(static_cast<double>(rng() % 1000), -1074 + static_cast<int>(rng() % 60)); break;
		}
		if (!std::isfinite(v))
			continue;
		if (rng() & 1)
			v = -v;
		const char* fmt = fmts[k % 7];
		bool single = cf(fmt) == T_F;
		val x = single ? of(static_cast<float>(v)) : of(v);
		double shownv = single ? static_cast<double>(static_cast<float>(v)) : v;
		char letter = *std::strpbrk(fmt, "eEfFgG");
		ASSERT_EQ(ndec(x.b, fmt), ndec_by_printing(shownv, letter, single)) << fmt << " " << std::hexfloat << v;
	}
}

// ---------------------------------------------------------------- vpr

struct prcase {
	val v;
	const char* fmt;
	const char* out;
};

void expect_shown(const prcase* cases, std::size_t n)
{
	for (std::size_t i = 0; i < n; i++)
		EXPECT_EQ(shown(cases[i].v, cases[i].fmt), cases[i].out)
			<< "case " << i << ", format '" << cases[i].fmt << "'";
}

template <std::size_t N>
void expect_shown(const prcase (&cases)[N])
{
	expect_shown(cases, N);
}

TEST(Vpr, PlainRealsWithFewestDecimals)
{
	const prcase cases[] = {
		{of(4.0), "lf", "4"},
		{of(2.5f), "f", "2.5"},
		{of(2.5f), "F", "2.5"},
		{of(0.2), "lf", "0.2"},
		{of(0.2f), "f", "0.2"},
		{of(1e-10), "lf", "0"},
		{of(0.1 + 0.2), "lf", "0.3"},
		{of(1.0 / 3), "lf", "0.333333333"},
		{of(2.0f / 3), "f", "0.6666667"},
		{of(-0.5), "lf", "-0.5"},
		{of(3.25), "Lf", "3.25"},
		// Width, precision and modifiers before the letter are dropped.
		{of(3.25f), "8.3f", "3.25"},
		{of(3.25f), "hlf", "3.25"},
		{of(0.125), "lg", "0.125"},
		{of(0.00015), "lg", "0.00015"},
		{of(123456789012.0), "lf", "123,456,789,012"},
	};
	expect_shown(cases);
}

TEST(Vpr, PlainTextIsFormattedPrinting)
{
	// Without its commas, a bare real shows what formatted printing gives
	// with ndec's count, in every letter's case.  (A tenth of the values in
	// the slow builds, as the build's DIAMETER_TEST_SHARE says: under wine,
	// Windows' printing of the large ones takes 6 CPU-s.)
	std::mt19937_64 rng(7);
	const char* fmts[] = {"lf", "lF", "lg", "lG", "f", "g", "G"};
	for (int k = 0; k < 20000 / DIAMETER_TEST_SHARE; k++) {
		double v = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 120) - 100);
		if (k % 4 == 0)
			v = numeric::bitcast<double>(rng());
		const char* fmt = fmts[k % 7];
		bool single = cf(fmt) == T_F;
		val x = single ? of(static_cast<float>(v)) : of(v);
		double pv = single ? static_cast<double>(static_cast<float>(v)) : v;
		char want[400];
		char tf[] = {'%', '.', '*', *std::strpbrk(fmt, "eEfFgG"), '\0'};
		std::snprintf(want, sizeof want, tf, ndec(x.b, fmt), pv);
#ifdef _WIN32
		// The Windows C library prints a NaN without its sign; the display
		// keeps the sign there too, as formatted printing does elsewhere.
		if (std::isnan(pv) && std::signbit(pv))
			std::snprintf(want, sizeof want, "%s",
			              std::isupper(static_cast<unsigned char>(tf[3])) ? "-NAN" : "-nan");
#endif
		if (std::strpbrk(want, "eE"))
			continue; // engineering notation, checked elsewhere
		ASSERT_EQ(uncomma(shown(x, fmt)), want) << fmt << " " << std::hexfloat << v;
	}
}

// The conversions of a whole format as the C standard has them on every
// platform: the ' ' flag gives an unsigned conversion no blank, a %g keeps
// its width next to 10000, a long conversion has 64 bits, and the
// engineering mantissa comes from exact powers of ten.
TEST(Vpr, ConversionsAreTheSameEverywhere)
{
	const prcase cases[] = {
		{of(std::uint16_t{11511}), " 04u", "11,511"},
		{of(std::uint16_t{11511}), "% 04u", "11,511"},
		{of(std::uint8_t{128}), "% hu", "128"},
		{of(std::uint32_t{128}), "% lu", "128"},
		{of(9999.9999999), "%8lg", "   10,000"},
		{of(-1e21), "LG", "-1,000 E18"},
		{of(1e-210), "le", "1 E-210"},
		{of(1e-23), "le", "10 E-24"},
		{of(std::int32_t{-5}), "%lx d", "fffffffffffffffb d"},
		{of(std::int16_t{8}), "%#o d", "010 d"},
		{of(std::int16_t{-7}), "%+.3d", "-007"},
		{of(std::uint16_t{42}), "%-6u|", "42    |"},
		{of(2.0), "%#lg", "2.00000"},
		{of(-3.14159), "%+08.2lf", "-0,003.14"},
		{of(HUGE_VAL), "%lG", "INF"},
	};
	expect_shown(cases);
}

TEST(Vpr, GroupsIntegerDigits)
{
	const prcase cases[] = {
		{of(1234567.5), "lf", "1,234,567.5"},
		{of(-1234.5), "lf", "-1,234.5"},
		{of(-123.5), "lf", "-123.5"},
		{of(1234.5), "%.3lf", "1,234.500"},
		{of(12345678.0), "lg", "12,345,678"},
		{of(1000.0), "lf", "1,000"},
		{of(999.0), "lf", "999"},
		{of(std::int16_t{12345}), "d", "12,345"},
		{of(std::int16_t{-32768}), "d", "-32,768"},
		{of(std::uint16_t{65535}), "u", "65,535"},
		{of(std::int32_t{-2147483647 - 1}), "ld", "-2,147,483,648"},
		{of(std::uint32_t{4294967295u}), "lu", "4,294,967,295"},
		{of(std::int16_t{123}), "d", "123"},
		// A sign or the blanks of a field never take a comma; zeros of a
		// zero-filled field count as digits.
		{of(std::int16_t{1234}), "8d", "    1,234"},
		{of(std::int16_t{1234}), "%08d", "00,001,234"},
		{of(std::int16_t{1234}), "%+d", "+1,234"},
		{of(std::int16_t{1234}), "%'d", "1,234"},
		{of(1234.5), "%'.1lf", "1,234.5"},
		{of(std::int32_t{1234567}), "%ld mm", "1,234,567 mm"},
		// The literal text around the conversion never takes a comma.
		{of(std::int16_t{1234}), "%d 5678", "1,234 5678"},
		{of(std::int16_t{1234}), "9999 %d", "9999 1,234"},
		{of(1234.5), "%.1lf 2345", "1,234.5 2345"},
		// The narrow types are never grouped.
		{of(std::int8_t{-56}), "hd", "-56"},
		{of(static_cast<unsigned char>(0xC8)), "hd", "-56"},
		{of(static_cast<unsigned char>(0xC8)), "hu", "200"},
		{of('A'), "c", "A"},
		{of('A'), "3c", "  A"},
	};
	expect_shown(cases);
}

TEST(Vpr, EngineeringNotation)
{
	const prcase cases[] = {
		{of(1.5e-7), "le", "150 E-9"},
		{of(1.5e7), "le", "15 E6"},
		{of(-0.000123), "le", "-123 E-6"},
		{of(1.2345e-12), "le", "1.2345 E-12"},
		{of(1.5e-5), "lg", "15 E-6"},
		{of(123456789012.0), "lg", "123.456789012 E9"},
		{of(2.5e6), "le", "2.5 E6"},
		{of(5.0), "le", "5 E0"},
		{of(1.5e-7), "le\n", "150 E-9\n"},
		{of(1.5e-7), "%le", "150 E-9"},
		{of(1.5e-7), "%.3le", "150 E-9"},
		{of(1.5e-7), "x = %le;", "x = 150 E-9;"},
		{of(1.5e-7f), "e", "150 E-9"},
		{of(1.5e-7f), "g", "150 E-9"},
		{of(2.5e6f), "E", "2.5 E6"},
		{of(1e300), "le", "1 E300"},
		{of(DBL_MAX), "le", "179.769313486 E306"},
		// Zero has no exponent of its own: mantissa 0, exponent 0.
		{of(0.0), "le", "0 E0"},
		{of(-0.0), "le", "0 E0"},
		{of(0.0f), "E", "0 E0"},
		// Below 1e-308 the mantissa still lies in [1, 1000).
		{of(1e-310), "le", "100 E-312"},
		{of(std::numeric_limits<double>::denorm_min()), "le", "4.940656458 E-324"},
		{of(std::numeric_limits<float>::denorm_min()), "e", "1.4012985 E-45"},
	};
	expect_shown(cases);
}

// vpr computes with the value it shows, but a finite value never raises a
// flag that the fault layer treats as fatal: the scaling of the tiniest
// doubles to their engineering mantissa least of all.
TEST(Vpr, FiniteValuesRaiseNoFatalFlag)
{
	const prcase cases[] = {
		{of(1e-310), "le", "100 E-312"},
		{of(-1e-320), "%le", "-9.999888672 E-321"},
		{of(std::numeric_limits<double>::denorm_min()), "lg", "4.940656458 E-324"},
		{of(DBL_MIN / 2), "le", "11.125369293 E-309"},
		{of(1e-308), "le", "10 E-309"},
		{of(DBL_MAX), "le", "179.769313486 E306"},
		{of(0.0), "le", "0 E0"},
		{of(std::numeric_limits<float>::denorm_min()), "e", "1.4012985 E-45"},
		// Trials of the largest singles read back beyond the single range.
		{of(FLT_MAX), "g", "340.28235 E36"},
		{of(-FLT_MAX), "G", "-340.28235 E36"},
	};
	for (const prcase& c : cases) {
		std::feclearexcept(FE_ALL_EXCEPT);
		EXPECT_EQ(shown(c.v, c.fmt), c.out) << c.fmt;
#ifdef FE_INVALID // WebAssembly has no exception flags
		EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID), 0) << c.out;
#endif
	}
	// ndec on its own, with the letter whose trials vpr skips.
	std::feclearexcept(FE_ALL_EXCEPT);
	EXPECT_EQ(ndec(of(FLT_MAX).b, "e"), 7);
#ifdef FE_INVALID
	EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID), 0);
#endif
	std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Vpr, ValuesThatAreNotFinite)
{
	const prcase cases[] = {
		{of(INF), "lf", "inf"},
		{of(-INF), "le", "-inf"},
		{of(INF), "lE", "INF"},
		{of(NaN), "lf", "nan"},
		{of(INF), "%8.2lf", "     inf"},
		{of(std::numeric_limits<float>::infinity()), "g", "inf"},
		// A NaN shows its sign.
		{of(-NaN), "lf", "-nan"},
		{of(-NaN), "lE", "-NAN"},
		{of(-std::numeric_limits<float>::quiet_NaN()), "f", "-nan"},
	};
	expect_shown(cases);
}

TEST(Vpr, LongTextsAreShownWhole)
{
	// The largest reals in plain notation, far beyond 39 characters.
	char digits[400];
	for (double v : {DBL_MAX, -DBL_MAX, 1e308}) {
		std::string got = shown(of(v), "lf");
		std::snprintf(digits, sizeof digits, "%.0f", v);
		EXPECT_EQ(uncomma(got), digits);
		EXPECT_EQ(got.substr(0, v < 0 ? 5 : 4), v < 0 ? "-179," : v == 1e308 ? "100," : "179,");
	}
	std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(FLT_MAX));
	EXPECT_EQ(shown(of(FLT_MAX), "f"), "340,282,346,638,528,859,811,704,183,484,516,925,440");
	EXPECT_EQ(uncomma(shown(of(FLT_MAX), "f")), digits);

	std::string longtext(200, 'x');
	EXPECT_EQ(capture("", [&] { vpr("", longtext.c_str(), "s"); }).out, longtext);
}

TEST(Vpr, Texts)
{
	EXPECT_EQ(shown(text("abc"), "s"), "abc");
	EXPECT_EQ(shown(text("abc"), "5s"), "  abc");
	EXPECT_EQ(shown(text("abc"), "%-5s|"), "abc  |");
	EXPECT_EQ(shown(text("abcdef"), "%.2s"), "ab");
	EXPECT_EQ(shown(text("a,234"), "s"), "a,234");
	EXPECT_EQ(shown(text("12345"), "s"), "12345");
	EXPECT_EQ(shown("t", text("abc"), "s\n"), "t = abc\n");
	EXPECT_EQ(shown(text("100%"), "%s%%"), "100%%");
	EXPECT_EQ(shown(text("abc"), "s%%"), "vpr ERROR\n");
}

TEST(Vpr, Framing)
{
	EXPECT_EQ(shown("x", of(3.25), "lf"), "x = 3.25");
	EXPECT_EQ(shown("x", of(3.25), "lf\n"), "x = 3.25\n");
	EXPECT_EQ(shown("x", of(3.25), "\nlf"), "x = 3.25\n");
	EXPECT_EQ(shown("", of(3.25), "lf"), "3.25");
	EXPECT_EQ(shown("n", of(std::int16_t{7}), "d\n"), "n = 7\n");
	EXPECT_EQ(shown("n", of(std::int16_t{7}), "%d\n"), "n = 7\n");
	EXPECT_EQ(shown("x", of(1.5e-7), "\nle"), "x = 150 E-9\n");
}

TEST(Vpr, MisuseIsReportedAndNothingElseShown)
{
	const prcase cases[] = {
		{of(1.0), "x", "cf ERROR\nvpr ERROR\n"},
		{of(1.0), "", "cf ERROR\nvpr ERROR\n"},
		{of(1.0), "h", "cf ERROR\nvpr ERROR\n"},
		// Formats that would read or write an argument never passed.
		{of(std::int16_t{1}), "%*d", "vpr ERROR\n"},
		{of(std::int16_t{1}), "%d %d", "vpr ERROR\n"},
		{of(std::int16_t{1}), "%d%", "vpr ERROR\n"},
		{text("abc"), "%ln", "vpr ERROR\n"},
		{text("abc"), "l", "vpr ERROR\n"},
		{text("abc"), "%ld items", "vpr ERROR\n"},
		{of('A'), "%5.1f cm", "vpr ERROR\n"},
		{of(1), "hf", "vpr ERROR\n"},
		// Too long for the working room, or for the display room.
		{of(1.0), "lf                                                                     ", "vpr ERROR\n"},
		{of(std::int16_t{1}), "%600d", "vpr ERROR\n"},
		{of(std::int16_t{1}), "%99999999999999999999d", "vpr ERROR\n"},
		{of(1e-300), "%.510lf", "vpr ERROR\n"},
	};
	expect_shown(cases);
	EXPECT_EQ(shown("label", of(1.0), "x"), "cf ERROR\nvpr ERROR\n");
}

// The edges of the display room (512 with the terminator): a field as wide
// as the room is taken, one wider is refused; the display text with its
// commas and literal text must leave room for the terminator.
TEST(Vpr, DisplayRoomEdges)
{
	const std::string pad(600, ' ');
	auto padded = [&](std::size_t width, const std::string& s) { return pad.substr(0, width - s.size()) + s; };
	EXPECT_EQ(shown(text("abc"), "%512s"), padded(512, "abc"));
	EXPECT_EQ(shown(text("abc"), "%513s"), "vpr ERROR\n");
	EXPECT_EQ(shown(of(std::int16_t{1}), "%511d"), padded(511, "1"));
	EXPECT_EQ(shown(of(std::int16_t{1}), "%512d"), "vpr ERROR\n");
	EXPECT_EQ(shown(of(std::int16_t{1}), "%510d|"), padded(510, "1") + "|");
	EXPECT_EQ(shown(of(std::int16_t{1}), "%511d|"), "vpr ERROR\n");
	// The commas come on top of the printed width.
	EXPECT_EQ(shown(of(std::int16_t{1234}), "%510d"), padded(511, "1,234"));
	EXPECT_EQ(shown(of(std::int16_t{1234}), "%511d"), "vpr ERROR\n");
	EXPECT_EQ(shown(of(1234.5), "%510.1lf"), padded(511, "1,234.5"));
	EXPECT_EQ(shown(of(1234.5), "%511.1lf"), "vpr ERROR\n");
	// The literal text on either side counts with them.
	EXPECT_EQ(shown(of(std::int16_t{1234}), "x%509d"), "x" + padded(510, "1,234"));
	EXPECT_EQ(shown(of(std::int16_t{1234}), "x%510d"), "vpr ERROR\n");
	EXPECT_EQ(shown(of(std::int16_t{1234}), "%509d|"), padded(510, "1,234") + "|");
	EXPECT_EQ(shown(of(std::int16_t{1234}), "%510d|"), "vpr ERROR\n");
	EXPECT_EQ(shown(of('A'), "x%-509c|"), "xA" + pad.substr(0, 508) + "|");
	EXPECT_EQ(shown(of('A'), "x%-510c|"), "vpr ERROR\n");
	// The plain notation that engineering notation replaces must fit the
	// room by itself, also with as many digits as the room holds.
	EXPECT_EQ(shown(of(1.5), "x%511le"), "x1.5 E0");
	EXPECT_EQ(shown(of(1.5), "x%512le"), "vpr ERROR\n");
	EXPECT_EQ(shown(of(1.5), "x%.505le"), "x1.5 E0");
	EXPECT_EQ(shown(of(1.5), "x%.506le"), "vpr ERROR\n");
	EXPECT_EQ(shown(of(0.5), "%.500lf"), "0.5" + std::string(499, '0'));
}

// Conversions written long but within the working room: repeated flags,
// zeros before a width or precision.  Each once lost its letter when the
// conversion was rebuilt.
TEST(Vpr, LongConversionsAreNotCut)
{
	const prcase cases[] = {
		{text("abc"), "%------------------------------s|", "abc|"},
		{of(std::int16_t{1234}), "%------------------------------d|", "1,234|"},
		{of(std::int16_t{1234}), "%.000000000000000000000000000000000003d|", "1,234|"},
		{of(2.5), "%0000000000000000000000000000000000008.2lf|", "00,002.50|"},
	};
	expect_shown(cases);
}

TEST(Vpr, ReadsOnlyTheValuesWidth)
{
	// Bytes beyond the type's width must not change what is shown.
	val v = of(std::int16_t{-2});
	std::memset(v.b + 2, 0x7F, 6);
	EXPECT_EQ(shown(v, "d"), "-2");
	val c = of(static_cast<unsigned char>(0xFF));
	std::memset(c.b + 1, 0x12, 6);
	EXPECT_EQ(shown(c, "hu"), "255");
	EXPECT_EQ(shown(c, "hd"), "-1");
}

// ---------------------------------------------------------------- vin

struct incase {
	const char* fmt;
	double def;
	const char* unit;
	std::string input;
	std::string prompt; // what is printed after "P ["
	val stored;
	std::string rest = {}; // input left unread
};

template <std::size_t N>
void expect_read(const incase (&cases)[N], std::size_t width)
{
	for (const incase& c : cases) {
		val var;
		std::memset(var.b, 0xA5, sizeof var.b);
		captured got = capture(c.input, [&] { vin("P", var.b, c.fmt, c.def, c.unit); });
		std::string where = std::string("format '") + c.fmt + "', input '" + c.input + "'";
		EXPECT_EQ(got.out, "P [" + c.prompt) << where;
		EXPECT_EQ(std::memcmp(var.b, c.stored.b, width), 0) << where;
		// Nothing is stored beyond the variable's width.
		EXPECT_EQ(var.b[width], 0xA5) << where;
		EXPECT_EQ(got.rest, c.rest) << where;
	}
}

TEST(Vin, DoublesFromTheDialogue)
{
	const incase cases[] = {
		{"lf", 4.0, "", "\n", "4] ? ", of(4.0)},
		{"lf", 0.2, "", "\n", "0.2] ? ", of(0.2)},
		{"lf", 0.2, "", "", "0.2] ? ", of(0.2)},
		{"lf", 4.0, "", "25.4\n", "4] ? ", of(25.4)},
		{"lf", 4.0, "mm", "\n", "4 mm] ? ", of(4.0)},
		{"lf", 4.0, "", "abc\n", "4] ? ", of(4.0)},
		{"lf", 4.0, "", "   \t \n", "4] ? ", of(4.0)},
		{"lf", 4.0, "", "  -2.5e-3xyz\n", "4] ? ", of(-2.5e-3)},
		{"lf", 4.0, "", "+3\n", "4] ? ", of(3.0)},
		{"lf", 4.0, "", ".5\n", "4] ? ", of(0.5)},
		{"lf", 4.0, "", "5.\n", "4] ? ", of(5.0)},
		{"lf", 4.0, "", "1e\n", "4] ? ", of(1.0)},
		{"lf", 4.0, "", "1e+\n", "4] ? ", of(1.0)},
		{"lf", 4.0, "", "1.5E+2\n", "4] ? ", of(150.0)},
		{"lf", 4.0, "", ".\n", "4] ? ", of(4.0)},
		{"lf", 4.0, "", "-\n", "4] ? ", of(4.0)},
		{"lf", 4.0, "", "- 1\n", "4] ? ", of(4.0)},
		// A whole format's %G keeps its width next to 10000.
		{"%6lG", 9999.999999999996, "", "\n", " 10,000] ? ", of(9999.999999999996)},
		// Only decimal numbers: no infinities, NaNs or hexadecimal.
		{"lf", 4.0, "", "inf\n", "4] ? ", of(4.0)},
		{"lf", 4.0, "", "nan\n", "4] ? ", of(4.0)},
		{"lf", 4.0, "", "0x1p3\n", "4] ? ", of(0.0)},
		// Only blanks and tabs are skipped.
		{"lf", 4.0, "", "\v5\n", "4] ? ", of(4.0)},
		{"lf", 4.0, "", "\r5\n", "4] ? ", of(4.0)},
		// Engineering notation typed back with its blank stops at the blank.
		{"le", 1.5e-7, "", "150 E-9\n", "150 E-9] ? ", of(150.0)},
		{"le", 1.5e-7, "", "150E-9\n", "150 E-9] ? ", of(150e-9)},
		// A grouping comma ends the number.
		{"lf", 1234.5, "", "1,234.5\n", "1,234.5] ? ", of(1.0)},
		// Beyond the double range: infinities and zero, no fault.
		{"lf", 4.0, "", "1e999\n", "4] ? ", of(INF)},
		{"lf", 4.0, "", "-1e999\n", "4] ? ", of(-INF)},
		{"lf", 4.0, "", "1e-999\n", "4] ? ", of(0.0)},
		{"lf", 4.0, "", "-1e-999\n", "4] ? ", of(-0.0)},
		{"lf", 4.0, "", "1e-99999999999999999999999\n", "4] ? ", of(0.0)},
		{"lf", 4.0, "", "0.0000001e99999999999999999\n", "4] ? ", of(INF)},
		{"lf", 4.0, "", "100000000000000000000000000000000000000\n", "4] ? ", of(1e38)},
		{"lf", 4.0, "", "0.1000000000000000055511151231257827\n", "4] ? ", of(0.1)},
		{"lf", 4.0, "", "4e-320\n", "4] ? ", of(4e-320)},
		{"lf", INF, "", "\n", "inf] ? ", of(INF)},
	};
	expect_read(cases, 8);
}

TEST(Vin, EveryRealLetterReadsTheSame)
{
	for (const char* fmt : {"lf", "le", "lg", "lE", "lF", "lG", "Lf", "%10.3le", "%8.1lf"}) {
		val var;
		capture("2.5\n", [&] { vin("P", var.b, fmt, 1.0, ""); });
		EXPECT_EQ(std::memcmp(var.b, of(2.5).b, 8), 0) << fmt;
	}
	for (const char* fmt : {"f", "e", "g", "E", "F", "G", "%8.2f", "hlf"}) {
		val var;
		capture("2.5\n", [&] { vin("P", var.b, fmt, 1.0, ""); });
		EXPECT_EQ(std::memcmp(var.b, of(2.5f).b, 4), 0) << fmt;
	}
}

TEST(Vin, Singles)
{
	const incase cases[] = {
		{"f", 0.2, "", "\n", "0.2] ? ", of(0.2f)},
		{"f", 0.1, "", "0.7\n", "0.1] ? ", of(0.7f)},
		// Read as a double first, then rounded to single precision.
		{"f", 1.0, "", "0.1000000000000000055511151231257827\n", "1] ? ", of(0.1f)},
		{"f", 1.0, "", "1e999\n", "1] ? ", of(std::numeric_limits<float>::infinity())},
		{"f", 1.0, "", "1e-60\n", "1] ? ", of(0.0f)},
		{"f", 1e300, "", "\n", "inf] ? ", of(std::numeric_limits<float>::infinity())},
	};
	expect_read(cases, 4);
}

// Where death tests cannot run (WebAssembly, which cannot fork), the
// rounding's fault is checked against the flags on the build machine
// (fpfault_test), and the report and status through the program's
// transcripts.
#ifdef GTEST_HAS_DEATH_TEST
TEST(VinDeathTest, SingleOverflowIsAFault)
{
#ifdef DIAMETER_EMULATOR
	// Under an emulator this process cannot start itself again; the child
	// is a plain fork.
	GTEST_FLAG_SET(death_test_style, "fast");
#else
	GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
	auto read = [] {
		float f;
		capture("1e39\n", [&] { vin("P", &f, "f", 1.0, ""); });
	};
#ifdef _WIN32
	// GoogleTest reads the child's error output back in text mode there, so
	// each "\r\n" arrives as "\n"; the bytes themselves are checked through
	// the program's transcripts.
	const char* report = "^\nrun-time error M6104: MATH\n- floating-point error: overflow\n$";
#else
	const char* report = "^\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n$";
#endif
	EXPECT_EXIT(read(), testing::ExitedWithCode(132), report);
}
#endif

TEST(Vin, Integers)
{
	const incase i16[] = {
		{"d", 3, "", "abc\n", "3] ? ", of(std::int16_t{3})},
		{"d", 3, "", "5abc\n", "3] ? ", of(std::int16_t{5})},
		{"d", 3, "", "   7\n", "3] ? ", of(std::int16_t{7})},
		{"d", 3, "", "\t-7\n", "3] ? ", of(std::int16_t{-7})},
		{"d", 3, "", "+7\n", "3] ? ", of(std::int16_t{7})},
		{"d", 3, "", "12,345\n", "3] ? ", of(std::int16_t{12})},
		{"d", 3, "", "2.9\n", "3] ? ", of(std::int16_t{2})},
		{"d", 3, "", "-\n", "3] ? ", of(std::int16_t{3})},
		{"d", 2.9, "", "\n", "2] ? ", of(std::int16_t{2})},
		{"d", -2.9, "", "\n", "-2] ? ", of(std::int16_t{-2})},
		{"d", 3, "", "70000\n", "3] ? ", of(std::int16_t{4464})},
		{"d", 3, "", "99999999999999999999999\n", "3] ? ", of(std::int16_t{-1})},
		{"d", 12345, "cm", "\n", "12,345 cm] ? ", of(std::int16_t{12345})},
		{"i", 3, "", "9\n", "3] ? ", of(std::int16_t{9})},
		{"u", -1, "", "\n", "65,535] ? ", of(std::uint16_t{65535})},
		{"u", 3, "", "-1\n", "3] ? ", of(std::uint16_t{65535})},
		// Defaults that have no integer, or lie beyond 64 bits.
		{"d", NaN, "", "\n", "0] ? ", of(std::int16_t{0})},
		{"d", INF, "", "\n", "0] ? ", of(std::int16_t{0})},
		{"u", 18446744073709551616.0 + 268435456.0 + 12288.0, "", "\n", "12,288] ? ", of(std::uint16_t{12288})},
		{"d", -1e30, "", "\n", "0] ? ", of(std::int16_t{0})},
	};
	expect_read(i16, 2);
	const incase i8[] = {
		{"hu", 3, "", "300\n", "3] ? ", of(std::uint8_t{44})},
		{"hu", 300, "", "\n", "44] ? ", of(std::uint8_t{44})},
		{"hd", 200, "", "\n", "-56] ? ", of(std::int8_t{-56})},
		{"hd", 3, "", "-129\n", "3] ? ", of(std::int8_t{127})},
		{"c", 65, "", "\n", "A] ? ", of('A')},
		{"c", 65, "", " x\n", "A] ? ", of(' ')},
		{"c", 65, "", "\txyz\n", "A] ? ", of('\t')},
		{"c", 65, "", "xyz\n", "A] ? ", of('x')},
		{"c", 65, "", "", "A] ? ", of('A')},
		{"c", 65, "", "\r\n", "A] ? ", of('A')},
		// The answer is a C string: a NUL byte ends its text.
		{"c", 65, "", std::string("\0x\n", 3), "A] ? ", of('A')},
		{"hu", 3, "",
	         std::string("\0"
	                     "5\n",
	                     3),
	         "3] ? ", of(std::uint8_t{3})},
		{"c", 65 + 256, "", "\n", "A] ? ", of('A')},
	};
	expect_read(i8, 1);
	const incase i32[] = {
		{"lu", 4000000000.0, "", "\n", "4,000,000,000] ? ", of(std::uint32_t{4000000000u})},
		{"lu", 0, "", "123456789012345678901234567890\n", "0] ? ", of(std::uint32_t{1312754386u})},
		{"ld", 0, "", "-2147483649\n", "0] ? ", of(std::int32_t{2147483647})},
		{"ld", -2147483648.0, "", "\n", "-2,147,483,648] ? ", of(std::int32_t{-2147483647 - 1})},
		{"ld", 0, "", "42", "0] ? ", of(std::int32_t{42})},
	};
	expect_read(i32, 4);
}

TEST(Vin, Texts)
{
	struct textcase {
		const char* old;
		const char* unit;
		std::string input;
		std::string out;
		std::string now;
		std::string rest = {};
	};
	const textcase cases[] = {
		{"abc", "mm", "\n", "P [abc] ? ", "abc"},
		{"abc", "", "", "P [abc] ? ", "abc"},
		{"abc", "", "xyz\n", "P [abc] ? ", "xyz"},
		{"abc", "", "   \n", "P [abc] ? ", "   "},
		{"abc", "", "  a b  \n", "P [abc] ? ", "  a b  "},
		{"", "", "x\ny\n", "P [] ? ", "x", "y\n"},
		{"abc", "", "dos\r\n", "P [abc] ? ", "dos"},
		{"abc", "", "a\rb\n", "P [abc] ? ", "a\rb"},
		{"abc", "", "last", "P [abc] ? ", "last"},
		{"abc", "", std::string("ab\0cd\n", 6), "P [abc] ? ", "ab"},
		{"abc", "", std::string("\0cd\n", 4), "P [abc] ? ", "abc"},
		// 39 characters are a whole line; more are cut and the rest of
		// the line is discarded, never read as the next answer.
		{"abc", "", std::string(39, 'x') + "\nnext\n", "P [abc] ? ", std::string(39, 'x'), "next\n"},
		{"abc", "", std::string(38, 'x') + "\r\nnext\n", "P [abc] ? ", std::string(38, 'x'), "next\n"},
		{"abc", "", std::string(39, 'x') + "\r\nnext\n", "P [abc] ? ", std::string(39, 'x'), "next\n"},
		{"abc", "", std::string(5000, 'y') + "\nnext\n", "P [abc] ? ", std::string(39, 'y'), "next\n"},
		{"abc", "", std::string(45, 'z'), "P [abc] ? ", std::string(39, 'z')},
	};
	for (const textcase& c : cases) {
		char var[VIO_LINE + 8];
		std::memset(var, '#', sizeof var);
		std::strcpy(var, c.old);
		captured got = capture(c.input, [&] { vin("P", var, "s", 99, c.unit); });
		EXPECT_EQ(got.out, c.out);
		EXPECT_EQ(std::string(var), c.now);
		EXPECT_EQ(var[VIO_LINE], '#');
		EXPECT_EQ(got.rest, c.rest);
	}
}

TEST(Vin, LongLinesDoNotLeakIntoTheNextAnswer)
{
	std::int16_t a = 0;
	std::int16_t b = 0;
	std::string input = "12" + std::string(100, '3') + "\r\n7\n";
	captured got = capture(input, [&] {
		vin("A", &a, "d", 1, "");
		vin("B", &b, "d", 2, "");
	});
	EXPECT_EQ(got.out, "A [1] ? B [2] ? ");
	// 12333...3 with 37 threes, modulo 2^16.
	EXPECT_EQ(a, 21845);
	EXPECT_EQ(b, 7);
}

TEST(Vin, EndOfInputGivesEveryDefault)
{
	double x = 1;
	std::int16_t n = 1;
	char s[VIO_LINE] = "keep";
	captured got = capture("", [&] {
		vin("X", &x, "lf", 4.0, "");
		vin("N", &n, "d", 5, "pcs");
		vin("S", s, "s", 0, "");
		vin("Y", &x, "lf", 0.2, "");
	});
	EXPECT_EQ(got.out, "X [4] ? N [5 pcs] ? S [keep] ? Y [0.2] ? ");
	EXPECT_EQ(x, 0.2);
	EXPECT_EQ(n, 5);
	EXPECT_STREQ(s, "keep");
}

// (Not in WebAssembly: closing a standard stream there closes node's.)
#ifndef __EMSCRIPTEN__
TEST(Vin, ClosedInputIsEndOfInput)
{
	double x = 1;
	captured got = capture("", [&] {
		int saved = ::dup(0);
		::close(0);
		vin("X", &x, "lf", 4.0, "");
		::dup2(saved, 0);
		::close(saved);
	});
	EXPECT_EQ(got.out, "X [4] ? ");
	EXPECT_EQ(x, 4.0);
}
#endif

#ifdef FE_INEXACT // WebAssembly has no exception flags
TEST(Vin, LeavesTheCallersFlags)
{
	// A single default beyond range overflows and an answer is tested for a
	// fault on the way; the caller's flags come back as they were.
	for (const char* input : {"\n", "2.5\n", "1e-60\n"}) {
		std::feclearexcept(FE_ALL_EXCEPT);
		std::feraiseexcept(FE_INEXACT);
		float f = 0;
		capture(input, [&] { vin("P", &f, "f", 1e300, ""); });
		EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT) << input;
	}
	std::feclearexcept(FE_ALL_EXCEPT);
}
#endif

TEST(Vin, MisuseReadsNothing)
{
	double x = 1.5;
	captured got = capture("42\n", [&] { vin("P", &x, "x", 4.0, "mm"); });
	EXPECT_EQ(got.out, "P [cf ERROR\nVIN ERROR\n");
	EXPECT_EQ(got.rest, "42\n");
	EXPECT_EQ(x, 1.5);
}

TEST(Vin, PromptTextIsNotAFormat)
{
	double x = 0;
	captured got = capture("\n", [&] { vin("100% %s %n", &x, "lf", 4.0, "%d"); });
	EXPECT_EQ(got.out, "100% %s %n [4 %d] ? ");
	EXPECT_EQ(x, 4.0);
}

TEST(Vin, LongUnitIsShownWhole)
{
	double x = 0;
	std::string unit(60, 'u');
	captured got = capture("\n", [&] { vin("P", &x, "lf", 4.0, unit.c_str()); });
	EXPECT_EQ(got.out, "P [4 " + unit + "] ? ");
}

// ---------------------------------------------------------------- threads

// Several threads at once, each calling the library many times on the same
// streams: every display and every prompt comes out whole, and every answer
// line goes whole to one vin.  (WebAssembly is built without threads.)
#ifndef __EMSCRIPTEN__
namespace {

constexpr int THREADS = 8;
constexpr int CALLS = 2000;

template <class Fn>
void inthreads(Fn fn)
{
	std::vector<std::thread> ts;
	ts.reserve(THREADS);
	for (int i = 0; i < THREADS; i++)
		ts.emplace_back(fn, i);
	for (std::thread& t : ts)
		t.join();
}

} // namespace

TEST(Threads, EveryDisplayIsWhole)
{
	// A real with its commas and a text, each display a line of its own.
	captured got = capture("", [] {
		inthreads([](int i) {
			std::string label = std::string("t").append(std::to_string(i));
			double d = 1234567.5 + i;
			for (int k = 0; k < CALLS; k++) {
				vpr(label.c_str(), &d, "lf\n");
				vpr(label.c_str(), "a text", "%s\n");
			}
		});
	});
	std::map<std::string, int> lines;
	std::istringstream in(got.out);
	for (std::string line; std::getline(in, line);)
		lines[line]++;
	std::map<std::string, int> want;
	for (int i = 0; i < THREADS; i++) {
		std::string label = std::string("t").append(std::to_string(i));
		want[label + " = 1,234," + std::to_string(567 + i) + ".5"] = CALLS;
		want[label + " = a text"] = CALLS;
	}
	EXPECT_EQ(lines, want);
}

TEST(Threads, EveryPromptAndAnswerIsWhole)
{
	// Answers 1000, 1001, ...: each prompt is "Tn [n] ? ", each vin stores
	// the number of one whole line.
	std::string input;
	for (int k = 0; k < THREADS * CALLS; k++)
		input += std::to_string(1000 + k) + "\n";
	std::vector<std::vector<std::int32_t>> stored(THREADS);
	captured got = capture(input, [&] {
		inthreads([&](int i) {
			std::string prompt = std::string("T").append(std::to_string(i));
			for (int k = 0; k < CALLS; k++) {
				std::int32_t v = -1;
				vin(prompt.c_str(), &v, "ld", i, "");
				stored[static_cast<std::size_t>(i)].push_back(v);
			}
		});
	});
	std::regex prompt("T([0-9]) \\[\\1\\] \\? ");
	std::string rest = std::regex_replace(got.out, prompt, "");
	EXPECT_TRUE(rest.empty()) << "not made of whole prompts: " << rest.substr(0, 200);
	std::vector<std::int32_t> all;
	for (const auto& s : stored)
		all.insert(all.end(), s.begin(), s.end());
	std::sort(all.begin(), all.end());
	ASSERT_EQ(all.size(), static_cast<std::size_t>(THREADS * CALLS));
	for (std::size_t k = 0; k < all.size(); k++)
		ASSERT_EQ(all[k], static_cast<std::int32_t>(1000 + k)) << "an answer line was split or lost";
	EXPECT_EQ(got.rest, "");
}
#endif

// A child process with a signal handler of its own; not where there is no
// fork (Windows, WebAssembly).
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
namespace {

int alarmfd = -1; // where the child's SIGALRM handler reports

void onalarm(int)
{
	char c = 'a';
	(void)!::write(alarmfd, &c, 1);
}

} // namespace

// A caller's handler installed without SA_RESTART interrupts vin's read;
// the answer typed after the signal is still the answer, not end of input.
// Each prompt's alarm goes off while the read waits, and only then is its
// answer typed; the answers differ, so a lost one or one taken by the wrong
// prompt shows.
TEST(Vin, AnInterruptedReadIsNotEndOfInput)
{
	int in[2], note[2], out[2];
	ASSERT_EQ(::pipe(in), 0);
	ASSERT_EQ(::pipe(note), 0);
	ASSERT_EQ(::pipe(out), 0);
	pid_t pid = ::fork();
	ASSERT_GE(pid, 0);
	if (pid == 0) {
		::dup2(in[0], 0);
		::dup2(out[1], 1);
		::close(in[1]);
		alarmfd = note[1];
		struct sigaction sa = {};
		sa.sa_handler = onalarm;
		sigemptyset(&sa.sa_mask);
		sa.sa_flags = 0; // no SA_RESTART
		::sigaction(SIGALRM, &sa, nullptr);
		double l = 0, r = 0;
		::alarm(1);
		vin("L", &l, "lf", 4.0, "");
		::alarm(1);
		vin("R", &r, "lf", 0.2, "");
		std::printf("\n%.17g %.17g\n", l, r);
		std::fflush(stdout);
		std::_Exit(0);
	}
	::close(in[0]);
	::close(note[1]);
	::close(out[1]);
	for (const char* answer : {"25.4\n", "0.5\n"}) {
		char c;
		ASSERT_EQ(::read(note[0], &c, 1), 1) << "no alarm before " << answer;
		ASSERT_EQ(::write(in[1], answer, std::strlen(answer)), static_cast<ssize_t>(std::strlen(answer)));
	}
	::close(in[1]);
	std::string got;
	char buf[256];
	for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
		got.append(buf, static_cast<std::size_t>(n));
	int status = 0;
	ASSERT_EQ(::waitpid(pid, &status, 0), pid);
	::close(note[0]);
	::close(out[0]);
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
	EXPECT_EQ(got, "L [4] ? R [0.2] ? \n25.399999999999999 0.5\n");
}
#endif
