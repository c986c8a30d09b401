// The diameter program on a real pseudo-terminal: the screen set-up, prompts
// that show before their answers are typed, the echo of the answers, the
// reset of the text attributes at exit, after a fault and after a signal at
// a prompt; no control byte at all when standard output is redirected; and
// no heap allocation of the program's own in a whole run.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const BIN = DIAMETER_BIN;
#ifdef ALLOCCOUNT_LIB
const char* const ALLOCCOUNT = ALLOCCOUNT_LIB;
#endif

// No single wait for the program may take longer than this.
constexpr int WAIT_MS = 5000;

const std::string COLOURS = "\033[93;42m";
const std::string CLEAR = "\033[2J\033[H";
const std::string RESET = "\033[0m";

const std::string PROMPT1 = "Measured stick/caliper distance [4] ? ";
const std::string PROMPT2 = "Rattle distance [0.2] ? ";
const std::string TITLE = "DIAMETER MEASUREMENT\n\n";
const std::string RESULTS_DEFAULTS = "Diameter = 4.001252\nDiameter - stick = 0.001252\n";
const std::string RESULTS_TYPED = "Diameter = 25.401231\nDiameter - stick = 0.001231\n";

// The environments: the program is given nothing else.
const std::vector<std::string> XTERM = {"TERM=xterm"};
const std::vector<std::string> DUMB = {"TERM=dumb"};
const std::vector<std::string> NO_COLOUR = {"TERM=xterm", "NO_COLOR=1"};

std::string report(const char* number, const char* word)
{
	return std::string("\r\nrun-time error M61") + number + ": MATH\r\n- floating-point error: " + word + "\r\n";
}

// Text as the terminal shows it: output processing turns every line feed
// into a carriage return and a line feed, the program's own "\r\n" too.
std::string tty(const std::string& s)
{
	std::string t;
	for (char c : s) {
		if (c == '\n')
			t += '\r';
		t += c;
	}
	return t;
}

std::string status(int st)
{
	if (WIFEXITED(st))
		return "exit " + std::to_string(WEXITSTATUS(st));
	if (WIFSIGNALED(st))
		return "signal " + std::to_string(WTERMSIG(st));
	return "status " + std::to_string(st);
}

std::string exitwith(int code) { return "exit " + std::to_string(code); }
std::string diedof(int sig) { return "signal " + std::to_string(sig); }

long long now()
{
	using namespace std::chrono;
	return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// How the child's standard streams are connected: each to the terminal, or
// standard input to a pipe holding a text, standard output and error output
// to pipes of their own.
struct wiring {
	std::vector<std::string> env = XTERM;
	bool inpipe = false;
	std::string input; // what the input pipe holds
	bool outpipe = false;
	bool errpipe = false;
	std::vector<int> ignored; // signals the program starts with ignored
};

// The program running on a terminal of its own.  The screen is everything
// the terminal showed, as read from its master side.
struct session {
	pid_t pid = -1;
	int master = -1;
	int out = -1;
	int err = -1;
	std::string screen;
	std::string piped;    // standard output, when piped
	std::string errpiped; // error output, when piped
	std::size_t seen = 0; // how much of the screen await() has gone past
	int st = -1;          // wait status once the program has ended

	session() = default;
	session(const session&) = delete;
	session& operator=(const session&) = delete;
	~session()
	{
		if (pid > 0) {
			::kill(pid, SIGKILL);
			::waitpid(pid, nullptr, 0);
		}
		for (int fd : {master, out, err})
			if (fd >= 0)
				::close(fd);
	}
};

// Start the program with its own session, the terminal's slave side as its
// controlling terminal, and the given environment only.
bool start(session& s, const wiring& w)
{
	int slave;
	winsize ws{};
	ws.ws_row = 25;
	ws.ws_col = 80;
	if (::openpty(&s.master, &slave, nullptr, nullptr, &ws) != 0)
		return false;
	// A cooked terminal: line editing, echo, signal characters, ^C as the
	// interrupt, line feeds shown as carriage return and line feed.
	termios t;
	::tcgetattr(slave, &t);
	t.c_iflag |= ICRNL;
	t.c_oflag |= OPOST | ONLCR;
	t.c_lflag |= ICANON | ECHO | ECHOCTL | ISIG;
	t.c_cc[VINTR] = 3;
	::tcsetattr(slave, TCSANOW, &t);

	int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
	if (w.inpipe) {
		// The text is small and fits the pipe at once.
		if (::pipe(in) != 0 ||
		    ::write(in[1], w.input.data(), w.input.size()) != static_cast<ssize_t>(w.input.size()))
			return false;
		::close(in[1]);
	}
	if ((w.outpipe && ::pipe(out) != 0) || (w.errpipe && ::pipe(err) != 0))
		return false;

	std::vector<char*> envp;
	for (const std::string& e : w.env)
		envp.push_back(const_cast<char*>(e.c_str()));
	envp.push_back(nullptr);
#ifdef DIAMETER_EMULATOR
	// A foreign binary starts through its emulator.
	char* argv[] = {const_cast<char*>(DIAMETER_EMULATOR), const_cast<char*>(BIN), nullptr};
#else
	char* argv[] = {const_cast<char*>(BIN), nullptr};
#endif

	// With no stream on the terminal the program gets none at all: closing
	// the master would hang it up.
	bool onterminal = !(w.inpipe && w.outpipe && w.errpipe);
	s.pid = ::fork();
	if (s.pid == 0) {
		// The signals as a shell would hand them to a foreground command,
		// whatever this process inherited (a background job of a script
		// has SIGINT ignored, say).
		for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE})
			::signal(sig, SIG_DFL);
		for (int sig : w.ignored)
			::signal(sig, SIG_IGN);
		sigset_t none;
		sigemptyset(&none);
		::sigprocmask(SIG_SETMASK, &none, nullptr);
		::setsid();
		if (onterminal)
			::ioctl(slave, TIOCSCTTY, 0);
		::dup2(w.inpipe ? in[0] : slave, 0);
		::dup2(w.outpipe ? out[1] : slave, 1);
		::dup2(w.errpipe ? err[1] : slave, 2);
		for (int fd : {slave, s.master, in[0], out[0], out[1], err[0], err[1]})
			if (fd > 2)
				::close(fd);
		::execve(argv[0], argv, envp.data());
		::_exit(127);
	}
	::close(slave);
	if (!onterminal) {
		::close(s.master);
		s.master = -1;
	}
	for (int fd : {in[0], out[1], err[1]})
		if (fd >= 0)
			::close(fd);
	s.out = out[0];
	s.err = err[0];
	return s.pid > 0;
}

// Read whatever the terminal and the pipes have until the deadline, or until
// done() holds.  A descriptor is closed once its writer has gone: the master
// reports that with EIO when the last slave descriptor is closed.
template <class F>
bool pump(session& s, long long deadline, F done)
{
	while (!done()) {
		pollfd p[3] = {{s.master, POLLIN, 0}, {s.out, POLLIN, 0}, {s.err, POLLIN, 0}};
		if (s.master < 0 && s.out < 0 && s.err < 0)
			return false;
		long long left = deadline - now();
		if (left <= 0)
			return false;
		if (::poll(p, 3, static_cast<int>(left)) < 0 && errno != EINTR)
			return false;
		int* fds[3] = {&s.master, &s.out, &s.err};
		std::string* into[3] = {&s.screen, &s.piped, &s.errpiped};
		for (int i = 0; i < 3; i++) {
			if (*fds[i] < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
				continue;
			char buf[4096];
			ssize_t n = ::read(*fds[i], buf, sizeof buf);
			if (n > 0) {
				into[i]->append(buf, static_cast<std::size_t>(n));
			} else if (n == 0 || errno != EINTR) {
				::close(*fds[i]);
				*fds[i] = -1;
			}
		}
	}
	return true;
}

// Wait until the terminal shows the text, beyond what was awaited before.
testing::AssertionResult await(session& s, const std::string& text)
{
	std::size_t at = std::string::npos;
	auto shown = [&] { return (at = s.screen.find(text, s.seen)) != std::string::npos; };
	if (!pump(s, now() + WAIT_MS, shown))
		return testing::AssertionFailure()
		       << "the terminal never showed '" << text << "'; it showed '" << s.screen << "'";
	s.seen = at + text.size();
	return testing::AssertionSuccess();
}

// Type on the keyboard.
void type(session& s, const std::string& text)
{
	if (::write(s.master, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
		ADD_FAILURE() << "could not type '" << text << "'";
}

// Read everything until the program has ended and closed its side, then
// collect its wait status.
testing::AssertionResult finish(session& s)
{
	long long deadline = now() + WAIT_MS;
	pump(s, deadline, [&] { return s.master < 0 && s.out < 0 && s.err < 0; });
	for (;;) {
		pid_t r = ::waitpid(s.pid, &s.st, WNOHANG);
		if (r == s.pid) {
			s.pid = -1;
			return testing::AssertionSuccess();
		}
		if (r < 0 || now() > deadline)
			return testing::AssertionFailure()
			       << "the program did not end; the terminal showed '" << s.screen << "'";
		::usleep(5000);
	}
}

// Run a whole dialogue: wait for each prompt, check that the program then
// waits for its answer, and type the answer.
void converse(session& s, const std::vector<std::string>& answers)
{
	const std::string* prompts[] = {&PROMPT1, &PROMPT2};
	for (std::size_t i = 0; i < answers.size() && i < 2; i++) {
		ASSERT_TRUE(await(s, *prompts[i]));
		EXPECT_EQ(s.screen.size(), s.seen) << "the program went on past the prompt before the answer";
		type(s, answers[i]);
	}
}

struct dialogue {
	const char* name;
	std::vector<std::string> env;
	std::vector<std::string> answers;
	std::string screen;
	std::string end;
};

} // namespace

// The colours come before the erase, so that the erased screen is green, and
// the cursor goes home after it, so that the title starts at the top-left
// corner.  Each typed answer's echo ends its prompt line; the program writes
// no line end of its own after an answer.
TEST(Terminal, Dialogues)
{
	const std::string defaults = TITLE + PROMPT1 + "\n" + PROMPT2 + "\n\n" + RESULTS_DEFAULTS;
	const std::string typed = TITLE + PROMPT1 + "25.4\n" + PROMPT2 + "0.5\n\n" + RESULTS_TYPED;
	const std::string divzero = TITLE + PROMPT1 + "0\n" + PROMPT2 + "\n\n" + report("03", "divide by 0");
	const std::string invalid = TITLE + PROMPT1 + "1e999\n" + PROMPT2 + "\n\n" + report("01", "invalid");
	const std::string paint = COLOURS + CLEAR;
	const dialogue cases[] = {
		{"defaults", XTERM, {"\n", "\n"}, paint + tty(defaults) + RESET, exitwith(0)},
		{"typed", XTERM, {"25.4\n", "0.5\n"}, paint + tty(typed) + RESET, exitwith(0)},
		{"divide by 0", XTERM, {"0\n", "\n"}, paint + tty(divzero) + RESET, exitwith(131)},
		{"invalid", XTERM, {"1e999\n", "\n"}, paint + tty(invalid) + RESET, exitwith(129)},
		{"dumb", DUMB, {"25.4\n", "0.5\n"}, tty(typed), exitwith(0)},
		{"dumb fault", DUMB, {"0\n", "\n"}, tty(divzero), exitwith(131)},
		{"NO_COLOR", NO_COLOUR, {"25.4\n", "0.5\n"}, CLEAR + tty(typed), exitwith(0)},
		{"NO_COLOR fault", NO_COLOUR, {"0\n", "\n"}, CLEAR + tty(divzero), exitwith(131)},
		// An empty NO_COLOR asks for nothing.
		{"empty NO_COLOR",
	         {"TERM=xterm", "NO_COLOR="},
	         {"\n", "\n"},
	         paint + tty(defaults) + RESET,
	         exitwith(0)},
	};
	for (const dialogue& c : cases) {
		SCOPED_TRACE(c.name);
		session s;
		wiring w;
		w.env = c.env;
		ASSERT_TRUE(start(s, w));
		converse(s, c.answers);
		ASSERT_TRUE(finish(s));
		EXPECT_EQ(s.screen, c.screen);
		EXPECT_EQ(status(s.st), c.end);
	}
}

// A signal at a prompt leaves the terminal with its own attributes, and the
// program still dies of that signal, so its parent sees why it ended.
TEST(Terminal, SignalAtPrompt)
{
	struct signalcase {
		const char* name;
		std::vector<std::string> env;
		std::vector<std::string> answers; // typed before the signal
		const std::string* prompt;        // the prompt the signal comes at
		int sig;
		bool keyboard; // sent by the interrupt character, not by kill()
		std::string screen;
	};
	const std::string first = TITLE + PROMPT1;
	const std::string second = TITLE + PROMPT1 + "4\n" + PROMPT2;
	const std::string paint = COLOURS + CLEAR;
	const signalcase cases[] = {
		{"^C", XTERM, {}, &PROMPT1, SIGINT, true, paint + tty(first) + "^C" + RESET},
		{"^C at the second", XTERM, {"4\n"}, &PROMPT2, SIGINT, true, paint + tty(second) + "^C" + RESET},
		{"SIGINT", XTERM, {}, &PROMPT1, SIGINT, false, paint + tty(first) + RESET},
		{"SIGTERM", XTERM, {"4\n"}, &PROMPT2, SIGTERM, false, paint + tty(second) + RESET},
		{"SIGHUP", XTERM, {}, &PROMPT1, SIGHUP, false, paint + tty(first) + RESET},
		// Nothing was set, so nothing is reset.
		{"dumb ^C", DUMB, {}, &PROMPT1, SIGINT, true, tty(first) + "^C"},
		{"NO_COLOR ^C", NO_COLOUR, {}, &PROMPT1, SIGINT, true, CLEAR + tty(first) + "^C"},
	};
	for (const signalcase& c : cases) {
		SCOPED_TRACE(c.name);
		session s;
		wiring w;
		w.env = c.env;
		ASSERT_TRUE(start(s, w));
		converse(s, c.answers);
		ASSERT_TRUE(await(s, *c.prompt));
		if (c.keyboard)
			type(s, "\003");
		else
			::kill(s.pid, c.sig);
		ASSERT_TRUE(finish(s));
		EXPECT_EQ(s.screen, c.screen);
		EXPECT_EQ(status(s.st), diedof(c.sig));
	}
}

// A program started with the interrupt ignored, as a background job is,
// keeps it ignored: ^C at a prompt neither ends it nor resets the screen.
TEST(Terminal, IgnoredInterruptStaysIgnored)
{
	session s;
	wiring w;
	w.ignored = {SIGINT};
	ASSERT_TRUE(start(s, w));
	ASSERT_TRUE(await(s, PROMPT1));
	type(s, "\003");
	ASSERT_TRUE(await(s, "^C"));
	type(s, "\n");
	ASSERT_TRUE(await(s, PROMPT2));
	type(s, "\n");
	ASSERT_TRUE(finish(s));
	const std::string rest = PROMPT2 + "\n\n" + RESULTS_DEFAULTS;
	EXPECT_EQ(s.screen, COLOURS + CLEAR + tty(TITLE + PROMPT1) + "^C" + tty("\n" + rest) + RESET);
	EXPECT_EQ(status(s.st), exitwith(0));
}

// With standard output redirected the program writes no control byte at
// all, neither into the redirection nor on the terminal it still reads from,
// whatever TERM says.
TEST(Terminal, RedirectedOutputHasNoControlBytes)
{
	const std::string plain = TITLE + PROMPT1 + PROMPT2 + "\n";
	struct redirected {
		const char* name;
		bool inpipe;
		std::string answers;
		std::string piped;
		std::string screen; // the echo and the error output
	};
	const redirected cases[] = {
		{"from the keyboard", false, "25.4\n0.5\n", plain + RESULTS_TYPED, tty("25.4\n0.5\n")},
		{"fault from the keyboard", false, "0\n\n", plain, tty("0\n\n" + report("03", "divide by 0"))},
		{"from a pipe", true, "25.4\n0.5\n", plain + RESULTS_TYPED, ""},
		{"fault from a pipe", true, "0\n\n", plain, tty(report("03", "divide by 0"))},
	};
	for (const redirected& c : cases) {
		SCOPED_TRACE(c.name);
		session s;
		wiring w;
		w.inpipe = c.inpipe;
		w.input = c.answers;
		w.outpipe = true;
		ASSERT_TRUE(start(s, w));
		if (!c.inpipe)
			type(s, c.answers);
		ASSERT_TRUE(finish(s));
		EXPECT_EQ(s.piped, c.piped);
		EXPECT_EQ(s.screen, c.screen);
		EXPECT_EQ(s.piped.find('\033'), std::string::npos);
		EXPECT_EQ(s.screen.find('\033'), std::string::npos);
	}
}

#ifdef ALLOCCOUNT_LIB
// Every malloc-family call after main() is entered is counted, the C
// library's on behalf of the program included: the stdio stream buffers, for
// one, are the program's own static arrays, so a whole run allocates nothing,
// on a terminal and on pipes, to the results or to a fault.  The report names
// the owner of any block that is a stream's buffer.  Only where the program
// is linked dynamically, so that the counter can be preloaded.
TEST(Heap, NoAllocationInARun)
{
	struct heapcase {
		const char* name;
		bool piped;
		std::string answers;
		std::string end;
	};
	const heapcase cases[] = {
		{"terminal", false, "25.4\n0.5\n", exitwith(0)},
		{"terminal, fault", false, "0\n\n", exitwith(131)},
		{"terminal, large diameter", false, "8e307\n8e307\n", exitwith(0)},
		{"pipes", true, "25.4\n0.5\n", exitwith(0)},
		{"pipes, fault", true, "1.5e308\n1.5e308\n", exitwith(132)},
		{"pipes, long answers", true, std::string(300, '1') + "\n" + std::string(300, '2') + "\n", exitwith(0)},
		{"pipes, no input", true, "", exitwith(0)},
	};
	std::string log = testing::TempDir() + "alloccount.XXXXXX";
	int fd = ::mkstemp(log.data());
	ASSERT_GE(fd, 0);
	::close(fd);
	for (const heapcase& c : cases) {
		SCOPED_TRACE(c.name);
		ASSERT_EQ(::truncate(log.c_str(), 0), 0);
		session s;
		wiring w;
		w.env = {"TERM=xterm", std::string("LD_PRELOAD=") + ALLOCCOUNT, "ALLOCCOUNT_LOG=" + log};
		w.inpipe = w.outpipe = w.errpipe = c.piped;
		w.input = c.answers;
		ASSERT_TRUE(start(s, w));
		if (!c.piped)
			type(s, c.answers);
		ASSERT_TRUE(finish(s));
		EXPECT_EQ(status(s.st), c.end);

		std::vector<std::string> blocks; // routine and owner of each block
		bool complete = false;
		if (std::FILE* f = std::fopen(log.c_str(), "r")) {
			char routine[32], owner[16];
			unsigned long size;
			while (std::fscanf(f, "%31s", routine) == 1) {
				if (std::string(routine) == "end") {
					complete = true;
					break;
				}
				if (std::fscanf(f, "%lu %15s", &size, owner) != 2)
					break;
				blocks.push_back(std::string(routine) + " " + owner);
			}
			std::fclose(f);
		}
		EXPECT_TRUE(complete) << "no complete allocation report";
		EXPECT_EQ(blocks, std::vector<std::string>{});
	}
	::unlink(log.c_str());
}
#endif
