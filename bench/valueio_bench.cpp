// Cost of showing and reading values: vpr and ndec on values of both real
// types that take every path (no decimals, a few, nine, engineering
// notation), formatted printing of the same values by "%.17g" as the
// yardstick, their ratio measured in one run, and one whole vin call on a
// prepared answer.
//
// What the library prints goes to /dev/null while a benchmark runs; the
// report is written before and after, on the real standard output.
#include "valueio/valueio.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

struct realcase {
	const char* name;
	double d;
	float f;
	bool single;
	const char* fmt;
};

// ndec stops at the first count that reads back: 0 for integers, the length
// of a short decimal, 9 or 10 (every count tried) for the rest.
const realcase REALS[] = {
	{"lf/integer/4", 4.0, 0, false, "lf"},
	{"lf/integer/1234567", 1234567.0, 0, false, "lf"},
	{"lf/short/0.2", 0.2, 0, false, "lf"},
	{"lf/short/25.4", 25.4, 0, false, "lf"},
	{"lf/short/1234567.5", 1234567.5, 0, false, "lf"},
	{"lf/nine/1:3", 1.0 / 3, 0, false, "lf"},
	{"lf/nine/pi", 3.141592653589793, 0, false, "lf"},
	// Not 0.3, but within the tolerance of it: one decimal.
	{"lf/near/0.1+0.2", 0.1 + 0.2, 0, false, "lf"},
	// No count passes.
	{"le/ten/123456789012", 123456789012.0, 0, false, "le"},
	{"le/eng/1.5e-7", 1.5e-7, 0, false, "le"},
	{"le/eng/2.5e6", 2.5e6, 0, false, "le"},
	{"lg/eng/123456789012", 123456789012.0, 0, false, "lg"},
	{"f/integer/4", 0, 4.0f, true, "f"},
	{"f/short/0.2", 0, 0.2f, true, "f"},
	{"f/seven/2:3", 0, 2.0f / 3, true, "f"},
	{"e/eng/1.5e-7", 0, 1.5e-7f, true, "e"},
};

const void* addr(const realcase& c) { return c.single ? static_cast<const void*>(&c.f) : &c.d; }

double widened(const realcase& c) { return c.single ? static_cast<double>(c.f) : c.d; }

// Standard output on /dev/null for the life of the object; what was
// buffered before goes to the real output first.
class quiet {
public:
	quiet()
	{
		std::fflush(stdout);
		saved_ = ::dup(STDOUT_FILENO);
		int null = ::open("/dev/null", O_WRONLY);
		if (saved_ < 0 || null < 0 || ::dup2(null, STDOUT_FILENO) < 0)
			std::abort();
		::close(null);
	}
	~quiet()
	{
		std::fflush(stdout);
		::dup2(saved_, STDOUT_FILENO);
		::close(saved_);
	}
	quiet(const quiet&) = delete;
	quiet& operator=(const quiet&) = delete;

private:
	int saved_;
};

void bmvpr(benchmark::State& state, const realcase& c)
{
	quiet q;
	for (auto _ : state)
		valueio::vpr("", addr(c), c.fmt);
}

void bmndec(benchmark::State& state, const realcase& c)
{
	for (auto _ : state)
		benchmark::DoNotOptimize(valueio::ndec(addr(c), c.fmt));
}

// The yardstick: the shortest way of printing any double so that it reads
// back exactly.
void bmsnprintf(benchmark::State& state, const realcase& c)
{
	char buf[32];
	double v = widened(c);
	for (auto _ : state) {
		benchmark::DoNotOptimize(v);
		benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.17g", v));
		benchmark::ClobberMemory();
	}
}

// vpr against the yardstick in one run: blocks of each, interleaved so
// that a busy machine slows both alike; the counter "ratio" is vpr's time
// over snprintf's.
void bmratio(benchmark::State& state, const realcase& c)
{
	constexpr int BLOCK = 64;
	quiet q;
	char buf[32];
	double v = widened(c);
	std::chrono::steady_clock::duration tvpr{}, tsnp{};
	for (auto _ : state) {
		auto t0 = std::chrono::steady_clock::now();
		for (int i = 0; i < BLOCK; i++)
			valueio::vpr("", addr(c), c.fmt);
		auto t1 = std::chrono::steady_clock::now();
		for (int i = 0; i < BLOCK; i++) {
			benchmark::DoNotOptimize(v);
			benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.17g", v));
			benchmark::ClobberMemory();
		}
		auto t2 = std::chrono::steady_clock::now();
		tvpr += t1 - t0;
		tsnp += t2 - t1;
	}
	state.counters["ratio"] = static_cast<double>(tvpr.count()) / static_cast<double>(tsnp.count());
}

// Standard input read from a file holding the answer, rewound before each
// call; the rewind alone is measured too, so that vin's own share shows.
class answers {
public:
	explicit answers(const char* text)
	{
		char path[] = "/tmp/valueio_bench.XXXXXX";
		int fd = ::mkstemp(path);
		if (fd < 0)
			std::abort();
		::unlink(path);
		std::string s = text;
		if (::write(fd, s.data(), s.size()) != static_cast<ssize_t>(s.size()))
			std::abort();
		std::fflush(stdin);
		saved_ = ::dup(STDIN_FILENO);
		if (saved_ < 0 || ::dup2(fd, STDIN_FILENO) < 0)
			std::abort();
		::close(fd);
		std::clearerr(stdin);
	}
	~answers()
	{
		::dup2(saved_, STDIN_FILENO);
		::close(saved_);
		std::rewind(stdin);
	}
	answers(const answers&) = delete;
	answers& operator=(const answers&) = delete;

private:
	int saved_;
};

void bmvin(benchmark::State& state, const char* answer)
{
	quiet q;
	answers a(answer);
	double l;
	for (auto _ : state) {
		std::rewind(stdin);
		valueio::vin("Measured stick/caliper distance", &l, "lf", 4.0, "");
		benchmark::DoNotOptimize(l);
	}
}

void bmrewind(benchmark::State& state)
{
	answers a("25.4\n");
	for (auto _ : state) {
		std::rewind(stdin);
		benchmark::DoNotOptimize(std::getchar());
	}
}

} // namespace

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	// The CSV reporter takes its columns from the first benchmark it
	// reports and refuses counters that come later: the ones with the
	// counter "ratio" come first, whatever the filter leaves.
	for (const realcase& c : REALS)
		benchmark::RegisterBenchmark((std::string("ratio/") + c.name).c_str(), bmratio, c);
	for (const realcase& c : REALS) {
		benchmark::RegisterBenchmark((std::string("vpr/") + c.name).c_str(), bmvpr, c);
		benchmark::RegisterBenchmark((std::string("ndec/") + c.name).c_str(), bmndec, c);
		benchmark::RegisterBenchmark((std::string("snprintf17g/") + c.name).c_str(), bmsnprintf, c);
	}
	benchmark::RegisterBenchmark("vin/answer/25.4", bmvin, "25.4\n");
	benchmark::RegisterBenchmark("vin/default", bmvin, "\n");
	benchmark::RegisterBenchmark("vin/rewind-only", bmrewind);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
