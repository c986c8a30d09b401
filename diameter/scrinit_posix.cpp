// Terminal control for the text screen, by the standard control sequences.
//
// The painted cells and the results stay on the screen at exit, but the text
// attributes are reset, so that what the user types next in the shell is not
// yellow on green.  TERM=dumb gets no control sequence at all, and a
// non-empty NO_COLOR gets the clearing without the colours.
#include "scrinit.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <signal.h>
#include <unistd.h>

namespace {

// Bright yellow text on a green background.
constexpr char COLOURS[] = "\033[93;42m";
// Erase the whole screen, then the cursor to the top-left corner.
constexpr char CLEAR[] = "\033[2J\033[H";
// All text attributes back to the terminal's own.
constexpr char RESET[] = "\033[0m";

void out(const char* s, std::size_t n)
{
	while (n > 0) {
		ssize_t w = ::write(STDOUT_FILENO, s, n);
		if (w <= 0)
			return;
		s += w;
		n -= static_cast<std::size_t>(w);
	}
}

void reset() { out(RESET, sizeof RESET - 1); }

// Async-signal-safe: reset the attributes, then die of the same signal.
extern "C" void onsignal(int sig)
{
	reset();
	std::signal(sig, SIG_DFL);
	std::raise(sig);
}

} // namespace

void scrinit()
{
	if (!::isatty(STDOUT_FILENO))
		return;
	const char* term = std::getenv("TERM");
	if (term && std::strcmp(term, "dumb") == 0)
		return;
	const char* nocolour = std::getenv("NO_COLOR");
	if (nocolour && *nocolour) {
		out(CLEAR, sizeof CLEAR - 1);
		return;
	}
	out(COLOURS, sizeof COLOURS - 1);
	out(CLEAR, sizeof CLEAR - 1);
	std::atexit(reset);
	// A signal the program was started with ignored stays ignored.
	for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
		struct sigaction old;
		if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
			std::signal(sig, onsignal);
	}
}

bool onterminal() { return ::isatty(STDOUT_FILENO) != 0; }
