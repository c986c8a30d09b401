// A probe of the console's own state around a Windows program, for checks on
// a real console: starts the program named on its command line as a child
// on the same console, carries on through a Ctrl-C or Ctrl-Break meant for
// the child, waits for it, and prints the console's text attributes before
// and after and the child's exit status, in hexadecimal:
//
//   conprobe: attributes 07 -> 07, status c000013a
//
// (on a line of its own).
#include <cstdio>
#include <windows.h>

namespace {

// A break is the child's affair; the probe stays to look afterwards.
BOOL WINAPI stay(DWORD) { return TRUE; }

} // namespace

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fputs("usage: conprobe PROGRAM\n", stderr);
		return 2;
	}
	HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
	CONSOLE_SCREEN_BUFFER_INFO before;
	if (!::GetConsoleScreenBufferInfo(out, &before)) {
		std::fputs("conprobe: standard output is not a console\n", stderr);
		return 2;
	}
	::SetConsoleCtrlHandler(stay, TRUE);
	char cmd[MAX_PATH + 3];
	std::snprintf(cmd, sizeof cmd, "\"%s\"", argv[1]);
	STARTUPINFOA si = {};
	si.cb = sizeof si;
	PROCESS_INFORMATION pi = {};
	if (!::CreateProcessA(argv[1], cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
		std::fprintf(stderr, "conprobe: cannot start %s\n", argv[1]);
		return 2;
	}
	::WaitForSingleObject(pi.hProcess, INFINITE);
	DWORD status = 0;
	::GetExitCodeProcess(pi.hProcess, &status);
	::CloseHandle(pi.hThread);
	::CloseHandle(pi.hProcess);
	CONSOLE_SCREEN_BUFFER_INFO after = before;
	::GetConsoleScreenBufferInfo(out, &after);
	std::printf("\nconprobe: attributes %02x -> %02x, status %08lx\n", before.wAttributes, after.wAttributes,
	            static_cast<unsigned long>(status));
	return 0;
}
