// Run a program as a child process with standard input fed from a text and
// standard output and error output captured separately.
#ifndef TESTS_SPAWN_H
#define TESTS_SPAWN_H

#include <string>
#include <vector>

struct ran {
	std::string out;
	std::string err;
	int status = -1; // exit status, or 128 + signal number when killed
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
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// args are the program's arguments after its name.  Standard input: the
// text, or nothing at all (closed) when closed is set.
inline ran spawn(const char* path, const std::vector<std::string>& args, const std::string& input, bool closed = false)
{
	int in[2], out[2], err[2];
	if (::pipe(in) || ::pipe(out) || ::pipe(err))
		return {};
	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	if (closed)
		posix_spawn_file_actions_addclose(&fa, 0);
	else
		posix_spawn_file_actions_adddup2(&fa, in[0], 0);
	posix_spawn_file_actions_adddup2(&fa, out[1], 1);
	posix_spawn_file_actions_adddup2(&fa, err[1], 2);
	for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
		posix_spawn_file_actions_addclose(&fa, fd);
	std::vector<char*> argv;
#ifdef DIAMETER_EMULATOR
	// A foreign binary starts through its emulator.
	argv.push_back(const_cast<char*>(DIAMETER_EMULATOR));
#endif
	argv.push_back(const_cast<char*>(path));
	for (const std::string& a : args)
		argv.push_back(const_cast<char*>(a.c_str()));
	argv.push_back(nullptr);
	pid_t pid;
	int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
	posix_spawn_file_actions_destroy(&fa);
	::close(in[0]);
	::close(out[1]);
	::close(err[1]);
	if (rc != 0)
		return {};

	// Feed and drain at once, so that neither side can block the other: the
	// input is written no faster than the pipe takes it.
	std::signal(SIGPIPE, SIG_IGN);
	::fcntl(in[1], F_SETFL, O_NONBLOCK);
	ran r;
	std::size_t fed = 0;
	int infd = in[1];
	if (input.empty()) {
		::close(infd);
		infd = -1;
	}
	int open = 2;
	while (open > 0 || infd >= 0) {
		pollfd p[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {infd, POLLOUT, 0}};
		if (::poll(p, 3, -1) < 0 && errno != EINTR)
			break;
		for (int i = 0; i < 2; i++) {
			if (p[i].fd < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
				continue;
			char buf[65536];
			ssize_t n = ::read(p[i].fd, buf, sizeof buf);
			if (n > 0) {
				(i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
			} else {
				::close(p[i].fd);
				(i == 0 ? out[0] : err[0]) = -1;
				open--;
			}
		}
		if (infd >= 0 && (p[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
			ssize_t n = ::write(infd, input.data() + fed, input.size() - fed);
			if (n > 0)
				fed += static_cast<std::size_t>(n);
			if (n < 0 && errno == EAGAIN)
				continue;
			if (n <= 0 || fed == input.size()) {
				::close(infd);
				infd = -1;
			}
		}
	}
	int st = 0;
	::waitpid(pid, &st, 0);
	r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
	return r;
}

#endif

inline ran spawn(const char* path, const std::string& input, bool closed = false)
{
	return spawn(path, {}, input, closed);
}

#endif
