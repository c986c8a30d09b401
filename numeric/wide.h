// Exact 128-bit products and shifts by 64-bit halves, for the rounding in
// binary.h.  Internal; not installed.
#ifndef NUMERIC_WIDE_H
#define NUMERIC_WIDE_H

#include <cstdint>

namespace numeric {

// An unsigned 128-bit number as two 64-bit halves, for exact products on
// targets without a 128-bit integer type.
struct wide {
	std::uint64_t hi;
	std::uint64_t lo;
};

// The exact product a * b, by 32-bit halves.
inline wide mulwide(std::uint64_t a, std::uint64_t b)
{
	constexpr std::uint64_t M32 = 0xffffffffU;
	std::uint64_t a0 = a & M32, a1 = a >> 32, b0 = b & M32, b1 = b >> 32;
	std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
	std::uint64_t mid = (p00 >> 32) + (p01 & M32) + (p10 & M32);
	return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & M32)};
}

// Bit k (0 <= k < 128) of n.
inline bool bitof(wide n, int k) { return k < 64 ? ((n.lo >> k) & 1U) != 0 : ((n.hi >> (k - 64)) & 1U) != 0; }

// Whether any of the bits below bit k (0 <= k < 128) of n is set.
inline bool anybelow(wide n, int k)
{
	if (k <= 0)
		return false;
	if (k < 64)
		return (n.lo & ((std::uint64_t{1} << k) - 1)) != 0;
	if (n.lo != 0)
		return true;
	return k > 64 && (n.hi & ((std::uint64_t{1} << (k - 64)) - 1)) != 0;
}

// n shifted right by s (0 < s < 128).
inline wide shiftdown(wide n, int s)
{
	if (s >= 64)
		return {0, n.hi >> (s - 64)};
	return {n.hi >> s, (n.lo >> s) | (n.hi << (64 - s))};
}

} // namespace numeric

#endif
