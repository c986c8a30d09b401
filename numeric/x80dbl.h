// Extended steps between doubles whose result is rounded to double at once:
// xdbl(xmul(xof(a), xof(b))) and its kin, the same bits, found in double
// arithmetic wherever that is safe and by the x80 operation elsewhere.
//
// The exact result z of a step on two doubles is hi + lo, with hi = z
// rounded to double and |lo| at most half a unit u of hi's last place
// (Dekker's and Knuth's steps for the product and the sum; the remainder of
// the double quotient for the quotient).  Rounding z to the 64 bits of the
// extended format first moves it to the nearest multiple of g = u / 2^11
// in hi's binade, so that hi + lo becomes hi plus lo to the nearest
// multiple of g (hi is one, and an even one, so that ties to even in the
// 64 bits are ties to even in lo / g).  That is hi + u / 2 or hi - u / 2, a
// midpoint between doubles whose rounding to double goes to the even one of
// the two, where |lo| >= u / 2 - g / 2; below it is less than half a unit
// from hi and rounds to hi.  So where |lo| < u / 2 - g / 2 the two roundings
// give hi; elsewhere (about one step in 2^11) the x80 operation decides.
// Where hi is a power of two and lo negative, the doubles and the 64-bit
// grid below hi are twice as fine, and |lo| is at most u / 4: the rounding
// to 64 bits gives hi - u / 4 at the farthest, a midpoint whose even
// neighbour is hi, so that hi stands there too.  The steps need exact hi
// and lo, so every value far from overflow and underflow; the other steps,
// and every zero, infinity, NaN and fault, go to the x80 operation.
// Internal; not installed.
#ifndef NUMERIC_X80DBL_H
#define NUMERIC_X80DBL_H

#include "dd.h"
#include "tochars.h"
#include "x80.h"

#include <cmath>
#include <cstdint>

namespace numeric {

namespace x80detail {

// A double's exponent field, and its significand with the integer bit.
X80_INLINE unsigned field(std::uint64_t bits) { return static_cast<unsigned>((bits >> 52) & 0x7ff); }
X80_INLINE std::uint64_t sig(std::uint64_t bits) { return (bits & 0xfffffffffffffU) | (std::uint64_t{1} << 52); }
X80_INLINE bool normal(unsigned f) { return f - 1 < 2046; }

// Whether a double is far enough from overflow and underflow for the exact
// steps on it: its exponent from 2^-900 to 2^900 (so not zero).
X80_INLINE bool tame(double x) { return field(bitcast<std::uint64_t>(x)) - (1023 - 900) <= 1800; }

// The unit in the last place of a tame x: a power of two, exact.
X80_INLINE double unit(double x)
{
	return bitcast<double>(static_cast<std::uint64_t>(field(bitcast<std::uint64_t>(x)) - 52) << 52);
}

// Whether the exact hi + lo, hi its rounding to double, rounds to hi at 64
// bits and then to double: hi tame, and |lo| below u / 2 - g / 2 =
// u (2^-1 - 2^-12), a product that is exact.
X80_INLINE bool onlyhi(double hi, double lo) { return tame(hi) && std::fabs(lo) < unit(hi) * (0x1p-1 - 0x1p-12); }

// |r| for r read as a signed 64-bit number.
X80_INLINE std::uint64_t size(std::uint64_t r) { return (r >> 63) != 0 ? 0 - r : r; }

// The steps in x80, rounded to double, out of line: the rare step that the
// shortcuts leave costs a call, and the common one stays short.
double muldbl(double a, double b);
double divdbl(double a, double b);
double subdbl(double a, double b);

} // namespace x80detail

// xdbl(xmul(xof(a), xof(b))), for normal a, b and a b from the residue of
// the double product p in integers: with a's and b's significands ma and
// mb (53 bits with the integer bit) and p's mp, a b - p is ma mb - mp 2^t
// units of 2^-t of p's last place, t = fp - fa - fb + 1075 from the
// exponent fields (52 to 54).  It is below half a unit, 2^(t - 1), so
// that the difference of the two products modulo 2^64 is exact, and the
// rounding to 64 bits leaves p where it is below 2^(t - 1) - 2^(t - 12).
X80_INLINE double xmuldbl(double a, double b)
{
	using namespace x80detail;
	double p = a * b;
	auto ab = bitcast<std::uint64_t>(a);
	auto bb = bitcast<std::uint64_t>(b);
	auto pb = bitcast<std::uint64_t>(p);
	if (normal(field(ab)) && normal(field(bb)) && normal(field(pb))) {
		auto t = static_cast<int>(field(pb)) - static_cast<int>(field(ab) + field(bb)) + 1075;
		std::uint64_t r = sig(ab) * sig(bb) - (sig(pb) << t);
		if (size(r) < (std::uint64_t{1} << (t - 1)) - (std::uint64_t{1} << (t - 12)))
			return p;
	}
	return muldbl(a, b);
}

// xdbl(xsub(xof(a), xof(b))); an exact difference of any finite a and b
// is that difference at once.
X80_INLINE double xsubdbl(double a, double b)
{
	dd s = twosum(a, -b);
	if (s.lo == 0 && std::isfinite(s.hi))
		return s.hi;
	if (x80detail::onlyhi(s.hi, s.lo))
		return s.hi;
	return x80detail::subdbl(a, b);
}

// Whether xdbl(xdiv(xof(a), xof(b))) is the double quotient q = a / b, for
// normal a, b and q, from its remainder in integers: a - q b is ma 2^s -
// mq mb units of 2^-s of a's last place, s = fa - fq - fb + 1075 (51 to
// 53), at most mb / 2 of them since q is rounded to nearest, so that the
// difference modulo 2^64 is exact; the exact quotient lies (a - q b) / b =
// r / mb units of q's last place from q, and rounds to q at 64 bits and
// then to double where 4096 |r| < 2047 mb (r / mb below 2^-1 - 2^-12).
// With q, set where it is true; then a and b are finite and not zero.
X80_INLINE bool xdivisdbl(double a, double b, double* q)
{
	using namespace x80detail;
	double d = a / b;
	auto ab = bitcast<std::uint64_t>(a);
	auto bb = bitcast<std::uint64_t>(b);
	auto db = bitcast<std::uint64_t>(d);
	if (!normal(field(ab)) || !normal(field(bb)) || !normal(field(db)))
		return false;
	auto s = static_cast<int>(field(ab)) - static_cast<int>(field(db) + field(bb)) + 1075;
	std::uint64_t r = (sig(ab) << s) - sig(db) * sig(bb);
	if (!(size(r) * 4096 < sig(bb) * 2047))
		return false;
	*q = d;
	return true;
}

// xdbl(xdiv(xof(a), xof(b))).
X80_INLINE double xdivdbl(double a, double b)
{
	double q = 0;
	if (xdivisdbl(a, b, &q))
		return q;
	return x80detail::divdbl(a, b);
}

} // namespace numeric

#endif
