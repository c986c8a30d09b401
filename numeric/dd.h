// Double-double arithmetic: a number held as the unevaluated sum of two
// doubles, hi + lo with |lo| at most half a unit in the last place of hi,
// some 106 bits in all.  Exact sums and products by Knuth's and Dekker's
// steps, which need doubles evaluated as doubles and rounded to nearest,
// with no multiply-add fused by the compiler.  Internal.
#ifndef NUMERIC_DD_H
#define NUMERIC_DD_H

#include <cmath>

namespace numeric {

struct dd {
	double hi;
	double lo;
};

// a + b exactly, for any a and b.
inline dd twosum(double a, double b)
{
	double s = a + b;
	double bb = s - a;
	return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| >= |b| (or a = 0).
inline dd quicksum(double a, double b)
{
	double s = a + b;
	return {s, b - (s - a)};
}

// a * b exactly, for products far from overflow and underflow: by a fused
// multiply-add where the machine has one, otherwise each factor split into
// halves of 26 bits whose products are exact.  Both give the same, exact,
// result.
inline dd twoprod(double a, double b)
{
#ifdef FP_FAST_FMA
	double p = a * b;
	return {p, std::fma(a, b, -p)};
#else
	constexpr double SPLIT = 134217729.0; // 2^27 + 1
	double p = a * b;
	double ta = SPLIT * a;
	double ah = ta - (ta - a);
	double al = a - ah;
	double tb = SPLIT * b;
	double bh = tb - (tb - b);
	double bl = b - bh;
	return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

inline dd add(dd a, dd b)
{
	dd s = twosum(a.hi, b.hi);
	dd t = twosum(a.lo, b.lo);
	s = quicksum(s.hi, s.lo + t.hi);
	return quicksum(s.hi, s.lo + t.lo);
}

inline dd mul(dd a, dd b)
{
	dd p = twoprod(a.hi, b.hi);
	return quicksum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline dd neg(dd a) { return {-a.hi, -a.lo}; }

} // namespace numeric

#endif
