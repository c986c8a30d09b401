#include "errout.h"

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace fpfault {

void errout(const char* s, int n)
{
	while (n > 0) {
		ssize_t w = ::write(STDERR_FILENO, s, static_cast<std::size_t>(n));
		if (w < 0 && errno == EINTR)
			continue;
		if (w <= 0)
			return;
		s += w;
		n -= static_cast<int>(w);
	}
}

} // namespace fpfault
