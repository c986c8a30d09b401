// The project's own cosine, arc sine and powers of ten: known cases and the
// published lists of the hardest cases to round with their results, checked
// on every target; and where the tests are built with MPFR, those results,
// the arguments around the points where the method changes and a sample of
// 10^6 arguments against it.  Where the C library's result differs from the
// correctly rounded one, it is by one unit in the last place at most.
// bench/numeric_long.cpp runs the same check on 10^8 arguments.
#include "numeric/numeric.h"
#include "numeric_reference.h"
#include "splitmix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct known {
	double x;
	double want;
};

// Exact values rounded to double, worked out to 400 bits: a right angle and
// its neighbours, where an x87 cosine loses digits; other multiples of pi/4;
// 10^22 and the largest double; the double closest to a multiple of pi/2.
const known COSINES[] = {
	{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
	{0x1.921fb54442d17p+0, 0x1.469898cc51702p-52},
	{0x1.921fb54442d19p+0, -0x1.72cece675d1fdp-53},
	{0x1.2d97c7f3321d2p+1, -0x1.6a09e667f3bccp-1},
	{0x1.921fb54442d18p+1, -1},
	{0x1.0f0cf064dd592p+73, 0x1.0be2cef01c8f4p-1},
	{0x1.fffffffffffffp+1023, -0x1.fffe62ecfab75p-1},
	{0x1.6ac5b262ca1ffp+849, -0x1.14ae72e6ba22fp-61},
	{0x1.b1d1b4e2d5efep+2, 0x1.c27c5d3541b55p-1},
	{0x1.69f2236ec105fp-1, 0x1.854e36f0e3bd7p-1},
	{0x1.6b8a6273d7c21p+0, 0x1.337fc5b072c53p-3},
	{0x1.26851b567579fp-19, 0x1.fffffffffab4bp-1},
	{0, 1},
	{-0x1p-30, 1},
};

// Next to 1, at and around 0.5 where the method changes, a tiny argument,
// one where a C library is one unit off, and hard ones next to 0 that the
// double-double phase alone rounded wrongly.
const known ARCSINES[] = {
	{0x1.e1ee01a64d3ddp-1, 0x1.39f35163ebf57p+0},
	{0x1.fffffffffffffp-1, 0x1.921fb50442d18p+0},
	{0x1.ffffffffffffep-1, 0x1.921fb4e9c057fp+0},
	{0.5, 0x1.0c152382d7366p-1},
	{0x1.0000000000001p-1, 0x1.0c152382d7367p-1},
	{0x1.fffffffffffffp-2, 0x1.0c152382d7365p-1},
	{0x1.5798ee2308c3ap-27, 0x1.5798ee2308c3ap-27},
	{0x1.69f2236ec105fp-1, 0x1.91fe1bbed9771p-1},
	{1, 0x1.921fb54442d18p+0},
	{0x1.7137449123ef6p-26, 0x1.7137449123ef7p-26},
	{0x1.c373ff4aad79bp-14, 0x1.c373ff594d65bp-14},
	{0, 0},
};

TEST(Numeric, KnownCosines)
{
	for (const known& k : COSINES) {
		EXPECT_EQ(numeric::cos(k.x), k.want) << std::hexfloat << k.x;
		EXPECT_EQ(numeric::cos(-k.x), k.want) << std::hexfloat << -k.x;
	}
}

TEST(Numeric, KnownArcSines)
{
	for (const known& k : ARCSINES) {
		EXPECT_EQ(numeric::asin(k.x), k.want) << std::hexfloat << k.x;
		EXPECT_EQ(numeric::asin(-k.x), -k.want) << std::hexfloat << -k.x;
	}
}

// The published lists of the hardest cases, whole, with their correctly
// rounded results, and their negatives.
const known HARD_COSINES[] = {
#include "numeric_hardcos.inc"
};
const known HARD_ARCSINES[] = {
#include "numeric_hardasin.inc"
};

TEST(Numeric, HardestCosines)
{
	for (const known& k : HARD_COSINES) {
		ASSERT_EQ(numeric::cos(k.x), k.want) << std::hexfloat << k.x;
		ASSERT_EQ(numeric::cos(-k.x), k.want) << std::hexfloat << -k.x;
	}
}

TEST(Numeric, HardestArcSines)
{
	for (const known& k : HARD_ARCSINES) {
		ASSERT_EQ(numeric::asin(k.x), k.want) << std::hexfloat << k.x;
		ASSERT_EQ(numeric::asin(-k.x), -k.want) << std::hexfloat << -k.x;
	}
}

TEST(Numeric, OutsideTheDomain)
{
	EXPECT_TRUE(std::isnan(numeric::cos(HUGE_VAL)));
	EXPECT_TRUE(std::isnan(numeric::cos(-HUGE_VAL)));
	EXPECT_TRUE(std::isnan(numeric::asin(HUGE_VAL)));
	EXPECT_TRUE(std::isnan(numeric::asin(0x1.fffffffffffffp+1023)));
	EXPECT_TRUE(std::isnan(numeric::cos(std::nan(""))));
	EXPECT_TRUE(std::isnan(numeric::asin(std::nextafter(1.0, 2.0))));
	EXPECT_TRUE(std::isnan(numeric::asin(-HUGE_VAL)));
	EXPECT_TRUE(std::isnan(numeric::asin(std::nan(""))));
}

// Every power of ten against the text "1e<n>" read by the C library, which
// rounds correctly; beyond the table 0 and an infinity.
TEST(Numeric, PowersOfTen)
{
	for (int n = -340; n <= 340; n++) {
		std::string s = "1e" + std::to_string(n);
		EXPECT_EQ(numeric::pow10(n), std::strtod(s.c_str(), nullptr)) << n;
	}
	EXPECT_EQ(numeric::pow10(-100000), 0.0);
	EXPECT_EQ(numeric::pow10(100000), HUGE_VAL);
}

#ifdef NUMERIC_MPFR
// The results kept with the hardest cases are MPFR's.
TEST(Numeric, HardestCasesAgainstMpfr)
{
	for (const known& k : HARD_COSINES)
		ASSERT_EQ(k.want, refcos(k.x)) << std::hexfloat << k.x;
	for (const known& k : HARD_ARCSINES)
		ASSERT_EQ(k.want, refasin(k.x)) << std::hexfloat << k.x;
}

// 2000 doubles on each side of the points where the method or the
// reduction changes: where the cosine starts to round to 1 and the arc sine
// to its argument, at pi/4 and 3 pi/4 (the quadrants), 0.5, and next to 1
// and to a right angle.
TEST(Numeric, AroundTheSeams)
{
	const double cosseams[] = {0x1p-27, 0x1.921fb54442d18p-1, 0x1.921fb54442d18p+0, 0x1.2d97c7f3321d2p+1};
	const double asinseams[] = {0x1p-26, 0.5, 1};
	for (double c : cosseams) {
		double x = c;
		for (int i = 0; i < 2000; i++, x = std::nextafter(x, 0.0))
			ASSERT_EQ(numeric::cos(x), refcos(x)) << std::hexfloat << x;
		x = c;
		for (int i = 0; i < 2000; i++, x = std::nextafter(x, 10.0))
			ASSERT_EQ(numeric::cos(x), refcos(x)) << std::hexfloat << x;
	}
	for (double c : asinseams) {
		double x = c;
		for (int i = 0; i < 2000; i++, x = std::nextafter(x, 0.0))
			ASSERT_EQ(numeric::asin(x), refasin(x)) << std::hexfloat << x;
		x = c;
		for (int i = 0; i < 2000 && x < 1; i++, x = std::nextafter(x, 10.0))
			ASSERT_EQ(numeric::asin(x), refasin(x)) << std::hexfloat << x;
	}
}

#ifdef __GLIBC__
// One unit in the last place apart.
bool neighbours(double a, double b) { return a == std::nextafter(b, 2.0) || a == std::nextafter(b, -2.0); }
#endif

// The sample: every result of ours the correctly rounded one; glibc's the
// same or one unit away.  (Other C libraries stray further: MinGW-w64's
// cosine next to a right angle by far more.)  A million arguments, a tenth
// of them in the slow builds (the build's DIAMETER_TEST_SHARE says why).
TEST(Numeric, SampleAgainstMpfr)
{
	std::uint64_t seed = 14;
	int cosdiff = 0;
	int asindiff = 0;
	constexpr int N = 1000000 / DIAMETER_TEST_SHARE;
	for (int i = 0; i < N; i++) {
		double x = cosarg(&seed, i);
		double c = numeric::cos(x);
		ASSERT_EQ(c, refcos(x)) << std::hexfloat << "cos " << x;
		double y = asinarg(&seed, i);
		double a = numeric::asin(y);
		ASSERT_EQ(a, refasin(y)) << std::hexfloat << "asin " << y;
#ifdef __GLIBC__
		double lc = std::cos(x);
		double la = std::asin(y);
		cosdiff += lc != c;
		asindiff += la != a;
		EXPECT_TRUE(lc == c || neighbours(lc, c)) << std::hexfloat << "cos " << x;
		EXPECT_TRUE(la == a || neighbours(la, a)) << std::hexfloat << "asin " << y;
#endif
	}
	std::printf("of %d arguments the C library rounds %d cosines and %d arc sines otherwise\n", N, cosdiff,
	            asindiff);
}
#endif

} // namespace
