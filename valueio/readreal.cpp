#include "readreal.h"

#include "types.h"

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace valueio {
namespace {

// The powers of ten that are exact as doubles.
constexpr double P10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MAX_P10 = 22;
// Integers up to this are exact as doubles.
constexpr std::uint64_t MAX_EXACT = std::uint64_t{1} << 53;

// The short texts: a significand of at most 19 digits that is exact as a
// double, scaled by a power of ten that is exact as well, is one correctly
// rounded multiplication or division.  False for every other text.  Needs
// doubles evaluated as doubles.
bool quick(const char* s, int n, double* out)
{
	if (FLT_EVAL_METHOD != 0)
		return false;
	int i = 0;
	bool neg = i < n && s[i] == '-';
	if (i < n && (s[i] == '-' || s[i] == '+'))
		i++;
	std::uint64_t m = 0;
	int sig = 0;   // digits in m, leading zeros not counted
	int scale = 0; // m times ten to this is the number
	bool point = false;
	bool digit = false;
	for (; i < n && (isdig(s[i]) || (s[i] == '.' && !point)); i++) {
		if (s[i] == '.') {
			point = true;
			continue;
		}
		digit = true;
		if (m == 0 && s[i] == '0') {
			scale -= point;
			continue;
		}
		if (sig == 19)
			return false;
		m = m * 10 + static_cast<std::uint64_t>(s[i] - '0');
		sig++;
		scale -= point;
	}
	if (!digit)
		return false;
	if (i < n && (s[i] == 'e' || s[i] == 'E')) {
		i++;
		bool eneg = i < n && s[i] == '-';
		if (i < n && (s[i] == '-' || s[i] == '+'))
			i++;
		if (i >= n || !isdig(s[i]))
			return false;
		int e = 0;
		for (; i < n && isdig(s[i]); i++) {
			if (e > 9999)
				return false;
			e = e * 10 + (s[i] - '0');
		}
		scale += eneg ? -e : e;
	}
	if (i != n)
		return false;
	double d;
	if (m == 0) {
		d = 0;
	} else {
		if (m > MAX_EXACT)
			return false;
		// A scale just beyond the exact powers may still leave m exact.
		for (; scale > MAX_P10 && m <= MAX_EXACT / 10; scale--)
			m *= 10;
		if (scale > MAX_P10 || scale < -MAX_P10)
			return false;
		d = static_cast<double>(m);
		d = scale < 0 ? d / P10[-scale] : d * P10[scale];
	}
	*out = neg ? -d : d;
	return true;
}

} // namespace

int numlen(const char* s, int n)
{
	int i = 0;
	if (i < n && (s[i] == '-' || s[i] == '+'))
		i++;
	bool point = false;
	int digits = 0;
	for (; i < n && (isdig(s[i]) || (s[i] == '.' && !point)); i++) {
		if (s[i] == '.')
			point = true;
		else
			digits++;
	}
	if (digits == 0)
		return 0;
	if (i < n && (s[i] == 'e' || s[i] == 'E')) {
		int j = i + 1;
		if (j < n && (s[j] == '-' || s[j] == '+'))
			j++;
		if (j < n && isdig(s[j])) {
			i = j;
			while (i < n && isdig(s[i]))
				i++;
		}
	}
	return i;
}

double readreal(const char* s, int n)
{
	double d;
	if (quick(s, n, &d))
		return d;
	// strtod reads the current locale's decimal point, so the text's '.'
	// is written as that point.
	const char* point = std::localeconv()->decimal_point;
	int np = static_cast<int>(std::strlen(point));
	char text[READREAL_ROOM];
	int len = 0;
	for (int i = 0; i < n; i++) {
		int room = READREAL_ROOM - 1 - len;
		if (s[i] == '.' && np <= room) {
			std::memcpy(text + len, point, static_cast<std::size_t>(np));
			len += np;
		} else if (s[i] != '.' && room > 0) {
			text[len++] = s[i];
		} else {
			return std::nan("");
		}
	}
	text[len] = '\0';
	// A result beyond the range raises overflow or underflow and sets
	// ERANGE; neither is the caller's.
	// The flags are kept as a plain set: the exception-flag objects of
	// some C libraries (MinGW-w64's) put back wrong bits into the SSE
	// control register, unmasking its traps.
	int flags = std::fetestexcept(FE_ALL_EXCEPT);
	int err = errno;
	d = std::strtod(text, nullptr);
	errno = err;
	std::feclearexcept(FE_ALL_EXCEPT);
	std::feraiseexcept(flags);
	return d;
}

} // namespace valueio
