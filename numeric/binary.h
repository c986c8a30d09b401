// Doubles as binary fractions: a finite double taken apart into an integer
// over a power of two, and such a fraction scaled by a power of ten and
// rounded as formatted printing rounds.  The value library's fixed-point
// read-back and the program's six decimals both round by it.
#ifndef NUMERIC_BINARY_H
#define NUMERIC_BINARY_H

#include "decimal.h"
#include "tochars.h"
#include "wide.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace numeric {

// Every integer up to 2^53 is a double.
inline constexpr std::uint64_t EXACT_INTS = std::uint64_t{1} << std::numeric_limits<double>::digits;

// A finite double's magnitude as m / 2^s, m below 2^53.
struct fraction {
	bool neg;
	std::uint64_t m;
	int s;
};

// x taken apart: the significand with its implicit bit (none below the
// normal range, whose exponent field counts as 1) over the power of two
// that its exponent field gives.
inline fraction frac(double x)
{
	constexpr int MANT_BITS = std::numeric_limits<double>::digits - 1;
	constexpr int EXP_SHIFT = std::numeric_limits<double>::max_exponent - 1 + MANT_BITS;
	auto bits = numeric::bitcast<std::uint64_t>(x);
	int field = static_cast<int>((bits >> MANT_BITS) & ((1U << (63 - MANT_BITS)) - 1));
	std::uint64_t m = bits & ((std::uint64_t{1} << MANT_BITS) - 1);
	if (field == 0)
		field = 1;
	else
		m |= std::uint64_t{1} << MANT_BITS;
	return {(bits >> 63) != 0, m, EXP_SHIFT - field};
}

// POW10 up to 10^19 as 64-bit integers, taken from it when compiled.
inline constexpr auto INT_POW10 = [] {
	std::array<std::uint64_t, 20> t{};
	for (std::size_t i = 0; i < t.size(); i++)
		t[i] = static_cast<std::uint64_t>(POW10[i]);
	return t;
}();

// m * 10^i / 2^s rounded to the nearest integer, ties to the even one, for
// m below 2^53, 0 <= i <= 19 and s > 0.  The product m * 10^i has fewer than
// 117 bits, so from s = 128 on the quotient is below one half and rounds to
// zero.
inline wide roundpow10(std::uint64_t m, int i, int s)
{
	if (s >= 128)
		return {0, 0};
	wide n = mulwide(m, INT_POW10[static_cast<std::size_t>(i)]);
	wide q = shiftdown(n, s);
	// The first bit shifted out against the rest.
	if (bitof(n, s - 1) && (anybelow(n, s - 1) || (q.lo & 1U) != 0)) {
		q.lo++;
		if (q.lo == 0)
			q.hi++;
	}
	return q;
}

} // namespace numeric

#endif
