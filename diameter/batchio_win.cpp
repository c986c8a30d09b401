// The batch's input and output by the C runtime's low-level calls.  File
// names arrive in UTF-8 and are opened by their wide-character form; a
// console's Ctrl-C, Ctrl-Break or closed window asks the batch to stop (the
// handler runs on a thread of its own; the batch stops between two lines).
#include "batchio.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

volatile LONG asked = 0;

BOOL WINAPI onstop(DWORD)
{
	::InterlockedExchange(&asked, 1);
	return TRUE;
}

// The longest path the system takes, in UTF-16 units.
constexpr int PATH_ROOM = 32768;

} // namespace

int stdinfd()
{
	::_setmode(0, _O_BINARY);
	return 0;
}

int stdoutfd() { return 1; }

int openfile(const char* name)
{
	static wchar_t wide[PATH_ROOM];
	if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, wide, PATH_ROOM) == 0) {
		errno = ENOENT;
		return -1;
	}
	return ::_wopen(wide, _O_RDONLY | _O_BINARY);
}

void closefile(int fd) { ::_close(fd); }

long readsome(int fd, char* buf, std::size_t n)
{
	if (asked)
		return 0;
	int got = ::_read(fd, buf, static_cast<unsigned>(n));
	return got;
}

bool writeall(int fd, const char* buf, std::size_t n)
{
	while (n > 0) {
		int put = ::_write(fd, buf, static_cast<unsigned>(n));
		if (put <= 0)
			return false;
		buf += put;
		n -= static_cast<std::size_t>(put);
	}
	return true;
}

bool shownatonce(int fd) { return ::_isatty(fd) != 0; }

void catchstops() { ::SetConsoleCtrlHandler(onstop, TRUE); }

bool stopasked() { return asked != 0; }

void stopnow() { ::ExitProcess(STATUS_CONTROL_C_EXIT); }
