// Oracle harness: runs one valueio routine per case and reports the exact
// bytes it printed and stored, for check.py to compare with model.py.
//
// Standard input holds one case per line, fields separated by tabs, each
// field escaped: "\\" a backslash, "\t" "\n" "\r", "\xHH" any byte; other
// bytes stand for themselves.  Value fields are hexadecimal byte strings.
//
//   cf    FMT
//   ndec  VALUEHEX FMT
//   vpr   LABEL VALUEHEX FMT                  (VALUEHEX at most 512 bytes)
//   vin   PROMPT FMT DEFHEX UNIT VARHEX INPUT (DEFHEX: the double's 8 bytes,
//                                             VARHEX: the variable's 64 bytes,
//                                             INPUT: standard input of the call)
//   vinclosed  the same as vin, with standard input closed, so that reading
//              it fails (INPUT is then ignored)
//
// The cases run one after another in a worker process, each with standard
// input fed from INPUT and standard output and error captured in files.  A
// case that ends the process (a floating-point fault, exit status 132, or a
// crash, or ten seconds without an end) is reported with its status and
// output like any other, and a new worker goes on with the next case.  The
// results are written once all cases have run, one line per case:
//
//   STATUS OUT ERR RET VARHEX REST
//
// STATUS is "x" and the exit status or "s" and the signal; OUT, ERR and REST
// (the input left unread after the call) are escaped; RET is the result of
// cf or ndec and "-" otherwise; VARHEX is the variable after vin and "-"
// otherwise.  When the process ended during the case, RET, VARHEX and REST
// are all "-".  A case line that cannot be read gives "error" and the reason.
#include "valueio/valueio.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdio_ext.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t MAX_CASE = 1 << 16;    // bytes in one case line
constexpr std::size_t MAX_CAPTURE = 1 << 16; // bytes kept of one captured stream
constexpr std::size_t VAR_SIZE = 64;         // the vin variable
constexpr std::size_t VAL_SIZE = 512;        // the vpr and ndec value
constexpr unsigned CASE_SECONDS = 10;        // a case that hangs is killed

int hexdigit(int c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

bool unescape(const std::string& in, std::string& out)
{
	out.clear();
	for (std::size_t i = 0; i < in.size(); ++i) {
		char c = in[i];
		if (c != '\\') {
			out += c;
			continue;
		}
		if (++i >= in.size())
			return false;
		switch (in[i]) {
		case '\\': out += '\\'; break;
		case 't': out += '\t'; break;
		case 'n': out += '\n'; break;
		case 'r': out += '\r'; break;
		case 'x': {
			if (i + 2 >= in.size())
				return false;
			int hi = hexdigit(in[i + 1]), lo = hexdigit(in[i + 2]);
			if (hi < 0 || lo < 0)
				return false;
			out += static_cast<char>(hi * 16 + lo);
			i += 2;
			break;
		}
		default: return false;
		}
	}
	return true;
}

std::string escape(const std::string& s)
{
	static const char digits[] = "0123456789abcdef";
	std::string out;
	for (char ch : s) {
		auto c = static_cast<unsigned char>(ch);
		if (c == '\\')
			out += "\\\\";
		else if (c == '\t')
			out += "\\t";
		else if (c == '\n')
			out += "\\n";
		else if (c == '\r')
			out += "\\r";
		else if (c >= 0x20 && c < 0x7f)
			out += ch;
		else {
			out += "\\x";
			out += digits[c >> 4];
			out += digits[c & 15];
		}
	}
	return out;
}

// Decode a hexadecimal field in place.
bool unhex(std::string& s)
{
	if (s.size() % 2 != 0)
		return false;
	std::string out;
	for (std::size_t i = 0; i < s.size(); i += 2) {
		int hi = hexdigit(s[i]), lo = hexdigit(s[i + 1]);
		if (hi < 0 || lo < 0)
			return false;
		out += static_cast<char>(hi * 16 + lo);
	}
	s = out;
	return true;
}

std::string hex(const unsigned char* p, std::size_t n)
{
	static const char digits[] = "0123456789abcdef";
	std::string out;
	for (std::size_t i = 0; i < n; ++i) {
		out += digits[p[i] >> 4];
		out += digits[p[i] & 15];
	}
	return out;
}

std::vector<std::string> split(const std::string& line)
{
	std::vector<std::string> f(1);
	for (char c : line) {
		if (c == '\t')
			f.emplace_back();
		else
			f.back() += c;
	}
	return f;
}

// What the file holds from its start, at most MAX_CAPTURE bytes.
std::string slurp(int fd)
{
	std::string s;
	char buf[4096];
	for (ssize_t n; s.size() < MAX_CAPTURE && (n = ::pread(fd, buf, sizeof buf, static_cast<off_t>(s.size()))) > 0;)
		s.append(buf, static_cast<std::size_t>(n));
	if (s.size() > MAX_CAPTURE)
		s.resize(MAX_CAPTURE);
	return s;
}

// Empty the file and put its offset at the start.
void reset(int fd)
{
	if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
		std::_Exit(3);
}

bool writeall(int fd, const std::string& s)
{
	for (std::size_t done = 0; done < s.size();) {
		ssize_t n = ::write(fd, s.data() + done, s.size() - done);
		if (n <= 0)
			return false;
		done += static_cast<std::size_t>(n);
	}
	return true;
}

// A case with its fields unescaped and checked; the text of an error otherwise.
struct parsed {
	std::string op;
	std::vector<std::string> f; // fields after the operation
	std::string error;
};

parsed parse(const std::string& line)
{
	parsed p;
	std::vector<std::string> raw = split(line);
	p.op = raw[0];
	for (std::size_t i = 1; i < raw.size(); ++i) {
		std::string v;
		if (!unescape(raw[i], v)) {
			p.error = "bad escape in field " + std::to_string(i);
			return p;
		}
		p.f.push_back(v);
	}
	std::size_t want = p.op == "cf"                           ? 1
	                   : p.op == "ndec"                       ? 2
	                   : p.op == "vpr"                        ? 3
	                   : p.op == "vin" || p.op == "vinclosed" ? 6
	                                                          : 0;
	if (want == 0)
		p.error = "unknown operation";
	else if (p.f.size() != want)
		p.error = "wrong number of fields";
	else if ((p.op == "ndec" || p.op == "vpr") &&
	         (!unhex(p.f[p.op == "vpr"]) || p.f[p.op == "vpr"].size() > VAL_SIZE))
		p.error = "bad value";
	else if (want == 6 && (!unhex(p.f[2]) || p.f[2].size() != sizeof(double)))
		p.error = "bad default";
	else if (want == 6 && (!unhex(p.f[4]) || p.f[4].size() != VAR_SIZE))
		p.error = "bad variable";
	return p;
}

// The three files a case runs on, shared by the harness and its worker.
struct files {
	int in, out, err;
};

// Run one case in this process and return its result line, without the
// status.  stdin, stdout and stderr are pointed at the case's files first.
std::string run(const parsed& p, const files& fs)
{
	std::fflush(stdout);
	__fpurge(stdout);
	reset(fs.in);
	reset(fs.out);
	reset(fs.err);
	if (p.op == "vin" && !writeall(fs.in, p.f[5]))
		std::_Exit(3);
	if (::lseek(fs.in, 0, SEEK_SET) != 0)
		std::_Exit(3);
	__fpurge(stdin);
	std::clearerr(stdin);
	if (p.op == "vinclosed")
		::close(0);
	else
		::dup2(fs.in, 0);
	::dup2(fs.out, 1);
	::dup2(fs.err, 2);
	::alarm(CASE_SECONDS);

	std::string ret = "-", var = "-";
	alignas(16) unsigned char val[VAL_SIZE + 1] = {};
	if (p.op == "cf") {
		ret = std::to_string(static_cast<int>(valueio::cf(p.f[0].c_str())));
	} else if (p.op == "ndec") {
		std::copy(p.f[0].begin(), p.f[0].end(), val);
		ret = std::to_string(valueio::ndec(val, p.f[1].c_str()));
	} else if (p.op == "vpr") {
		std::copy(p.f[1].begin(), p.f[1].end(), val);
		valueio::vpr(p.f[0].c_str(), val, p.f[2].c_str());
	} else {
		double def;
		std::memcpy(&def, p.f[2].data(), sizeof def);
		alignas(16) unsigned char v[VAR_SIZE];
		std::memcpy(v, p.f[4].data(), VAR_SIZE);
		valueio::vin(p.f[0].c_str(), v, p.f[1].c_str(), def, p.f[3].c_str());
		var = hex(v, VAR_SIZE);
	}
	std::fflush(stdout);
	std::string rest;
	for (int ch; rest.size() < MAX_CAPTURE && (ch = std::getchar()) != EOF;)
		rest += static_cast<char>(ch);
	::alarm(0);
	return escape(slurp(fs.out)) + "\t" + escape(slurp(fs.err)) + "\t" + ret + "\t" + var + "\t" + escape(rest);
}

// The worker: runs the cases from first on, one result line each ("index
// TAB result") on fd, and ends with status 0 after the last.  A case that
// ends the process ends the worker; the harness reports it and starts a new
// worker behind it.
[[noreturn]] void worker(const std::vector<std::string>& cases, std::size_t first, const files& fs, int fd)
{
	for (std::size_t i = first; i < cases.size(); ++i) {
		parsed p = parse(cases[i]);
		std::string r = p.error.empty() ? "x0\t" + run(p, fs) : "error\t" + p.error;
		if (!writeall(fd, std::to_string(i) + "\t" + r + "\n"))
			std::_Exit(3);
	}
	std::_Exit(0);
}

} // namespace

int main()
{
	std::vector<std::string> cases;
	std::string line;
	for (int ch; (ch = std::getchar()) != EOF;) {
		if (ch == '\n') {
			cases.push_back(line);
			line.clear();
		} else if (line.size() < MAX_CASE) {
			line += static_cast<char>(ch);
		}
	}
	if (!line.empty())
		cases.push_back(line);

	std::FILE* tin = std::tmpfile();
	std::FILE* tout = std::tmpfile();
	std::FILE* terr = std::tmpfile();
	if (!tin || !tout || !terr) {
		std::perror("harness: tmpfile");
		return 2;
	}
	const files fs = {fileno(tin), fileno(tout), fileno(terr)};
	std::vector<std::string> results(cases.size());
	std::fflush(stdout);
	for (std::size_t next = 0; next < cases.size();) {
		int fds[2];
		if (::pipe(fds) != 0) {
			std::perror("harness: pipe");
			return 2;
		}
		pid_t pid = ::fork();
		if (pid < 0) {
			std::perror("harness: fork");
			return 2;
		}
		if (pid == 0) {
			::close(fds[0]);
			worker(cases, next, fs, fds[1]);
		}
		::close(fds[1]);
		std::FILE* from = ::fdopen(fds[0], "r");
		std::string got;
		for (int ch; (ch = std::getc(from)) != EOF;) {
			if (ch != '\n') {
				got += static_cast<char>(ch);
				continue;
			}
			std::size_t tab = got.find('\t');
			std::size_t i = std::strtoul(got.c_str(), nullptr, 10);
			if (tab != std::string::npos && i == next && i < cases.size())
				results[next++] = got.substr(tab + 1);
			got.clear();
		}
		std::fclose(from);
		int status = 0;
		while (::waitpid(pid, &status, 0) < 0) {
		}
		if (next >= cases.size())
			break;
		// The worker ended during case next.
		std::string& r = results[next++];
		if (WIFEXITED(status))
			r.assign("x").append(std::to_string(WEXITSTATUS(status)));
		else if (WIFSIGNALED(status))
			r.assign("s").append(std::to_string(WTERMSIG(status)));
		else
			r.assign("?");
		r.append("\t")
			.append(escape(slurp(fs.out)))
			.append("\t")
			.append(escape(slurp(fs.err)))
			.append("\t-\t-\t-");
	}
	for (const std::string& r : results) {
		std::fputs(r.c_str(), stdout);
		std::fputc('\n', stdout);
	}
	return std::fflush(stdout) == 0 ? 0 : 1;
}
