// Cost of finding the floating-point faults: the whole computation with its
// faults found by the exception flags and from values, on the same readings
// (ordinary ones, and ones that fault at each step), and vin's rounding of
// an answer to a single both ways; and the computation's extended steps in
// numeric::x80's integer arithmetic against the x87 unit's.
#include "diam.h"
#include "fpfault/way.h"
#include "tests/splitmix.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct reading {
	double l;
	double r;
};

// Readings in all three regimes of the quotients, none of them faulting.
std::vector<reading> ordinary()
{
	std::uint64_t seed = 7;
	std::vector<reading> v;
	for (int i = 0; i < 1024; i++) {
		double l = std::pow(10.0, 8 * unit(&seed) - 4);
		v.push_back({l, l * (2.5 * unit(&seed))});
	}
	return v;
}

// Readings that fault at the first step, at D and at E, in turn.
std::vector<reading> faulting()
{
	const double inf = std::numeric_limits<double>::infinity();
	return {{0, 0.2}, {0, 0}, {1.5e308, 1.5e308}, {inf, 0.2}};
}

template <class Way, class E = numeric::extended>
void readings(benchmark::State& state, const std::vector<reading>& v)
{
	for (auto _ : state) {
		for (const reading& c : v) {
			double d = 0;
			double e = 0;
			int f = diamby<Way, E>(c.l, c.r, &d, &e);
			benchmark::DoNotOptimize(f);
			benchmark::DoNotOptimize(d);
			benchmark::DoNotOptimize(e);
		}
	}
	state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(v.size()));
}

template <class Way>
void single(benchmark::State& state)
{
	double x = 1e30;
	for (auto _ : state) {
		benchmark::DoNotOptimize(x);
		Way::start();
		float f = fpfault::keep(static_cast<float>(x));
		int fault = Way::round(x, f);
		benchmark::DoNotOptimize(fault);
	}
}

const std::vector<reading> ORDINARY = ordinary();
const std::vector<reading> FAULTING = faulting();

// The two ways on the same arithmetic: the unit's where there is one.
#if NUMERIC_X87
using unit = long double;
#else
using unit = numeric::x80;
#endif
void values_ordinary(benchmark::State& state) { readings<fpfault::byvalues, unit>(state, ORDINARY); }
void values_faulting(benchmark::State& state) { readings<fpfault::byvalues, unit>(state, FAULTING); }
void x80_ordinary(benchmark::State& state) { readings<fpfault::byvalues, numeric::x80>(state, ORDINARY); }
#if NUMERIC_X87
void flags_ordinary(benchmark::State& state) { readings<fpfault::byflags, long double>(state, ORDINARY); }
void flags_faulting(benchmark::State& state) { readings<fpfault::byflags, long double>(state, FAULTING); }
#endif

} // namespace

#if NUMERIC_X87
BENCHMARK(flags_ordinary);
BENCHMARK(flags_faulting);
#endif
BENCHMARK(values_ordinary);
BENCHMARK(values_faulting);
BENCHMARK(x80_ordinary);
BENCHMARK_TEMPLATE(single, fpfault::byflags);
BENCHMARK_TEMPLATE(single, fpfault::byvalues);

BENCHMARK_MAIN();
