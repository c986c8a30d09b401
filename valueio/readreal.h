// The text-to-double conversion of the library: the C library's strtod,
// correctly rounded, made independent of the locale.
#ifndef VALUEIO_READREAL_H
#define VALUEIO_READREAL_H

namespace valueio {

// Room for the text that readreal() takes, with its terminator: more than
// any answer line or trial text of the library, and than a field of the
// longest line (1024 characters) that the program reads in a batch.
inline constexpr int READREAL_ROOM = 1100;

// The length of the decimal number at the start of s[0, n): an optional
// sign, digits with at most one '.' and at least one digit, then an exponent
// ('e' or 'E', an optional sign, digits) where one follows.  0 when the text
// does not start with one; nothing else (blanks, infinities, NaNs,
// hexadecimal forms) is part of a number.
int numlen(const char* s, int n);

// The double nearest the decimal number at s[0, n): an optional sign, digits
// with at most one '.', an optional exponent.  Beyond the double range it is
// an infinity of its sign, below it a zero or a subnormal.  The point is
// '.' whatever the locale.  Of the IEEE exception flags only inexact may be
// raised, and errno is left as it was.  A text longer than READREAL_ROOM - 1
// gives a NaN.
double readreal(const char* s, int n);

} // namespace valueio

#endif
