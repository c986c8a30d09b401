// Decimal numbers as text: the one grammar of a number that the library and
// the program read, and the powers of ten that are exact as doubles.
#ifndef NUMERIC_DECIMAL_H
#define NUMERIC_DECIMAL_H

#include <cstdint>

namespace numeric {

inline bool isdig(char c) { return c >= '0' && c <= '9'; }

// 10^0 to 10^22: every one of them is exact as a double, and those up to
// 10^19 are exact as 64-bit integers too.
inline constexpr double POW10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int MAX_POW10 = 22;

// A decimal number taken apart: m * 10^scale, negative when neg.  whole
// says whether m and scale hold it exactly: false when it has more than 19
// significant digits or an exponent beyond 9999.
struct decimal {
	bool neg;
	std::uint64_t m;
	int scale;
	bool whole;
};

// The length of the decimal number at the start of s[0, n): an optional
// sign, digits with at most one '.' and at least one digit, then an exponent
// ('e' or 'E', an optional sign, digits) where one follows.  0 when the text
// does not start with one; nothing else (blanks, infinities, NaNs,
// hexadecimal forms) is part of a number.  With d given, the number is
// taken apart into *d as well.  With comma set, a ',' is the decimal point
// as well as '.' (the numbers of a file in a decimal-comma locale).
int numlen(const char* s, int n, decimal* d = nullptr, bool comma = false);

} // namespace numeric

#endif
