// The decimal numbers of the command line and of the lines of a batch, read
// by the same rule as an answer at a prompt; here the text must hold the
// number and nothing else.  And the six decimals of a result, written as
// formatted printing writes them.
#include "reading.h"

#include "valueio/readreal.h"
#include "valueio/tochars.h"
#include "valueio/wide.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

std::size_t digits(std::uint64_t x, char* out)
{
	char tmp[20];
	std::size_t n = 0;
	do {
		tmp[n++] = static_cast<char>('0' + x % 10);
		x /= 10;
	} while (x > 0);
	for (std::size_t i = 0; i < n; i++)
		out[i] = tmp[n - 1 - i];
	return n;
}

} // namespace

std::size_t sixdec(double x, char* out)
{
	std::uint64_t bits = 0;
	std::memcpy(&bits, &x, sizeof bits);
	int biased = static_cast<int>((bits >> 52) & 0x7FF);
	std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
	// |x| = m / 2^s, m below 2^53.
	int s = 1074;
	if (biased > 0) {
		m |= std::uint64_t{1} << 52;
		s = 1075 - biased;
	}
	// At 2^63 and above the integer part needs more than 64 bits.
	if (s < -10)
		return static_cast<std::size_t>(
			valueio::realchars(out, out + SIX_ROOM, x, std::chars_format::fixed, 6) - out);
	std::size_t n = 0;
	if (bits >> 63)
		out[n++] = '-';
	std::uint64_t whole = 0;
	std::uint64_t micro = 0;
	if (s <= 0) {
		whole = m << -s;
	} else if (s < 90) {
		// Below 2^-37 |x| is far below half a millionth and shows as zero.
		// Otherwise the fraction f / 2^s in millionths is f 5^6 / 2^(s-6),
		// rounded to nearest, ties to even, as formatted printing rounds.
		std::uint64_t f = m;
		if (s < 64) {
			whole = m >> s;
			f = m & ((std::uint64_t{1} << s) - 1);
		}
		valueio::wide v = valueio::mulwide(f, 15625); // f times 5^6
		int k = s - 6;
		if (k <= 0) {
			micro = v.lo << -k;
		} else {
			micro = valueio::shiftdown(v, k).lo;
			if (valueio::bitof(v, k - 1) && (valueio::anybelow(v, k - 1) || (micro & 1)))
				micro++;
		}
		if (micro == 1000000) {
			whole++;
			micro = 0;
		}
	}
	n += digits(whole, out + n);
	out[n++] = '.';
	for (int i = 5; i >= 0; i--) {
		out[n + static_cast<std::size_t>(i)] = static_cast<char>('0' + micro % 10);
		micro /= 10;
	}
	return n + 6;
}

bool readnum(const char* s, std::size_t n, double* x)
{
	// The text must be the number and nothing else.
	if (n >= static_cast<std::size_t>(valueio::READREAL_ROOM))
		return false;
	int len = static_cast<int>(n);
	if (len == 0 || valueio::numlen(s, len) != len)
		return false;
	*x = valueio::readreal(s, len);
	return true;
}
