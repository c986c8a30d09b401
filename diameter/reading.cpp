// The decimal numbers of the command line and of the lines of a batch, read
// by the same rule as an answer at a prompt; here the text must hold the
// number and nothing else.  And the six decimals of a result, written as
// formatted printing writes them.
#include "reading.h"

#include "valueio/readreal.h"
#include "valueio/tochars.h"
#include "valueio/wide.h"

#include <cfloat>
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

namespace {

// The powers of ten that are exact as doubles.
constexpr double P10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MAX_P10 = 22;
constexpr std::uint64_t MAX_EXACT = std::uint64_t{1} << 53;

bool isdigit(char c) { return c >= '0' && c <= '9'; }

// The double nearest the number of n characters at s (a number by
// scannum()), for the texts that the quick product cannot take.
double slowly(const char* s, std::size_t n, bool comma)
{
	if (n >= static_cast<std::size_t>(valueio::READREAL_ROOM))
		return std::nan("");
	char text[valueio::READREAL_ROOM];
	for (std::size_t i = 0; i < n; i++)
		text[i] = comma && s[i] == ',' ? '.' : s[i];
	return valueio::readreal(text, static_cast<int>(n));
}

} // namespace

std::size_t scannum(const char* s, std::size_t n, bool comma, double* x)
{
	std::size_t i = 0;
	bool neg = n > 0 && s[0] == '-';
	if (n > 0 && (s[0] == '-' || s[0] == '+'))
		i++;
	// The significand's digits, leading zeros not counted, the first 19 in
	// m; the number is m times ten to scale.
	std::uint64_t m = 0;
	int sig = 0;
	int scale = 0;
	bool point = false;
	bool digit = false;
	bool exact = true;
	for (; i < n; i++) {
		char c = s[i];
		if (isdigit(c)) {
			digit = true;
			if (m == 0 && c == '0') {
				scale -= point;
			} else if (sig < 19) {
				m = m * 10 + static_cast<std::uint64_t>(c - '0');
				sig++;
				scale -= point;
			} else {
				exact = false;
			}
		} else if ((c == '.' || (comma && c == ',')) && !point) {
			point = true;
		} else {
			break;
		}
	}
	if (!digit)
		return 0;
	if (i < n && (s[i] == 'e' || s[i] == 'E')) {
		std::size_t j = i + 1;
		bool eneg = j < n && s[j] == '-';
		if (j < n && (s[j] == '-' || s[j] == '+'))
			j++;
		if (j < n && isdigit(s[j])) {
			int e = 0;
			for (; j < n && isdigit(s[j]); j++)
				if (e <= 99999)
					e = e * 10 + (s[j] - '0');
			scale += eneg ? -e : e;
			i = j;
		}
	}
	// m exact as a double and scaled by an exact power of ten is one
	// correctly rounded operation, where doubles are evaluated as doubles.
	if (FLT_EVAL_METHOD == 0 && exact && m <= MAX_EXACT) {
		for (; m != 0 && scale > MAX_P10 && m <= MAX_EXACT / 10; scale--)
			m *= 10;
		if (m == 0 || (scale >= -MAX_P10 && scale <= MAX_P10)) {
			double d = static_cast<double>(m);
			if (m != 0)
				d = scale < 0 ? d / P10[-scale] : d * P10[scale];
			*x = neg ? -d : d;
			return i;
		}
	}
	*x = slowly(s, i, comma);
	return i;
}

bool readnum(const char* s, std::size_t n, double* x)
{
	// The text must be the number and nothing else.
	if (n == 0 || n >= static_cast<std::size_t>(valueio::READREAL_ROOM))
		return false;
	double v = 0;
	if (scannum(s, n, false, &v) != n)
		return false;
	*x = v;
	return true;
}
