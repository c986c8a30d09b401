// The cosine and the arc sine, correctly rounded: a fast evaluation to some
// 2^-61 with a proven bound decides the result wherever that bound keeps it
// away from a midpoint between two doubles; for the rest (some 0.3 % of
// arguments) an evaluation in double-double arithmetic to some 100 bits,
// rounded once, decides unless the exact value lies within about 2^-100 of
// a midpoint.
#include "numeric.h"

#include "dd.h"
#include "tochars.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace numeric {
namespace {

// The bits of 2/pi after the point, 32 to a word, the first word holding
// bits 1 to 32: enough for the reduction of the largest double.
constexpr std::uint32_t TWO_OVER_PI[] = {
	0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561,
	0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484,
	0xe99c7026, 0xb45f7e41, 0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f,
	0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d, 0x7527bac7, 0xebe5f17b,
	0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08, 0x56033046, 0xfc7b6bab, 0xf0cfbc20, 0x9af4361d,
	0xa9e39161, 0x5ee61b08, 0x6599855f, 0x14a06840, 0x8dffd880, 0x4d732731, 0x06061556, 0xca73a8c9,
};
constexpr int TWO_OVER_PI_WORDS = sizeof TWO_OVER_PI / sizeof TWO_OVER_PI[0];

// pi/2 as a double-double, and the next 53 bits of it.
constexpr dd PIO2 = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr double PIO2_LO = -0x1.f1976b7ed8fbcp-110;

// The Taylor coefficients of the cosine and of sin(r) / r in r^2, as
// double-doubles.  On |r| <= pi/4 the first omitted term is below 2^-110.
constexpr int TERMS = 15;
constexpr dd COS_TAYLOR[TERMS] = {
	{0x1.0000000000000p+0, 0x0.0p+0},                  // (-1)^0 / 0!
	{-0x1.0000000000000p-1, 0x0.0p+0},                 // (-1)^1 / 2!
	{0x1.5555555555555p-5, 0x1.5555555555555p-59},     // (-1)^2 / 4!
	{-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},   // (-1)^3 / 6!
	{0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},    // (-1)^4 / 8!
	{-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},  // (-1)^5 / 10!
	{0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},   // (-1)^6 / 12!
	{-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},  // (-1)^7 / 14!
	{0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},   // (-1)^8 / 16!
	{-0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107}, // (-1)^9 / 18!
	{0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},   // (-1)^10 / 20!
	{-0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124},  // (-1)^11 / 22!
	{0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},  // (-1)^12 / 24!
	{-0x1.88e85fc6a4e5ap-89, 0x1.71c37ebd16540p-143},  // (-1)^13 / 26!
	{0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153},   // (-1)^14 / 28!
};
constexpr dd SIN_TAYLOR[TERMS] = {
	{0x1.0000000000000p+0, 0x0.0p+0},                  // (-1)^0 / 1!
	{-0x1.5555555555555p-3, -0x1.5555555555555p-57},   // (-1)^1 / 3!
	{0x1.1111111111111p-7, 0x1.1111111111111p-63},     // (-1)^2 / 5!
	{-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},  // (-1)^3 / 7!
	{0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},   // (-1)^4 / 9!
	{-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},   // (-1)^5 / 11!
	{0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},    // (-1)^6 / 13!
	{-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97},  // (-1)^7 / 15!
	{0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},   // (-1)^8 / 17!
	{-0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112}, // (-1)^9 / 19!
	{0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},  // (-1)^10 / 21!
	{-0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130},  // (-1)^11 / 23!
	{0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},  // (-1)^12 / 25!
	{-0x1.d1ab1c2dccea3p-94, -0x1.054d0c78aea14p-149}, // (-1)^13 / 27!
	{0x1.259f98b4358adp-103, 0x1.eaf8c39dd9bc5p-157},  // (-1)^14 / 29!
};

// The terms from this one on are below 2^-48 (z <= (pi/4)^2), so their sum
// is wanted to 2^-53 of itself only, and is taken in double.
constexpr int DOUBLE_TERMS = 8;

// A polynomial in z with double-double coefficients, by Horner's rule.
dd horner(const dd* c, dd z)
{
	double t = c[TERMS - 1].hi;
	for (int k = TERMS - 2; k >= DOUBLE_TERMS; k--)
		t = t * z.hi + c[k].hi;
	dd p = {t, 0};
	for (int k = DOUBLE_TERMS - 1; k >= 0; k--)
		p = add(mul(p, z), c[k]);
	return p;
}

// The cosine and the sine of r, |r| <= pi/4.
dd coskernel(dd r) { return horner(COS_TAYLOR, mul(r, r)); }
dd sinkernel(dd r) { return mul(r, horner(SIN_TAYLOR, mul(r, r))); }

// Bits pos to pos + 31 of the little-endian number p of n words (0 beyond).
std::uint32_t bits32(const std::uint32_t* p, int n, int pos)
{
	int w = pos / 32;
	int s = pos % 32;
	std::uint64_t lo = w < n ? p[w] : 0;
	std::uint64_t hi = w + 1 < n ? p[w + 1] : 0;
	return static_cast<std::uint32_t>(((hi << 32 | lo) >> s) & 0xffffffffU);
}

// Words of 2/pi taken for one reduction, and of their product with a
// significand.
constexpr int WINDOW = 10;
constexpr int PRODUCT = WINDOW + 2;

// x = k * pi/2 + r with |r| <= pi/4, for a finite x >= pi/4: the quadrant k
// modulo 4 is returned and r goes to *r.  x = m * 2^e with an integer m of
// 53 bits; x * 2/pi is formed exactly enough from the bits of 2/pi that
// matter: those before bit e - 1 only add multiples of 4, and those beyond
// the window less than 2^-230.  Even the double closest to a multiple of
// pi/2 keeps well over 106 significant bits of r.
int reduce(double x, dd* r)
{
	std::uint64_t bits = bitcast<std::uint64_t>(x);
	int e = static_cast<int>(bits >> 52) - 1075;
	std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
	int j0 = e >= 2 ? (e - 2) / 32 : 0;
	// The window as a little-endian number: its last word is the lowest.
	std::uint32_t w[WINDOW];
	for (int t = 0; t < WINDOW; t++) {
		int j = j0 + WINDOW - 1 - t;
		w[t] = j < TWO_OVER_PI_WORDS ? TWO_OVER_PI[j] : 0;
	}
	// p = m * window, with F bits after the point.
	std::uint32_t p[PRODUCT] = {};
	const std::uint64_t mw[2] = {m & 0xffffffffU, m >> 32};
	for (int a = 0; a < 2; a++) {
		std::uint64_t carry = 0;
		for (int t = 0; t < WINDOW; t++) {
			std::uint64_t v = mw[a] * w[t] + p[a + t] + carry;
			p[a + t] = static_cast<std::uint32_t>(v);
			carry = v >> 32;
		}
		for (int t = a + WINDOW; carry != 0 && t < PRODUCT; t++) {
			std::uint64_t v = p[t] + carry;
			p[t] = static_cast<std::uint32_t>(v);
			carry = v >> 32;
		}
	}
	int f = 32 * (j0 + WINDOW) - e;
	int k = static_cast<int>(bits32(p, PRODUCT, f) & 3U);
	// Only the fraction is kept; one of half or more rounds the quadrant
	// up and is taken as its negative complement.
	for (int t = f / 32 + 1; t < PRODUCT; t++)
		p[t] = 0;
	p[f / 32] &= (std::uint32_t{1} << (f % 32)) - 1;
	bool negative = (bits32(p, PRODUCT, f - 1) & 1U) != 0;
	if (negative) {
		k = (k + 1) & 3;
		std::uint64_t carry = 1;
		for (std::uint32_t& word : p) {
			std::uint64_t v = std::uint64_t{static_cast<std::uint32_t>(~word)} + carry;
			word = static_cast<std::uint32_t>(v);
			carry = v >> 32;
		}
		for (int t = f / 32 + 1; t < PRODUCT; t++)
			p[t] = 0;
		p[f / 32] &= (std::uint32_t{1} << (f % 32)) - 1;
	}
	// The fraction from eight words below the point, summed from the
	// smallest.
	constexpr int CHUNKS = 8;
	double scale = 1;
	for (int c = 0; c < CHUNKS; c++)
		scale *= 0x1p-32;
	dd frac = {0, 0};
	for (int c = CHUNKS; c >= 1; c--) {
		frac = add(frac, dd{static_cast<double>(bits32(p, PRODUCT, f - 32 * c)) * scale, 0});
		scale *= 0x1p32;
	}
	*r = mul(frac, PIO2);
	if (negative)
		*r = neg(*r);
	return k;
}

// Below this the cosine rounds to 1 and the arc sine to its argument.
constexpr double COS_ONE = 0x1p-27;
constexpr double ASIN_SELF = 0x1p-26;

// The arc sine of t, 0 <= t <= 0.5: a first value from the Taylor series in
// double, then one Newton step on sin(y) = t in double-double.
dd asinkernel(dd t)
{
	constexpr int SEED_TERMS = 32;
	double z = t.hi * t.hi;
	// The series' coefficients (2n)! / (4^n (n!)^2 (2n + 1)) by their
	// ratios, then summed from the smallest term.
	double c[SEED_TERMS];
	double g = 1; // (2n)! / (4^n (n!)^2)
	for (int n = 0; n < SEED_TERMS; n++) {
		c[n] = g / (2 * n + 1);
		g *= (2.0 * n + 1) / (2.0 * n + 2);
	}
	double s = c[SEED_TERMS - 1];
	for (int n = SEED_TERMS - 2; n >= 0; n--)
		s = s * z + c[n];
	double y0 = t.hi * s;
	dd y = {y0, 0};
	dd d = add(sinkernel(y), neg(t));
	// The step's divisor, cos(y0), is wanted to a few units of a double
	// only, as the step itself is some 2^-52 of y0: sqrt(1 - t^2) serves.
	double corr = d.hi / std::sqrt(1 - t.hi * t.hi);
	return twosum(y0, -corr);
}

// The fast path.  Each value below is a double-double y within a proven
// bound err of the exact result, some 2^-60 of it: where both ends of
// [y - err, y + err] round to the same double, that double is the correctly
// rounded result (rounding is monotonic), and the accurate evaluation above
// is needed only for the few arguments that lie closer to a midpoint.

// Whether y, within err of the exact value, settles its rounding: then the
// rounded value goes to *out.  lo -/+ err is itself rounded, by at most
// 2^-53 of |lo| <= 2^-52 |hi|, which the slack of 2^-100 |hi| covers.
bool settled(dd y, double err, double* out)
{
	double e = err + std::fabs(y.hi) * 0x1p-100;
	double down = y.hi + (y.lo - e);
	double up = y.hi + (y.lo + e);
	*out = down;
	return down == up;
}

// The terms of the cosine's and the sine's series from z^3 on, in double:
// the tails that the fast kernels take to 2 units in the last place of
// themselves only.  By pairs, c3 + c4 z + z^2 (c5 + c6 z + ...), for a
// shorter chain of dependent steps than Horner's rule; the sum with c3,
// the rounding of c3 and of c3 + c4 z make 1.5 units, the inner steps
// (below z/56 of the whole) a few hundredths more.
double tail(const dd* c, double z)
{
	double z2 = z * z;
	double a = c[3].hi + c[4].hi * z;
	double b = c[5].hi + c[6].hi * z;
	double d = c[7].hi + c[8].hi * z;
	double e = c[9].hi + c[10].hi * z;
	return a + z2 * (b + z2 * (d + z2 * e));
}

// The bounds of the fast kernels, relative to their results.  z = r^2 <=
// (pi/4)^2 < 0.617 and its low part is below 3 * 2^-53 of it.
//   cos: the tail q ~ -1/720 errs by under 2 ulp(q) = 2^-61, so p = 1/24 +
//   z q by z 2^-61 + ulp(z q) / 2 = 2^-61.7 + 2^-64 < 2^-61.4, and the
//   cosine by z^2 times that: 2^-62.8, or 2^-62.3 of a cosine >= cos(pi/4).
//   The series is cut after z^10, below 2^-77; the double-double steps add
//   some 2^-100.
//   sin: the tail q ~ -1/5040 errs by under 2 ulp(q) = 2^-64, p = 1/120 +
//   z q by 2^-64.7 + 2^-67, the sine by r z^2 times that, 2^-65.8 r, or
//   2^-65.6 of a sine >= 0.9 r.
constexpr double COS_FAST_ERR = 0x1p-61;
constexpr double SIN_FAST_ERR = 0x1p-63;

// z = r^2 for |r| <= pi/4 given as a double-double, to 2^-104 of itself.
dd square(dd r)
{
	dd z = twoprod(r.hi, r.hi);
	z.lo += 2 * r.hi * r.lo;
	return z;
}

// c2 + z q, the tail added to its first term: |c2| > |z q|.
dd head(const dd* c, dd z)
{
	double q = tail(c, z.hi);
	dd p = quicksum(c[2].hi, z.hi * q);
	p.lo += c[2].lo + z.lo * q;
	return p;
}

// The cosine of r, |r| <= pi/4, as (1 - z/2) + z^2 (1/24 + z q): the
// leading terms in double-double, the tail q in double.  z^2 and 1 - z/2
// (exact) are formed alongside the tail.
dd cosfast(dd r)
{
	dd z = square(r);
	dd z2 = square(z);
	dd w = mul(z2, head(COS_TAYLOR, z)); // below 0.016
	dd a = quicksum(1, -z.hi / 2);
	dd s = twosum(a.hi, w.hi);
	s.lo += (a.lo - z.lo / 2) + w.lo;
	return s;
}

// The sine of r, |r| <= pi/4, as r + r^3 (-1/6 + z (1/120 + z q)) in the
// same way, r^3 formed alongside the tail.
dd sinfast(dd r)
{
	const dd* c = SIN_TAYLOR;
	dd z = square(r);
	dd r3 = mul(r, z);
	dd w = mul(z, head(c, z));
	dd p1 = quicksum(c[1].hi, w.hi); // |-1/6| > |z p|
	p1.lo += c[1].lo + w.lo;
	dd n = mul(r3, p1); // below r / 10
	dd s = quicksum(r.hi, n.hi);
	s.lo += n.lo + r.lo;
	return s;
}

// The first terms of the arc sine's series, (2n)! / (4^n (n!)^2 (2n + 1)):
// enough for a first value within 2^-38 of asin(t) on t <= 0.52.
constexpr std::size_t SEED_TERMS = 16;
struct seedterms {
	double c[SEED_TERMS];
};
constexpr seedterms seedcoefficients()
{
	seedterms s = {};
	double g = 1; // (2n)! / (4^n (n!)^2)
	for (std::size_t n = 0; n < SEED_TERMS; n++) {
		auto dn = static_cast<double>(n);
		s.c[n] = g / (2 * dn + 1);
		g *= (2 * dn + 1) / (2 * dn + 2);
	}
	return s;
}
constexpr seedterms SEED = seedcoefficients();

// The arc sine of t, 2^-27 <= t <= 0.5, within *err: a first value y0 from
// the series by Estrin's scheme, then one Newton step on sin(y) = t.  The
// step's residue d = sin(y0) - t errs by SIN_FAST_ERR of t, and over
// cos(y) = sqrt(1 - t^2) >= 0.866 by less than 2^-62 t.  The step itself
// leaves tan(y) / 2 * (y0 - y)^2 < corr^2, and its divisor taken from t.hi
// and rounded errs by under 2^-48 of it.  How good y0 is only decides how
// small corr is: the bound is taken from corr as found.
dd asinfast(dd t, double* err)
{
	const auto& c = SEED.c;
	double z = t.hi * t.hi;
	double z2 = z * z;
	double z4 = z2 * z2;
	double z8 = z4 * z4;
	double p[SEED_TERMS / 2];
	for (std::size_t i = 0; i < SEED_TERMS / 2; i++)
		p[i] = c[2 * i] + c[2 * i + 1] * z;
	double q[SEED_TERMS / 4];
	for (std::size_t i = 0; i < SEED_TERMS / 4; i++)
		q[i] = p[2 * i] + p[2 * i + 1] * z2;
	double y0 = t.hi * ((q[0] + q[1] * z4) + (q[2] + q[3] * z4) * z8);
	dd s = sinfast({y0, 0});
	// s.hi - t.hi is exact, the two within a factor of 2 of each other.
	double d = (s.hi - t.hi) + (s.lo - t.lo);
	double corr = d / std::sqrt(1 - z);
	*err = t.hi * 0x1p-62 + corr * corr + std::fabs(corr) * 0x1p-48;
	return twosum(y0, -corr);
}

} // namespace

double cos(double x)
{
	double a = std::fabs(x);
	if (!(a <= 0x1.fffffffffffffp1023))
		return x - x; // an infinity or a NaN
	if (a < COS_ONE)
		return 1;
	dd r;
	int k = 0;
	if (a <= PIO2.hi / 2) {
		r = {a, 0};
	} else if (a <= 3 * PIO2.hi / 2) {
		// The quadrant of a right angle, the program's own: a - pi/2 by
		// three parts of pi/2, the first subtracted exactly.  Even next to
		// pi/2, where r is about 6e-17, the parts keep r to 2^-105.
		k = 1;
		r = add(twosum(a - PIO2.hi, -PIO2.lo), dd{-PIO2_LO, 0});
	} else {
		k = reduce(a, &r);
	}
	// The fast kernels first; the accurate ones where their result lies too
	// close to a midpoint.
	dd c;
	switch (k) {
	case 0: c = cosfast(r); break;
	case 1: c = neg(sinfast(r)); break;
	case 2: c = neg(cosfast(r)); break;
	default: c = sinfast(r); break;
	}
	double out;
	if (settled(c, std::fabs(c.hi) * (k % 2 == 0 ? COS_FAST_ERR : SIN_FAST_ERR), &out))
		return out;
	switch (k) {
	case 0: c = coskernel(r); break;
	case 1: c = neg(sinkernel(r)); break;
	case 2: c = neg(coskernel(r)); break;
	default: c = sinkernel(r); break;
	}
	return c.hi + c.lo;
}

double asin(double x)
{
	double a = std::fabs(x);
	if (!(a <= 1))
		return (x - x) / (x - x); // beyond [-1, 1] or a NaN
	if (a < ASIN_SELF)
		return x;
	double r;
	if (a == 1) {
		r = PIO2.hi + PIO2.lo;
	} else if (a <= 0.5) {
		// The fast value, or the accurate one where it does not settle.
		double err;
		dd y = asinfast({a, 0}, &err);
		if (!settled(y, err, &r)) {
			y = asinkernel({a, 0});
			r = y.hi + y.lo;
		}
	} else {
		// asin(a) = pi/2 - 2 asin(sqrt((1 - a) / 2)), where (1 - a) / 2
		// is exact and its square root is completed to a double-double.
		// The result is above pi/6: twice the error of the half and
		// 2^-100 for the rest bound it.
		double h = (1 - a) / 2;
		double sh = std::sqrt(h);
		dd sq = twoprod(sh, sh);
		dd s = quicksum(sh, ((h - sq.hi) - sq.lo) / (2 * sh));
		double err;
		dd half = asinfast(s, &err);
		dd y = add(PIO2, dd{-2 * half.hi, -2 * half.lo});
		if (!settled(y, 2 * err + 0x1p-100, &r)) {
			half = asinkernel(s);
			y = add(PIO2, dd{-2 * half.hi, -2 * half.lo});
			r = y.hi + y.lo;
		}
	}
	return x < 0 ? -r : r;
}

} // namespace numeric
