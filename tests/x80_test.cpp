// The extended type against the x87 unit, bit for bit: every operation on
// every pair of special operands and on a sample of random ones (the long
// check in bench/x80_long.cpp takes 10^8 of each), the conversions from
// and to double, the comparisons, and the whole computation of the diameter
// in both arithmetics.  Where the target has no x87 unit, a table of
// results that the unit gave holds the type to the same bits.
#include "diam.h"
#include "fpfault/way.h"
#include "numeric/x80.h"
#include "numeric/x80dbl.h"
#include "x80_cases.h"
#include "x80_diameter.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using numeric::x80;
using x80cases::make;

std::string show(x80 x)
{
	char buf[32];
	std::snprintf(buf, sizeof buf, "%04x:%016llx", x.se, static_cast<unsigned long long>(x.m));
	return buf;
}

bool same(x80 a, x80 b) { return a.m == b.m && a.se == b.se; }

std::uint64_t bits(double x)
{
	std::uint64_t b = 0;
	std::memcpy(&b, &x, sizeof b);
	return b;
}

// Known results of the x87 unit, on every target.
struct known {
	char op;
	x80 a;
	x80 b;
	x80 want;
};

constexpr std::uint64_t TOP = std::uint64_t{1} << 63;
constexpr int BIAS = 16383;

const known KNOWN[] = {
	// 1/3, rounded down; 2/3, rounded up.
	{'/', make(false, BIAS, TOP), make(false, BIAS + 1, 0xC000000000000000U),
         make(false, BIAS - 2, 0xAAAAAAAAAAAAAAABU)},
	{'/', make(false, BIAS + 1, TOP), make(false, BIAS + 1, 0xC000000000000000U),
         make(false, BIAS - 1, 0xAAAAAAAAAAAAAAABU)},
	// Ties to even: 1 + 2^-64 rounds to 1, 1 + 3 * 2^-64 to 1 + 2^-62.
	{'+', make(false, BIAS, TOP), make(false, BIAS - 64, TOP), make(false, BIAS, TOP)},
	{'+', make(false, BIAS, TOP), make(false, BIAS - 63, 0xC000000000000000U), make(false, BIAS, TOP + 2)},
	// 1 - 2^-65 rounds back to 1; 1 - 2^-64 is exact.
	{'-', make(false, BIAS, TOP), make(false, BIAS - 65, TOP), make(false, BIAS, TOP)},
	{'-', make(false, BIAS, TOP), make(false, BIAS - 64, TOP), make(false, BIAS - 1, ~std::uint64_t{0})},
	// x - x is +0; -0 - +0 is -0.
	{'-', make(true, BIAS, TOP), make(true, BIAS, TOP), make(false, 0, 0)},
	{'-', make(true, 0, 0), make(false, 0, 0), make(true, 0, 0)},
	// Subnormal results, rounded once: the least normal halved, and
	// quartered less a unit.
	{'*', make(false, 1, TOP), make(false, BIAS - 1, TOP), make(false, 0, TOP >> 1)},
	{'*', make(false, 1, TOP + 3), make(false, BIAS - 2, TOP), make(false, 0, (TOP >> 2) + 1)},
	{'*', make(false, 1, TOP), make(false, BIAS - 64, TOP), make(false, 0, 0)},
	{'*', make(false, 1, TOP), make(false, BIAS - 64, TOP + 1), make(false, 0, 1)},
	// Overflow, and the largest number kept.
	{'*', make(false, 0x7ffe, ~std::uint64_t{0}), make(false, BIAS + 1, TOP), make(false, 0x7fff, TOP)},
	{'*', make(false, 0x7ffe, ~std::uint64_t{0}), make(false, BIAS, TOP), make(false, 0x7ffe, ~std::uint64_t{0})},
	// The invalid operations give the default NaN; a NaN operand is kept.
	{'/', make(false, 0, 0), make(true, 0, 0), make(true, 0x7fff, 0xC000000000000000U)},
	{'*', make(false, 0x7fff, TOP), make(false, 0, 0), make(true, 0x7fff, 0xC000000000000000U)},
	{'-', make(false, 0x7fff, TOP), make(false, 0x7fff, TOP), make(true, 0x7fff, 0xC000000000000000U)},
	{'/', make(false, BIAS, TOP), make(false, 0x7fff, 0xC000000000000123U),
         make(false, 0x7fff, 0xC000000000000123U)},
	{'-', make(false, BIAS, TOP), make(true, 0x7fff, 0xC000000000000123U), make(true, 0x7fff, 0xC000000000000123U)},
	// Division by zero, by an infinity.
	{'/', make(true, BIAS, TOP), make(false, 0, 0), make(true, 0x7fff, TOP)},
	{'/', make(true, BIAS, TOP), make(true, 0x7fff, TOP), make(false, 0, 0)},
};

x80 apply(char op, x80 a, x80 b)
{
	switch (op) {
	case '*': return a * b;
	case '/': return a / b;
	case '+': return a + b;
	default: return a - b;
	}
}

} // namespace

TEST(X80, KnownResults)
{
	for (const known& k : KNOWN) {
		x80 got = apply(k.op, k.a, k.b);
		EXPECT_TRUE(same(got, k.want)) << show(k.a) << " " << k.op << " " << show(k.b) << " = " << show(got)
					       << ", not " << show(k.want);
	}
}

TEST(X80, ConversionsToDouble)
{
	const double inf = std::numeric_limits<double>::infinity();
	const struct {
		x80 x;
		double want;
	} cases[] = {
		{numeric::xof(0.2), 0.2},
		{numeric::xof(-DBL_TRUE_MIN), -DBL_TRUE_MIN},
		// The largest double plus half its unit rounds up, out of the
		// range; one unit of the x80 less stays.
		{make(false, BIAS + 1023, ~std::uint64_t{0} << 10), inf},
		{make(false, BIAS + 1023, (~std::uint64_t{0} << 10) - 1), DBL_MAX},
		{make(true, BIAS + 1024, TOP), -inf},
		// Half the least subnormal rounds to 0 (even), a hair more to it.
		{make(false, BIAS - 1075, TOP), 0},
		{make(false, BIAS - 1075, TOP + 1), DBL_TRUE_MIN},
		{make(false, BIAS - 1074, TOP | TOP >> 1), 2 * DBL_TRUE_MIN},
		// Just below the least normal double, rounding up into it.
		{make(false, BIAS - 1023, ~std::uint64_t{0}), DBL_MIN},
		// Extended subnormals are far below every double.
		{make(true, 0, TOP - 1), -0.0},
	};
	for (const auto& c : cases)
		EXPECT_EQ(bits(numeric::xdbl(c.x)), bits(c.want)) << show(c.x);
	// A NaN keeps its sign and the top of its payload.
	EXPECT_EQ(bits(numeric::xdbl(make(true, 0x7fff, 0xC000000000000800U))), 0xFFF8000000000001U);
	EXPECT_TRUE(
		same(numeric::xof(-std::numeric_limits<double>::quiet_NaN()), make(true, 0x7fff, 0xC000000000000000U)));
}

namespace {

// The steps on two doubles whose result is rounded to double at once
// (numeric/x80dbl.h), against the extended operations themselves.
double bydbl(char op, double a, double b)
{
	switch (op) {
	case '*': return numeric::xmuldbl(a, b);
	case '/': return numeric::xdivdbl(a, b);
	default: return numeric::xsubdbl(a, b);
	}
}

double byx80(char op, double a, double b) { return numeric::xdbl(apply(op, numeric::xof(a), numeric::xof(b))); }

bool agreeondbl(char op, double a, double b)
{
	double got = bydbl(op, a, b);
	double want = byx80(op, a, b);
	if (bits(got) == bits(want) || (std::isnan(got) && std::isnan(want)))
		return true;
	ADD_FAILURE() << std::hexfloat << a << " " << op << " " << b << " = " << got << ", the extended step " << want;
	return false;
}

// A double with the significand m (2^52 <= m < 2^53) times 2^e.
double withm(std::uint64_t m, int e) { return std::ldexp(static_cast<double>(m), e - 52); }

} // namespace

// The exact result of a product or a difference a hair inside, on and a
// hair outside the edge where its rounding to 64 bits becomes a midpoint
// between doubles, which then rounds to the even one: u / 2 - g / 2 from
// the double below or above, u the unit of the double and g = u / 2^11.
TEST(X80, StepsOnDoublesAtTheMidpointEdge)
{
	const std::uint64_t ONE = std::uint64_t{1} << 52;
	const std::uint64_t MASK = (ONE << 1) - 1;
	std::uint64_t seed = 83;
	int tried = 0;
	// Products of significands ma * mb of 106 bits whose low 53 bits are
	// the part below the double: 2^52 - 2^41 + d (below the midpoint
	// above, d < 0 keeps it off) and 2^52 + 2^41 + d (above the midpoint
	// below).  mb = t / ma modulo 2^53, for odd ma.
	for (int i = 0; tried < 4000; i++) {
		std::uint64_t ma = (next(&seed) & MASK) | ONE | 1;
		std::uint64_t inv = ma; // Newton's steps for 1 / ma modulo 2^64
		for (int k = 0; k < 6; k++)
			inv *= 2 - ma * inv;
		std::int64_t d = static_cast<std::int64_t>(i % 5) - 2;
		std::uint64_t t = (i & 8 ? ONE + (ONE >> 11) : ONE - (ONE >> 11)) + static_cast<std::uint64_t>(d);
		std::uint64_t mb = (t * inv) & MASK;
		numeric::wide p = numeric::mulwide(ma, mb);
		if (mb < ONE || (p.hi >> 41) == 0) // not 53 bits, or a product of 105
			continue;
		tried++;
		int e = static_cast<int>(next(&seed) % 64) - 32;
		double a = withm(ma, e) * (i & 16 ? -1 : 1);
		double b = withm(mb, -e / 2);
		ASSERT_TRUE(agreeondbl('*', a, b));
		// The product's lower double is a quotient's operand too.
		ASSERT_TRUE(agreeondbl('/', numeric::xmuldbl(a, b), b));
	}
	// Differences 1 + k u - y, y = u / 2 - g / 2 and a unit of y to either
	// side, and its negative.
	for (int k = 0; k < 8; k++)
		for (double y : {0x1p-53 - 0x1p-64, 0x1p-53 - 0x1p-64 - 0x1p-105, 0x1p-53 - 0x1p-64 + 0x1p-105})
			for (double sign : {1.0, -1.0}) {
				double a = 1 + k * 0x1p-52;
				ASSERT_TRUE(agreeondbl('-', a, sign * y));
				ASSERT_TRUE(agreeondbl('-', -a, sign * y));
				ASSERT_TRUE(agreeondbl('-', sign * y, a));
			}
}

// Doubles of any bits, of the readings' sizes, and the special ones.
TEST(X80, StepsOnDoublesAsTheExtendedOnes)
{
	const double inf = std::numeric_limits<double>::infinity();
	std::vector<double> xs = {
		0.0,          -0.0,    1,        -1,      0.5, 3,    DBL_MIN,
		DBL_TRUE_MIN, DBL_MAX, 0x1p-900, 0x1p900, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
	for (double a : xs)
		for (double b : xs)
			for (char op : {'*', '/', '-'})
				ASSERT_TRUE(agreeondbl(op, a, b));
	std::uint64_t seed = 84;
	int failed = 0;
	for (int i = 0; i < 300000 && failed < 20; i++) {
		double ab[2];
		for (double& x : ab) {
			std::uint64_t raw = next(&seed);
			// Three times in four between 2^-16 and 2^16.
			if ((next(&seed) & 3) != 0)
				raw = (raw & 0x800fffffffffffffU) |
				      (static_cast<std::uint64_t>(1007 + (raw >> 52 & 31)) << 52);
			std::memcpy(&x, &raw, sizeof x);
		}
		for (char op : {'*', '/', '-'})
			if (!agreeondbl(op, ab[0], ab[1]))
				failed++;
	}
}

#if NUMERIC_X87

namespace {

using x80cases::fromx87;
using x80cases::tox87;

long double byunit(char op, long double a, long double b)
{
	switch (op) {
	case '*': return a * b;
	case '/': return a / b;
	case '+': return a + b;
	default: return a - b;
	}
}

// Every operation and comparison on a and b, against the unit; false at the
// first difference, which is reported.
bool agree(x80 a, x80 b)
{
	long double ua = tox87(a);
	long double ub = tox87(b);
	for (char op : {'*', '/', '+', '-'}) {
		x80 got = apply(op, a, b);
		x80 want = fromx87(byunit(op, ua, ub));
		if (!same(got, want)) {
			ADD_FAILURE() << show(a) << " " << op << " " << show(b) << " = " << show(got) << ", the unit "
				      << show(want);
			return false;
		}
	}
	if ((a < b) != (ua < ub) || (a > b) != (ua > ub) || (a == b) != (ua == ub)) {
		ADD_FAILURE() << show(a) << " compared with " << show(b);
		return false;
	}
	double got = numeric::xdbl(a);
	double want = static_cast<double>(ua);
	if (bits(got) != bits(want)) {
		ADD_FAILURE() << show(a) << " to double: " << got << ", the unit " << want;
		return false;
	}
	return true;
}

} // namespace

TEST(X80, KnownResultsAreTheUnits)
{
	for (const known& k : KNOWN)
		EXPECT_TRUE(same(fromx87(byunit(k.op, tox87(k.a), tox87(k.b))), k.want))
			<< show(k.a) << " " << k.op << " " << show(k.b);
}

TEST(X80, SpecialOperandsAsTheUnit)
{
	const std::vector<x80> sp = x80cases::specials();
	int failed = 0;
	for (x80 a : sp)
		for (x80 b : sp)
			if (!agree(a, b) && ++failed > 20)
				return;
}

TEST(X80, RandomOperandsAsTheUnit)
{
	std::uint64_t seed = 80;
	int failed = 0;
	for (int i = 0; i < 300000; i++) {
		x80 a = x80cases::any(&seed);
		x80 b = x80cases::other(a, &seed);
		if (!agree(a, b) && ++failed > 20)
			return;
	}
}

TEST(X80, DoublesWidenAsByTheUnit)
{
	std::vector<double> xs = {0.0,
	                          -0.0,
	                          DBL_TRUE_MIN,
	                          -DBL_MIN,
	                          DBL_MAX,
	                          1,
	                          0.2,
	                          std::numeric_limits<double>::infinity(),
	                          -std::numeric_limits<double>::infinity(),
	                          std::numeric_limits<double>::quiet_NaN(),
	                          -std::numeric_limits<double>::quiet_NaN()};
	std::uint64_t seed = 81;
	for (int i = 0; i < 100000; i++) {
		std::uint64_t b = next(&seed);
		double d = 0;
		std::memcpy(&d, &b, sizeof d);
		if (!std::isnan(d) || (b & (std::uint64_t{1} << 51)) != 0) // quiet NaNs only
			xs.push_back(d);
	}
	for (double d : xs)
		ASSERT_TRUE(same(numeric::xof(d), fromx87(static_cast<long double>(d)))) << d;
}

// The whole computation in both arithmetics, on readings of every regime:
// the same faults and the same bits.
TEST(X80, DiameterAsByTheUnit)
{
	std::uint64_t seed = 82;
	for (int i = 0; i < 200000; i++) {
		double l = 0;
		double r = 0;
		std::uint64_t b = next(&seed);
		switch (i % 4) {
		case 0: std::memcpy(&l, &b, sizeof l); break;
		default: l = std::pow(10.0, 40 * unit(&seed) - 20) * (b & 1 ? -1 : 1); break;
		}
		b = next(&seed);
		switch (i % 3) {
		case 0: std::memcpy(&r, &b, sizeof r); break;
		default: r = l * (2.5 * unit(&seed)); break;
		}
		if (std::isnan(l) || std::isnan(r))
			continue;
		ASSERT_TRUE(x80cases::diameteragrees(l, r)) << "L " << l << " R " << r;
	}
}

#endif
