// Cost of the project's cosine and arc sine against the C library's, per
// call, on arguments spread as the program meets them (angles up to a right
// angle, sines over [-1, 1]) and on the harder ranges (next to a right angle,
// next to 1, large arguments that need the full reduction).
#include "numeric/numeric.h"
#include "tests/splitmix.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int N = 4096;
constexpr double PIO2 = 0x1.921fb54442d18p+0;

enum spread { WIDE, EDGE, HUGE_ARG };

struct arguments {
	double x[N];
};

arguments cosargs(spread s)
{
	arguments a = {};
	std::uint64_t seed = 17;
	for (double& x : a.x) {
		double u = unit(&seed);
		x = s == WIDE   ? u * PIO2
		    : s == EDGE ? PIO2 - std::ldexp(u, -static_cast<int>(next(&seed) % 30))
		                : u * 1e22;
	}
	return a;
}

arguments asinargs(spread s)
{
	arguments a = {};
	std::uint64_t seed = 17;
	for (double& x : a.x) {
		double u = unit(&seed);
		x = s == WIDE ? 2 * u - 1 : 1 - std::ldexp(u, -static_cast<int>(next(&seed) % 30));
	}
	return a;
}

template <double (*F)(double)>
void run(benchmark::State& state, const arguments& a)
{
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(F(a.x[i]));
		i = (i + 1) % N;
	}
}

double libccos(double x) { return std::cos(x); }
double libcasin(double x) { return std::asin(x); }

const arguments COS_WIDE = cosargs(WIDE);
const arguments COS_EDGE = cosargs(EDGE);
const arguments COS_HUGE = cosargs(HUGE_ARG);
const arguments ASIN_WIDE = asinargs(WIDE);
const arguments ASIN_EDGE = asinargs(EDGE);

void cos_wide(benchmark::State& s) { run<numeric::cos>(s, COS_WIDE); }
void cos_edge(benchmark::State& s) { run<numeric::cos>(s, COS_EDGE); }
void cos_huge(benchmark::State& s) { run<numeric::cos>(s, COS_HUGE); }
void asin_wide(benchmark::State& s) { run<numeric::asin>(s, ASIN_WIDE); }
void asin_edge(benchmark::State& s) { run<numeric::asin>(s, ASIN_EDGE); }
void libc_cos_wide(benchmark::State& s) { run<libccos>(s, COS_WIDE); }
void libc_cos_huge(benchmark::State& s) { run<libccos>(s, COS_HUGE); }
void libc_asin_wide(benchmark::State& s) { run<libcasin>(s, ASIN_WIDE); }

BENCHMARK(cos_wide);
BENCHMARK(cos_edge);
BENCHMARK(cos_huge);
BENCHMARK(asin_wide);
BENCHMARK(asin_edge);
BENCHMARK(libc_cos_wide);
BENCHMARK(libc_cos_huge);
BENCHMARK(libc_asin_wide);

} // namespace

BENCHMARK_MAIN();
