// Run a piece of code with standard input fed from a text and standard output
// captured, at the level of the file descriptors, so that the exact bytes
// the C library writes are seen.
#ifndef TESTS_CAPTURE_H
#define TESTS_CAPTURE_H

#include <cstdio>
#include <cstring>
#include <stdio_ext.h>
#include <string>
#include <unistd.h>

struct captured {
	std::string out;  // everything printed on standard output
	std::string rest; // what was left unread on standard input
};

inline std::string slurp(std::FILE* f)
{
	std::string s;
	std::rewind(f);
	char buf[4096];
	for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
		s.append(buf, n);
	return s;
}

template <class Fn>
captured capture(const std::string& input, Fn fn)
{
	std::FILE* in = std::tmpfile();
	std::FILE* out = std::tmpfile();
	std::fwrite(input.data(), 1, input.size(), in);
	std::fflush(in);
	std::rewind(in);

	std::fflush(stdout);
	int saved_in = ::dup(0);
	int saved_out = ::dup(1);
	::dup2(fileno(in), 0);
	::dup2(fileno(out), 1);
	__fpurge(stdin);
	std::clearerr(stdin);

	fn();
	std::fflush(stdout);

	captured c;
	for (int ch; (ch = std::getchar()) != EOF;)
		c.rest += static_cast<char>(ch);
	::dup2(saved_out, 1);
	::dup2(saved_in, 0);
	::close(saved_out);
	::close(saved_in);
	__fpurge(stdin);
	std::clearerr(stdin);
	c.out = slurp(out);
	std::fclose(in);
	std::fclose(out);
	return c;
}

#endif
