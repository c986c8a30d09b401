// The diameter of a bore from the stick distance and the rattle distance.
#ifndef DIAMETER_DIAM_H
#define DIAMETER_DIAM_H

#include "numeric/x80.h"

// Compute the diameter d and its excess over the stick, e = d - l, from the
// stick distance l and the rattle distance r.  A floating-point fault on the
// way ends the process (fpfault.h); nothing is stored then.
void diam(double l, double r, double* d, double* e);

// The same computation, which returns at the first floating-point fault
// with its number (fpfault.h) instead of ending the process, and stores
// nothing then; 0 after storing d and e.
int diamfault(double l, double r, double* d, double* e);

// The cosine and the arc sine of the computation: the project's own
// (numeric/numeric.h), which give the same bits everywhere, or the C
// library's, for the benchmark that holds the batch to a program on them.
struct ownmaths;
struct libcmaths;

// diamfault() with the way its faults are found given (fpfault/way.h), the
// type of its extended steps and its maths, for checking one way or one
// arithmetic against the other and measuring them: defined for
// fpfault::byvalues with numeric::x80 (numeric::extended, the program's)
// and, where the target has the x87 unit (NUMERIC_X87), with long double,
// and there also for fpfault::byflags with long double (the integer
// arithmetic raises no flags); with libcmaths for fpfault::byvalues and
// numeric::x80.
template <class Way, class E = numeric::extended, class M = ownmaths>
int diamby(double l, double r, double* d, double* e);

#endif
