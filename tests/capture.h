// Run a piece of code with standard input fed from a text and standard output
// captured, at the level of the file descriptors, so that the exact bytes
// the C library writes are seen.
#ifndef TESTS_CAPTURE_H
#define TESTS_CAPTURE_H

#include <cstdio>
#include <cstring>
#include <string>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <stdio_ext.h>
#else
#include <stdio_ext.h>
#include <unistd.h>
#endif

// Drop whatever an input stream holds in its buffer: the descriptor under it
// has just been replaced.
inline void purge(std::FILE* f)
{
#ifdef _WIN32
	// The Windows C library discards an input stream's buffer on fflush.
	std::fflush(f);
#else
	__fpurge(f);
#endif
	std::clearerr(f);
}

#ifdef __EMSCRIPTEN__
// Under node a descriptor is node's own file behind the C library's, and
// dup2() would close node's standard streams: the capture points the
// standard stream's descriptor at the other file's node file instead, and
// back.  Returns the node file it pointed at before.
EM_JS(int, pointfd, (int fd, int nfd), {
	var was = FS.streams[fd].nfd;
	FS.streams[fd].nfd = nfd;
	return was;
});
EM_JS(int, nodefd, (int fd), { return FS.streams[fd].nfd; });
#endif

struct captured {
	std::string out;  // everything printed on standard output
	std::string rest; // what was left unread on standard input
};

// A scratch file, open for update, gone once closed.  (The Windows C
// library's tmpfile() makes its files in the root of the drive under names
// that tests running at once share.)
inline std::FILE* scratch()
{
#ifdef _WIN32
	char dir[MAX_PATH];
	char name[MAX_PATH];
	if (!::GetTempPathA(sizeof dir, dir) || !::GetTempFileNameA(dir, "cap", 0, name))
		return nullptr;
	return std::fopen(name, "w+bD"); // D: deleted when closed
#else
	return std::tmpfile();
#endif
}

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
	std::FILE* in = scratch();
	std::FILE* out = scratch();
	std::fwrite(input.data(), 1, input.size(), in);
	std::fflush(in);
	std::rewind(in);

	std::fflush(stdout);
#ifdef __EMSCRIPTEN__
	int saved_in = pointfd(0, nodefd(fileno(in)));
	int saved_out = pointfd(1, nodefd(fileno(out)));
#else
	int saved_in = ::dup(0);
	int saved_out = ::dup(1);
	::dup2(fileno(in), 0);
	::dup2(fileno(out), 1);
#endif
	purge(stdin);

	fn();
	std::fflush(stdout);

	captured c;
	for (int ch; (ch = std::getchar()) != EOF;)
		c.rest += static_cast<char>(ch);
#ifdef __EMSCRIPTEN__
	pointfd(1, saved_out);
	pointfd(0, saved_in);
#else
	::dup2(saved_out, 1);
	::dup2(saved_in, 0);
	::close(saved_out);
	::close(saved_in);
#endif
	purge(stdin);
	c.out = slurp(out);
	std::fclose(in);
	std::fclose(out);
	return c;
}

#endif
