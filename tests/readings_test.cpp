// The diameter program's two result lines on a few thousand generated
// readings, against the closed form worked out another way: in long double,
// in radians throughout, with D = 2 L cos a1 / (1 + cos a2); and the same
// readings as one batch, which must give the dialogue's digits.
//
// The program holds its angles in degrees and goes through the cosine in
// double, so its results differ from the reference by a few parts in 1e15 of
// L.  Where that is enough to change the printed six decimals (the reference
// lies that close to a rounding midpoint, or to zero, where only the sign
// would change, or L is so large that six decimals are beyond a double) the
// printed text is undecided: it must then lie within that distance of the
// reference, and such cases must stay few.
#include "dialogue.h"
#include "spawn.h"
#include "splitmix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

const char* const BIN = DIAMETER_BIN;

// How far the program may stray from the reference, relative to L: some ten
// times what its degree round trip and double cosines can cost.
constexpr long double TOLERANCE = 3e-14L;

struct reading {
	double l;
	double r;
};

double sign(std::uint64_t* s) { return next(s) & 1 ? -1.0 : 1.0; }

// L: any sign, magnitudes from 1e-6 to 1e6.  R: a ratio of L across all
// three regimes (neither quotient limited, the second one, both), any
// independent size, or one of the limiting values at and around L and 2L.
std::vector<reading> generate(int n)
{
	const double inf = std::numeric_limits<double>::infinity();
	std::uint64_t seed = 20240611;
	std::vector<reading> v;
	for (int i = 0; i < n; i++) {
		double l = sign(&seed) * std::pow(10.0, 12 * unit(&seed) - 6);
		double r = 0;
		switch (next(&seed) % 4) {
		case 0: r = l * sign(&seed) * std::pow(10.0, 9 * unit(&seed) - 8); break;
		case 1: r = l * (5 * unit(&seed) - 2.5); break;
		case 2: r = sign(&seed) * std::pow(10.0, 12 * unit(&seed) - 6); break;
		default: {
			const double edges[] = {0.0,
			                        l,
			                        2 * l,
			                        std::nextafter(l, 0.0),
			                        std::nextafter(l, 2 * l),
			                        std::nextafter(2 * l, 0.0),
			                        std::nextafter(2 * l, 4 * l),
			                        inf,
			                        1e300,
			                        DBL_TRUE_MIN};
			r = sign(&seed) * edges[next(&seed) % (sizeof edges / sizeof edges[0])];
		}
		}
		v.push_back({l, r});
	}
	// Readings at the ends of the double range.
	const reading ends[] = {
		{1e-300, 1e300},
		{1e-300, 1e-300},
		{DBL_TRUE_MIN, 0.2},
		{DBL_TRUE_MIN, DBL_TRUE_MIN},
		{DBL_MIN, 2 * DBL_MIN},
		{4, DBL_TRUE_MIN},
		{-4, -inf},
		{0.1, 0.2},
		{3, std::nextafter(3.0, 0.0)},
		{1e12, 3e11},
		{-1e15, 1e15},
		{8e307, 8e307},
		{1e300, 1e-300},
		{-DBL_MAX / 4, DBL_MAX},
		{DBL_MAX / 2, 1.0},
	};
	v.insert(v.end(), std::begin(ends), std::end(ends));
	return v;
}

// A reading as typed: the shortest text that reads back as the same double,
// an infinity as a number too large for one.
std::string typed(double x)
{
	if (std::isinf(x))
		return x < 0 ? "-1e999" : "1e999";
	char buf[40];
	std::snprintf(buf, sizeof buf, "%.17g", x);
	return buf;
}

// The arc sine takes a double: the quotient, limited to [-1, 1] and rounded
// to double as the program hands it over.  Next to 1 that rounding alone
// decides the cosine's leading digits, so the reference rounds there too.
long double limited(long double q)
{
	if (q >= 1)
		return 1;
	if (q <= -1)
		return -1;
	return static_cast<long double>(static_cast<double>(q));
}

struct results {
	long double d;
	long double e;
};

results closedform(double l, double r)
{
	long double ll = static_cast<long double>(l);
	long double c1 = cosl(asinl(limited(static_cast<long double>(r) / (2 * ll))));
	long double c2 = cosl(asinl(limited(static_cast<long double>(r) / ll)));
	long double d = 2 * ll * c1 / (1 + c2);
	return {d, d - ll};
}

std::string six(long double x)
{
	char buf[400];
	std::snprintf(buf, sizeof buf, "%.6Lf", x);
	return buf;
}

// The warning for a rattle beyond the stick, which no bore gives, with the
// readings as the message names them.
std::string beyond(const std::string& l, const std::string& r)
{
	return "the rattle distance " + r + " is beyond the stick distance " + l + ": no bore gives this reading\n";
}

// The shortest text that reads back as x, as the dialogue names a reading.
std::string shortest(double x)
{
	char buf[40];
	for (int digits = 1; digits <= 17; digits++) {
		std::snprintf(buf, sizeof buf, "%.*g", digits, x);
		if (std::strtod(buf, nullptr) == x)
			break;
	}
	return buf;
}

std::string unsigned_(const std::string& s) { return s[0] == '-' ? s.substr(1) : s; }

enum verdict { DECIDED, SIGN, MIDPOINT };

// The printed value against the reference v, give or take tol.  Within tol
// of zero only the sign is open; within tol of a rounding midpoint the last
// digit is, and the printed value must then lie within tol of v.
verdict agrees(const std::string& printed, long double v, long double tol, const char* what, const reading& in)
{
	std::string lo = six(v - tol);
	std::string hi = six(v + tol);
	std::string where = std::string(what) + " for L = " + typed(in.l) + ", R = " + typed(in.r);
	if (lo == hi) {
		EXPECT_EQ(printed, lo) << where;
		return DECIDED;
	}
	if (unsigned_(lo) == "0.000000" && unsigned_(hi) == "0.000000") {
		EXPECT_EQ(unsigned_(printed), unsigned_(lo)) << where;
		return SIGN;
	}
	long double got = std::strtold(printed.c_str(), nullptr);
	EXPECT_LE(std::fabs(got - v), tol + 5e-7L) << where << ": '" << printed << "', reference " << six(v);
	return MIDPOINT;
}

} // namespace

// The readings are checked in SHARDS parts, each its own test, so that the
// 3,000 runs of the program spread over the machine's cores.  The slow
// builds check every STEP-th of them (the build's DIAMETER_TEST_SHARE says
// why): each run starts an emulator there, or a sanitized program, and the
// comparison across targets already holds the program to the native bytes
// on every generated reading.
constexpr std::size_t SHARDS = 6;
constexpr std::size_t STEP = DIAMETER_TEST_SHARE;

class Readings : public testing::TestWithParam<int> {};

TEST_P(Readings, AgreeWithTheClosedForm)
{
	std::vector<reading> readings;
	const std::vector<reading> all = generate(3000);
	for (std::size_t i = static_cast<std::size_t>(GetParam()) * STEP; i < all.size(); i += SHARDS * STEP)
		readings.push_back(all[i]);
	int checked = 0;
	int undecided = 0;
	int signs = 0; // results that agree in their digits, the sign of a zero open
	const std::string dprefix = DIALOGUE + "Diameter = ";
	const std::string eprefix = eol("\nDiameter - stick = ");
	// The same readings as one batch, and the lines it must give: the
	// dialogue's digits.
	std::string lines;
	std::string batched;
	std::string warnings;
	long line = 0;
	for (const reading& in : readings) {
		ran run = spawn(BIN, typed(in.l) + "\n" + typed(in.r) + "\n");
		std::string where = "L = " + typed(in.l) + ", R = " + typed(in.r);
		ASSERT_EQ(run.status, 0) << where << ": " << run.err;
		bool impossible = std::fabs(in.r) > std::fabs(in.l);
		ASSERT_EQ(run.err,
		          impossible ? eol("diameter: warning: " + beyond(shortest(in.l), shortest(in.r))) : "")
			<< where;
		// The whole transcript: the dialogue, then exactly two result lines.
		ASSERT_EQ(run.out.compare(0, dprefix.size(), dprefix), 0) << where << ": " << run.out;
		std::size_t dend = run.out.find(eprefix, dprefix.size());
		ASSERT_NE(dend, std::string::npos) << where << ": " << run.out;
		std::size_t estart = dend + eprefix.size();
		ASSERT_GE(run.out.size(), estart + EOL.size()) << where << ": " << run.out;
		ASSERT_EQ(run.out.compare(run.out.size() - EOL.size(), EOL.size(), EOL), 0) << where;
		std::string d = run.out.substr(dprefix.size(), dend - dprefix.size());
		std::string e = run.out.substr(estart, run.out.size() - EOL.size() - estart);
		ASSERT_EQ(e.find_first_of("\r\n"), std::string::npos) << where << ": " << run.out;

		lines.append(typed(in.l)).append(" ").append(typed(in.r)).append("\n");
		line++;
		if (impossible)
			warnings.append("(standard input):" + std::to_string(line) +
			                ": warning: " + beyond(typed(in.l), typed(in.r)));
		batched.append(typed(in.l)).append("\t").append(typed(in.r)).append("\t");
		batched.append(d).append("\t").append(e).append(EOL);

		results want = closedform(in.l, in.r);
		long double tol = TOLERANCE * std::fabs(static_cast<long double>(in.l));
		for (verdict v :
		     {agrees(d, want.d, tol, "Diameter", in), agrees(e, want.e, tol, "Diameter - stick", in)}) {
			undecided += v == MIDPOINT;
			signs += v == SIGN;
		}
		checked += 2;
	}
	// The reference decides all but one result in a hundred, or all but a
	// few of a cross build's smaller share.
	EXPECT_LT(undecided, std::max(checked / 100, 4)) << undecided << " of " << checked << " results undecided";
	ran batch = spawn(BIN, std::vector<std::string>{"-b"}, lines);
	EXPECT_EQ(batch.status, 0);
	EXPECT_EQ(batch.err, eol(warnings));
	EXPECT_EQ(batch.out, batched) << "the batch differs from the dialogue";
	RecordProperty("undecided", undecided);
	RecordProperty("signs", signs);
	std::printf("undecided %d, signs %d, of %d\n", undecided, signs, checked);
}

INSTANTIATE_TEST_SUITE_P(Shards, Readings, testing::Range(0, static_cast<int>(SHARDS)));
