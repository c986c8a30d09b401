#include "console.h"

#include <cstdio>

namespace {

// One buffer for each stream, of the C library's usual size.
char inbuf[BUFSIZ];
char outbuf[BUFSIZ];

} // namespace

void conbuffers()
{
	std::setvbuf(stdin, inbuf, _IOFBF, sizeof inbuf);
	if (onterminal())
		std::setvbuf(stdout, nullptr, _IONBF, 0);
	else
		std::setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);
}
