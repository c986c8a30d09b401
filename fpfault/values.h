// Faults found from values: the fault that an IEEE operation raises, decided
// from its operands and its result, as its exception flags would show it,
// for targets without the flags and for code that does without them.  The
// operands are never signalling NaNs here (no reading or result makes one),
// and quiet NaNs raise nothing.
#ifndef FPFAULT_VALUES_H
#define FPFAULT_VALUES_H

#include "fpfault.h"

#include <cmath>

namespace fpfault {

// q = n / d: 0 / 0 and an infinity divided by an infinity are invalid, a
// finite non-zero number divided by a zero divides by zero, and a finite
// quotient too large for T overflows (an infinite q from finite operands
// and a non-zero divisor).
template <class T>
inline int divfault(T n, T d, T q)
{
	if (std::isnan(n) || std::isnan(d))
		return 0;
	if ((n == 0 && d == 0) || (std::isinf(n) && std::isinf(d)))
		return F_INVALID;
	if (d == 0)
		return std::isinf(n) ? 0 : F_DIVZERO;
	return std::isinf(q) && !std::isinf(n) ? F_OVERFLOW : 0;
}

// z = x - y: infinities of the same sign are invalid, and a finite
// difference too large for T overflows.
template <class T>
inline int subfault(T x, T y, T z)
{
	if (std::isinf(x) && std::isinf(y))
		return std::signbit(x) == std::signbit(y) ? F_INVALID : 0;
	return std::isinf(z) && !std::isinf(x) && !std::isinf(y) ? F_OVERFLOW : 0;
}

// r = x rounded to a narrower type: a finite x beyond its range overflows.
template <class T, class N>
inline int roundfault(T x, N r)
{
	return std::isinf(r) && std::isfinite(x) ? F_OVERFLOW : 0;
}

} // namespace fpfault

#endif
