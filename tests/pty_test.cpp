// The diameter program on a real pseudo-terminal: the screen set-up, prompts
// that show before their answers are typed, the echo of the answers, the
// reset of the text attributes at exit, after a fault and after a signal at
// a prompt; the reset while the program is stopped and the colours again
// when it continues, under a shell with job control; and no control byte at
// all when standard output is redirected.
#include "terminal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const PROMPTER = PROMPTER_BIN;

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
// program still dies of that signal, so its parent sees why it ended: the
// keyboard's interrupt and quit, and every signal from outside whose
// default is to end the program.
TEST(Terminal, SignalAtPrompt)
{
	struct signalcase {
		const char* name;
		std::vector<std::string> env;
		std::vector<std::string> answers; // typed before the signal
		const std::string* prompt;        // the prompt the signal comes at
		int sig;
		const char* key; // the key that sends it, or none for kill()
		std::string screen;
	};
	const std::string first = TITLE + PROMPT1;
	const std::string second = TITLE + PROMPT1 + "4\n" + PROMPT2;
	const std::string paint = COLOURS + CLEAR;
	const signalcase cases[] = {
		{"^C", XTERM, {}, &PROMPT1, SIGINT, "\003", paint + tty(first) + "^C" + RESET},
		{"^C at the second", XTERM, {"4\n"}, &PROMPT2, SIGINT, "\003", paint + tty(second) + "^C" + RESET},
		{"^\\", XTERM, {}, &PROMPT1, SIGQUIT, "\034", paint + tty(first) + "^\\" + RESET},
		{"^\\ at the second", XTERM, {"4\n"}, &PROMPT2, SIGQUIT, "\034", paint + tty(second) + "^\\" + RESET},
		{"SIGINT", XTERM, {}, &PROMPT1, SIGINT, nullptr, paint + tty(first) + RESET},
		{"SIGTERM", XTERM, {"4\n"}, &PROMPT2, SIGTERM, nullptr, paint + tty(second) + RESET},
		{"SIGHUP", XTERM, {}, &PROMPT1, SIGHUP, nullptr, paint + tty(first) + RESET},
		{"SIGQUIT", XTERM, {}, &PROMPT1, SIGQUIT, nullptr, paint + tty(first) + RESET},
		{"SIGUSR1", XTERM, {}, &PROMPT1, SIGUSR1, nullptr, paint + tty(first) + RESET},
		{"SIGUSR2", XTERM, {"4\n"}, &PROMPT2, SIGUSR2, nullptr, paint + tty(second) + RESET},
		{"SIGALRM", XTERM, {}, &PROMPT1, SIGALRM, nullptr, paint + tty(first) + RESET},
		{"SIGVTALRM", XTERM, {}, &PROMPT1, SIGVTALRM, nullptr, paint + tty(first) + RESET},
		{"SIGXCPU", XTERM, {}, &PROMPT1, SIGXCPU, nullptr, paint + tty(first) + RESET},
		{"SIGXFSZ", XTERM, {}, &PROMPT1, SIGXFSZ, nullptr, paint + tty(first) + RESET},
		{"SIGPROF", XTERM, {}, &PROMPT1, SIGPROF, nullptr, paint + tty(first) + RESET},
		{"SIGABRT", XTERM, {}, &PROMPT1, SIGABRT, nullptr, paint + tty(first) + RESET},
		// A closed pipe still ends the program quietly, by SIGPIPE.
		{"SIGPIPE", XTERM, {}, &PROMPT1, SIGPIPE, nullptr, paint + tty(first) + RESET},
		{"a real-time signal", XTERM, {}, &PROMPT1, SIGRTMIN + 1, nullptr, paint + tty(first) + RESET},
		{"the first real-time signal", XTERM, {}, &PROMPT1, SIGRTMIN, nullptr, paint + tty(first) + RESET},
#ifndef DIAMETER_EMULATOR
		// qemu-user keeps the last real-time signals for itself.
		{"the last real-time signal", XTERM, {}, &PROMPT1, SIGRTMAX, nullptr, paint + tty(first) + RESET},
#endif
		// Nothing was set, so nothing is reset.
		{"dumb ^C", DUMB, {}, &PROMPT1, SIGINT, "\003", tty(first) + "^C"},
		{"dumb SIGUSR1", DUMB, {}, &PROMPT1, SIGUSR1, nullptr, tty(first)},
		{"NO_COLOR ^C", NO_COLOUR, {}, &PROMPT1, SIGINT, "\003", CLEAR + tty(first) + "^C"},
		{"NO_COLOR ^\\", NO_COLOUR, {}, &PROMPT1, SIGQUIT, "\034", CLEAR + tty(first) + "^\\"},
	};
	for (const signalcase& c : cases) {
		SCOPED_TRACE(c.name);
		session s;
		wiring w;
		w.env = c.env;
		ASSERT_TRUE(start(s, w));
		converse(s, c.answers);
		ASSERT_TRUE(await(s, *c.prompt));
		if (c.key)
			type(s, c.key);
		else
			::kill(s.pid, c.sig);
		ASSERT_TRUE(finish(s));
		EXPECT_EQ(emulated(s.screen), c.screen);
		EXPECT_EQ(status(s.st), diedof(c.sig));
	}
}

namespace {

// The program as a job of a shell with job control.  The shell, a child of
// this process, leads a session with the terminal as its controlling
// terminal and starts the program in a process group of its own, in the
// foreground or the background.  It reports the program's pid ("pid N") and
// every change of its state ("stopped N", "continued", "exited N",
// "signal N") on the events pipe, takes the terminal back when the program
// stops, and on a command puts it in the foreground and continues it ('f')
// or continues it in the background ('b').
struct job {
	session s; // the terminal; s.pid is the shell
	pid_t pid = -1;
	int control = -1;
	int events = -1;
	std::string pending; // events read and not yet taken

	job() = default;
	job(const job&) = delete;
	job& operator=(const job&) = delete;
	~job()
	{
		for (int fd : {control, events})
			if (fd >= 0)
				::close(fd);
	}
};

void report(int fd, const std::string& event)
{
	std::string line = event + "\n";
	if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
		::_exit(126);
}

[[noreturn]] void shell(int slave, int control, int events, bool foreground, char** envp)
{
	::setsid();
	::ioctl(slave, TIOCSCTTY, 0);
	for (int sig : {SIGTTOU, SIGTTIN, SIGTSTP})
		::signal(sig, SIG_IGN);
	pid_t pid = ::fork();
	if (pid == 0) {
		::setpgid(0, 0);
		if (foreground)
			::tcsetpgrp(slave, ::getpid());
		// Gone with the shell, as the test cleans up only the shell.
		::prctl(PR_SET_PDEATHSIG, SIGKILL);
		startchild({});
		for (int fd : {0, 1, 2})
			::dup2(slave, fd);
		for (int fd : {slave, control, events})
			::close(fd);
#ifdef DIAMETER_EMULATOR
		char* argv[] = {const_cast<char*>(DIAMETER_EMULATOR), const_cast<char*>(BIN), nullptr};
#else
		char* argv[] = {const_cast<char*>(BIN), nullptr};
#endif
		::execve(argv[0], argv, envp);
		::_exit(127);
	}
	::setpgid(pid, pid);
	if (foreground)
		::tcsetpgrp(slave, pid);
	report(events, "pid " + std::to_string(pid));
	for (;;) {
		int st = 0;
		if (::waitpid(pid, &st, WUNTRACED | WCONTINUED | WNOHANG) == pid) {
			if (WIFSTOPPED(st)) {
				::tcsetpgrp(slave, ::getpgrp());
				report(events, "stopped " + std::to_string(WSTOPSIG(st)));
			} else if (WIFCONTINUED(st)) {
				report(events, "continued");
			} else if (WIFEXITED(st)) {
				report(events, "exited " + std::to_string(WEXITSTATUS(st)));
				::_exit(0);
			} else if (WIFSIGNALED(st)) {
				report(events, "signal " + std::to_string(WTERMSIG(st)));
				::_exit(0);
			}
		}
		pollfd p{control, POLLIN, 0};
		if (::poll(&p, 1, 5) > 0) {
			char c = 0;
			if (::read(control, &c, 1) != 1)
				::_exit(0);
			if (c == 'f')
				::tcsetpgrp(slave, pid);
			::kill(-pid, SIGCONT);
		}
	}
}

bool startjob(job& j, bool foreground)
{
	int slave = openterm(j.s);
	int control[2];
	int events[2];
	if (slave < 0 || ::pipe(control) != 0 || ::pipe(events) != 0)
		return false;
	std::vector<char*> envp;
	envp.reserve(XTERM.size() + 1);
	for (const std::string& e : XTERM)
		envp.push_back(const_cast<char*>(e.c_str()));
	envp.push_back(nullptr);
	j.s.pid = ::fork();
	if (j.s.pid == 0) {
		::close(j.s.master);
		::close(control[1]);
		::close(events[0]);
		shell(slave, control[0], events[1], foreground, envp.data());
	}
	::close(slave);
	::close(control[0]);
	::close(events[1]);
	j.control = control[1];
	j.events = events[0];
	return j.s.pid > 0;
}

// Wait for the shell's next event, reading the terminal meanwhile.
testing::AssertionResult event(job& j, const std::string& want)
{
	long long deadline = now() + WAIT_MS;
	std::size_t nl;
	while ((nl = j.pending.find('\n')) == std::string::npos) {
		pollfd p[2] = {{j.events, POLLIN, 0}, {j.s.master, POLLIN, 0}};
		long long left = deadline - now();
		if (left <= 0 || ::poll(p, 2, static_cast<int>(left)) < 0)
			return testing::AssertionFailure()
			       << "no event; waited for '" << want << "'; the terminal showed '" << j.s.screen << "'";
		char buf[4096];
		if (p[0].revents) {
			ssize_t n = ::read(j.events, buf, sizeof buf);
			if (n <= 0)
				return testing::AssertionFailure()
				       << "the shell went away; waited for '" << want << "'";
			j.pending.append(buf, static_cast<std::size_t>(n));
		}
		if (p[1].revents) {
			ssize_t n = ::read(j.s.master, buf, sizeof buf);
			if (n > 0)
				j.s.screen.append(buf, static_cast<std::size_t>(n));
		}
	}
	std::string got = j.pending.substr(0, nl);
	j.pending.erase(0, nl + 1);
	if (want == "pid") {
		if (got.rfind("pid ", 0) != 0)
			return testing::AssertionFailure() << "event '" << got << "', not the pid";
		j.pid = std::stoi(got.substr(4));
		return testing::AssertionSuccess();
	}
	if (got != want)
		return testing::AssertionFailure()
		       << "event '" << got << "', not '" << want << "'; the terminal showed '" << j.s.screen << "'";
	return testing::AssertionSuccess();
}

void command(job& j, char c)
{
	if (::write(j.control, &c, 1) != 1)
		ADD_FAILURE() << "cannot command the shell";
}

} // namespace

// Stopped at a prompt, by the suspend key or a stop signal, the program
// leaves the terminal with its own attributes while the shell has it; when
// it continues in the foreground the colours come back, without clearing
// the screen, then the prompt that was waiting, since the shell's lines have
// taken its place, and the dialogue goes on.
TEST(Terminal, StopAndContinue)
{
	struct stopcase {
		const char* name;
		int sig;
		const char* key; // the key that sends it, or none for kill()
		bool second;     // at the second prompt
	};
	const stopcase cases[] = {
		{"^Z", SIGTSTP, "\032", false},       {"^Z at the second", SIGTSTP, "\032", true},
		{"SIGTSTP", SIGTSTP, nullptr, false}, {"SIGTTIN", SIGTTIN, nullptr, true},
		{"SIGTTOU", SIGTTOU, nullptr, false},
	};
	for (const stopcase& c : cases) {
		SCOPED_TRACE(c.name);
		job j;
		ASSERT_TRUE(startjob(j, true));
		ASSERT_TRUE(event(j, "pid"));
		std::string before = TITLE + PROMPT1;
		ASSERT_TRUE(await(j.s, PROMPT1));
		if (c.second) {
			type(j.s, "25.4\n");
			ASSERT_TRUE(await(j.s, PROMPT2));
			before.append("25.4\n").append(PROMPT2);
		}
		if (c.key)
			type(j.s, c.key);
		else
			::kill(j.pid, c.sig);
		ASSERT_TRUE(event(j, "stopped " + std::to_string(c.sig)));
		const std::string echo = c.key ? "^Z" : "";
		ASSERT_TRUE(await(j.s, cat({echo, RESET})));
		EXPECT_EQ(j.s.screen, cat({COLOURS, CLEAR, tty(before), echo, RESET}));
		command(j, 'f');
		ASSERT_TRUE(event(j, "continued"));
		const std::string again = c.second ? PROMPT2 : PROMPT1;
		ASSERT_TRUE(await(j.s, COLOURS + again));
		EXPECT_EQ(j.s.screen.size(), j.s.seen) << "more than the colours and the prompt on continuing";
		std::string after;
		if (!c.second) {
			type(j.s, "25.4\n");
			ASSERT_TRUE(await(j.s, PROMPT2));
			after = cat({"25.4\n", PROMPT2});
		}
		type(j.s, "0.5\n");
		ASSERT_TRUE(event(j, "exited 0"));
		ASSERT_TRUE(finish(j.s));
		EXPECT_EQ(j.s.screen, cat({COLOURS, CLEAR, tty(before), echo, RESET, COLOURS,
		                           tty(cat({again, after, "0.5\n\n", RESULTS_TYPED})), RESET}));
	}
}

// Started in the background, the program stops at its first read from the
// terminal with the attributes reset.  Continued in the background it stops
// again at once, and neither the colours nor the prompt come back; continued
// in the foreground they do, and the dialogue goes on.
TEST(Terminal, ReadInTheBackground)
{
	job j;
	ASSERT_TRUE(startjob(j, false));
	ASSERT_TRUE(event(j, "pid"));
	ASSERT_TRUE(event(j, "stopped " + std::to_string(SIGTTIN)));
	ASSERT_TRUE(await(j.s, PROMPT1 + RESET));
	command(j, 'b');
	ASSERT_TRUE(event(j, "continued"));
	ASSERT_TRUE(event(j, "stopped " + std::to_string(SIGTTIN)));
	ASSERT_TRUE(await(j.s, RESET));
	command(j, 'f');
	ASSERT_TRUE(event(j, "continued"));
	ASSERT_TRUE(await(j.s, COLOURS + PROMPT1));
	type(j.s, "25.4\n");
	ASSERT_TRUE(await(j.s, PROMPT2));
	type(j.s, "0.5\n");
	ASSERT_TRUE(event(j, "exited 0"));
	ASSERT_TRUE(finish(j.s));
	EXPECT_EQ(j.s.screen, COLOURS + CLEAR + tty(TITLE + PROMPT1) + RESET + RESET + COLOURS +
	                              tty(PROMPT1 + "25.4\n" + PROMPT2 + "0.5\n\n" + RESULTS_TYPED) + RESET);
}

// A program started with the interrupt ignored, as a background job is,
// keeps it ignored: ^C at a prompt neither ends it nor resets the screen.
// So do quit and suspend.
TEST(Terminal, IgnoredInterruptStaysIgnored)
{
	struct ignoredcase {
		int sig;
		const char* key;
		const char* echo;
	};
	const ignoredcase cases[] = {{SIGINT, "\003", "^C"}, {SIGQUIT, "\034", "^\\"}, {SIGTSTP, "\032", "^Z"}};
	for (const ignoredcase& c : cases) {
		SCOPED_TRACE(c.echo);
		session s;
		wiring w;
		w.ignored = {c.sig};
		ASSERT_TRUE(start(s, w));
		ASSERT_TRUE(await(s, PROMPT1));
		type(s, c.key);
		ASSERT_TRUE(await(s, c.echo));
		type(s, "\n");
		ASSERT_TRUE(await(s, PROMPT2));
		type(s, "\n");
		ASSERT_TRUE(finish(s));
		const std::string rest = cat({"\n", PROMPT2, "\n\n", RESULTS_DEFAULTS});
		EXPECT_EQ(s.screen, cat({COLOURS, CLEAR, tty(TITLE + PROMPT1), c.echo, tty(rest), RESET}));
		EXPECT_EQ(status(s.st), exitwith(0));
	}
}

// With the interrupt ignored, ^C at the first prompt loses no answer typed
// after it.  Under qemu-user, which catches SIGINT for itself even when the
// program ignores it, the key interrupts the program's read; the answers
// differ, so one lost or taken by the wrong prompt shows.
TEST(Terminal, IgnoredInterruptLosesNoAnswer)
{
	session s;
	wiring w;
	w.ignored = {SIGINT};
	ASSERT_TRUE(start(s, w));
	ASSERT_TRUE(await(s, PROMPT1));
	type(s, "\003");
	ASSERT_TRUE(await(s, "^C"));
	type(s, "25.4\n");
	ASSERT_TRUE(await(s, PROMPT2));
	type(s, "0.5\n");
	ASSERT_TRUE(finish(s));
	EXPECT_EQ(s.screen, cat({COLOURS, CLEAR, tty(TITLE + PROMPT1), "^C",
	                         tty("25.4\n" + PROMPT2 + "0.5\n\n" + RESULTS_TYPED), RESET}));
	EXPECT_EQ(status(s.st), exitwith(0));
}

// A prompt shows on the terminal before its answer is awaited also when the
// answers come from a pipe: the answer is written only once the prompt is
// seen, and the program shows nothing more until then.
TEST(Terminal, PromptShowsBeforeAnAnswerFromAPipe)
{
	session s;
	wiring w;
	w.program = PROMPTER;
	w.inpipe = true;
	w.holdinput = true;
	ASSERT_TRUE(start(s, w));
	ASSERT_TRUE(await(s, "Length [2.5 mm] ? "));
	EXPECT_EQ(s.screen.size(), s.seen) << "the program went on past the prompt before the answer";
	feed(s, "25.4\n");
	ASSERT_TRUE(await(s, "Count [12,000] ? "));
	feed(s, "7\n", true);
	ASSERT_TRUE(finish(s));
	EXPECT_EQ(s.screen, tty("Length [2.5 mm] ? Count [12,000] ? \nlength = 25.4\ncount = 7\n"));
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

// Standard input named twice in a batch, on a terminal: the end of input
// typed after the first readings ends that one, and the second reads on.
TEST(Terminal, BatchReadsTheTerminalTwice)
{
	session s;
	wiring w;
	w.args = {"-b", "-", "-"};
	w.outpipe = true;
	ASSERT_TRUE(start(s, w));
	type(s, "4 0.2\n\004");
	type(s, "25.4 0.5\n\004");
	ASSERT_TRUE(finish(s));
	EXPECT_EQ(s.piped, "4\t0.2\t4.001252\t0.001252\n25.4\t0.5\t25.401231\t0.001231\n");
	EXPECT_EQ(status(s.st), exitwith(0));
}
