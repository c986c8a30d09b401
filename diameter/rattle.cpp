// The rattle for a wanted diameter is found by bisection over diam() itself,
// not from the closed form, so that the rattle found gives the diameter back
// through the same steps, at extended or at plain double precision alike.
//
// With the stick fixed, D rises from L at R = 0 to about sqrt(3) L at R = L
// and falls again beyond; the search keeps to the rising part.  The
// bisection halves the bit patterns of the doubles between its ends (for
// doubles that are not negative the patterns are in the numbers' order), so
// it ends on two neighbouring doubles after at most 64 steps, whatever their
// size.
#include "rattle.h"

#include "diam.h"
#include "fpfault/fpfault.h"
#include "numeric/tochars.h"
#include "reading.h"
#include "sixdec.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The double halfway between lo and hi (0 <= lo < hi) in the order of the
// doubles; lo itself when they are neighbours.
double between(double lo, double hi)
{
	auto a = numeric::bitcast<std::uint64_t>(lo);
	auto b = numeric::bitcast<std::uint64_t>(hi);
	return numeric::bitcast<double>(a + (b - a) / 2);
}

// The diameter for the stick l and the rattle r; a diameter beyond the
// doubles (the only fault with l above 0) is an infinity.
double diameter(double l, double r)
{
	double d = 0;
	double e = 0;
	if (diamfault(l, r, &d, &e) != 0)
		return HUGE_VAL;
	return d;
}

// The same digits one unit of the sixth decimal up (by +1) or down (by -1);
// the integer part grows by a digit where a carry runs off its front, and
// loses a leading zero where a borrow leaves one.
std::size_t step(char* s, std::size_t n, int by)
{
	std::size_t i = n;
	while (i-- > 0) {
		if (s[i] == '.')
			continue;
		if (by > 0 && s[i] != '9') {
			s[i]++;
			return n;
		}
		if (by < 0 && s[i] != '0') {
			s[i]--;
			break;
		}
		s[i] = by > 0 ? '0' : '9';
	}
	if (by > 0) {
		std::memmove(s + 1, s, n);
		s[0] = '1';
		return n + 1;
	}
	if (s[0] == '0' && s[1] != '.') {
		std::memmove(s, s + 1, n - 1);
		return n - 1;
	}
	return n;
}

// The six decimals of x, moved by one unit toward the side where the
// number the text reads as lies above x (by +1) or below it (by -1).
std::size_t sixtoward(double x, char* out, int by)
{
	std::size_t n = sixdec(x, out);
	double y = 0;
	readnum(out, n, &y);
	if ((by > 0 && y < x) || (by < 0 && y > x))
		n = step(out, n, by);
	return n;
}

} // namespace

double reach(double l) { return diameter(l, l); }

fit rattle(double l, double d, double* r)
{
	// R = 0 gives D = L exactly.
	if (d < l)
		return NARROW;
	if (d > reach(l))
		return WIDE;
	// D(lo) < d <= D(hi) from here on.
	double lo = 0;
	double hi = l;
	if (d == l) {
		*r = 0;
		return FITS;
	}
	for (double mid = between(lo, hi); mid != lo; mid = between(lo, hi)) {
		if (diameter(l, mid) < d)
			lo = mid;
		else
			hi = mid;
	}
	// Of the two neighbours the one whose diameter lies nearer.
	*r = d - diameter(l, lo) < diameter(l, hi) - d ? lo : hi;
	return FITS;
}

double shortest(double d)
{
	// The reach grows with the stick, as sqrt(3) times it, so half of d
	// falls short and d itself reaches.
	double lo = d / 2;
	double hi = d;
	for (double mid = between(lo, hi); mid != lo; mid = between(lo, hi)) {
		if (reach(mid) < d)
			lo = mid;
		else
			hi = mid;
	}
	return reach(lo) >= d ? lo : hi;
}

std::size_t sixup(double x, char* out) { return sixtoward(x, out, 1); }

std::size_t sixdown(double x, char* out) { return sixtoward(x, out, -1); }
