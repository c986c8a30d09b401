// The batch on arbitrary standard input, run as a child process (the copy of
// the program built with the address and undefined-behaviour checks).
// Whatever the input, the run ends with status 0 or 1; every result line is
// two fields without a separator in them and two numbers with six decimals;
// every message names standard input and a line, the lines rising; no line
// gives both a result and a message, and status 0 means no message.
#include "harness.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

bool field(const std::string& s) { return !s.empty() && s.find_first_of(" \t,\n") == std::string::npos; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	ran child = harness::run(DIAMETER_BIN, "-b", data, size);
	const std::string& o = child.out;
	const std::string& e = child.err;

	std::string input(reinterpret_cast<const char*>(data), size);
	std::string ctx = "input " + harness::shown(input) + "\nstdout " + harness::shown(o) + "\nstderr:\n" + e;
	if (!child.exited)
		harness::fail("the program was killed", ctx + "\nsignal " + std::to_string(child.status - 128));
	int status = child.status;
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
		if (f.size() != 4 || !field(f[0]) || !field(f[1]) || !harness::sixdecimals(f[2]) ||
		    !harness::sixdecimals(f[3]))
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
			harness::fail("a message with a wrong line or reason",
			              std::string(ctx).append("\nmessage ").append(m));
		last = number;
	}
	return 0;
}
