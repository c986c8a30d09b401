// On Windows the C library's descriptors translate "\n" to "\r\n" in text
// mode, which would make the report's "\r\n" "\r\r\n"; the handle itself
// takes the bytes as they are.
#include "errout.h"

#include <windows.h>

namespace fpfault {

void errout(const char* s, int n)
{
	HANDLE h = ::GetStdHandle(STD_ERROR_HANDLE);
	while (n > 0) {
		DWORD w = 0;
		if (!::WriteFile(h, s, static_cast<DWORD>(n), &w, nullptr) || w == 0)
			return;
		s += w;
		n -= static_cast<int>(w);
	}
}

} // namespace fpfault
