// The program's failure paths through the real binary: output that cannot be
// written, a reader that went away, input that is closed or unreadable, and
// input far larger than an answer, each run bounded in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const BIN = DIAMETER_BIN;

const std::string DEFAULTS = "DIAMETER MEASUREMENT\n"
			     "\n"
			     "Measured stick/caliper distance [4] ? "
			     "Rattle distance [0.2] ? "
			     "\n"
			     "Diameter = 4.001252\n"
			     "Diameter - stick = 0.001252\n";

const std::string TYPED = "DIAMETER MEASUREMENT\n"
			  "\n"
			  "Measured stick/caliper distance [4] ? "
			  "Rattle distance [0.2] ? "
			  "\n"
			  "Diameter = 25.401231\n"
			  "Diameter - stick = 0.001231\n";

// Longest a run may take before it is killed and counted as hung; an
// emulated program (a million readings under qemu) takes many times longer.
#ifdef DIAMETER_EMULATOR
constexpr int DEADLINE_MS = 300000;
#else
constexpr int DEADLINE_MS = 30000;
#endif

struct outcome {
	bool exited = false;
	int status = -1; // exit status, or the signal that ended the process
	bool timedout = false;
	long maxrss_kb = 0;
	std::string out; // captured only when the run's stdout is ours
	std::string err;
};

int memfile(const std::string& contents)
{
	int fd = ::memfd_create("io", 0);
	for (std::size_t at = 0; fd >= 0 && at < contents.size();) {
		ssize_t w = ::write(fd, contents.data() + at, contents.size() - at);
		if (w <= 0)
			break;
		at += static_cast<std::size_t>(w);
	}
	::lseek(fd, 0, SEEK_SET);
	return fd;
}

std::string contents(int fd)
{
	std::string s;
	char buf[65536];
	ssize_t n;
	for (off_t at = 0; (n = ::pread(fd, buf, sizeof buf, at)) > 0; at += n)
		s.append(buf, static_cast<std::size_t>(n));
	return s;
}

long long nowms()
{
	timespec t;
	::clock_gettime(CLOCK_MONOTONIC, &t);
	return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Run the program with the given standard input (-1: closed), standard
// output and error output (-1: captured) and arguments.  sigpipe_default
// gives the child the default SIGPIPE action; otherwise it inherits this
// process's, which ignores it.
outcome run(int in, int out = -1, bool sigpipe_default = false, int err = -1, const std::vector<std::string>& args = {})
{
	std::signal(SIGPIPE, SIG_IGN);
	int capout = out < 0 ? memfile("") : -1;
	int caperr = err < 0 ? memfile("") : -1;
	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	if (in < 0)
		posix_spawn_file_actions_addclose(&fa, 0);
	else
		posix_spawn_file_actions_adddup2(&fa, in, 0);
	posix_spawn_file_actions_adddup2(&fa, out < 0 ? capout : out, 1);
	posix_spawn_file_actions_adddup2(&fa, err < 0 ? caperr : err, 2);
	for (int fd : {in, out, err, capout, caperr})
		if (fd > 2)
			posix_spawn_file_actions_addclose(&fa, fd);
	posix_spawnattr_t at;
	posix_spawnattr_init(&at);
	if (sigpipe_default) {
		sigset_t s;
		sigemptyset(&s);
		sigaddset(&s, SIGPIPE);
		posix_spawnattr_setsigdefault(&at, &s);
		posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGDEF);
	}
	std::vector<char*> argv;
#ifdef DIAMETER_EMULATOR
	// A foreign binary starts through its emulator.
	argv.push_back(const_cast<char*>(DIAMETER_EMULATOR));
#endif
	argv.push_back(const_cast<char*>(BIN));
	for (const std::string& a : args)
		argv.push_back(const_cast<char*>(a.c_str()));
	argv.push_back(nullptr);
	pid_t pid;
	outcome o;
	int rc = posix_spawn(&pid, argv[0], &fa, &at, argv.data(), environ);
	posix_spawn_file_actions_destroy(&fa);
	posix_spawnattr_destroy(&at);
	if (rc != 0) {
		ADD_FAILURE() << "cannot start " << BIN << ": " << std::strerror(rc);
		return o;
	}
	int st = 0;
	rusage ru{};
	long long until = nowms() + DEADLINE_MS;
	while (::wait4(pid, &st, WNOHANG, &ru) == 0) {
		if (nowms() > until) {
			o.timedout = true;
			::kill(pid, SIGKILL);
			::wait4(pid, &st, 0, &ru);
			break;
		}
		::usleep(2000);
	}
	o.exited = WIFEXITED(st);
	o.status = o.exited ? WEXITSTATUS(st) : WTERMSIG(st);
	o.maxrss_kb = ru.ru_maxrss;
	if (capout >= 0)
		o.out = contents(capout);
	if (caperr >= 0)
		o.err = contents(caperr);
	for (int fd : {capout, caperr})
		if (fd >= 0)
			::close(fd);
	return o;
}

outcome runtext(const std::string& input)
{
	int in = memfile(input);
	outcome o = run(in);
	::close(in);
	return o;
}

} // namespace

// Many lines of one reading, for output beyond any buffer.
std::string readings(long n)
{
	std::string s;
	for (long i = 0; i < n; i++)
		s += "4 0.2\n";
	return s;
}

struct formrun {
	std::vector<std::string> args;
	std::string input;
};

TEST(Failure, OutputThatCannotBeWrittenIsReported)
{
	// Full at the first write: one line on the error output, and failure.
	const formrun runs[] = {
		{{}, "\n\n"},        {{}, "25.4\n0.5\n"},        {{}, ""},         {{"25.4", "0.5"}, ""},
		{{"-b"}, "4 0.2\n"}, {{"-b"}, readings(100000)}, {{"--help"}, ""},
	};
	for (const formrun& r : runs) {
		std::string what = r.args.empty() ? "the dialogue" : r.args[0];
		int in = memfile(r.input);
		int full = ::open("/dev/full", O_WRONLY);
		ASSERT_GE(full, 0);
		outcome o = run(in, full, false, -1, r.args);
		::close(full);
		::close(in);
		ASSERT_FALSE(o.timedout) << what;
		EXPECT_TRUE(o.exited) << what << ": killed by signal " << o.status;
		EXPECT_EQ(o.status, 1) << what;
		ASSERT_FALSE(o.err.empty()) << what;
		EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << what << ": " << o.err;
		EXPECT_EQ(o.err.rfind("diameter: ", 0), 0u) << what << ": " << o.err;
	}
}

TEST(Failure, ReaderThatWentAwayEndsQuietly)
{
	struct pipecase {
		bool sigpipe_default;
		bool exited;
		int status;
	};
	// Killed by SIGPIPE as usual, or, with SIGPIPE ignored, status 1.
	const pipecase cases[] = {{true, false, SIGPIPE}, {false, true, 1}};
	const formrun runs[] = {{{}, "25.4\n0.5\n"}, {{"25.4", "0.5"}, ""}, {{"-b"}, readings(100000)}};
	for (const formrun& r : runs)
		for (const pipecase& c : cases) {
			std::string what = (r.args.empty() ? "the dialogue" : r.args[0]) + ", SIGPIPE default " +
			                   (c.sigpipe_default ? "yes" : "no");
			int p[2];
			ASSERT_EQ(::pipe(p), 0);
			::close(p[0]);
			int in = memfile(r.input);
			outcome o = run(in, p[1], c.sigpipe_default, -1, r.args);
			::close(p[1]);
			::close(in);
			ASSERT_FALSE(o.timedout) << what;
			EXPECT_EQ(o.exited, c.exited) << what;
			EXPECT_EQ(o.status, c.status) << what;
			EXPECT_EQ(o.err, "") << what;
		}
}

TEST(Failure, InputThatCannotBeReadIsEndOfInput)
{
	struct source {
		const char* what;
		int fd;
	};
	const source sources[] = {
		{"closed", -1},
		{"a directory", ::open("/", O_RDONLY | O_DIRECTORY)},
		{"opened write-only", ::open("/dev/null", O_WRONLY)},
	};
	for (const source& s : sources) {
		if (s.what[0] != 'c') {
			ASSERT_GE(s.fd, 0) << s.what;
		}
		outcome o = run(s.fd);
		if (s.fd >= 0)
			::close(s.fd);
		ASSERT_FALSE(o.timedout) << s.what;
		EXPECT_EQ(o.out, DEFAULTS) << s.what;
		EXPECT_EQ(o.err, "") << s.what;
		EXPECT_TRUE(o.exited) << s.what;
		EXPECT_EQ(o.status, 0) << s.what;
	}
}

// Part of a long input: the text, repeated.
struct piece {
	std::string text;
	long repeat = 1;
};

// An input file built piece by piece in 64 KiB writes, so that this process
// never holds the whole input: the child's peak memory is measured, and a
// child started by posix_spawn starts from the memory peak of its parent.
int longinput(const std::vector<piece>& pieces)
{
	int fd = ::memfd_create("in", 0);
	for (const piece& p : pieces) {
		long per = std::max(1L, 65536 / static_cast<long>(std::max<std::size_t>(p.text.size(), 1)));
		std::string chunk;
		for (long i = 0; i < std::min(per, p.repeat); i++)
			chunk += p.text;
		for (long left = p.repeat; left > 0; left -= per) {
			std::size_t n = p.text.size() * static_cast<std::size_t>(std::min(per, left));
			if (::write(fd, chunk.data(), n) != static_cast<ssize_t>(n))
				ADD_FAILURE() << "cannot write the input";
		}
	}
	::lseek(fd, 0, SEEK_SET);
	return fd;
}

TEST(Failure, LongInputInConstantMemory)
{
	// The memory of an ordinary run, for comparison.
	outcome base = runtext("\n\n");
	ASSERT_EQ(base.out, DEFAULTS);
	constexpr long MIB16 = 16L << 20;
	struct longcase {
		const char* what;
		std::vector<piece> input;
		const std::string& out;
	};
	const longcase cases[] = {
		// The rest of a long answer is discarded, not read as the next one.
		{"16 MiB on the first line", {{"25.4"}, {"x", MIB16}, {"\n0.5\n"}}, TYPED},
		{"a million lines after the answers", {{"25.4\n0.5\n"}, {"9\n", 1000000}}, TYPED},
		{"a million blank lines", {{" \t\n", 1000000}}, DEFAULTS},
		{"16 MiB and no line end", {{"4"}, {" ", MIB16}}, DEFAULTS},
		{"16 MiB of NUL bytes and carriage returns",
	         {{std::string(1, '\0'), MIB16 / 2}, {"\r", MIB16 / 2}},
	         DEFAULTS},
	};
	for (const longcase& c : cases) {
		int in = longinput(c.input);
		outcome o = run(in);
		::close(in);
		ASSERT_FALSE(o.timedout) << c.what;
		EXPECT_EQ(o.out, c.out) << c.what;
		EXPECT_EQ(o.err, "") << c.what;
		EXPECT_EQ(o.status, 0) << c.what;
		// An answer held whole would need at least 16 MiB more.
		EXPECT_LT(o.maxrss_kb, base.maxrss_kb + 4096) << c.what;
	}
}

// A batch holds one line at a time, whatever the number and length of the
// lines; a line too long for a reading is reported, not cut into one.
TEST(Failure, BatchInConstantMemory)
{
	outcome base = runtext("\n\n");
	constexpr long MIB16 = 16L << 20;
	const std::string r2 = "4\t0.2\t4.001252\t0.001252\n";
	struct batchcase {
		const char* what;
		std::vector<piece> input;
		std::string out;
		std::string err;
		int status;
	};
	const batchcase cases[] = {
		{"16 MiB on the first line",
	         {{"4 0.2"}, {"1", MIB16}, {"\n4 0.2\n"}},
	         r2,
	         "(standard input):1: line too long for a reading\n",
	         1},
		// Too long is too long, blank or not.
		{"16 MiB of blanks and no line end",
	         {{"4 0.2\n"}, {" ", MIB16}},
	         r2,
	         "(standard input):2: line too long for a reading\n",
	         1},
		{"a million blank lines", {{" \t\r\n", 1000000}, {"4 0.2\n"}}, r2, "", 0},
		{"16 MiB of NUL bytes",
	         {{std::string(1, '\0'), MIB16}, {"\n4 0.2\n"}},
	         r2,
	         "(standard input):1: line too long for a reading\n",
	         1},
	};
	for (const batchcase& c : cases) {
		int in = longinput(c.input);
		outcome o = run(in, -1, false, -1, {"-b"});
		::close(in);
		ASSERT_FALSE(o.timedout) << c.what;
		EXPECT_EQ(o.out, c.out) << c.what;
		EXPECT_EQ(o.err, c.err) << c.what;
		EXPECT_EQ(o.status, c.status) << c.what;
		EXPECT_LT(o.maxrss_kb, base.maxrss_kb + 4096) << c.what;
	}
	// A million readings, and as many lines of results.
	int in = longinput({{"4 0.2\n", 1000000}});
	outcome o = run(in, -1, false, -1, {"-b"});
	::close(in);
	ASSERT_FALSE(o.timedout);
	EXPECT_EQ(o.status, 0);
	EXPECT_EQ(o.err, "");
	std::string want;
	want.reserve(r2.size() * 1000000);
	for (int i = 0; i < 1000000; i++)
		want += r2;
	EXPECT_TRUE(o.out == want) << "the results of a million readings differ";
	EXPECT_LT(o.maxrss_kb, base.maxrss_kb + 4096);
}

// With both streams into one pipe, what the program wrote comes out in the
// order it wrote it.  A fault's report is written before the buffered
// output is flushed, so it comes before the empty line that the prompts
// left in the buffer; a batch flushes its results before each message, so
// the messages stand among the results at their places.
TEST(Failure, OneStreamKeepsTheOrder)
{
	const std::string prompts = "DIAMETER MEASUREMENT\n"
				    "\n"
				    "Measured stick/caliper distance [4] ? "
				    "Rattle distance [0.2] ? ";
	const std::string divzero = "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n";
	const std::string r2 = "4\t0.2\t4.001252\t0.001252\n";
	struct ordercase {
		const char* what;
		std::vector<std::string> args;
		std::string input;
		std::string both;
		int status;
	};
	const ordercase cases[] = {
		{"dialogue, fault", {}, "0\n\n", prompts + divzero + "\n", 131},
		{"dialogue", {}, "\n\n", DEFAULTS, 0},
		{"one reading, fault", {"0", "0.2"}, "", divzero, 131},
		{"batch",
	         {"-b"},
	         "4 0.2\n0 1\n4 0.2\nx 1\n4 0.2\n",
	         r2 + "(standard input):2: floating-point error: divide by 0\n" + r2 +
	                 "(standard input):4: the stick distance is not a number\n" + r2,
	         1},
	};
	for (const ordercase& c : cases) {
		int p[2];
		ASSERT_EQ(::pipe(p), 0);
		int in = memfile(c.input);
		outcome o = run(in, p[1], false, p[1], c.args);
		::close(p[1]);
		::close(in);
		std::string both;
		char buf[4096];
		for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) > 0;)
			both.append(buf, static_cast<std::size_t>(n));
		::close(p[0]);
		ASSERT_FALSE(o.timedout) << c.what;
		EXPECT_EQ(both, c.both) << c.what;
		EXPECT_EQ(o.status, c.status) << c.what;
	}
}
