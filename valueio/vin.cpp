// The value prompt (vin).
#include "valueio.h"

#include "fpfault/fpfault.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace valueio {
namespace {

// One value of any numeric type code; vin's copy of the converted default
// and the value scanned from the answer.
union value {
	char c;
	std::uint8_t b;
	std::uint16_t w;
	std::uint32_t l;
	float f;
	double d;
};

bool isdig(char c) { return c >= '0' && c <= '9'; }
bool isblank(char c) { return c == ' ' || c == '\t'; }

// Read one answer line into line, keeping its first VIO_LINE - 1
// characters and discarding the rest.  The line end is a line feed, or a
// carriage return and a line feed.  False at end of input or on a read
// error, when no line is had.
bool readline(char* line, int* len)
{
	// The prompt must be on the screen before the answer is awaited.
	std::fflush(stdout);
	int n = 0;
	bool any = false;
	bool cr = false; // the last character read is a kept carriage return
	for (int c; (c = std::getchar()) != EOF;) {
		any = true;
		if (c == '\n') {
			if (cr)
				n--;
			break;
		}
		cr = false;
		if (n < VIO_LINE - 1) {
			line[n++] = static_cast<char>(c);
			cr = c == '\r';
		}
	}
	line[n] = '\0';
	*len = n;
	return any && !std::ferror(stdin);
}

// An optional sign and decimal digits after blanks and tabs, reduced modulo
// 2^64: the low bits of its two's-complement value, whatever its length.
bool scanint(const char* s, int n, std::uint64_t* out)
{
	int i = 0;
	while (i < n && isblank(s[i]))
		i++;
	bool neg = i < n && s[i] == '-';
	if (i < n && (s[i] == '-' || s[i] == '+'))
		i++;
	if (i >= n || !isdig(s[i]))
		return false;
	std::uint64_t x = 0;
	for (; i < n && isdig(s[i]); i++)
		x = x * 10 + static_cast<std::uint64_t>(s[i] - '0');
	*out = neg ? 0 - x : x;
	return true;
}

// A decimal number after blanks and tabs: a sign, digits with at most one
// point and at least one digit, an optional exponent.  Nothing else that
// strtod would take (infinities, NaNs, hexadecimal) is read.  The number is
// converted correctly rounded and whatever the locale; beyond the double
// range it is an infinity of its sign or a zero.
bool scanreal(const char* s, int n, double* out)
{
	int i = 0;
	while (i < n && isblank(s[i]))
		i++;
	int start = i;
	bool neg = i < n && s[i] == '-';
	if (i < n && (s[i] == '-' || s[i] == '+'))
		i++;
	// The power of ten of the first significant digit, to tell an overflow
	// from an underflow.
	long mag = 0;
	bool point = false;
	bool nonzero = false;
	int digits = 0;
	for (; i < n && (isdig(s[i]) || (s[i] == '.' && !point)); i++) {
		if (s[i] == '.') {
			point = true;
			continue;
		}
		digits++;
		if (!nonzero && s[i] != '0')
			nonzero = true;
		if (nonzero && !point)
			mag++;
		else if (!nonzero && point)
			mag--;
	}
	if (digits == 0)
		return false;
	if (i < n && (s[i] == 'e' || s[i] == 'E')) {
		int j = i + 1;
		bool eneg = j < n && s[j] == '-';
		if (j < n && (s[j] == '-' || s[j] == '+'))
			j++;
		if (j < n && isdig(s[j])) {
			long e = 0;
			for (i = j; i < n && isdig(s[i]); i++)
				if (e < 100000)
					e = e * 10 + (s[i] - '0');
			mag += eneg ? -e : e;
		}
	}
	// from_chars takes no '+' sign.
	const char* from = s + start + (s[start] == '+');
	double d = 0;
	std::from_chars_result r = std::from_chars(from, s + i, d);
	if (r.ec == std::errc::result_out_of_range)
		d = mag > 0 ? HUGE_VAL : 0.0;
	*out = neg && r.ec != std::errc{} ? -d : d;
	return true;
}

// A double truncated toward zero, as the low 64 bits of its
// two's-complement value.  NaNs and infinities have none and give 0.
std::uint64_t truncbits(double d)
{
	if (!std::isfinite(d))
		return 0;
	// fmod is exact, and its result lies strictly within +-2^64.
	double r = std::fmod(std::trunc(d), 18446744073709551616.0);
	return r < 0 ? 0 - static_cast<std::uint64_t>(-r) : static_cast<std::uint64_t>(r);
}

// The variable's width in bytes, by type code.
std::size_t width(std::int8_t code)
{
	switch (code) {
	case T_D:
	case T_U: return 2;
	case T_LD:
	case T_LU:
	case T_F: return 4;
	case T_LF: return 8;
	default: return 1;
	}
}

// The low bits of x at the width of an integer or character type code.
value narrow(std::int8_t code, std::uint64_t x)
{
	value v{};
	switch (width(code)) {
	case 2: v.w = static_cast<std::uint16_t>(x); break;
	case 4: v.l = static_cast<std::uint32_t>(x); break;
	default: v.b = static_cast<std::uint8_t>(x); break;
	}
	return v;
}

value convdef(std::int8_t code, double def)
{
	value v{};
	if (code == T_F)
		v.f = static_cast<float>(def);
	else if (code == T_LF)
		v.d = def;
	else
		v = narrow(code, truncbits(def));
	return v;
}

// The value an answer line holds, by the type's scan conversion.
bool scan(std::int8_t code, const char* line, int n, value* v)
{
	std::uint64_t x;
	double d;
	switch (code) {
	case T_C:
		if (n == 0)
			return false;
		v->c = line[0];
		return true;
	case T_F:
		if (!scanreal(line, n, &d))
			return false;
		// Read as a double, then rounded: a finite number beyond single
		// range overflows here.
		fpfault::clear();
		v->f = fpfault::keep(static_cast<float>(d));
		fpfault::check();
		return true;
	case T_LF: return scanreal(line, n, &v->d);
	default:
		if (!scanint(line, n, &x))
			return false;
		*v = narrow(code, x);
		return true;
	}
}

} // namespace

void vin(const char* prompt, void* var, const char* fmt, double def, const char* unit)
{
	// The opening of the prompt.
	std::printf("%s [", prompt);
	// The type code; the closing part of the prompt is printed below.
	std::int8_t code = cf(fmt);
	char line[VIO_LINE];
	int n;
	// Misuse: nothing is read.
	if (code < 0 || code > T_LF) {
		std::fputs("VIN ERROR\n", stdout);
		return;
	}
	// A text is its own default, and no unit shows.
	if (code == T_S) {
		char* text = static_cast<char*>(var);
		std::printf("%s] ? ", text);
		if (readline(line, &n) && n > 0)
			std::memcpy(text, line, static_cast<std::size_t>(n) + 1);
		return;
	}
	// The caller's floating-point flags are left as they were: converting
	// the default, showing it and testing the answer for a fault may raise
	// and clear flags on the way.  They are read and raised again as a plain
	// set: the exception-flag objects of some C libraries (MinGW-w64's) put
	// back wrong bits into the SSE control register, unmasking its traps.
	int flags = std::fetestexcept(FE_ALL_EXCEPT);
	// The prompt shows the converted default, which is also what an
	// answer without a value stores.
	value dv = convdef(code, def);
	vpr("", &dv, fmt);
	if (*unit)
		std::printf(" %s] ? ", unit);
	else
		std::fputs("] ? ", stdout);
	value got;
	bool ok = readline(line, &n) && scan(code, line, n, &got);
	std::memcpy(var, ok ? &got : &dv, width(code));
	std::feclearexcept(FE_ALL_EXCEPT);
	std::feraiseexcept(flags);
}

} // namespace valueio
