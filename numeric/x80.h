// The extended real format, a 64-bit significand and a 15-bit exponent, in
// integer arithmetic: every operation rounded to nearest with ties to even
// at 64 bits, as the x87 unit rounds at its extended precision, with its
// subnormals, infinities, NaNs and signed zeros, so that the steps held at
// extended precision give the x87's bits on any target.  Internal to the
// library and the program; not installed.
#ifndef NUMERIC_X80_H
#define NUMERIC_X80_H

#include "wide.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <utility>

// The common steps are inlined wholly: a call would cost as much as the
// step.  NUMERIC_X80_PORTABLE set to 1 takes the code of the targets
// without 128-bit products and divisions on x86-64 too, so that the long
// check (bench/x80_long.cpp) can hold it to the x87 unit.
#ifndef NUMERIC_X80_PORTABLE
#define NUMERIC_X80_PORTABLE 0
#endif
#if defined(__GNUC__)
#define X80_INLINE inline __attribute__((always_inline))
#else
#define X80_INLINE inline
#endif

namespace numeric {

// The x87's own layout: the significand with its integer bit explicit (set
// in a normal number, clear in a zero or a subnormal), then the sign (bit
// 15) and the biased exponent (bias 16383; 0 for zeros and subnormals,
// 0x7fff for infinities, whose significand is 2^63, and NaNs).  A value
// made by the operations below is always in this canonical form.
struct x80 {
	std::uint64_t m;
	std::uint16_t se;
};

// x exactly (every double is an x80); a NaN is quietened.
inline x80 xof(double x);

// x rounded to the nearest double, ties to even: an infinity beyond the
// double range (from the largest double plus half its last unit on), a
// subnormal or a zero below it, a NaN's payload cut to its top 51 bits.
inline double xdbl(x80 x);

// The operations, each rounded once.  An invalid one (0 / 0, infinity /
// infinity, 0 times infinity, infinities of opposite signs added) gives the
// x87's default NaN (negative, significand 0xC000000000000000); with a NaN
// operand the result is that NaN, quietened, or with two the one of larger
// significand (of two equal ones the positive).
inline x80 xmul(x80 a, x80 b);
inline x80 xdiv(x80 a, x80 b);
inline x80 xadd(x80 a, x80 b);
inline x80 xsub(x80 a, x80 b);

X80_INLINE bool isnan(x80 x) { return (x.se & 0x7fff) == 0x7fff && (x.m << 1) != 0; }
X80_INLINE bool isinf(x80 x) { return (x.se & 0x7fff) == 0x7fff && (x.m << 1) == 0; }
inline bool isfinite(x80 x) { return (x.se & 0x7fff) != 0x7fff; }
inline bool signbit(x80 x) { return (x.se & 0x8000) != 0; }

// IEEE comparisons: false with a NaN; the two zeros are equal.  Canonical
// numbers of one sign are ordered by their exponent field, then by their
// significand.
inline bool xless(x80 a, x80 b)
{
	if (isnan(a) || isnan(b) || ((a.se & 0x7fff) == 0 && a.m == 0 && (b.se & 0x7fff) == 0 && b.m == 0))
		return false;
	if (signbit(a) != signbit(b))
		return signbit(a);
	int ea = a.se & 0x7fff;
	int eb = b.se & 0x7fff;
	if (signbit(a))
		return ea > eb || (ea == eb && a.m > b.m);
	return ea < eb || (ea == eb && a.m < b.m);
}

inline bool xequal(x80 a, x80 b)
{
	if (isnan(a) || isnan(b))
		return false;
	return (a.m == b.m && a.se == b.se) || ((a.se & 0x7fff) == 0 && a.m == 0 && (b.se & 0x7fff) == 0 && b.m == 0);
}

// The common case inline: normal operands and a normal result.  Every
// other case, and the rounding below the normal range, goes to the out of
// line code (x80.cpp).
namespace x80detail {

constexpr int BIAS = 16383;
constexpr int EMAX = 0x7fff;
constexpr std::uint64_t TOP = std::uint64_t{1} << 63;

x80 ofslow(double x);
double dblslow(x80 x);
x80 mulslow(x80 a, x80 b);
x80 divslow(x80 a, x80 b);
x80 round(bool neg, int e, std::uint64_t m, std::uint64_t rest);
x80 addslow(x80 a, x80 b, bool nb);

// A value copied field by field, for the calls to the out of line code.  On
// targets that pass or return the struct through memory (wasm32 both, 32-bit
// ARM the result), a value
// whose own slot is handed to a call, as its result or as an argument,
// stays in memory on every path, the common one included; a copy made on
// the call's path alone leaves the rest in registers.
X80_INLINE x80 apart(x80 r) { return {r.m, r.se}; }

X80_INLINE bool normal(x80 x) { return (x.m & TOP) != 0 && static_cast<unsigned>((x.se & EMAX) - 1) < EMAX - 1; }

// Whether m + rest / 2^64 rounds up to nearest, ties to even: 1 or 0, in
// arithmetic, not a branch (which the data would decide at random): above
// a half, or exactly a half with m odd.
X80_INLINE std::uint64_t roundup(std::uint64_t m, std::uint64_t rest)
{
	return static_cast<std::uint64_t>(rest > TOP) | (static_cast<std::uint64_t>(rest == TOP) & m & 1);
}

// (m + rest / 2^64) * 2^(e - BIAS - 63) to nearest, ties to even, for m
// with its top bit set.
X80_INLINE x80 rounded(std::uint16_t sign, int e, std::uint64_t m, std::uint64_t rest)
{
	if (static_cast<unsigned>(e - 1) < EMAX - 2) {
		m += roundup(m, rest);
		if (m == 0) {
			m = TOP;
			e++;
		}
		return {m, static_cast<std::uint16_t>(sign | e)};
	}
	return apart(round(sign != 0, e, m, rest));
}

// The exact product of two 64-bit numbers.
X80_INLINE void mul64(std::uint64_t a, std::uint64_t b, std::uint64_t* hi, std::uint64_t* lo)
{
#if defined(__SIZEOF_INT128__) && (defined(__x86_64__) || defined(__aarch64__)) && !NUMERIC_X80_PORTABLE
	__extension__ typedef unsigned __int128 u128;
	u128 p = static_cast<u128>(a) * b;
	*hi = static_cast<std::uint64_t>(p >> 64);
	*lo = static_cast<std::uint64_t>(p);
#else
	wide p = mulwide(a, b);
	*hi = p.hi;
	*lo = p.lo;
#endif
}

// (hi * 2^64 + lo) / d and its remainder, for d with its top bit set and
// hi < d, so that the quotient fits 64 bits.  Elsewhere than on x86-64 by
// two digits of long division in base 2^32, each estimated from the
// divisor's top digit and corrected at most twice.
X80_INLINE std::uint64_t div128(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t* rem)
{
#if defined(__x86_64__) && defined(__GNUC__) && !NUMERIC_X80_PORTABLE
	std::uint64_t q;
	std::uint64_t r;
	asm("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d) : "cc");
	*rem = r;
	return q;
#else
	constexpr std::uint64_t B = std::uint64_t{1} << 32;
	constexpr std::uint64_t M32 = B - 1;
	std::uint64_t d1 = d >> 32;
	std::uint64_t d0 = d & M32;
	std::uint64_t n1 = lo >> 32;
	std::uint64_t n0 = lo & M32;
	std::uint64_t q1 = hi / d1;
	std::uint64_t r = hi - q1 * d1;
	while (q1 >= B || q1 * d0 > ((r << 32) | n1)) {
		q1--;
		r += d1;
		if (r >= B)
			break;
	}
	std::uint64_t u = ((hi << 32) | n1) - q1 * d;
	std::uint64_t q0 = u / d1;
	r = u - q0 * d1;
	while (q0 >= B || q0 * d0 > ((r << 32) | n0)) {
		q0--;
		r += d1;
		if (r >= B)
			break;
	}
	*rem = ((u << 32) | n0) - q0 * d;
	return (q1 << 32) | q0;
#endif
}

// The product of normal numbers, with the sign given.
X80_INLINE x80 mulnormal(std::uint16_t sign, int ea, std::uint64_t ma, int eb, std::uint64_t mb)
{
	std::uint64_t hi = 0;
	std::uint64_t lo = 0;
	mul64(ma, mb, &hi, &lo);
	// The product of two significands in [2^63, 2^64) lies in [2^126,
	// 2^128), so that hi >= 2^62: where its top bit is clear (s = 1) one
	// shift left sets it, and the exponent is one less; without a branch.
	auto s = static_cast<int>(1 - (hi >> 63));
	int e = ea + eb - BIAS + 1 - s;
	hi = (hi << s) | ((lo >> 63) & static_cast<std::uint64_t>(s));
	lo <<= s;
	return rounded(sign, e, hi, lo);
}

// The quotient of normal numbers: its 64 bits, and what the remainder says
// of the rest: zero, below a half, a half or above it.
X80_INLINE x80 divnormal(std::uint16_t sign, int ea, std::uint64_t ma, int eb, std::uint64_t mb)
{
	// ma / mb lies in [1, 2) when ma >= mb (s = 1): the dividend ma * 2^63
	// keeps the quotient below 2^64, with the exponent as it is; otherwise
	// ma / mb lies in (1/2, 1) and ma * 2^64 gives a quotient of 64 bits,
	// with the exponent one less.  Selected without a branch.
	auto s = static_cast<int>(ma >= mb);
	int e = ea - eb + BIAS - 1 + s;
	std::uint64_t hi = ma >> s;
	std::uint64_t lo = (ma << 63) & (0 - static_cast<std::uint64_t>(s));
	std::uint64_t r = 0;
	std::uint64_t q = div128(hi, lo, mb, &r);
	// The rest, from the remainder r in [0, mb): zero (r = 0), below a half
	// (1: 0 < r < mb - r), a half (TOP: r = mb - r) or above it (TOP | 1),
	// as rounded() reads it: TOP where r >= mb - r, and the low bit where r
	// is neither 0 nor mb - r.
	std::uint64_t half = mb - r;
	std::uint64_t rest = (r >= half ? TOP : 0) | static_cast<std::uint64_t>(r != 0 && r != half);
	return rounded(sign, e, q, rest);
}

// a + b with b's sign taken as bsign, for normal a and b whose exponents
// differ by less than 64 and whose difference keeps a significant bit in
// its top 64 bits; the rest goes to addslow().
X80_INLINE x80 addnormal(x80 a, x80 b, std::uint16_t bsign)
{
	const bool nb = bsign != 0;
	auto asign = static_cast<std::uint16_t>(a.se & 0x8000);
	int ea = a.se & EMAX;
	int eb = b.se & EMAX;
	std::uint64_t ma = a.m;
	std::uint64_t mb = b.m;
	if (eb > ea || (eb == ea && mb > ma)) {
		std::swap(asign, bsign);
		std::swap(ea, eb);
		std::swap(ma, mb);
	}
	int d = ea - eb;
	if (d >= 64)
		return apart(addslow(apart(a), apart(b), nb));
	std::uint64_t bhi = mb >> d;
	std::uint64_t blo = d == 0 ? 0 : mb << (64 - d);
	std::uint64_t hi = 0;
	std::uint64_t lo = 0;
	if (asign == bsign) {
		hi = ma + bhi;
		lo = blo;
		if (hi < ma) {
			lo = (hi << 63) | (lo >> 1) | (lo & 1);
			hi = (hi >> 1) | TOP;
			ea++;
		}
	} else {
		lo = 0 - blo;
		hi = ma - bhi - (blo != 0 ? 1 : 0);
		if (hi == 0)
			return apart(addslow(apart(a), apart(b), nb));
		int z = std::countl_zero(hi);
		if (z > 0) {
			hi = (hi << z) | (lo >> (64 - z));
			lo <<= z;
			ea -= z;
		}
	}
	return rounded(asign, ea, hi, lo);
}

} // namespace x80detail

X80_INLINE x80 xof(double x)
{
	std::uint64_t bits = 0;
	__builtin_memcpy(&bits, &x, sizeof bits);
	auto f = static_cast<unsigned>((bits >> 52) & 0x7ff);
	auto sign = static_cast<std::uint16_t>((bits >> 48) & 0x8000);
	if (f - 1 < 0x7fe)
		return {(bits << 11) | x80detail::TOP, static_cast<std::uint16_t>(sign | (f - 1023 + x80detail::BIAS))};
	if ((bits << 1) == 0)
		return {0, sign};
	return x80detail::apart(x80detail::ofslow(x));
}

X80_INLINE double xdbl(x80 x)
{
	int e = (x.se & 0x7fff) - x80detail::BIAS + 1023;
	if (static_cast<unsigned>(e - 1) < 2046 && (x.m & x80detail::TOP) != 0) {
		std::uint64_t q = x.m >> 11;
		std::uint64_t r = x.m & 0x7ff;
		q += static_cast<std::uint64_t>(r > 0x400) | (static_cast<std::uint64_t>(r == 0x400) & q & 1);
		// The integer bit, and a carry out of the significand, add to
		// the exponent field.
		std::uint64_t bits = (static_cast<std::uint64_t>(e - 1) << 52) + q;
		if (bits < 0x7ff0000000000000U) {
			bits |= static_cast<std::uint64_t>(x.se & 0x8000) << 48;
			double d = 0;
			__builtin_memcpy(&d, &bits, sizeof d);
			return d;
		}
	}
	return x80detail::dblslow(x80detail::apart(x));
}

X80_INLINE x80 xadd(x80 a, x80 b)
{
	using namespace x80detail;
	if (normal(a) && normal(b))
		return addnormal(a, b, static_cast<std::uint16_t>(b.se & 0x8000));
	return apart(addslow(apart(a), apart(b), signbit(b)));
}

X80_INLINE x80 xsub(x80 a, x80 b)
{
	using namespace x80detail;
	if (normal(a) && normal(b))
		return addnormal(a, b, static_cast<std::uint16_t>(~b.se & 0x8000));
	return apart(addslow(apart(a), apart(b), !signbit(b)));
}

X80_INLINE x80 xmul(x80 a, x80 b)
{
	using namespace x80detail;
	if (normal(a) && normal(b)) {
		// By a power of two, exactly, while the result stays normal.
		int e = (a.se & EMAX) + (b.se & EMAX) - BIAS;
		if (b.m == TOP && static_cast<unsigned>(e - 1) < EMAX - 1)
			return {a.m, static_cast<std::uint16_t>(((a.se ^ b.se) & 0x8000) | e)};
		return mulnormal(static_cast<std::uint16_t>((a.se ^ b.se) & 0x8000), a.se & EMAX, a.m, b.se & EMAX,
		                 b.m);
	}
	return apart(mulslow(apart(a), apart(b)));
}

X80_INLINE x80 xdiv(x80 a, x80 b)
{
	using namespace x80detail;
	if (normal(a) && normal(b))
		return divnormal(static_cast<std::uint16_t>((a.se ^ b.se) & 0x8000), a.se & EMAX, a.m, b.se & EMAX,
		                 b.m);
	return apart(divslow(apart(a), apart(b)));
}

// The operators, so that one computation reads the same in long double and
// in x80.
X80_INLINE x80 operator*(x80 a, x80 b) { return xmul(a, b); }
X80_INLINE x80 operator/(x80 a, x80 b) { return xdiv(a, b); }
X80_INLINE x80 operator+(x80 a, x80 b) { return xadd(a, b); }
X80_INLINE x80 operator-(x80 a, x80 b) { return xsub(a, b); }
X80_INLINE x80 operator-(x80 a) { return {a.m, static_cast<std::uint16_t>(a.se ^ 0x8000)}; }
X80_INLINE bool operator<(x80 a, x80 b) { return xless(a, b); }
X80_INLINE bool operator>(x80 a, x80 b) { return xless(b, a); }
X80_INLINE bool operator==(x80 a, x80 b) { return xequal(a, b); }

// Where long double is the x87's extended format the unit itself computes
// the same bits.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define NUMERIC_X87 1
#else
#define NUMERIC_X87 0
#endif

// The type of the extended steps, on every target: with the shortcuts of
// x80dbl.h the diameter's steps in x80 take less time than the x87 unit's
// too, which stays the tests' reference where there is one.
using extended = x80;

} // namespace numeric

#endif
