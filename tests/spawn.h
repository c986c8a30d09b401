// Run a program as a child process: standard input fed from a text, closed
// or a descriptor given; standard output and error output captured
// separately or sent to descriptors given.
#ifndef TESTS_SPAWN_H
#define TESTS_SPAWN_H

#include <string>
#include <vector>

struct ran {
	std::string out;
	std::string err;
	int status = -1; // exit status, or 128 + signal number when killed
	bool exited = false;
	bool timedout = false;
	long maxrss_kb = 0; // the child's peak resident size
};

#ifdef _WIN32
#include "spawn_win.h"
#elif defined(__EMSCRIPTEN__)
#include "spawn_node.h"
#else

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Where a standard stream of the child goes when it is not a descriptor
// of the caller's.
inline constexpr int PIPED = -1;  // a pipe: fed with the input, or read into out or err
inline constexpr int CLOSED = -2; // standard input only: no descriptor 0 at all

struct spawnopts {
	std::vector<std::string> args; // the program's arguments after its name
	std::string input;             // what a PIPED standard input is fed
	int in = PIPED;                // PIPED, CLOSED or a descriptor
	int out = PIPED;               // PIPED or a descriptor
	int err = PIPED;               // PIPED or a descriptor
	// The child takes SIGPIPE's default action; otherwise it inherits this
	// process's, which ignores it.
	bool sigpipe_default = false;
	int deadline_ms = 0; // killed when not ended by then (timedout); 0: no limit
	// Called with the child's process id once it runs, before the runner
	// waits for it (to signal it in the middle of its work, say).
	std::function<void(pid_t)> started;
};

inline long long spawn_nowms()
{
	timespec t;
	::clock_gettime(CLOCK_MONOTONIC, &t);
	return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Wait for the child's end until the deadline (spawn_nowms()'s clock) on a
// process descriptor where the system has one, and take its status; false
// at the deadline.  Without one the status is looked for now and then.
inline bool waituntil(pid_t pid, int* st, long long until)
{
	int proc = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
	bool ended = false;
	for (;;) {
		pid_t w = ::waitpid(pid, st, WNOHANG);
		if (w == pid || (w < 0 && errno != EINTR)) {
			ended = w == pid;
			break;
		}
		long long left = until - spawn_nowms();
		if (left <= 0)
			break;
		pollfd p = {proc, POLLIN, 0};
		::poll(&p, proc >= 0 ? 1 : 0, proc >= 0 ? static_cast<int>(left) : 2);
	}
	if (proc >= 0)
		::close(proc);
	return ended;
}

// The one way the tests run a program as a child process.  Its pipes are
// fed and drained at once, so that neither side can block the other, while
// the runner waits for the child's end on a process descriptor where the
// system has one, never by sleeping a fixed time.
inline ran runchild(const char* path, const spawnopts& o)
{
	ran r;
	std::signal(SIGPIPE, SIG_IGN);
	int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
	if ((o.in == PIPED && ::pipe(in)) || (o.out == PIPED && ::pipe(out)) || (o.err == PIPED && ::pipe(err)))
		return r;
	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	if (o.in == CLOSED)
		posix_spawn_file_actions_addclose(&fa, 0);
	else
		posix_spawn_file_actions_adddup2(&fa, o.in == PIPED ? in[0] : o.in, 0);
	posix_spawn_file_actions_adddup2(&fa, o.out == PIPED ? out[1] : o.out, 1);
	posix_spawn_file_actions_adddup2(&fa, o.err == PIPED ? err[1] : o.err, 2);
	for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1], o.in, o.out, o.err})
		if (fd > 2)
			posix_spawn_file_actions_addclose(&fa, fd);
	posix_spawnattr_t at;
	posix_spawnattr_init(&at);
	if (o.sigpipe_default) {
		sigset_t def;
		sigemptyset(&def);
		sigaddset(&def, SIGPIPE);
		posix_spawnattr_setsigdefault(&at, &def);
		posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGDEF);
	}
	std::vector<char*> argv;
#ifdef DIAMETER_EMULATOR
	// A foreign binary starts through its emulator.
	argv.push_back(const_cast<char*>(DIAMETER_EMULATOR));
#endif
	argv.push_back(const_cast<char*>(path));
	for (const std::string& a : o.args)
		argv.push_back(const_cast<char*>(a.c_str()));
	argv.push_back(nullptr);
	pid_t pid;
	int rc = posix_spawn(&pid, argv[0], &fa, &at, argv.data(), environ);
	posix_spawn_file_actions_destroy(&fa);
	posix_spawnattr_destroy(&at);
	for (int fd : {in[0], out[1], err[1]})
		if (fd >= 0)
			::close(fd);
	if (rc != 0) {
		for (int fd : {in[1], out[0], err[0]})
			if (fd >= 0)
				::close(fd);
		return r;
	}

	if (o.started)
		o.started(pid);
	long long until = o.deadline_ms > 0 ? spawn_nowms() + o.deadline_ms : -1;
	int proc = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
	int feed = in[1];
	if (feed >= 0 && o.input.empty()) {
		::close(feed);
		feed = -1;
	}
	if (feed >= 0)
		::fcntl(feed, F_SETFL, O_NONBLOCK);
	std::size_t fed = 0;
	int st = 0;
	rusage ru{};
	for (;;) {
		// Ended once its pipes are closed and its status is there.
		if (out[0] < 0 && err[0] < 0 && feed < 0 && ::wait4(pid, &st, WNOHANG, &ru) == pid)
			break;
		int left = -1;
		if (until >= 0) {
			long long ms = until - spawn_nowms();
			if (ms <= 0) {
				r.timedout = true;
				::kill(pid, SIGKILL);
				::wait4(pid, &st, 0, &ru);
				break;
			}
			left = static_cast<int>(ms);
		}
		bool pipes = out[0] >= 0 || err[0] >= 0 || feed >= 0;
		// Without a process descriptor only the pipes wake the runner; once
		// they are closed it looks for the status now and then.
		if (!pipes && proc < 0)
			left = left < 0 || left > 2 ? 2 : left;
		pollfd p[4] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {feed, POLLOUT, 0}, {proc, POLLIN, 0}};
		if (::poll(p, 4, left) < 0 && errno != EINTR)
			break;
		for (int i = 0; i < 2; i++) {
			int& fd = i == 0 ? out[0] : err[0];
			if (fd < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
				continue;
			char buf[65536];
			ssize_t n = ::read(fd, buf, sizeof buf);
			if (n > 0) {
				(i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
			} else if (n == 0 || errno != EINTR) {
				::close(fd);
				fd = -1;
			}
		}
		if (feed >= 0 && (p[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
			ssize_t n = ::write(feed, o.input.data() + fed, o.input.size() - fed);
			if (n > 0)
				fed += static_cast<std::size_t>(n);
			if (!(n < 0 && (errno == EAGAIN || errno == EINTR)) && (n <= 0 || fed == o.input.size())) {
				::close(feed);
				feed = -1;
			}
		}
	}
	for (int fd : {out[0], err[0], feed, proc})
		if (fd >= 0)
			::close(fd);
	r.exited = WIFEXITED(st);
	r.status = r.exited ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
	r.maxrss_kb = ru.ru_maxrss;
	return r;
}

// args are the program's arguments after its name.  Standard input: the
// text, or nothing at all (closed) when closed is set.
inline ran spawn(const char* path, const std::vector<std::string>& args, const std::string& input, bool closed = false)
{
	spawnopts o;
	o.args = args;
	o.input = input;
	o.in = closed ? CLOSED : PIPED;
	return runchild(path, o);
}

#endif

inline ran spawn(const char* path, const std::string& input, bool closed = false)
{
	return spawn(path, {}, input, closed);
}

#endif
