// spawn() on Windows: the child gets anonymous pipes for its three standard
// streams; its standard input is fed on one thread, its error output drained
// on another and its output on the calling thread, all at once, so that no
// pipe can fill and block either side.  Included by spawn.h only.
#ifndef TESTS_SPAWN_WIN_H
#define TESTS_SPAWN_WIN_H

#include <algorithm>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

// One argument on a command line, quoted so that the C runtime's splitting
// gives it back unchanged: backslashes are literal except before a quote,
// where each is doubled, and the quote is escaped.
inline void quotearg(std::string* cmd, const std::string& a)
{
	if (!a.empty() && a.find_first_of(" \t\n\v\"") == std::string::npos) {
		*cmd += a;
		return;
	}
	*cmd += '"';
	std::size_t slashes = 0;
	for (char c : a) {
		if (c == '\\') {
			slashes++;
			continue;
		}
		if (c == '"')
			slashes = slashes * 2 + 1;
		cmd->append(slashes, '\\');
		slashes = 0;
		*cmd += c;
	}
	cmd->append(slashes * 2, '\\');
	*cmd += '"';
}

inline void drain(HANDLE h, std::string* to)
{
	char buf[65536];
	DWORD n = 0;
	while (::ReadFile(h, buf, sizeof buf, &n, nullptr) && n > 0)
		to->append(buf, n);
}

// args are the program's arguments after its name.  Standard input: the
// text, or no handle at all (closed) when closed is set.
inline ran spawn(const char* path, const std::vector<std::string>& args, const std::string& input, bool closed = false)
{
	SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
	HANDLE inr = nullptr, inw = nullptr, outr = nullptr, outw = nullptr, errr = nullptr, errw = nullptr;
	ran failed;
	if (!::CreatePipe(&outr, &outw, &sa, 0) || !::CreatePipe(&errr, &errw, &sa, 0) ||
	    (!closed && !::CreatePipe(&inr, &inw, &sa, 0))) {
		failed.err = "spawn: no pipe, error " + std::to_string(::GetLastError());
		return failed;
	}
	// This side's ends stay with this process.
	for (HANDLE h : {outr, errr, inw})
		if (h)
			::SetHandleInformation(h, HANDLE_FLAG_INHERIT, 0);

	STARTUPINFOA si = {};
	si.cb = sizeof si;
	si.dwFlags = STARTF_USESTDHANDLES;
	si.hStdInput = inr;
	si.hStdOutput = outw;
	si.hStdError = errw;
	std::string cmd;
	quotearg(&cmd, path);
	for (const std::string& a : args) {
		cmd += ' ';
		quotearg(&cmd, a);
	}
	PROCESS_INFORMATION pi = {};
	BOOL made = ::CreateProcessA(path, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
	for (HANDLE h : {inr, outw, errw})
		if (h)
			::CloseHandle(h);
	if (!made) {
		failed.err = "spawn: cannot start the program, error " + std::to_string(::GetLastError());
		for (HANDLE h : {inw, outr, errr})
			if (h)
				::CloseHandle(h);
		return failed;
	}

	ran r;
	std::thread feeder([&] {
		if (!inw)
			return;
		std::size_t fed = 0;
		while (fed < input.size()) {
			DWORD n = 0;
			DWORD want = static_cast<DWORD>(std::min<std::size_t>(input.size() - fed, 65536));
			if (!::WriteFile(inw, input.data() + fed, want, &n, nullptr) || n == 0)
				break;
			fed += n;
		}
		::CloseHandle(inw);
	});
	std::thread errors([&] { drain(errr, &r.err); });
	drain(outr, &r.out);
	errors.join();
	feeder.join();
	::CloseHandle(outr);
	::CloseHandle(errr);
	::WaitForSingleObject(pi.hProcess, INFINITE);
	DWORD code = 0;
	::GetExitCodeProcess(pi.hProcess, &code);
	r.status = static_cast<int>(code);
	::CloseHandle(pi.hThread);
	::CloseHandle(pi.hProcess);
	return r;
}

#endif
