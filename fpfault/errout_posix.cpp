#include "errout.h"

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace fpfault {

void writeall(int fd, const char* s, std::size_t n)
{
	while (n > 0) {
		ssize_t w = ::write(fd, s, n);
		if (w < 0 && errno == EINTR)
			continue;
		if (w <= 0)
			return;
		s += w;
		n -= static_cast<std::size_t>(w);
	}
}

void errout(const char* s, int n)
{
	if (n > 0)
		writeall(STDERR_FILENO, s, static_cast<std::size_t>(n));
}

} // namespace fpfault
