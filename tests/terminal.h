// The diameter program on a terminal of its own: a pseudo-terminal whose
// master side the test reads as the screen and types on, the program's
// standard streams each on the terminal or on a pipe, and the waits for
// what the screen shows and for the program's end.  POSIX only.
#ifndef TESTS_TERMINAL_H
#define TESTS_TERMINAL_H

#include "dialogue.h"
#include "spawn.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

inline const char* const BIN = DIAMETER_BIN;

// No single wait for the program may take longer than this; an emulated
// program is many times slower.
#ifdef DIAMETER_EMULATOR
inline constexpr int WAIT_MS = 60000;
#else
inline constexpr int WAIT_MS = 5000;
#endif

inline const std::string COLOURS = "\033[93;42m";
inline const std::string CLEAR = "\033[2J\033[H";
inline const std::string RESET = "\033[0m";

inline const std::string RESULTS_DEFAULTS = resultlines("4.001252", "0.001252");
inline const std::string RESULTS_TYPED = resultlines("25.401231", "0.001231");

// The environments: the program is given nothing else.
inline const std::vector<std::string> XTERM = {"TERM=xterm"};
inline const std::vector<std::string> DUMB = {"TERM=dumb"};
inline const std::vector<std::string> NO_COLOUR = {"TERM=xterm", "NO_COLOR=1"};

// Text as the terminal shows it: output processing turns every line feed
// into a carriage return and a line feed, the program's own "\r\n" too.
inline std::string tty(const std::string& s)
{
	std::string t;
	for (char c : s) {
		if (c == '\n')
			t += '\r';
		t += c;
	}
	return t;
}

inline std::string status(int st)
{
	if (WIFEXITED(st))
		return "exit " + std::to_string(WEXITSTATUS(st));
	if (WIFSIGNALED(st))
		return "signal " + std::to_string(WTERMSIG(st));
	return "status " + std::to_string(st);
}

// The pieces one after the other.
inline std::string cat(std::initializer_list<std::string> pieces)
{
	std::string s;
	for (const std::string& p : pieces)
		s += p;
	return s;
}

// The screen without what an emulator adds of its own: qemu-user reports a
// signal that dumps core ("qemu: uncaught target signal 3 (Quit) - core
// dumped") on the terminal after the program has died of it.
inline std::string emulated(const std::string& screen)
{
#ifdef DIAMETER_EMULATOR
	std::size_t at = screen.rfind("qemu: uncaught target signal ");
	if (at != std::string::npos && screen.compare(screen.size() - 2, 2, "\r\n") == 0)
		return screen.substr(0, at);
#endif
	return screen;
}

inline std::string exitwith(int code) { return "exit " + std::to_string(code); }
inline std::string diedof(int sig) { return "signal " + std::to_string(sig); }

// The clock of the deadlines, the child runner's.
inline long long now() { return spawn_nowms(); }

// How the child's standard streams are connected: each to the terminal, or
// standard input to a pipe holding a text, standard output and error output
// to pipes of their own.
struct wiring {
	const char* program = BIN;
	std::vector<std::string> env = XTERM;
	bool inpipe = false;
	std::string input;             // what the input pipe holds at the start
	bool holdinput = false;        // the input pipe stays open, for feed()
	std::vector<std::string> args; // argv[1] onwards
	bool outpipe = false;
	bool errpipe = false;
	std::vector<int> ignored; // signals the program starts with ignored
};

// The program running on a terminal of its own.  The screen is everything
// the terminal showed, as read from its master side.
struct session {
	pid_t pid = -1;
	int master = -1;
	int in = -1; // the input pipe, while held open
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
		for (int fd : {master, in, out, err})
			if (fd >= 0)
				::close(fd);
	}
};

// The signals as a shell would hand them to a foreground command, whatever
// this process inherited (a background job of a script has SIGINT ignored,
// say), but for those the program is to start with ignored; and no core
// file from the signals that dump one.
inline void startchild(const std::vector<int>& ignored)
{
	for (int sig = 1; sig < NSIG; sig++)
		::signal(sig, SIG_DFL);
	for (int sig : ignored)
		::signal(sig, SIG_IGN);
	sigset_t none;
	sigemptyset(&none);
	::sigprocmask(SIG_SETMASK, &none, nullptr);
	rlimit nocore{0, 0};
	::setrlimit(RLIMIT_CORE, &nocore);
}

// A terminal of 80 by 25: the master side into s, the slave side returned.
// A cooked terminal: line editing, echo, signal characters (^C the
// interrupt, ^\ quit, ^Z suspend), line feeds shown as carriage return and
// line feed, and output from the background allowed.
inline int openterm(session& s)
{
	int slave = -1;
	winsize ws{};
	ws.ws_row = 25;
	ws.ws_col = 80;
	if (::openpty(&s.master, &slave, nullptr, nullptr, &ws) != 0)
		return -1;
	termios t;
	::tcgetattr(slave, &t);
	t.c_iflag |= ICRNL;
	t.c_oflag |= OPOST | ONLCR;
	t.c_lflag |= ICANON | ECHO | ECHOCTL | ISIG;
	t.c_lflag &= ~static_cast<tcflag_t>(TOSTOP);
	t.c_cc[VINTR] = 3;
	t.c_cc[VQUIT] = 034;
	t.c_cc[VSUSP] = 032;
	::tcsetattr(slave, TCSANOW, &t);
	return slave;
}

// Start the program with its own session, the terminal's slave side as its
// controlling terminal, and the given environment only.
inline bool start(session& s, const wiring& w)
{
	int slave = openterm(s);
	if (slave < 0)
		return false;

	int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
	if (w.inpipe) {
		// The text is small and fits the pipe at once.
		if (::pipe(in) != 0 ||
		    ::write(in[1], w.input.data(), w.input.size()) != static_cast<ssize_t>(w.input.size()))
			return false;
		if (w.holdinput)
			s.in = in[1];
		else
			::close(in[1]);
	}
	if ((w.outpipe && ::pipe(out) != 0) || (w.errpipe && ::pipe(err) != 0))
		return false;

	std::vector<char*> envp;
	for (const std::string& e : w.env)
		envp.push_back(const_cast<char*>(e.c_str()));
	envp.push_back(nullptr);
	std::vector<char*> argv;
#ifdef DIAMETER_EMULATOR
	// A foreign binary starts through its emulator.
	argv.push_back(const_cast<char*>(DIAMETER_EMULATOR));
#endif
	argv.push_back(const_cast<char*>(w.program));
	for (const std::string& a : w.args)
		argv.push_back(const_cast<char*>(a.c_str()));
	argv.push_back(nullptr);

	// With no stream on the terminal the program gets none at all: closing
	// the master would hang it up.
	bool onterminal = !(w.inpipe && w.outpipe && w.errpipe);
	s.pid = ::fork();
	if (s.pid == 0) {
		startchild(w.ignored);
		::setsid();
		if (onterminal)
			::ioctl(slave, TIOCSCTTY, 0);
		::dup2(w.inpipe ? in[0] : slave, 0);
		::dup2(w.outpipe ? out[1] : slave, 1);
		::dup2(w.errpipe ? err[1] : slave, 2);
		for (int fd : {slave, s.master, in[0], in[1], out[0], out[1], err[0], err[1]})
			if (fd > 2)
				::close(fd);
		::execve(argv[0], argv.data(), envp.data());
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
inline bool pump(session& s, long long deadline, F done)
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
inline testing::AssertionResult await(session& s, const std::string& text)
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
inline void type(session& s, const std::string& text)
{
	if (::write(s.master, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
		ADD_FAILURE() << "could not type '" << text << "'";
}

// Write into the held input pipe; closing it (closing set) ends the input.
inline void feed(session& s, const std::string& text, bool closing = false)
{
	if (::write(s.in, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
		ADD_FAILURE() << "could not feed '" << text << "'";
	if (closing) {
		::close(s.in);
		s.in = -1;
	}
}

// Read everything until the program has ended and closed its side, then
// collect its wait status.
inline testing::AssertionResult finish(session& s)
{
	long long deadline = now() + WAIT_MS;
	pump(s, deadline, [&] { return s.master < 0 && s.out < 0 && s.err < 0; });
	if (!waituntil(s.pid, &s.st, deadline))
		return testing::AssertionFailure()
		       << "the program did not end; the terminal showed '" << s.screen << "'";
	s.pid = -1;
	return testing::AssertionSuccess();
}

#endif
