// The long check of the extended type (numeric/x80.h) against the x87 unit:
// N random operations of each kind (default 10^8), with the suite's
// operands (tests/x80_cases.h), bit for bit: the product, the quotient, the
// sum, the difference, the comparisons, the rounding to double, the
// widening of a double of any bits, the product, the quotient and the
// difference of two doubles widened (the diameter's own operands), the
// same rounded to double at once by numeric/x80dbl.h, and (x80_long
// alone) the whole diameter in both arithmetics on random readings.  Prints
// how many of each differ (the first few in full) and exits 1 if any does.
// Runs on several threads.
//   x80_long [N] [THREADS]
#include "numeric/x80.h"
#include "numeric/x80dbl.h"
#include "tests/x80_cases.h"

#ifdef X80_LONG_DIAMETER
#include "tests/x80_diameter.h"
#endif

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#if !NUMERIC_X87
#error "the long check needs the x87 unit"
#endif

namespace {

using numeric::x80;
using x80cases::fromx87;
using x80cases::tox87;

enum kind { MUL, DIV, ADD, SUB, CMP, TODBL, OFDBL, DMUL, DDIV, DSUB, RMUL, RDIV, RSUB, DIAM, KINDS };
const char* const NAMES[KINDS] = {"products",
                                  "quotients",
                                  "sums",
                                  "differences",
                                  "comparisons",
                                  "roundings to double",
                                  "widenings of doubles",
                                  "products of doubles",
                                  "quotients of doubles",
                                  "differences of doubles",
                                  "products of doubles rounded to double",
                                  "quotients of doubles rounded to double",
                                  "differences of doubles rounded to double",
                                  "diameters"};

std::atomic<long long> wrong[KINDS];
std::atomic<int> shown{0};

bool same(x80 a, x80 b) { return a.m == b.m && a.se == b.se; }

std::uint64_t bits(double x)
{
	std::uint64_t b = 0;
	std::memcpy(&b, &x, sizeof b);
	return b;
}

// The same double, or two NaNs.
bool samedbl(double a, double b) { return bits(a) == bits(b) || (std::isnan(a) && std::isnan(b)); }

void report(const char* what, x80 a, x80 b)
{
	if (shown++ < 10)
		std::printf("differs: %s of %04x:%016llx and %04x:%016llx\n", what, a.se,
		            static_cast<unsigned long long>(a.m), b.se, static_cast<unsigned long long>(b.m));
}

// A double of random bits, three times in four between 2^-16 and 2^16 (as
// readings, cosines and angles are); false for a signalling NaN,
// which the unit's widening would quieten and the steps never see.
bool anydouble(std::uint64_t* seed, double* x)
{
	std::uint64_t raw = next(seed);
	if ((next(seed) & 3) != 0)
		raw = (raw & 0x800fffffffffffffU) |
		      (static_cast<std::uint64_t>(1023 - 16 + static_cast<int>(raw >> 52 & 31)) << 52);
	std::memcpy(x, &raw, sizeof *x);
	return !((raw >> 52 & 0x7ff) == 0x7ff && (raw << 12) != 0 && (raw >> 51 & 1) == 0);
}

void check(std::uint64_t seed, long long n)
{
	long long bad[KINDS] = {};
	for (long long i = 0; i < n; i++) {
		x80 a = x80cases::any(&seed);
		x80 b = x80cases::other(a, &seed);
		long double ua = tox87(a);
		long double ub = tox87(b);
		if (!same(a * b, fromx87(ua * ub)) && ++bad[MUL])
			report("product", a, b);
		if (!same(a / b, fromx87(ua / ub)) && ++bad[DIV])
			report("quotient", a, b);
		if (!same(a + b, fromx87(ua + ub)) && ++bad[ADD])
			report("sum", a, b);
		if (!same(a - b, fromx87(ua - ub)) && ++bad[SUB])
			report("difference", a, b);
		if (((a < b) != (ua < ub) || (a == b) != (ua == ub)) && ++bad[CMP])
			report("comparison", a, b);
		if (bits(numeric::xdbl(a)) != bits(static_cast<double>(ua)) && ++bad[TODBL])
			report("rounding to double", a, a);
		std::uint64_t raw = next(&seed);
		double w = 0;
		std::memcpy(&w, &raw, sizeof w);
		bool snan = (raw >> 52 & 0x7ff) == 0x7ff && (raw << 12) != 0 && (raw >> 51 & 1) == 0;
		if (!snan && !same(numeric::xof(w), fromx87(static_cast<long double>(w))) && ++bad[OFDBL])
			report("widening", numeric::xof(w), numeric::xof(w));
		// The steps of the diameter take doubles widened, whose
		// significands end in 11 zero bits: products and quotients of
		// those, and their differences, as a class of their own.
		double v = 0;
		if (anydouble(&seed, &v) && anydouble(&seed, &w)) {
			x80 xv = numeric::xof(v);
			x80 xw = numeric::xof(w);
			long double lv = v;
			long double lw = w;
			if (!same(xv * xw, fromx87(lv * lw)) && ++bad[DMUL])
				report("product of doubles", xv, xw);
			if (!same(xv / xw, fromx87(lv / lw)) && ++bad[DDIV])
				report("quotient of doubles", xv, xw);
			if (!same(xv - xw, fromx87(lv - lw)) && ++bad[DSUB])
				report("difference of doubles", xv, xw);
			if (!samedbl(numeric::xmuldbl(v, w), static_cast<double>(lv * lw)) && ++bad[RMUL])
				report("product of doubles rounded to double", xv, xw);
			if (!samedbl(numeric::xdivdbl(v, w), static_cast<double>(lv / lw)) && ++bad[RDIV])
				report("quotient of doubles rounded to double", xv, xw);
			if (!samedbl(numeric::xsubdbl(v, w), static_cast<double>(lv - lw)) && ++bad[RSUB])
				report("difference of doubles rounded to double", xv, xw);
		}
#ifdef X80_LONG_DIAMETER
		// A reading as a workshop takes it (R up to L / 2) three times in
		// four, otherwise R up to 2.5 L; L of any size.
		double l = std::ldexp(1 + unit(&seed), static_cast<int>(next(&seed) % 80) - 40);
		double r = l * unit(&seed) * ((next(&seed) & 3) != 0 ? 0.5 : 2.5);
		if (!x80cases::diameteragrees(l, r) && ++bad[DIAM])
			report("diameter", numeric::xof(l), numeric::xof(r));
#endif
	}
	for (int k = 0; k < KINDS; k++)
		wrong[k] += bad[k];
}

} // namespace

int main(int argc, char** argv)
{
	long long n = argc > 1 ? std::atoll(argv[1]) : 100000000;
	int threads = argc > 2 ? std::atoi(argv[2]) : static_cast<int>(std::thread::hardware_concurrency());
	if (n <= 0 || threads <= 0) {
		std::fprintf(stderr, "usage: x80_long [N] [THREADS]\n");
		return 2;
	}
	std::vector<std::thread> pool;
	for (int t = 0; t < threads; t++) {
		long long share = n / threads + (t < n % threads ? 1 : 0);
		pool.emplace_back(check, 0x80 + static_cast<std::uint64_t>(t) * 0x9E3779B97F4A7C15U, share);
	}
	for (std::thread& t : pool)
		t.join();
	long long all = 0;
	for (int k = 0; k < KINDS; k++) {
#ifndef X80_LONG_DIAMETER
		if (k == DIAM)
			continue;
#endif
		std::printf("%lld %s, %lld differ from the unit's\n", n, NAMES[k], wrong[k].load());
		all += wrong[k];
	}
	return all == 0 ? 0 : 1;
}
