// valueio: prompt for and show one value of ten simple types.
//
// A value travels as an untyped address together with a type format, a short
// text in the manner of formatted printing: either a bare conversion without a
// percent sign ("lf", "hd", "5d", "lf\n") or a whole format ("%8.2lf",
// "%d\n").  cf() classifies the format by the letters it contains anywhere.
//
// Everything is printed on standard output and read from standard input.  The
// routines keep no state, allocate nothing and only read the values they are
// given, except vin(), which stores into the caller's variable.  Numbers are
// read and written with '.' as the decimal point; the library expects the
// "C" numeric locale, which is what a program has until it calls setlocale().
//
// Threads: the routines may be called from several threads at once.  They
// share only the standard streams, and each call is one unit on them, by
// holding the stream's own lock (flockfile(), or _lock_file() on Windows),
// which the stdio calls of the same thread take again freely:
//  - cf() prints its message, if any, in one call; ndec() prints nothing.
//  - vpr() holds standard output while it prints, so a display, or its
//    misuse report, comes out whole between other threads' output.
//  - vin() holds standard input for the whole call, so the next answer line
//    is its own, whole, and standard output while it prints its prompt,
//    which so comes out whole; it lets go of standard output while it awaits
//    the answer.  It takes standard input's lock before standard output's.
//    The caller's variable is written by vin() alone during the call.
// Which of several threads prompting at once gets which line is up to the
// order in which they come.
//
// Misuse is reported by one-line messages, never by results: "cf ERROR" from
// cf() for a format that names no type, then "vpr ERROR" from vpr() or
// "VIN ERROR" from vin(), and the routine returns without doing anything more.
// Where this library had to choose, it chose as follows.
//
// Fewest decimals (ndec):
//  - Every trial text is read back whole, never cut: its room holds 330
//    characters, what "%.9f" of the largest double needs (79 would not).
//
// Display (vpr):
//  - No value is ever shown cut.  The display room holds the longest text a
//    bare conversion of any type can produce, commas included; a T_S text is
//    printed directly, whatever its length.  A format that does not fit the
//    working room (VIO_FMT_ROOM), that asks for a field or precision wider
//    than the display room, or whose printed text would not fit it, is
//    refused with "vpr ERROR" rather than cut into another format.
//  - The format's conversion must suit the value: 'c', 'd', 'i', 'o', 'u',
//    'x', 'X' for the character and integer types, 's' for T_S, one of
//    "eEfFgG" for the reals.  '*' widths, '%n' and a second conversion are
//    refused with "vpr ERROR", since each would read or write an argument that
//    was never passed.  Length modifiers are the library's business: a
//    T_LD/T_LU value is printed as a long whatever the format says ("%Ld" is
//    printed like "%ld"), a real as a double ("%Lf" like "%lf"); 'h' and 'hh'
//    keep their meaning for the narrower integers.
//  - Engineering notation of zero (an 'e' or 'E' conversion prints zero with
//    an exponent) is "0 E0".  Values that are not finite never carry an
//    exponent, so they show formatted printing's own "inf", "-inf", "nan",
//    and "-nan" for a NaN with its sign bit set ("INF", "-NAN" and so on
//    for an upper-case conversion letter).
//    Doubles below 1e-308 are scaled in two steps, so their mantissa still
//    lies in [1, 1000).  For a whole format the engineering text keeps the
//    literal text that stands before and after the conversion.
//  - The flags a whole format may carry are "-+ #0'"; the library's own
//    grouping supplies the commas in the "C" locale, where "'" adds none.
//
// Prompt (vin):
//  - An answer line ends at a line feed; a carriage return just before it is
//    part of the line end.  Only the first 39 characters of a longer line are
//    kept and the rest of that line is discarded.  A last line without a line
//    end still counts; a read error counts as end of input.  The line is
//    then read as a C string, whose text ends at a NUL byte: a line that
//    starts with one is empty, so T_C and T_S keep their defaults too.
//  - Only blanks and tabs are skipped before a number.  An integer is an
//    optional sign and decimal digits and goes in as the low bits of its
//    two's-complement value, whatever its length.  A real is a decimal number:
//    sign, digits with at most one point, optional exponent; "inf", "nan" and
//    hexadecimal forms give no value ("0x1p3" reads as 0).
//  - The unit text is printed directly, so a longer one is shown whole.
//  - Integer defaults: NaN and infinities give 0; other values are truncated
//    toward zero and go in as the low bits of that integer, whatever its size.
//    A T_F default beyond single range becomes an infinity without a fault.
//  - A T_F answer is read as a double and rounded to single precision; a
//    finite answer too large for a single is a floating-point overflow, which
//    ends the process: the fault report "\r\nrun-time error M6104: MATH\r\n-
//    floating-point error: overflow\r\n" goes unbuffered to the error
//    output, standard output is flushed and the status is 132.
//  - Standard output is flushed before the answer is awaited, so the prompt is
//    visible on a terminal also when standard input is a pipe.
//  - A read that a signal interrupts (it fails with EINTR: a handler
//    installed without SA_RESTART) is no end of input: the wait goes on.
//  - vin() leaves the caller's IEEE exception flags as they were.  cf(),
//    ndec() and vpr() compute with the values they show and may raise flags
//    (inexact or underflow, or invalid for a NaN), as formatted printing
//    does, but never overflow or division by zero; a caller that tests the
//    flags clears them before its own computation.
#ifndef VALUEIO_VALUEIO_H
#define VALUEIO_VALUEIO_H

#include "valueio/version.h"

// The header is C++11; the library behind it is built as C++20.
#if __cplusplus < 201103L
#error "valueio.h needs C++11 or later"
#endif

#include <cstdint>

// VALUEIO_API marks the public routines: a shared library exports these and
// nothing else.  A Windows DLL is built with VALUEIO_BUILDING_DLL, and its
// users see VALUEIO_DLL (the CMake package and valueio.pc give it).
#if defined(_WIN32) && defined(VALUEIO_BUILDING_DLL)
#define VALUEIO_API __declspec(dllexport)
#elif defined(_WIN32) && defined(VALUEIO_DLL)
#define VALUEIO_API __declspec(dllimport)
#elif defined(__GNUC__) && !defined(_WIN32)
#define VALUEIO_API __attribute__((visibility("default")))
#else
#define VALUEIO_API
#endif

namespace valueio {

// Type codes, as cf() derives them.  Negative codes mark a format that names
// no type.
enum : std::int8_t {
	T_C = 0,  // one 8-bit character
	T_S = 1,  // terminated text (vin: a buffer of at least 40 characters)
	T_HD = 2, // signed 8-bit integer
	T_HU = 3, // unsigned 8-bit integer
	T_D = 4,  // signed 16-bit integer
	T_U = 5,  // unsigned 16-bit integer
	T_LD = 6, // signed 32-bit integer
	T_LU = 7, // unsigned 32-bit integer
	T_F = 8,  // IEEE single
	T_LF = 9, // IEEE double
};

// Capacities.  An answer line keeps at most VIO_LINE - 1 characters; a T_S
// variable handed to vin() must have room for VIO_LINE characters.
constexpr int VIO_LINE = 40;
// Room for one conversion rebuilt from a type format, with its trailing text.
constexpr int VIO_FMT_ROOM = 64;

// Type code of a type format.  Prints "cf ERROR" and a line end when the code
// is negative.
VALUEIO_API std::int8_t cf(const char* fmt);

// Fewest decimals, 0 to 9, with which the real at value prints by fmt's
// conversion letter so that the text reads back within 1e-9; 10 when none
// does.  fmt must classify as T_F (value is a float) or T_LF (a double).
VALUEIO_API int ndec(const void* value, const char* fmt);

// Print "label = " (nothing for an empty label) and the value's display text.
VALUEIO_API void vpr(const char* label, const void* value, const char* fmt);

// Prompt with "prompt [default unit] ? ", read one answer line and store the
// value it holds, or the default converted to the variable's type.  For T_S
// the variable's text is the default and the unit is not shown.
VALUEIO_API void vin(const char* prompt, void* var, const char* fmt, double def, const char* unit);

} // namespace valueio

#endif
