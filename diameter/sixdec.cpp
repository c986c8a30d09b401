// The six decimals of a result, written as formatted printing writes them,
// without its cost.
#include "sixdec.h"

#include "numeric/binary.h"
#include "numeric/tochars.h"
#include "reading.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

// The two digits of 0 to 99, each pair in turn.
constexpr char PAIRS[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
			 "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
			 "8081828384858687888990919293949596979899";

void pair(char* p, std::uint32_t n) { std::memcpy(p, PAIRS + 2 * static_cast<std::size_t>(n), 2); }

// The digits of n at p, without leading zeros; the end returned.  Below
// 10^8, the common case, by pairs in 32 bits, from the last.
char* whole(char* p, char* end, std::uint64_t n)
{
	if (n >= 100000000)
		return std::to_chars(p, end, n).ptr;
	auto v = static_cast<std::uint32_t>(n);
	int len = 1 + (v >= 10) + (v >= 100) + (v >= 1000) + (v >= 10000) + (v >= 100000) + (v >= 1000000) +
	          (v >= 10000000);
	char* q = p + len;
	for (; v >= 100; v /= 100) {
		q -= 2;
		pair(q, v % 100);
	}
	if (v >= 10)
		pair(q - 2, v);
	else
		q[-1] = static_cast<char>('0' + v);
	return p + len;
}

// f * 10^6 / 2^s rounded to the nearest integer, ties to even, for f below
// 2^s and 0 < s < 128: the product by one 128-bit multiplication where the
// target has it, by 64-bit halves (wide.h) elsewhere, and the bits shifted
// out against a half.
std::uint64_t millionths(std::uint64_t f, int s)
{
	// 10^6 = 2^6 * 15625: up to 2^50, f times 15625 fits 64 bits, and the
	// 2^6 takes six off the shift.
	if (s > 6 && s <= 50) {
		std::uint64_t n = f * 15625U;
		std::uint64_t half = std::uint64_t{1} << (s - 7);
		std::uint64_t q = n >> (s - 6);
		std::uint64_t rest = n & ((half << 1) - 1);
		return rest > half || (rest == half && (q & 1) != 0) ? q + 1 : q;
	}
#if defined(__SIZEOF_INT128__) && (defined(__x86_64__) || defined(__aarch64__))
	__extension__ typedef unsigned __int128 u128;
	u128 n = static_cast<u128>(f) * 1000000U;
	u128 half = static_cast<u128>(1) << (s - 1);
	auto q = static_cast<std::uint64_t>(n >> s);
	u128 rest = n & ((half << 1) - 1);
	bool up = rest > half || (rest == half && (q & 1) != 0);
#else
	numeric::wide n = numeric::mulwide(f, 1000000U);
	std::uint64_t q = 0;
	bool above = false;
	bool tie = false;
	if (s < 64) {
		// The quotient is below 2^20, so its bits from the high half fit.
		std::uint64_t rest = n.lo & ((std::uint64_t{1} << s) - 1);
		std::uint64_t half = std::uint64_t{1} << (s - 1);
		q = (n.hi << (64 - s)) | (n.lo >> s);
		above = rest > half;
		tie = rest == half;
	} else if (s == 64) {
		q = n.hi;
		above = n.lo > (std::uint64_t{1} << 63);
		tie = n.lo == (std::uint64_t{1} << 63);
	} else {
		// The half is 2^(s - 65) of the high half.
		std::uint64_t rest = n.hi & ((std::uint64_t{1} << (s - 64)) - 1);
		std::uint64_t half = std::uint64_t{1} << (s - 65);
		q = n.hi >> (s - 64);
		above = rest > half || (rest == half && n.lo != 0);
		tie = rest == half && n.lo == 0;
	}
	bool up = above || (tie && (q & 1) != 0);
#endif
	return up ? q + 1 : q;
}

} // namespace

// Why this is "%.6f": formatted printing writes |x| rounded to the nearest
// millionth, ties to even.  With |x| = m / 2^s, split it into its integer
// part w and its fraction f / 2^s (f < 2^s).  Then |x| in millionths is
// w * 10^6 + f * 10^6 / 2^s, an integer plus the fraction's millionths, so
// rounding it is rounding f * 10^6 / 2^s alone and adding w * 10^6; since
// 10^6 is even, the parity that breaks a tie is the parity of the fraction's
// millionths.  A fraction that rounds up to a whole 10^6 carries into w.
// From 2^63 up w needs more than 64 bits, and those few large numbers are
// left to the library's conversion.
std::size_t sixdec(double x, char* out)
{
	numeric::fraction v = numeric::frac(x);
	if (v.s < -10) // m below 2^53 shifted by more than 10 reaches 2^63
		return static_cast<std::size_t>(
			numeric::realchars(out, out + SIX_ROOM, x, std::chars_format::fixed, 6) - out);
	std::uint64_t w = 0;
	std::uint64_t micro = 0;
	if (v.s <= 0) {
		w = v.m << -v.s;
	} else if (v.s < 128) {
		std::uint64_t f = v.m;
		if (v.s < 64) {
			w = v.m >> v.s;
			f = v.m & ((std::uint64_t{1} << v.s) - 1);
		}
		micro = millionths(f, v.s);
		if (micro == 1000000) {
			w++;
			micro = 0;
		}
	}
	char* p = out;
	if (v.neg)
		*p++ = '-';
	p = whole(p, out + SIX_ROOM, w);
	*p = '.';
	// Below 10^6: in 32 bits, where a division by a constant is a
	// multiplication on every target.
	auto us = static_cast<std::uint32_t>(micro);
	std::uint32_t top = us / 10000;
	std::uint32_t low = us % 10000;
	pair(p + 1, top);
	pair(p + 3, low / 100);
	pair(p + 5, low % 100);
	return static_cast<std::size_t>(p + 7 - out);
}

namespace {

// The same digits one unit of the sixth decimal up (by +1) or down (by -1);
// the integer part grows by a digit where a carry runs off its front, and
// loses a leading zero where a borrow leaves one.
std::size_t step(char* s, std::size_t n, int by)
{
	std::size_t i = n;
	while (i-- > 0) {
		if (s[i] == '.')
			continue;
		if (by > 0 && s[i] != '9') {
			s[i]++;
			return n;
		}
		if (by < 0 && s[i] != '0') {
			s[i]--;
			break;
		}
		s[i] = by > 0 ? '0' : '9';
	}
	if (by > 0) {
		std::memmove(s + 1, s, n);
		s[0] = '1';
		return n + 1;
	}
	if (s[0] == '0' && s[1] != '.') {
		std::memmove(s, s + 1, n - 1);
		return n - 1;
	}
	return n;
}

// The six decimals of x, moved by one unit toward the side where the
// number the text reads as lies above x (by +1) or below it (by -1).
std::size_t sixtoward(double x, char* out, int by)
{
	std::size_t n = sixdec(x, out);
	double y = 0;
	readnum(out, n, &y);
	if ((by > 0 && y < x) || (by < 0 && y > x))
		n = step(out, n, by);
	return n;
}

} // namespace

std::size_t sixup(double x, char* out) { return sixtoward(x, out, 1); }

std::size_t sixdown(double x, char* out) { return sixtoward(x, out, -1); }
