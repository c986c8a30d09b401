// Plumbing for the fuzz targets: standard input fed from the fuzzer's bytes
// and standard output captured, both through anonymous in-memory files put
// in place of file descriptors 0 and 1; or the program run as a child
// process on the fuzzer's bytes, as the tests run it.
#ifndef FUZZ_HARNESS_H
#define FUZZ_HARNESS_H

#include "tests/spawn.h"

#include <cstdio>
#include <cstdlib>
#include <stdio_ext.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern char** environ;

namespace harness {

// A finding: say what was wrong, then abort so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, const std::string& detail = "")
{
	std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n%s\n", what, detail.c_str());
	std::abort();
}

inline int memfile(const char* name)
{
	int fd = ::memfd_create(name, 0);
	if (fd < 0)
		fail("memfd_create");
	return fd;
}

inline void writeall(int fd, const void* p, std::size_t n)
{
	const char* s = static_cast<const char*>(p);
	while (n > 0) {
		ssize_t w = ::write(fd, s, n);
		if (w <= 0)
			fail("write to an in-memory file");
		s += w;
		n -= static_cast<std::size_t>(w);
	}
}

// Standard output goes to an in-memory file for the life of the process.
inline void capture_stdout()
{
	std::fflush(stdout);
	int fd = memfile("stdout");
	::dup2(fd, 1);
	::close(fd);
}

// What was printed since the last call; the file is emptied for the next.
inline std::string take_stdout()
{
	std::fflush(stdout);
	std::string s;
	off_t end = ::lseek(1, 0, SEEK_END);
	s.resize(static_cast<std::size_t>(end));
	if (end > 0 && ::pread(1, s.data(), s.size(), 0) != end)
		fail("reading captured output");
	if (::ftruncate(1, 0) != 0 || ::lseek(1, 0, SEEK_SET) != 0)
		fail("emptying captured output");
	return s;
}

// Standard input reads exactly these bytes, then meets end of input.
inline void feed_stdin(const void* data, std::size_t n)
{
	int fd = memfile("stdin");
	writeall(fd, data, n);
	::lseek(fd, 0, SEEK_SET);
	::dup2(fd, 0);
	::close(fd);
	__fpurge(stdin);
	std::clearerr(stdin);
}

using ::ran;

// Run bin with up to three arguments (up to the first null), its standard
// input these bytes, by the tests' own child runner.
inline ran run2(const char* bin, const char* a, const char* b, const char* c, const void* data, std::size_t n)
{
	int in = memfile("in");
	writeall(in, data, n);
	::lseek(in, 0, SEEK_SET);
	spawnopts o;
	for (const char* arg : {a, b, c}) {
		if (!arg)
			break;
		o.args.emplace_back(arg);
	}
	o.in = in;
	ran r = runchild(bin, o);
	::close(in);
	if (r.status < 0)
		fail("cannot start the program", bin);
	return r;
}

// The same with one argument (none when null).
inline ran run(const char* bin, const char* arg, const void* data, std::size_t n)
{
	return run2(bin, arg, nullptr, nullptr, data, n);
}

// "-?digits.dddddd", a number as "%.6f" prints it.
inline bool sixdecimals(const std::string& s)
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

// Printable form of a text for a report.
inline std::string shown(const std::string& s)
{
	std::string o;
	for (char ch : s) {
		unsigned char c = static_cast<unsigned char>(ch);
		if (c >= 32 && c < 127 && c != '\\') {
			o += static_cast<char>(c);
		} else {
			char b[8];
			std::snprintf(b, sizeof b, "\\x%02x", c);
			o += b;
		}
	}
	return "'" + o + "'";
}

} // namespace harness

#endif
