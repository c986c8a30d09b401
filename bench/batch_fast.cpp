// The batch's steps written for speed alone, as the measure that diameter -b
// is held to: one pass over each line of two blank-separated fields, the
// fields read by from_chars, the diameter by the same extended-precision
// arithmetic and the same cosine and arc sine (numeric/), six decimals by to_chars, whole blocks of output.  Nothing
// else: no quotes, headings, notes or messages; a line that is not a
// reading ends the run with status 1.
//
//     batch_fast flags|values FILE
//
// "flags" finds the three faults by the exception flags after the same
// steps as the program; "values" decides them from the operands and the
// extended diameter instead, with no flag test at all.
#include "numeric/numeric.h"

#include <bit>
#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const double K1 = std::bit_cast<double>(std::uint64_t{0x404CA5DC1A63C1E6});
const double K2 = std::bit_cast<double>(std::uint64_t{0x3F91DF46A2529D44});
constexpr int FATAL = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
// Rounding to double overflows from here on: the largest double plus half
// its last place.
constexpr long double OVER = 0x1.fffffffffffff8p1023L;

template <class T>
inline T keep(T x)
{
	asm volatile("" : "+m"(x) : : "memory");
	return x;
}

long double ext(double x) { return static_cast<long double>(x); }

double angle(long double q)
{
	long double a = q < 0 ? -q : q;
	double x = q > 0 ? 1.0 : -1.0;
	if (a < 1)
		x = static_cast<double>(keep(q));
	return static_cast<double>(ext(numeric::asin(x)) * ext(K1));
}

double cosdeg(double a) { return numeric::cos(static_cast<double>(ext(a) * ext(K2))); }

// 0, or 1 for a fault.
int diameter(double l, double r, bool flags, double* d, double* e)
{
	if (flags) {
		if (std::fetestexcept(FATAL))
			std::feclearexcept(FE_ALL_EXCEPT);
	} else if ((l == 0 && !std::isinf(r)) || std::isinf(l)) {
		// A zero L divides a finite R by zero (0 / 0 for R = 0); an
		// infinite L makes the first quotient or the excess invalid.
		return 1;
	}
	long double q1 = keep(ext(r) * 0.5L / ext(l));
	if (flags && std::fetestexcept(FATAL))
		return 1;
	double a1 = angle(q1);
	double a2 = angle(keep(ext(r) / ext(l)));
	long double t = keep(ext(l) * ext(cosdeg(a1)));
	double c2 = cosdeg(a2);
	long double dl = keep(t / (1.0L - (1.0L - ext(c2)) * 0.5L));
	if (!flags && std::fabs(dl) >= OVER)
		return 1;
	double dd = keep(static_cast<double>(dl));
	if (flags && std::fetestexcept(FATAL))
		return 1;
	double ee = keep(static_cast<double>(ext(dd) - ext(l)));
	if (flags && std::fetestexcept(FATAL))
		return 1;
	*d = dd;
	*e = ee;
	return 0;
}

char in[1 << 16];
char out[1 << 16];

} // namespace

int main(int argc, char** argv)
{
	if (argc != 3)
		return 2;
	bool flags = std::strcmp(argv[1], "flags") == 0;
	std::FILE* f = std::fopen(argv[2], "rb");
	if (f == nullptr)
		return 2;
	std::size_t have = 0;
	std::size_t o = 0;
	for (;;) {
		std::size_t got = std::fread(in + have, 1, sizeof in - have, f);
		have += got;
		if (have == 0)
			break;
		const char* p = in;
		const char* end = in + have;
		for (;;) {
			const char* nl =
				static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
			if (nl == nullptr && got > 0)
				break;
			const char* le = nl ? nl : end;
			if (p == le)
				break;
			const char* s = p;
			while (s < le && (*s == ' ' || *s == '\t'))
				s++;
			double l = 0;
			double r = 0;
			auto a = std::from_chars(s, le, l);
			const char* t = a.ptr;
			while (t < le && (*t == ' ' || *t == '\t' || *t == ','))
				t++;
			auto b = std::from_chars(t, le, r);
			double d = 0;
			double e = 0;
			if (a.ec != std::errc() || b.ec != std::errc() || diameter(l, r, flags, &d, &e))
				return 1;
			if (sizeof out - o < 2048) {
				std::fwrite(out, 1, o, stdout);
				o = 0;
			}
			std::memcpy(out + o, s, static_cast<std::size_t>(a.ptr - s));
			o += static_cast<std::size_t>(a.ptr - s);
			out[o++] = '\t';
			std::memcpy(out + o, t, static_cast<std::size_t>(b.ptr - t));
			o += static_cast<std::size_t>(b.ptr - t);
			out[o++] = '\t';
			o += static_cast<std::size_t>(
				std::to_chars(out + o, out + sizeof out, d, std::chars_format::fixed, 6).ptr -
				(out + o));
			out[o++] = '\t';
			o += static_cast<std::size_t>(
				std::to_chars(out + o, out + sizeof out, e, std::chars_format::fixed, 6).ptr -
				(out + o));
			out[o++] = '\n';
			p = nl ? nl + 1 : end;
		}
		have = static_cast<std::size_t>(end - p);
		std::memmove(in, p, have);
		if (got == 0)
			break;
	}
	std::fwrite(out, 1, o, stdout);
	std::fclose(f);
	return std::fflush(stdout) == 0 ? 0 : 1;
}
