// The bench's computations in the process: the rattle found for a diameter
// gives the diameter back through diam(), the sticks named for a bore that a
// stick cannot reach do reach it, the limits are judged as the six decimals
// show them, and the uncertainty of a reading is the largest change a
// brute-force search over the readings' ranges finds.
#include "diam.h"
#include "rattle.h"
#include "reading.h"
#include "sixdec.h"
#include "splitmix.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The generated checks take one case in SHARE: a tenth in the slow builds
// (the build's DIAMETER_TEST_SHARE says why).
constexpr int SHARE = DIAMETER_TEST_SHARE;

double diameter(double l, double r)
{
	double d = 0;
	double e = 0;
	EXPECT_EQ(diamfault(l, r, &d, &e), 0) << l << " " << r;
	return d;
}

std::string printed(double x)
{
	char buf[400];
	std::snprintf(buf, sizeof buf, "%.6f", x);
	return buf;
}

// The number a six-decimal text reads as, as the program reads an operand.
double typed(const std::string& s)
{
	double x = 0;
	EXPECT_TRUE(readnum(s.data(), s.size(), &x)) << s;
	return x;
}

std::string up(double x)
{
	char buf[SIX_ROOM + 2];
	return std::string(buf, sixup(x, buf));
}

std::string down(double x)
{
	char buf[SIX_ROOM + 2];
	return std::string(buf, sixdown(x, buf));
}

// A stick as a workshop sets one, from 1 to 500 to three decimals, or any
// double in that range.
double stick(std::uint64_t* seed)
{
	double l = 1 + 499 * unit(seed);
	return next(seed) % 2 ? typed(printed(std::round(l * 1000) / 1000)) : l;
}

} // namespace

// The user types the diameter as the program printed it for some rattle; the
// rattle found, printed and typed back, gives that diameter's six decimals
// again wherever D changes slowly with R (up to half the stick), and lies
// within the half-millionth of its printing everywhere.
TEST(Rattle, GivesTheDiameterBack)
{
	std::uint64_t seed = 20261222;
	int fits = 0;
	for (int i = 0; i < 20000 / SHARE; i++) {
		double l = stick(&seed);
		double r0 = i % 50 == 0 ? 0.0 : l * unit(&seed);
		std::string dp = printed(diameter(l, r0));
		double d = typed(dp);
		double r = -1;
		fit f = rattle(l, d, &r);
		if (d < l) {
			EXPECT_EQ(f, NARROW) << l << " " << dp;
			continue;
		}
		if (d > reach(l)) {
			EXPECT_EQ(f, WIDE) << l << " " << dp;
			continue;
		}
		ASSERT_EQ(f, FITS) << l << " " << dp;
		fits++;
		ASSERT_GE(r, 0);
		ASSERT_LE(r, l);
		// The rattle found gives the diameter wanted to within the step
		// to a neighbouring rattle, and the rounding of D (which makes D
		// not quite monotone from one double to the next).
		double dr = diameter(l, r);
		double step = std::fmax(std::fabs(diameter(l, std::nextafter(r, 0.0)) - dr),
		                        std::fabs(diameter(l, std::nextafter(r, l)) - dr));
		EXPECT_LE(std::fabs(dr - d), step + 4e-16 * d) << l << " " << dp;

		std::string rp = printed(r);
		double rt = typed(rp);
		if (r0 <= l / 2) {
			EXPECT_EQ(printed(diameter(l, rt)), dp) << "L " << l << " R " << rp;
		} else {
			// D rises with R, so the typed rattle's diameter lies between
			// those of the ends of the rattles that print as it.
			double lo = diameter(l, std::fmax(0.0, rt - 5e-7));
			double hi = diameter(l, std::fmin(l, rt + 5e-7));
			EXPECT_LE(lo, d * (1 + 1e-15)) << "L " << l << " R " << rp;
			EXPECT_GE(hi, d * (1 - 1e-15)) << "L " << l << " R " << rp;
		}
	}
	EXPECT_GT(fits, 19000 / SHARE);
}

// The band's ends are the rattles of its limits, in order.
TEST(Rattle, BandEndsInOrder)
{
	std::uint64_t seed = 77;
	for (int i = 0; i < 2000; i++) {
		double l = stick(&seed);
		double a = l + (reach(l) - l) * unit(&seed);
		double b = l + (reach(l) - l) * unit(&seed);
		double ra = 0;
		double rb = 0;
		ASSERT_EQ(rattle(l, a, &ra), FITS);
		ASSERT_EQ(rattle(l, b, &rb), FITS);
		EXPECT_EQ(a <= b, ra <= rb) << l << " " << a << " " << b;
	}
}

// The ends of what a stick reaches, and the sticks named for the bores
// beyond them: each named stick does reach the bore, and one a millionth
// further from it does not.
TEST(Rattle, SticksForBoresOutOfReach)
{
	std::uint64_t seed = 5;
	double r = 0;
	for (int i = 0; i < 2000; i++) {
		double l = stick(&seed);
		EXPECT_EQ(rattle(l, l, &r), FITS);
		EXPECT_EQ(r, 0.0);
		EXPECT_EQ(rattle(l, reach(l), &r), FITS);
		EXPECT_EQ(rattle(l, std::nextafter(reach(l), 1e9), &r), WIDE);
		EXPECT_EQ(rattle(l, std::nextafter(l, 0.0), &r), NARROW);
		EXPECT_NEAR(reach(l), std::sqrt(3.0) * l, 1e-14 * l);

		// A narrower bore: the longest stick that fits.
		double narrow = l * (0.5 + 0.5 * unit(&seed));
		double s = typed(down(narrow));
		EXPECT_EQ(rattle(s, narrow, &r), FITS) << narrow;
		EXPECT_EQ(rattle(typed(printed(s + 1e-6)), narrow, &r), NARROW) << narrow;

		// A wider bore: the shortest stick that reaches it.
		double wide = reach(l) * (1 + unit(&seed));
		s = typed(up(shortest(wide)));
		EXPECT_EQ(rattle(s, wide, &r), FITS) << wide;
		EXPECT_EQ(rattle(typed(printed(s - 1e-6)), wide, &r), WIDE) << wide;
		double t = shortest(wide);
		EXPECT_GE(reach(t), wide);
		EXPECT_LT(reach(std::nextafter(t, 0.0)), wide);
	}
}

TEST(Rattle, SixDecimalsRoundedOneWay)
{
	const struct {
		double x;
		const char* up;
		const char* down;
	} cases[] = {
		{0.0, "0.000000", "0.000000"},
		{25.0, "25.000000", "25.000000"},
		{0.0000001, "0.000001", "0.000000"},
		{9.9999999, "10.000000", "9.999999"},
		{99.9999991, "100.000000", "99.999999"},
		{10.0000001, "10.000001", "10.000000"},
		{28.867513459481287, "28.867514", "28.867513"},
		{43.301270189221924, "43.301271", "43.301270"},
		{0.1, "0.100000", "0.100000"},
		{1e20, "100000000000000000000.000000", "100000000000000000000.000000"},
	};
	for (const auto& c : cases) {
		EXPECT_EQ(up(c.x), c.up) << c.x;
		EXPECT_EQ(down(c.x), c.down) << c.x;
	}
}

// Within the limits or out by a difference that shows: never out by
// "0.000000".
TEST(Limits, JudgedAsTheSixDecimalsShow)
{
	const struct {
		double d;
		judged j;
		const char* by;
	} cases[] = {
		{25.010, WITHIN, "0.000000"},     {25.000, WITHIN, "0.000000"},    {25.021, WITHIN, "0.000000"},
		{24.9999996, WITHIN, "0.000000"}, {24.9999994, UNDER, "0.000001"}, {24.99, UNDER, "0.010000"},
		{25.0210004, WITHIN, "0.000000"}, {25.0210006, OVER, "0.000001"},  {26, OVER, "0.979000"},
		{-25, UNDER, "50.000000"},
	};
	for (const auto& c : cases) {
		double by = -1;
		EXPECT_EQ(judge(c.d, 25.000, 25.021, &by), c.j) << c.d;
		EXPECT_EQ(printed(by), c.by) << c.d;
	}
}

namespace {

// The largest |D - d| over the box [l - u, l + u] x [r - u, r + u] by brute
// force, knowing nothing of the shape of D beyond that it is continuous: a
// grid over the box, and each edge searched by a grid along it, then again
// over the half of it around its best point, and so on.  (Inside the box a
// zooming grid can lose a sharp peak, as D's ridge at |R| = L is, to a point
// of the ridge that the grid happens to hit; along an edge it cannot.)
double brute(double l, double r, double d, double u)
{
	auto off = [&](double x, double y) { return std::fabs(diameter(x, y) - d); };
	constexpr int N = 100;
	double most = 0;
	for (int i = 0; i <= N; i++)
		for (int j = 0; j <= N; j++)
			most = std::fmax(most, off(i == N ? l + u : l - u + 2 * u * i / N,
			                           j == N ? r + u : r - u + 2 * u * j / N));
	// The edges: x(t), y(t) for t from 0 to 1.
	const double ends[4][4] = {{l - u, r - u, l - u, r + u},
	                           {l + u, r - u, l + u, r + u},
	                           {l - u, r - u, l + u, r - u},
	                           {l - u, r + u, l + u, r + u}};
	for (const auto& e : ends) {
		// A fine grid first, so that a plateau next to a sharp peak does
		// not draw the search away from it.
		double t0 = 0;
		double t1 = 1;
		double best = 0;
		double top = -1;
		for (int zoom = 0, n = 8192; zoom < 60; zoom++, n = 64) {
			for (int i = 0; i <= n; i++) {
				double t = i == n ? t1 : t0 + (t1 - t0) * i / n;
				double m = off(e[0] + (e[2] - e[0]) * t, e[1] + (e[3] - e[1]) * t);
				if (m >= top) {
					top = m;
					best = t;
				}
			}
			most = std::fmax(most, top);
			double h = 16 * (t1 - t0) / n;
			t0 = std::fmax(0.0, best - h);
			t1 = std::fmin(1.0, best + h);
		}
	}
	return most;
}

} // namespace

TEST(Uncertainty, AgainstBruteForce)
{
	std::uint64_t seed = 42;
	for (int i = 0; i < 240 / SHARE; i++) {
		double l = stick(&seed);
		double q = 0;
		// Every regime of R / L, the ridge at 1 and the minimum at 0.896
		// along L among them, and resolutions from a millionth of the stick
		// to most of it.
		switch (i % 6) {
		case 0: q = 0; break;
		case 1: q = 0.2 * unit(&seed); break;
		case 2: q = 2.2 * unit(&seed); break;
		case 3: q = 0.9 + 0.2 * unit(&seed); break;
		case 4: q = 0.8 + 0.2 * unit(&seed); break;
		default: q = 0.5 + unit(&seed); break;
		}
		double r = l * q;
		double u = l * std::pow(10.0, (i % 6 == 5 ? -2 : -6) + (i % 6 == 5 ? 1.5 : 5.9) * unit(&seed));
		if (i % 7 == 0)
			l = -l;
		if (i % 11 == 0)
			r = -r;
		double d = diameter(l, r);
		double ud = -1;
		ASSERT_EQ(spread(l, r, d, u, &ud), 0) << l << " " << r << " " << u;
		double b = brute(l, r, d, u);
		EXPECT_LE(b, ud + 1e-13 * std::fabs(d)) << "L " << l << " R " << r << " U " << u;
		EXPECT_GE(b, ud - 1e-9 * std::fabs(d)) << "L " << l << " R " << r << " U " << u;
	}
}

TEST(Uncertainty, Edges)
{
	double ud = -1;
	// No resolution, no uncertainty.
	ASSERT_EQ(spread(25, 0.5, diameter(25, 0.5), 0, &ud), 0);
	EXPECT_EQ(ud, 0.0);
	// At R = 0 the rattle's part is second order, U^2 / 8L, and adds to
	// the stick's U.
	ASSERT_EQ(spread(25, 0, 25, 0.5, &ud), 0);
	EXPECT_NEAR(ud, diameter(25.5, 0.5) - 25, 1e-15);
	EXPECT_GT(ud, 0.5 + 0.5 * 0.5 / (8 * 25.5) * 0.99);
	// A resolution that reaches a stick of 0.
	EXPECT_EQ(spread(4, 0.2, diameter(4, 0.2), 4, &ud), COARSE);
	EXPECT_EQ(spread(-4, 0.2, diameter(-4, 0.2), 5, &ud), COARSE);
	// A range whose corners are beyond the doubles, though the diameter
	// is not: D scales with the readings, and so does the change.
	ASSERT_EQ(spread(1e308, 0, 1e308, 0.9e308, &ud), 0);
	double small = -1;
	ASSERT_EQ(spread(1e308 / 1024, 0, 1e308 / 1024, 0.9e308 / 1024, &small), 0);
	EXPECT_EQ(ud, small * 1024);
	ASSERT_EQ(spread(1.7e308, 1, diameter(1.7e308, 1), 1e307, &ud), 0);
	ASSERT_EQ(spread(1.7e308 / 1024, 1.0 / 1024, diameter(1.7e308, 1) / 1024, 1e307 / 1024, &small), 0);
	EXPECT_EQ(ud, small * 1024);
	// A change itself beyond the doubles.
	EXPECT_EQ(spread(1.79e308, 0, 1.79e308, 1.78e308, &ud), 3 + 1);
	// An infinite rattle stays a rattle beyond twice the stick.
	ASSERT_EQ(spread(4, HUGE_VAL, diameter(4, HUGE_VAL), 0.5, &ud), 0);
	EXPECT_LT(ud, 1e-14);
}

// The uncertainty by the GUM: the signs do not matter, the corners of D
// have none, and neither an infinite rattle nor a huge stick faults unless
// the uncertainty itself, or twice it, is beyond the doubles.
TEST(Uncertainty, Combined)
{
	double uc = -1;
	double other = -1;
	ASSERT_EQ(combined(24.95, 3.5, diameter(24.95, 3.5), 0.01, &uc), 0);
	ASSERT_EQ(combined(-24.95, -3.5, diameter(-24.95, -3.5), 0.01, &other), 0);
	EXPECT_EQ(uc, other);
	EXPECT_EQ(combined(4, 4, diameter(4, 4), 1, &uc), RIDGE);
	EXPECT_EQ(combined(-4, 8, diameter(-4, 8), 1, &uc), RIDGE);
	EXPECT_EQ(combined(1e308, -1e308, diameter(1e308, -1e308), 1, &uc), RIDGE);
	ASSERT_EQ(combined(1e308, HUGE_VAL, diameter(1e308, HUGE_VAL), 1, &uc), 0);
	EXPECT_LT(uc, 1e-15);
	ASSERT_EQ(combined(1e308, 1.5e308, diameter(1e308, 1.5e308), 1, &uc), 0);
	// sqrt(4L^2 - R^2): cL = 4L / D, cR = -R / D.
	EXPECT_NEAR(uc, 3.229329872987804, 1e-12);
	EXPECT_EQ(combined(1e308, 1.5e308, diameter(1e308, 1.5e308), 0.5e308, &uc), 3 + 1);
	ASSERT_EQ(combined(4, 0, 4, 0, &uc), 0);
	EXPECT_EQ(uc, 0.0);
}
