#include "console.h"

#include <windows.h>

bool onterminal()
{
	DWORD mode = 0;
	return ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}
