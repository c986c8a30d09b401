// The batch on arbitrary standard input, run as a child process (the copy of
// the program built with the address and undefined-behaviour checks).
// Whatever the input, the run ends with status 0 or 1; every result line is
// two fields without a separator in them and two numbers with six decimals;
// every message names standard input and a line, the lines rising; no line
// gives both a result and a message, and status 0 means no message.
#include "harness.h"

#include <cstdint>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

const char* const REASONS[] = {
	"no stick distance",
	"no rattle distance",
	"more than two fields",
	"the stick distance is not a number",
	"the rattle distance is not a number",
	"line too long for a reading",
	"floating-point error: invalid",
	"floating-point error: divide by 0",
	"floating-point error: overflow",
};

std::string contents(int fd)
{
	std::string s;
	off_t end = ::lseek(fd, 0, SEEK_END);
	s.resize(static_cast<std::size_t>(end));
	if (end > 0 && ::pread(fd, s.data(), s.size(), 0) != end)
		harness::fail("reading the child's output");
	return s;
}

std::vector<std::string> split(const std::string& s, char sep)
{
	std::vector<std::string> v;
	std::size_t from = 0;
	for (std::size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + 1)
		v.push_back(s.substr(from, at - from));
	if (from < s.size())
		v.push_back(s.substr(from));
	return v;
}

// "-?digits.dddddd"
bool sixdecimals(const std::string& s)
{
	std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
	std::size_t p = s.find('.');
	if (p == std::string::npos || p == i || s.size() - p - 1 != 6)
		return false;
	for (std::size_t j = i; j < s.size(); j++)
		if (j != p && !(s[j] >= '0' && s[j] <= '9'))
			return false;
	return true;
}

bool field(const std::string& s) { return !s.empty() && s.find_first_of(" \t,\n") == std::string::npos; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	int in = harness::memfile("in");
	int out = harness::memfile("out");
	int err = harness::memfile("err");
	harness::writeall(in, data, size);
	::lseek(in, 0, SEEK_SET);

	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	posix_spawn_file_actions_adddup2(&fa, in, 0);
	posix_spawn_file_actions_adddup2(&fa, out, 1);
	posix_spawn_file_actions_adddup2(&fa, err, 2);
	for (int fd : {in, out, err})
		posix_spawn_file_actions_addclose(&fa, fd);
	char bin[] = DIAMETER_BIN;
	char batch[] = "-b";
	char* argv[] = {bin, batch, nullptr};
	pid_t pid;
	int rc = posix_spawn(&pid, bin, &fa, nullptr, argv, environ);
	posix_spawn_file_actions_destroy(&fa);
	if (rc != 0)
		harness::fail("cannot start the program", DIAMETER_BIN);
	int st = 0;
	while (::waitpid(pid, &st, 0) < 0) {
	}
	std::string o = contents(out);
	std::string e = contents(err);
	for (int fd : {in, out, err})
		::close(fd);

	std::string input(reinterpret_cast<const char*>(data), size);
	std::string ctx = "input " + harness::shown(input) + "\nstdout " + harness::shown(o) + "\nstderr:\n" + e;
	if (!WIFEXITED(st))
		harness::fail("the program was killed", ctx + "\nsignal " + std::to_string(WTERMSIG(st)));
	int status = WEXITSTATUS(st);
	if (status != 0 && status != 1)
		harness::fail("unexpected exit status", ctx + "\nstatus " + std::to_string(status));
	if ((status == 0) != e.empty())
		harness::fail("status and messages disagree", ctx);
	std::size_t lines = split(input, '\n').size();
	std::vector<std::string> results = split(o, '\n');
	std::vector<std::string> messages = split(e, '\n');
	if ((!o.empty() && o.back() != '\n') || (!e.empty() && e.back() != '\n'))
		harness::fail("an output line without its line end", ctx);
	if (results.size() + messages.size() > lines)
		harness::fail("more lines out than in", ctx);
	for (const std::string& r : results) {
		std::vector<std::string> f = split(r, '\t');
		if (f.size() != 4 || !field(f[0]) || !field(f[1]) || !sixdecimals(f[2]) || !sixdecimals(f[3]))
			harness::fail("a malformed result line", ctx + "\nline " + harness::shown(r));
	}
	const std::string name = "(standard input):";
	long last = 0;
	for (const std::string& m : messages) {
		std::size_t colon = m.find(": ", name.size());
		if (m.compare(0, name.size(), name) != 0 || colon == std::string::npos)
			harness::fail("a malformed message", ctx);
		long number = std::atol(m.substr(name.size(), colon - name.size()).c_str());
		bool known = false;
		for (const char* reason : REASONS)
			known = known || m.substr(colon + 2) == reason;
		if (number <= last || static_cast<std::size_t>(number) > lines || !known)
			harness::fail("a message with a wrong line or reason", ctx + "\nmessage " + m);
		last = number;
	}
	return 0;
}
