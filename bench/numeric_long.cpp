// The long check of the project's cosine and arc sine: N arguments of each
// (default 10^8, spread as the suite's sample spreads them: over [0, pi/2],
// right up to pi/2, over the whole double range and over [0, 100] for the
// cosine; over [0, 1] and right up to 1 for the arc sine), each result
// against the C library's and against a quadruple-precision reference.  It
// reports how many results differ from the C library's, how many of ours and
// of the C library's are not the correctly rounded ones, and the largest
// error of each in units in the last place.  Runs on several threads.
//   numeric_long [N] [THREADS]
#include "numeric/numeric.h"
#include "tests/numeric_reference.h"
#include "tests/splitmix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#if !NUMERIC_REFERENCE
#error "the long check needs a quadruple-precision reference"
#endif

namespace {

#if LDBL_MANT_DIG == 113
using quad = long double;
quad qcos(quad x) { return cosl(x); }
quad qasin(quad x) { return asinl(x); }
#else
using quad = __float128;
quad qcos(quad x) { return cosq(x); }
quad qasin(quad x) { return asinq(x); }
#endif

struct tally {
	long long n = 0;
	long long differ = 0;    // ours and the C library's differ
	long long ourswrong = 0; // ours not the correctly rounded result
	long long libcwrong = 0;
	double oursmax = 0; // the largest error, in units in the last place
	double libcmax = 0;
};

// The error of r against the exact value q, in units in the last place of
// the correctly rounded result.
double ulps(double r, quad q)
{
	double c = static_cast<double>(q);
	double a = std::fabs(c);
	double ulp = a == 0 ? 0x1p-1074 : std::nextafter(a, HUGE_VAL) - a;
	quad d = static_cast<quad>(r) - q;
	return static_cast<double>(d < 0 ? -d : d) / ulp;
}

void count(tally* t, double ours, double libc, quad exact)
{
	double cr = static_cast<double>(exact);
	t->n++;
	t->differ += ours != libc;
	t->ourswrong += ours != cr;
	t->libcwrong += libc != cr;
	t->oursmax = std::max(t->oursmax, ulps(ours, exact));
	t->libcmax = std::max(t->libcmax, ulps(libc, exact));
}

void work(long long n, std::uint64_t seed, tally* c, tally* a)
{
	for (long long i = 0; i < n; i++) {
		double x = cosarg(&seed, i);
		count(c, numeric::cos(x), std::cos(x), qcos(static_cast<quad>(x)));
		double y = asinarg(&seed, i);
		count(a, numeric::asin(y), std::asin(y), qasin(static_cast<quad>(y)));
	}
}

void report(const char* what, const tally& t)
{
	std::printf("%-6s %lld arguments: %lld differ from the C library's; not correctly rounded: ours %lld, "
	            "the C library's %lld; largest error: ours %.4f ulp, the C library's %.4f ulp\n",
	            what, t.n, t.differ, t.ourswrong, t.libcwrong, t.oursmax, t.libcmax);
}

} // namespace

int main(int argc, char** argv)
{
	long long n = argc > 1 ? std::atoll(argv[1]) : 100000000;
	int threads = argc > 2 ? std::atoi(argv[2]) : 6;
	std::vector<tally> c(static_cast<std::size_t>(threads));
	std::vector<tally> a(static_cast<std::size_t>(threads));
	std::vector<std::thread> pool;
	for (int k = 0; k < threads; k++) {
		long long share = n / threads + (k < n % threads ? 1 : 0);
		auto uk = static_cast<std::size_t>(k);
		pool.emplace_back(work, share, std::uint64_t{1000} + static_cast<std::uint64_t>(k), &c[uk], &a[uk]);
	}
	tally ct;
	tally at;
	for (int k = 0; k < threads; k++) {
		pool[static_cast<std::size_t>(k)].join();
		for (auto [all, one] : {std::pair{&ct, &c[static_cast<std::size_t>(k)]},
		                        std::pair{&at, &a[static_cast<std::size_t>(k)]}}) {
			all->n += one->n;
			all->differ += one->differ;
			all->ourswrong += one->ourswrong;
			all->libcwrong += one->libcwrong;
			all->oursmax = std::max(all->oursmax, one->oursmax);
			all->libcmax = std::max(all->libcmax, one->libcmax);
		}
	}
	report("cos", ct);
	report("asin", at);
	return ct.ourswrong + at.ourswrong > 0 ? 1 : 0;
}
