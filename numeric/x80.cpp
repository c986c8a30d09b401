// The extended format's operations on the integers of its fields.  A finite
// non-zero operand is taken apart into its sign, an exponent e and a
// significand m with its top bit set, worth m * 2^(e - BIAS - 63) (a
// subnormal's e falls below 1); the exact result is formed as such a
// significand and the 64 bits below it, and rounded once (round()).
#include "x80.h"
#include "x80dbl.h"

#include "tochars.h"
#include "wide.h"

#include <bit>

namespace numeric {
namespace x80detail {
namespace {

constexpr std::uint64_t QUIET = std::uint64_t{1} << 62;
constexpr std::uint16_t SIGN = 0x8000;

// The x87's default NaN, the result of an invalid operation.
constexpr x80 INDEFINITE = {TOP | QUIET, SIGN | EMAX};

int field(x80 x) { return x.se & EMAX; }
bool negative(x80 x) { return (x.se & SIGN) != 0; }

x80 make(bool neg, int e, std::uint64_t m) { return {m, static_cast<std::uint16_t>((neg ? SIGN : 0) | e)}; }

bool zero(x80 x) { return field(x) == 0 && x.m == 0; }

// A finite non-zero x's exponent, its significand normalised into *m.
int parts(x80 x, std::uint64_t* m)
{
	int e = field(x);
	std::uint64_t s = x.m;
	if (e == 0) {
		int z = std::countl_zero(s);
		s <<= z;
		e = 1 - z;
	}
	*m = s;
	return e;
}

// What the x87 takes as an operand it cannot compute with: a number with
// an exponent but no integer bit (an unnormal, a pseudo-infinity or a
// pseudo-NaN), which no operation here makes.
bool unsupported(x80 x) { return field(x) != 0 && (x.m & TOP) == 0; }

// The NaN that an operation with a NaN operand gives.
x80 nanof(x80 a, x80 b)
{
	bool na = isnan(a);
	bool nb = isnan(b);
	x80 r = a;
	if (na && nb) {
		// A quiet NaN wins over a signalling one, otherwise the larger
		// significand, and of two equal ones the positive.
		bool qa = (a.m & QUIET) != 0;
		bool qb = (b.m & QUIET) != 0;
		if (qa != qb)
			r = qa ? a : b;
		else if (a.m != b.m)
			r = a.m > b.m ? a : b;
		else
			r = negative(a) ? b : a;
	} else if (nb) {
		r = b;
	}
	r.m |= QUIET;
	return r;
}

// a + b where b's sign is taken as nb, for finite non-zero a and b.  The
// smaller is shifted to the larger's exponent in 128 bits, the bits shifted
// out beyond them kept as one sticky bit, which stays far below the
// rounding position even when a difference loses a leading bit.
x80 addparts(bool na, int ea, std::uint64_t ma, bool nb, int eb, std::uint64_t mb)
{
	if (eb > ea || (eb == ea && mb > ma)) {
		std::swap(na, nb);
		std::swap(ea, eb);
		std::swap(ma, mb);
	}
	int d = ea - eb;
	wide b{mb, 0};
	if (d >= 128) {
		b = {0, 1};
	} else if (d > 64) {
		b = {0, (mb >> (d - 64)) | ((mb << (128 - d)) != 0 ? 1 : 0)};
	} else if (d > 0) {
		b = shiftdown(b, d);
	}
	std::uint64_t hi = 0;
	std::uint64_t lo = 0;
	int e = ea;
	if (na == nb) {
		hi = ma + b.hi;
		lo = b.lo;
		if (hi < ma) {
			lo = (hi << 63) | (lo >> 1) | (lo & 1);
			hi = (hi >> 1) | TOP;
			e++;
		}
	} else {
		lo = 0 - b.lo;
		hi = ma - b.hi - (b.lo != 0 ? 1 : 0);
		if (hi == 0 && lo == 0)
			return make(false, 0, 0);
		if (hi == 0) {
			hi = lo;
			lo = 0;
			e -= 64;
		}
		int z = std::countl_zero(hi);
		if (z > 0) {
			hi = (hi << z) | (lo >> (64 - z));
			lo <<= z;
			e -= z;
		}
	}
	return round(na, e, hi, lo);
}

// a + b with b's sign taken as nb (b's own sign for a sum, the other for a
// difference).
x80 addsigned(x80 a, x80 b, bool nb)
{
	bool na = negative(a);
	if (normal(a) && normal(b))
		return addparts(na, field(a), a.m, nb, field(b), b.m);
	if (isnan(a) || isnan(b))
		return nanof(a, b);
	if (unsupported(a) || unsupported(b))
		return INDEFINITE;
	if (isinf(a))
		return isinf(b) && na != nb ? INDEFINITE : a;
	if (isinf(b))
		return make(nb, EMAX, TOP);
	if (zero(a) && zero(b))
		return make(na && nb, 0, 0);
	if (zero(b))
		return a;
	if (zero(a))
		return make(nb, field(b), b.m);
	std::uint64_t ma = 0;
	std::uint64_t mb = 0;
	int ea = parts(a, &ma);
	int eb = parts(b, &mb);
	return addparts(na, ea, ma, nb, eb, mb);
}

} // namespace

// The number nearest (m + rest / 2^64) * 2^(e - BIAS - 63), m with its top
// bit set, ties to even.  Below the normal range the exact value is first
// shifted to the subnormals' fixed exponent and then rounded once; a carry
// out of the significand raises the exponent, and beyond the largest
// exponent the result is an infinity.
x80 round(bool neg, int e, std::uint64_t m, std::uint64_t rest)
{
	if (e <= 0) {
		int s = 1 - e;
		// From a shift of 65 on the value is below half the least
		// subnormal.
		if (s > 64)
			return make(neg, 0, 0);
		std::uint64_t sticky = rest != 0 ? 1 : 0;
		if (s == 64) {
			rest = m | sticky;
			m = 0;
		} else {
			rest = (m << (64 - s)) | sticky;
			m >>= s;
		}
		e = 0;
	}
	if (rest > TOP || (rest == TOP && (m & 1) != 0)) {
		m++;
		if (m == 0) {
			m = TOP;
			e++;
		} else if (e == 0 && (m & TOP) != 0) {
			e = 1;
		}
	}
	if (e >= EMAX)
		return make(neg, EMAX, TOP);
	return make(neg, e, m);
}

x80 ofslow(double x)
{
	auto bits = bitcast<std::uint64_t>(x);
	bool neg = (bits >> 63) != 0;
	int f = static_cast<int>((bits >> 52) & 0x7ff);
	std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);
	if (f == 0x7ff)
		return frac == 0 ? make(neg, EMAX, TOP) : make(neg, EMAX, TOP | QUIET | (frac << 11));
	if (f == 0) {
		if (frac == 0)
			return make(neg, 0, 0);
		int z = std::countl_zero(frac);
		return make(neg, BIAS - 1022 - (z - 11), frac << z);
	}
	return make(neg, f - 1023 + BIAS, (frac << 11) | TOP);
}

double dblslow(x80 x)
{
	std::uint64_t sign = negative(x) ? TOP : 0;
	if (field(x) == EMAX) {
		if ((x.m << 1) == 0)
			return bitcast<double>(sign | 0x7ff0000000000000U);
		return bitcast<double>(sign | 0x7ff8000000000000U | ((x.m >> 11) & ((std::uint64_t{1} << 52) - 1)));
	}
	if (zero(x))
		return bitcast<double>(sign);
	if (unsupported(x))
		return bitcast<double>(0xfff8000000000000U);
	std::uint64_t m = 0;
	int e = parts(x, &m) - BIAS + 1023;
	if (e > 2046)
		return bitcast<double>(sign | 0x7ff0000000000000U);
	// 53 bits for a normal result, fewer for a subnormal one.
	int drop = e >= 1 ? 11 : 11 + 1 - e;
	if (drop > 64)
		return bitcast<double>(sign);
	std::uint64_t q = 0;
	std::uint64_t r = m;
	std::uint64_t half = TOP;
	if (drop < 64) {
		q = m >> drop;
		r = m & ((std::uint64_t{1} << drop) - 1);
		half = std::uint64_t{1} << (drop - 1);
	}
	if (r > half || (r == half && (q & 1) != 0))
		q++;
	// The significand's integer bit, and a carry out of it, add to the
	// exponent field.
	std::uint64_t bits = e >= 1 ? (static_cast<std::uint64_t>(e - 1) << 52) + q : q;
	if (bits >= 0x7ff0000000000000U)
		bits = 0x7ff0000000000000U;
	return bitcast<double>(sign | bits);
}

x80 mulslow(x80 a, x80 b)
{
	bool neg = negative(a) != negative(b);
	if (isnan(a) || isnan(b))
		return nanof(a, b);
	if (unsupported(a) || unsupported(b))
		return INDEFINITE;
	if (isinf(a) || isinf(b))
		return zero(a) || zero(b) ? INDEFINITE : make(neg, EMAX, TOP);
	if (zero(a) || zero(b))
		return make(neg, 0, 0);
	std::uint64_t ma = 0;
	std::uint64_t mb = 0;
	int ea = parts(a, &ma);
	int eb = parts(b, &mb);
	return mulnormal(neg ? SIGN : 0, ea, ma, eb, mb);
}

x80 divslow(x80 a, x80 b)
{
	bool neg = negative(a) != negative(b);
	if (isnan(a) || isnan(b))
		return nanof(a, b);
	if (unsupported(a) || unsupported(b))
		return INDEFINITE;
	if (isinf(a))
		return isinf(b) ? INDEFINITE : make(neg, EMAX, TOP);
	if (isinf(b))
		return make(neg, 0, 0);
	if (zero(b))
		return zero(a) ? INDEFINITE : make(neg, EMAX, TOP);
	if (zero(a))
		return make(neg, 0, 0);
	std::uint64_t ma = 0;
	std::uint64_t mb = 0;
	int ea = parts(a, &ma);
	int eb = parts(b, &mb);
	return divnormal(neg ? SIGN : 0, ea, ma, eb, mb);
}

x80 addslow(x80 a, x80 b, bool nb) { return addsigned(a, b, nb); }

double muldbl(double a, double b) { return xdbl(xmul(xof(a), xof(b))); }
double divdbl(double a, double b) { return xdbl(xdiv(xof(a), xof(b))); }
double subdbl(double a, double b) { return xdbl(xsub(xof(a), xof(b))); }

} // namespace x80detail
} // namespace numeric
