// A reference cosine and arc sine in quadruple precision, rounded once to
// double, where the build machine has one: long double itself on 64-bit ARM,
// __float128 with GCC's quadmath library on x86-64.  NUMERIC_REFERENCE says
// whether there is one.
#ifndef TESTS_NUMERIC_REFERENCE_H
#define TESTS_NUMERIC_REFERENCE_H

#include <cfloat>
#include <cmath>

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

#endif
