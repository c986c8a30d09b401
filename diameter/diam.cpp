// The computation holds the quotients, the product t and the denominator of
// the diameter at extended precision (a 64-bit significand, each step
// rounded to it) and rounds to double exactly where a value is stored as
// one.  The extended steps are one template over their type: numeric::x80,
// the program's on every target, whose steps between doubles mostly take a
// shortcut in double arithmetic (numeric/x80dbl.h), and the x87 unit's long
// double where the target has one, which gives the same bits and is the
// tests' reference (tests/x80_test.cpp).
//
// Three steps can fault, and each is tested, so that the computation stops
// at the first fault: the quotient R / L (L = 0, or both readings
// infinite), D's rounding to double (a diameter beyond the double range)
// and the excess (an infinite L).  Nothing else can: every quotient of two
// doubles, and its half, fits the extended range; the arc sine's arguments
// are limited to [-1, 1]; the cosines lie in (0, 1], so L times the first
// is no larger than L; and the denominator of D is above 0.5.  The way a fault is found
// (fpfault/way.h) is a parameter, so that the one way can be checked
// against the other on the same readings.
#include "diam.h"

#include "fpfault/fpfault.h"
#include "fpfault/way.h"
#include "numeric/numeric.h"
#include "numeric/tochars.h"
#include "numeric/x80dbl.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

struct ownmaths {
	static double cos(double x) { return numeric::cos(x); }
	static double asin(double x) { return numeric::asin(x); }
};

struct libcmaths {
	static double cos(double x) { return std::cos(x); }
	static double asin(double x) { return std::asin(x); }
};

namespace {

using numeric::x80;

// 180/p and p/180 with p = 3.1415926535898, rounded to double.  Every angle
// is multiplied by the one and later by the other, so the error of p nearly
// cancels; they are not the correctly rounded 180/pi and pi/180.
const double K1 = numeric::bitcast<double>(std::uint64_t{0x404CA5DC1A63C1E6});
const double K2 = numeric::bitcast<double>(std::uint64_t{0x3F91DF46A2529D44});

// A double widened to the extended type E, exactly; an extended value
// rounded to double.
template <class E>
E ext(double x);

template <>
x80 ext(double x)
{
	return numeric::xof(x);
}

double dbl(x80 x) { return numeric::xdbl(x); }

#if NUMERIC_X87
template <>
long double ext(double x)
{
	return static_cast<long double>(x);
}

double dbl(long double x) { return static_cast<double>(x); }
#endif

// The argument of an arc sine: the quotient limited to [-1, 1], rounded to
// double.  A quotient of any size is no fault, an infinite one included,
// and one beyond the double range is never rounded to double.
template <class E>
X80_INLINE double limited(E q)
{
	const E zero = ext<E>(0.0);
	E a = q < zero ? -q : q;
	double x = q > zero ? 1.0 : -1.0;
	if (a < ext<E>(1.0))
		x = dbl(q);
	return x;
}

// The arc sines' arguments from the quotient R / L at extended precision
// and its half, and the quotient's fault.  R / (2L) is exactly half of
// R / L, since the extended range holds every quotient of two doubles and
// its half; so they are rounded alike.  The division's fault is that of
// (R * 0.5) / L too, as halving changes no operand's kind.
template <class Way, class E>
X80_INLINE int sinargs(double r, double l, double* x1, double* x2)
{
	E q2 = ext<E>(r) / ext<E>(l);
	if (int f = Way::div(ext<E>(r), ext<E>(l), q2))
		return f;
	*x1 = limited(q2 * ext<E>(0.5));
	*x2 = limited(q2);
	return 0;
}

// D = t / den with t = L c1 and den = 1 - (1 - c2) / 2 at extended
// precision, in exactly this order, rounded to double, and its fault: a
// diameter beyond the double range overflows.
template <class Way, class E>
X80_INLINE int dquot(double l, double c1, double c2, double* d)
{
	const E half = ext<E>(0.5);
	const E one = ext<E>(1.0);
	E t = ext<E>(l) * ext<E>(c1);
	E den = one - (one - ext<E>(c2)) * half;
	E dx = t / den;
	*d = dbl(dx);
	int f = Way::div(t, den, dx);
	return f != 0 ? f : Way::round(dx, *d);
}

// The same in x80, out of line: they are the rare reading's steps there.
[[gnu::noinline]] int sinargsx80(double r, double l, double* x1, double* x2)
{
	return sinargs<fpfault::byvalues, x80>(r, l, x1, x2);
}

[[gnu::noinline]] int dquotx80(double l, double c1, double c2, double* d)
{
	return dquot<fpfault::byvalues, x80>(l, c1, c2, d);
}

// The arc sines' arguments and the quotient's fault.  In x80 arithmetic,
// where the quotient rounded to double is the double quotient
// (numeric/x80dbl.h), they are taken from that: halving and the
// comparisons with 1 and 2 then agree, and there is no fault.
template <class Way, class E>
X80_INLINE int arguments(double r, double l, double* x1, double* x2)
{
	if constexpr (std::is_same_v<E, x80>) {
		double q = 0;
		if (numeric::xdivisdbl(r, l, &q)) {
			*x1 = std::fabs(q) < 2 ? q * 0.5 : std::copysign(1.0, q);
			*x2 = std::fabs(q) < 1 ? q : std::copysign(1.0, q);
			return 0;
		}
		return sinargsx80(r, l, x1, x2);
	} else {
		return sinargs<Way, E>(r, l, x1, x2);
	}
}

// The extended product of two doubles, rounded to double.
template <class E>
X80_INLINE double product(double a, double b)
{
	if constexpr (std::is_same_v<E, x80>)
		return numeric::xmuldbl(a, b);
	else
		return dbl(ext<E>(a) * ext<E>(b));
}

// The angle in degrees whose sine is x.
template <class M, class E>
X80_INLINE double angle(double x)
{
	return product<E>(M::asin(x), K1);
}

// The cosine of an angle in degrees; the argument is rounded to double.
template <class M, class E>
X80_INLINE double cosdeg(double a)
{
	return M::cos(product<E>(a, K2));
}

// The excess D - L at extended precision rounded to double, and its fault:
// an infinite L makes it invalid.  Of finite doubles there is none.
template <class Way, class E>
X80_INLINE int excess(double d, double l, double* e)
{
	if constexpr (std::is_same_v<E, x80>) {
		if (std::isfinite(d) && std::isfinite(l)) {
			*e = numeric::xsubdbl(d, l);
			return 0;
		}
	}
	E ex = ext<E>(d) - ext<E>(l);
	*e = dbl(ex);
	return Way::sub(ext<E>(d), ext<E>(l), ex);
}

// D = t / den rounded to double, with t = L c1 and den = 1 - (1 - c2) / 2
// each rounded to the extended format, found in doubles where that is
// safe (numeric/x80dbl.h has the reasoning for one step): true, and D in
// *d, where c2 >= 1/2, so that 1 - c2 and its half h are exact, and L c1,
// its rounding and the quotient lie far from overflow and underflow.
//   t = ph + tl exactly: ph + pl = L c1 (Dekker), tl = pl rounded to
//   g = u(ph) / 2^11 (ph not a power of two), to nearest, ties to even in
//   units of g, by the addition of 1.5 * 2^52 g, whose unit is g.
//   den = 1 - h = sh + sl exactly (Knuth): h is a multiple of 2^-54 (1 - c2
//   is one of 2^-53) up to 1/4, so 1 - h, in [3/4, 1], has 54 bits and is
//   exact at 64; |sl| <= 2^-54.
//   q1 = ph / sh rounded; ph - q1 sh is exact (the remainder of a rounded
//   quotient), and the residue rho = t - q1 den follows with three
//   roundings: |rho| < 2^-51.6 |ph|, and it errs by under 2^-103.5 |ph|.
//   q2 = rho / sh rounded errs from rho / den by under 2^-103.1 |ph| (rho's
//   error), 2^-104.8 |ph| (sl taken from den) and 2^-104.2 |ph| (its
//   rounding): in all under 2^-102.2 |D|, since |D| >= |t| >= (1 - 2^-53)
//   |ph|.  With zh + zl = q1 + q2 exactly, zh not a power of two, that is
//   under 2^-49 u(zh): where |zl| < u(zh) (2^-1 - 2^-12 - 2^-49), every
//   value that D may be lies less than u / 2 - g / 2 from zh, and rounds
//   to zh at 64 bits and then to double.  t is finite and den above 1/2,
//   so the quotient raises no fault, and zh is finite.
X80_INLINE bool dquotdbl(double l, double c1, double c2, double* d)
{
	using numeric::bitcast;
	using numeric::dd;
	using numeric::x80detail::tame;
	using numeric::x80detail::unit;
	if (!(c2 >= 0.5) || !tame(l) || !tame(c1))
		return false;
	dd p = numeric::twoprod(l, c1);
	if (!tame(p.hi) || (bitcast<std::uint64_t>(p.hi) << 12) == 0)
		return false;
	double pc = unit(p.hi) * 0x1.8p41;
	double tl = (p.lo + pc) - pc;
	double h = (1 - c2) * 0.5;
	dd s = numeric::twosum(1, -h);
	double q1 = p.hi / s.hi;
	dd m = numeric::twoprod(q1, s.hi);
	double rho = (((p.hi - m.hi) - m.lo) + tl) - q1 * s.lo;
	dd z = numeric::quicksum(q1, rho / s.hi);
	if (!tame(z.hi) || (bitcast<std::uint64_t>(z.hi) << 12) == 0)
		return false;
	if (!(std::fabs(z.lo) < unit(z.hi) * (0x1p-1 - 0x1p-12 - 0x1p-49)))
		return false;
	*d = z.hi;
	return true;
}

} // namespace

template <class Way, class E, class M>
int diamby(double l, double r, double* d, double* e)
{
	Way::start();

	// The quotients: R / L and R / (2L).
	double x1 = 0;
	double x2 = 0;
	if (int f = arguments<Way, E>(r, l, &x1, &x2))
		return f;

	// The angles and their cosines, in doubles between the calls, so that
	// no extended value is held across one; the two arc sines first, then
	// the two cosines, so that each call has the other beside it that does
	// not wait for it, and the two overlap (a fifth faster than each angle's
	// arc sine and cosine in turn).
	double a1 = angle<M, E>(x1);
	double a2 = angle<M, E>(x2);
	double c1 = cosdeg<M, E>(a1);
	double c2 = cosdeg<M, E>(a2);

	// D, by the shortcut where it holds.
	double dd = 0;
	int f = 0;
	if constexpr (std::is_same_v<E, x80>) {
		if (!dquotdbl(l, c1, c2, &dd))
			f = dquotx80(l, c1, c2, &dd);
	} else {
		f = dquot<Way, E>(l, c1, c2, &dd);
	}
	if (f)
		return f;

	// The excess, from the double D.
	double ee = 0;
	if ((f = excess<Way, E>(dd, l, &ee)))
		return f;

	*d = dd;
	*e = ee;
	return 0;
}

template int diamby<fpfault::byvalues, x80, ownmaths>(double l, double r, double* d, double* e);
template int diamby<fpfault::byvalues, numeric::extended, libcmaths>(double l, double r, double* d, double* e);
#if NUMERIC_X87
template int diamby<fpfault::byvalues, long double, ownmaths>(double l, double r, double* d, double* e);
#if FPFAULT_FLAGS
template int diamby<fpfault::byflags, long double, ownmaths>(double l, double r, double* d, double* e);
#endif
#endif

int diamfault(double l, double r, double* d, double* e) { return diamby<fpfault::byvalues>(l, r, d, e); }

void diam(double l, double r, double* d, double* e)
{
	if (int f = diamfault(l, r, d, e))
		fpfault::fail(f);
}
