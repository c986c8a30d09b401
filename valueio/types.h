// The ten types of the value library, one row each: every fact about a type
// that cf's codes stand for, as the display (vpr.cpp) and the prompt
// (vin.cpp) read it.  Internal to the library; not installed.
#ifndef VALUEIO_TYPES_H
#define VALUEIO_TYPES_H

#include "valueio.h"

#include <cstdint>

namespace valueio {

// How a value is shown and scanned.
enum class kind : std::uint8_t {
	character, // shown like an integer, scanned as the first character
	text,      // a terminated text, shown by 's' and taken as the whole line
	integer,   // shown by an integer conversion, scanned as a decimal integer
	real,      // shown with ndec's decimals, scanned as a decimal number
};

struct type {
	kind form;
	// Bytes of the value at its address: a character or an integer is read
	// and stored at this width, a real is a single (4) or a double (8).  A
	// text is a terminated text of any length (0).
	int width;
	bool issigned; // a character or integer widened with its sign
	bool grouped;  // commas between the integer digits of its display
	// Printed as a long ("l"); the other characters and integers are
	// printed as an int, with the format's own 'h' or "hh".
	bool aslong;
	const char* letters; // the conversion letters that suit it
};

// The conversion letters of the reals.
inline constexpr char REAL_LETTERS[] = "eEfFgG";

// In the order of the type codes; the columns are form, width, issigned,
// grouped, aslong and letters.  A 'c' conversion reads an int, so it does
// not suit the 32-bit integers, which are printed as longs.
inline constexpr type TYPES[] = {
	{kind::character, 1, true, false, false, "cdiouxX"}, // T_C
	{kind::text, 0, false, false, false, "s"},           // T_S
	{kind::integer, 1, true, false, false, "cdiouxX"},   // T_HD
	{kind::integer, 1, false, false, false, "cdiouxX"},  // T_HU
	{kind::integer, 2, true, true, false, "cdiouxX"},    // T_D
	{kind::integer, 2, false, true, false, "cdiouxX"},   // T_U
	{kind::integer, 4, true, true, true, "diouxX"},      // T_LD
	{kind::integer, 4, false, true, true, "diouxX"},     // T_LU
	{kind::real, 4, false, true, false, REAL_LETTERS},   // T_F
	{kind::real, 8, false, true, false, REAL_LETTERS},   // T_LF
};
static_assert(sizeof TYPES / sizeof TYPES[0] == T_LF + 1, "one row for every type code");

// The row of a type code; nullptr for a code that names no type.
inline const type* typerow(std::int8_t code) { return code >= 0 && code <= T_LF ? &TYPES[code] : nullptr; }

// A real held at single precision.
inline bool single(const type& t) { return t.form == kind::real && t.width == 4; }

} // namespace valueio

#endif
