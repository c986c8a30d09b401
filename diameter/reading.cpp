// The decimal numbers of the command line and of the lines of a batch, read
// by the same rule as an answer at a prompt; here the text must hold the
// number and nothing else.  And the six decimals of a result, written as
// formatted printing writes them.
#include "reading.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

bool isdig(char c) { return c >= '0' && c <= '9'; }

// The powers of ten that a double holds exactly.
constexpr double POW10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long POW10_MAX = 22;
// Below this a digit string is an exact double.
constexpr std::uint64_t EXACT = std::uint64_t{1} << 53;

// The power of ten of the first significant digit of the digits at s (with
// at most one point), moved by the exponent e: above 0 for a number of at
// least 1, to tell an overflow from an underflow.
long magnitude(const char* s, std::size_t n, long e)
{
	long mag = e;
	bool point = false;
	bool nonzero = false;
	for (std::size_t i = 0; i < n && (isdig(s[i]) || s[i] == '.'); i++) {
		if (s[i] == '.') {
			point = true;
			continue;
		}
		nonzero = nonzero || s[i] != '0';
		if (nonzero && !point)
			mag++;
		else if (!nonzero && point)
			mag--;
	}
	return mag;
}

// A 128-bit unsigned integer as two halves, for the six decimals.
struct u128 {
	std::uint64_t hi;
	std::uint64_t lo;
};

// f times 5^6, exactly.
u128 times15625(std::uint64_t f)
{
	std::uint64_t lo = (f & 0xFFFFFFFFu) * 15625;
	std::uint64_t hi = (f >> 32) * 15625;
	u128 v{hi >> 32, lo + (hi << 32)};
	v.hi += v.lo < lo;
	return v;
}

// Bit k of v, and whether any bit below k is set; 0 < k < 128.
bool bit(u128 v, int k) { return k < 64 ? (v.lo >> k) & 1 : (v.hi >> (k - 64)) & 1; }

bool below(u128 v, int k)
{
	if (k >= 64)
		return v.lo != 0 || (k > 64 && (v.hi & ((std::uint64_t{1} << (k - 64)) - 1)) != 0);
	return (v.lo & ((std::uint64_t{1} << k) - 1)) != 0;
}

// v shifted right by k, 0 < k < 128, where the result fits 64 bits.
std::uint64_t shifted(u128 v, int k)
{
	if (k >= 64)
		return v.hi >> (k - 64);
	return (v.lo >> k) | (v.hi << (64 - k));
}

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
		return static_cast<std::size_t>(std::to_chars(out, out + SIX_ROOM, x, std::chars_format::fixed, 6).ptr -
		                                out);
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
		u128 v = times15625(f);
		int k = s - 6;
		if (k <= 0) {
			micro = v.lo << -k;
		} else {
			micro = shifted(v, k);
			if (bit(v, k - 1) && (below(v, k - 1) || (micro & 1)))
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
	std::size_t i = 0;
	bool neg = false;
	if (i < n && (s[i] == '-' || s[i] == '+')) {
		neg = s[i] == '-';
		i++;
	}
	// The digits as an integer m, the number of them after the point, and
	// whether m holds them all.
	std::size_t from = i;
	std::uint64_t m = 0;
	long decimals = 0;
	bool whole = true;
	bool point = false;
	for (; i < n; i++) {
		char c = s[i];
		if (c == '.' && !point) {
			point = true;
			continue;
		}
		if (!isdig(c))
			break;
		if (m < EXACT) {
			m = m * 10 + static_cast<std::uint64_t>(c - '0');
			decimals += point;
		} else {
			whole = false;
		}
	}
	std::size_t to = i;
	if (to - from == static_cast<std::size_t>(point))
		return false;
	long exp10 = 0;
	if (i < n && (s[i] == 'e' || s[i] == 'E')) {
		i++;
		bool eneg = i < n && s[i] == '-';
		if (i < n && (s[i] == '-' || s[i] == '+'))
			i++;
		if (i >= n || !isdig(s[i]))
			return false;
		for (; i < n && isdig(s[i]); i++)
			if (exp10 < 100000)
				exp10 = exp10 * 10 + (s[i] - '0');
		exp10 = eneg ? -exp10 : exp10;
	}
	if (i != n)
		return false;
	// An exact integer times or over an exact power of ten: one rounding,
	// so the result is the correctly rounded one, where double arithmetic
	// is carried out in double.
	long p = exp10 - decimals;
	if (FLT_EVAL_METHOD == 0 && whole && m <= EXACT && p >= -POW10_MAX && p <= POW10_MAX) {
		double d = static_cast<double>(m);
		d = p < 0 ? d / POW10[-p] : d * POW10[p];
		*x = neg ? -d : d;
		return true;
	}
	// from_chars takes no '+' sign.
	const char* start = s + (s[0] == '+');
	double d = 0;
	std::from_chars_result r = std::from_chars(start, s + n, d);
	if (r.ec == std::errc::result_out_of_range)
		d = magnitude(s + from, to - from, exp10) > 0 ? HUGE_VAL : 0.0;
	else if (r.ec != std::errc{} || r.ptr != s + n)
		return false;
	*x = neg && r.ec != std::errc{} ? -d : d;
	return true;
}
