// A reference cosine and arc sine in quadruple precision, rounded once to
// double, where the build machine has one: long double itself on 64-bit ARM,
// __float128 with GCC's quadmath library on x86-64.  NUMERIC_REFERENCE says
// whether there is one.  And the arguments that the checks against it
// draw, the same for the suite's sample and the benchmark's long run.
#ifndef TESTS_NUMERIC_REFERENCE_H
#define TESTS_NUMERIC_REFERENCE_H

#include "splitmix.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#if LDBL_MANT_DIG == 113
#define NUMERIC_REFERENCE 1
inline double refcos(double x) { return static_cast<double>(cosl(static_cast<long double>(x))); }
inline double refasin(double x) { return static_cast<double>(asinl(static_cast<long double>(x))); }
#elif defined(NUMERIC_QUADMATH)
#include <quadmath.h>
#define NUMERIC_REFERENCE 1
inline double refcos(double x) { return static_cast<double>(cosq(static_cast<__float128>(x))); }
inline double refasin(double x) { return static_cast<double>(asinq(static_cast<__float128>(x))); }
#else
#define NUMERIC_REFERENCE 0
#endif

// The i-th argument of the cosine: spread over [0, pi/2], right up to it,
// over the whole double range, and up to 100.
inline double cosarg(std::uint64_t* s, long long i)
{
	double u = unit(s);
	switch (i % 4) {
	case 0: return u * 0x1.921fb54442d18p+0;
	case 1: return 0x1.921fb54442d18p+0 - std::ldexp(u, -static_cast<int>(next(s) % 60));
	case 2: return std::ldexp(0.5 + u / 2, static_cast<int>(next(s) % 2046) - 1021);
	default: return u * 100;
	}
}

// The i-th argument of the arc sine: over [0, 1], and right up to 1.
inline double asinarg(std::uint64_t* s, long long i)
{
	double u = unit(s);
	return i % 2 ? u : 1 - std::ldexp(u, -static_cast<int>(next(s) % 53));
}

#endif
