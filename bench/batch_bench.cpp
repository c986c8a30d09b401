// The batch's throughput against awk and against batch_fast, its own steps
// written for speed alone: one file of generated readings, worked through
// by `diameter -b`, by awk computing the closed form and by batch_fast with
// flag tests and with faults decided from the values, each run a few times,
// the best time of each and their ratio printed in one run.
//
//     batch_bench [READINGS]        (default 1000000)
//
// awk runs the closed form twice: as the formula stands, with the angles
// (awk has no arc sine, so asin(q) = atan2(q, sqrt(1 - q^2))) and their
// cosines, as the program computes; and simplified, with cos(asin(q)) =
// sqrt(1 - q^2), which spares awk both angles.  awk is whatever `awk` is on
// the PATH.  The batch runs once more judging each diameter against limits
// (--limits 100 300, which passes some readings and fails the others both
// ways), to show what the judgement costs.  Each output goes to a file next
// to the readings, and the lines
// of each are counted, so that a run that failed is not timed as a fast one.
#include "tests/splitmix.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const BIN = DIAMETER_BIN;
const char* const FAST = BATCH_FAST;
// diameter -b, awk twice, batch_fast twice, and diameter -b judging each
// diameter against limits, which must cost little more than the batch
// alone.
constexpr int RUNS = 6;
constexpr int LIMITS = RUNS - 1;
constexpr int ROUNDS = 3;

// Both written for awk's speed: no function of its own, the limits inline.
const char* const FORMULA = "{\n"
			    "\tq1 = $2 / (2 * $1); if (q1 > 1) q1 = 1; else if (q1 < -1) q1 = -1\n"
			    "\tq2 = $2 / $1; if (q2 > 1) q2 = 1; else if (q2 < -1) q2 = -1\n"
			    "\ta1 = atan2(q1, sqrt(1 - q1 * q1)); a2 = atan2(q2, sqrt(1 - q2 * q2))\n"
			    "\td = $1 * cos(a1) / ((1 + cos(a2)) / 2)\n"
			    "\tprintf \"%s\\t%s\\t%.6f\\t%.6f\\n\", $1, $2, d, d - $1\n"
			    "}\n";

const char* const SIMPLIFIED = "{\n"
			       "\tq1 = $2 / (2 * $1); if (q1 > 1) q1 = 1; else if (q1 < -1) q1 = -1\n"
			       "\tq2 = $2 / $1; if (q2 > 1) q2 = 1; else if (q2 < -1) q2 = -1\n"
			       "\td = $1 * sqrt(1 - q1 * q1) / ((1 + sqrt(1 - q2 * q2)) / 2)\n"
			       "\tprintf \"%s\\t%s\\t%.6f\\t%.6f\\n\", $1, $2, d, d - $1\n"
			       "}\n";

// Readings as a workshop takes them: a stick of 10 to 500 to two decimals,
// a rattle of up to a tenth of it to three.
bool generate(const std::string& path, long n)
{
	std::FILE* f = std::fopen(path.c_str(), "w");
	if (f == nullptr)
		return false;
	std::uint64_t seed = 20241222;
	for (long i = 0; i < n; i++) {
		double l = 10 + 490 * unit(&seed);
		double r = 0.1 * l * unit(&seed);
		std::fprintf(f, "%.2f %.3f\n", l, r);
	}
	return std::fclose(f) == 0;
}

// Run argv with standard output into the file out; the seconds it took, or
// a negative number when it could not be run or failed.
double timed(const std::vector<std::string>& args, const std::string& out, bool* failed)
{
	std::vector<char*> argv;
	argv.reserve(args.size() + 1);
	for (const std::string& a : args)
		argv.push_back(const_cast<char*>(a.c_str()));
	argv.push_back(nullptr);
	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
	auto start = std::chrono::steady_clock::now();
	pid_t pid;
	int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
	posix_spawn_file_actions_destroy(&fa);
	int st = 0;
	if (rc != 0 || ::waitpid(pid, &st, 0) != pid || !WIFEXITED(st) || WEXITSTATUS(st) != 0) {
		*failed = true;
		return 0;
	}
	auto end = std::chrono::steady_clock::now();
	return std::chrono::duration<double>(end - start).count();
}

long lines(const std::string& path)
{
	std::FILE* f = std::fopen(path.c_str(), "r");
	if (f == nullptr)
		return -1;
	long n = 0;
	for (int c; (c = std::getc(f)) != EOF;)
		n += c == '\n';
	std::fclose(f);
	return n;
}

// How many lines of two files differ.
long differ(const std::string& a, const std::string& b)
{
	std::FILE* f = std::fopen(a.c_str(), "r");
	std::FILE* g = std::fopen(b.c_str(), "r");
	long n = 0;
	if (f && g) {
		char x[256];
		char y[256];
		while (std::fgets(x, sizeof x, f) && std::fgets(y, sizeof y, g))
			n += std::string(x) != y;
	}
	if (f)
		std::fclose(f);
	if (g)
		std::fclose(g);
	return n;
}

} // namespace

int main(int argc, char** argv)
{
	long n = argc > 1 ? std::atol(argv[1]) : 1000000;
	char dirbuf[] = "/tmp/batch_bench.XXXXXX";
	if (n <= 0 || ::mkdtemp(dirbuf) == nullptr) {
		std::fprintf(stderr, "usage: batch_bench [READINGS]\n");
		return 2;
	}
	std::string dir = dirbuf;
	std::string in = dir + "/readings.txt";
	std::string outs[RUNS] = {dir + "/diameter.out", dir + "/formula.out", dir + "/simplified.out",
	                          dir + "/flags.out",    dir + "/values.out",  dir + "/limits.out"};
	const char* names[RUNS] = {"diameter -b",      "awk, the formula",  "awk, simplified",
	                           "batch_fast flags", "batch_fast values", "with --limits"};
	const std::vector<std::string> runs[RUNS] = {
		{BIN, "-b", in},     {"awk", FORMULA, in}, {"awk", SIMPLIFIED, in},
		{FAST, "flags", in}, {FAST, "values", in}, {BIN, "-b", "--limits", "100", "300", in}};
	bool failed = !generate(in, n);
	double best[RUNS] = {};
	for (int round = 0; round < ROUNDS && !failed; round++)
		for (int i = 0; i < RUNS && !failed; i++) {
			double t = timed(runs[i], outs[i], &failed);
			if (round == 0 || t < best[i])
				best[i] = t;
		}
	for (int i = 0; i < RUNS && !failed; i++)
		if (lines(outs[i]) != n) {
			std::fprintf(stderr, "batch_bench: %s gave %ld lines for %ld readings\n", names[i],
			             lines(outs[i]), n);
			failed = true;
		}
	if (!failed) {
		std::printf("%ld readings, best of %d runs\n", n, ROUNDS);
		std::printf("%-18s %8.3f s\n", names[0], best[0]);
		for (int i = 1; i < LIMITS; i++)
			std::printf("%-18s %8.3f s   diameter -b is %.2f times as fast; %ld lines differ\n", names[i],
			            best[i], best[i] / best[0], differ(outs[0], outs[i]));
		std::printf("%-18s %8.3f s   %+.1f %% against diameter -b\n", names[LIMITS], best[LIMITS],
		            100 * (best[LIMITS] / best[0] - 1));
	} else {
		std::fprintf(stderr, "batch_bench: a run failed\n");
	}
	for (const std::string& f : outs)
		::unlink(f.c_str());
	::unlink(in.c_str());
	::rmdir(dir.c_str());
	return failed ? 1 : 0;
}
