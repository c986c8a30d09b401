// The library's own integer and real conversions of formatted printing, as
// the C standard has them and glibc prints them, so that a whole format
// shows the same on every platform: some C libraries' printf puts a blank
// before an unsigned conversion with the ' ' flag, or drops a %g's field
// width.  Internal; not installed.
#ifndef VALUEIO_FORMAT_H
#define VALUEIO_FORMAT_H

namespace valueio {

// A conversion's flags, width and precision as written between its '%' and
// its length letters, taken apart.
struct convspec {
	bool left;  // '-'
	bool plus;  // '+'
	bool space; // ' '
	bool alt;   // '#'
	bool zero;  // '0'
	int width;
	int prec; // -1 when none is written
};

// Parse head[0, n): flags, a width, a '.' and a precision ("'" is accepted
// and, as in the C locale, has no effect).
convspec specof(const char* head, int n);

// The integer v by the letter (d, i, o, u, x, X or c) and the length
// modifier mod ("hh", "h", "l" or ""), with the argument types of a 64-bit
// Linux: a long has 64 bits, an int 32.  Into out[0, cap) with a
// terminator; returns the length, -1 when it does not fit.
int fmtint(char* out, int cap, const convspec& s, const char* mod, char letter, long long v);

// The double v by the letter (f, F, e, E, g or G).  Same room and result.
int fmtreal(char* out, int cap, const convspec& s, char letter, double v);

} // namespace valueio

#endif
