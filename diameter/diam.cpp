// The computation holds the quotients, the product t and the denominator of
// the diameter at extended precision (long double, a 64-bit significand on
// x86-64) and rounds to double exactly where a value is stored as one.
//
// Three steps can fault, and each is tested, so that the computation stops
// at the first fault: the first quotient (L = 0, or both readings
// infinite), D's rounding to double (a diameter beyond the double range)
// and the excess (an infinite L).  Nothing else can: once the first
// quotient has passed, the second divides the same operands; the arc sine's
// arguments are limited to [-1, 1]; the cosines lie in (0, 1], so L times
// the first is no larger than L; and the denominator of D is above 0.5.
// The way a fault is found (fpfault/way.h) is a parameter, so that the one
// way can be checked against the other on the same readings.
//
// Where long double is wider (IEEE quad) the same steps are taken in it,
// each result rounded to the 64-bit significand of the extended format
// (x64()), so that the results are the same bits; it has the extended range,
// so the same cases fault.  Where long double is
// plain double, the quotients may overflow or underflow where the extended
// ones do not, and are formed so that the faults stay the same (quotient()).
#include "diam.h"

#include "fpfault/fpfault.h"
#include "fpfault/way.h"
#include "numeric/numeric.h"
#include "numeric/tochars.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

using fpfault::keep;

// 180/p and p/180 with p = 3.1415926535898, rounded to double.  Every angle
// is multiplied by the one and later by the other, so the error of p nearly
// cancels; they are not the correctly rounded 180/pi and pi/180.
const double K1 = numeric::bitcast<double>(std::uint64_t{0x404CA5DC1A63C1E6});
const double K2 = numeric::bitcast<double>(std::uint64_t{0x3F91DF46A2529D44});

// A double widened to extended precision.
constexpr long double ext(double x) { return static_cast<long double>(x); }

// A result held at extended precision: where long double is wider than the
// extended format (IEEE quad), rounded to its 64-bit significand, to
// nearest with ties to even, as the extended unit rounds every step.  The
// bits below the 64th are rounded off the representation itself, whose
// carry runs into the exponent as it should; the results here are normal
// numbers far inside the quad range.
long double x64(long double x)
{
#if LDBL_MANT_DIG == 113 && defined(__SIZEOF_INT128__)
	__extension__ typedef unsigned __int128 bits;
	static_assert(sizeof(bits) == sizeof(long double));
	constexpr int DROP = LDBL_MANT_DIG - 64;
	constexpr bits ONE = bits{1} << DROP;
	constexpr bits HALF = ONE >> 1;
	if (x == 0 || !std::isfinite(x))
		return x;
	bits b = numeric::bitcast<bits>(x);
	bits low = b & (ONE - 1);
	b -= low;
	if (low > HALF || (low == HALF && (b & ONE) != 0))
		b += ONE;
	return numeric::bitcast<long double>(b);
#else
	static_assert(LDBL_MANT_DIG <= 64, "a wider long double needs its rounding to 64 bits");
	return x;
#endif
}

// A quotient of two doubles at extended precision, times a scale of 1 or
// 0.5.  The extended range holds every such quotient.  In plain double the
// scale goes last, since halving a tiny numerator first could make it 0 and
// turn a division by zero into 0 / 0; and a quotient too large for a double
// becomes an infinity, which is limited like any other of magnitude 1 or
// more, so its overflow is no fault.  The fault of a division by zero or an
// invalid operation goes to *fault.
template <class Way>
long double quotient(double n, double d, long double scale, int* fault)
{
	if constexpr (LDBL_MANT_DIG > DBL_MANT_DIG) {
		long double s = ext(n) * scale;
		long double q = keep(x64(s / ext(d)));
		*fault = Way::div(s, ext(d), q);
		return q;
	} else {
		long double q = keep(ext(n) / ext(d));
		Way::nooverflow();
		int f = Way::div(ext(n), ext(d), q);
		*fault = f == fpfault::F_OVERFLOW ? 0 : f;
		return keep(q * scale);
	}
}

// An angle in degrees: the arc sine of the quotient limited to [-1, 1].  A
// quotient of any size is no fault, an infinite one included.
double angle(long double q)
{
	long double a = q < 0 ? -q : q;
	double x = q > 0 ? 1.0 : -1.0;
	// Rounding a quotient beyond the double range would overflow, so it
	// must not be rounded before the test, not even speculatively.
	if (a < 1)
		x = static_cast<double>(keep(q));
	return static_cast<double>(x64(ext(numeric::asin(x)) * ext(K1)));
}

// The cosine of an angle in degrees; the argument is rounded to double.
double cosdeg(double a) { return numeric::cos(static_cast<double>(x64(ext(a) * ext(K2)))); }

} // namespace

template <class Way>
int diamby(double l, double r, double* d, double* e)
{
	Way::start();

	// First angle, from R / (2L).
	int f = 0;
	long double q1 = quotient<Way>(r, l, 0.5L, &f);
	if (f)
		return f;
	double a1 = angle(q1);

	// Second angle, from R / L.
	long double q2 = quotient<Way>(r, l, 1.0L, &f);
	double a2 = angle(q2);

	long double t = keep(x64(ext(l) * ext(cosdeg(a1))));

	double c2 = cosdeg(a2);

	// The denominator in exactly this order, then D rounded to double,
	// where a diameter beyond the double range overflows (in the division
	// itself where long double is plain double).
	long double den = x64(1.0L - x64(1.0L - ext(c2)) * 0.5L);
	long double dx = keep(x64(t / den));
	double dd = keep(static_cast<double>(dx));
	if ((f = Way::div(t, den, dx)) || (f = Way::round(dx, dd)))
		return f;

	// The excess, from the double D; an infinite L makes it invalid.
	long double ex = keep(x64(ext(dd) - ext(l)));
	double ee = keep(static_cast<double>(ex));
	if ((f = Way::sub(ext(dd), ext(l), ex)))
		return f;

	*d = dd;
	*e = ee;
	return 0;
}

template int diamby<fpfault::byvalues>(double l, double r, double* d, double* e);
#if FPFAULT_FLAGS
template int diamby<fpfault::byflags>(double l, double r, double* d, double* e);
#endif

int diamfault(double l, double r, double* d, double* e) { return diamby<fpfault::byplatform>(l, r, d, e); }

void diam(double l, double r, double* d, double* e)
{
	if (int f = diamfault(l, r, d, e))
		fpfault::fail(f);
}
