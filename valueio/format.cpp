#include "format.h"

#include "numeric/tochars.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace valueio {
namespace {

// A converted value's pieces: the sign or prefix, the zeros a precision
// asks for, and the digits; laid out in a field of the conversion's width.
int layout(char* out, int cap, const convspec& s, const char* pre, int npre, int zeros, const char* body, int nbody,
           bool zerofill)
{
	long long len = static_cast<long long>(npre) + zeros + nbody;
	long long pad = s.width > len ? s.width - len : 0;
	if (len + pad >= cap)
		return -1;
	char* p = out;
	auto fill = [&p](char c, long long n) {
		for (; n > 0; n--)
			*p++ = c;
	};
	if (!s.left && !zerofill)
		fill(' ', pad);
	std::memcpy(p, pre, static_cast<std::size_t>(npre));
	p += npre;
	if (!s.left && zerofill)
		fill('0', pad);
	fill('0', zeros);
	std::memcpy(p, body, static_cast<std::size_t>(nbody));
	p += nbody;
	if (s.left)
		fill(' ', pad);
	*p = '\0';
	return static_cast<int>(p - out);
}

// The sign of a signed conversion: '-', or '+' or ' ' by the flags.
int signof(const convspec& s, bool negative, char* pre)
{
	if (negative)
		*pre = '-';
	else if (s.plus)
		*pre = '+';
	else if (s.space)
		*pre = ' ';
	else
		return 0;
	return 1;
}

void upper(char* s, int n)
{
	for (int i = 0; i < n; i++)
		if (s[i] >= 'a' && s[i] <= 'z')
			s[i] = static_cast<char>(s[i] - 'a' + 'A');
}

// Digits of the real's magnitude by one of the three notations.
constexpr int DIGITS_ROOM = 1100;

} // namespace

convspec specof(const char* head, int n)
{
	convspec s = {false, false, false, false, false, 0, -1};
	int i = 0;
	for (; i < n && std::strchr("-+ #0'", head[i]); i++) {
		switch (head[i]) {
		case '-': s.left = true; break;
		case '+': s.plus = true; break;
		case ' ': s.space = true; break;
		case '#': s.alt = true; break;
		case '0': s.zero = true; break;
		default: break;
		}
	}
	for (; i < n && head[i] >= '0' && head[i] <= '9'; i++)
		s.width = s.width * 10 + (head[i] - '0');
	if (i < n && head[i] == '.') {
		s.prec = 0;
		for (i++; i < n && head[i] >= '0' && head[i] <= '9'; i++)
			s.prec = s.prec * 10 + (head[i] - '0');
	}
	return s;
}

int fmtint(char* out, int cap, const convspec& s, const char* mod, char letter, long long v)
{
	if (letter == 'c') {
		char c = static_cast<char>(static_cast<unsigned char>(v));
		return layout(out, cap, s, "", 0, 0, &c, 1, false);
	}
	bool hh = std::strcmp(mod, "hh") == 0;
	bool h = std::strcmp(mod, "h") == 0;
	bool l = std::strcmp(mod, "l") == 0;
	bool issigned = letter == 'd' || letter == 'i';
	// The argument as the conversion reads it.
	std::uint64_t mag;
	bool negative = false;
	if (issigned) {
		long long x = l    ? v
		              : hh ? static_cast<signed char>(v)
		              : h  ? static_cast<short>(v)
		                   : static_cast<int>(v);
		negative = x < 0;
		mag = negative ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
	} else {
		auto u = static_cast<std::uint64_t>(v);
		mag = l    ? u
		      : hh ? static_cast<unsigned char>(u)
		      : h  ? static_cast<unsigned short>(u)
		           : static_cast<std::uint32_t>(u);
	}
	int base = letter == 'o' ? 8 : letter == 'x' || letter == 'X' ? 16 : 10;
	char digits[24];
	int nd = 0;
	// A precision of 0 prints no digits for 0.
	if (mag != 0 || s.prec != 0) {
		std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, mag, base);
		nd = static_cast<int>(r.ptr - digits);
	}
	if (letter == 'X')
		upper(digits, nd);
	char pre[2];
	int npre = 0;
	if (issigned) {
		npre = signof(s, negative, pre);
	} else if (s.alt && base == 16 && mag != 0) {
		pre[0] = '0';
		pre[1] = letter;
		npre = 2;
	}
	int prec = s.prec < 0 ? 1 : s.prec;
	int zeros = prec > nd ? prec - nd : 0;
	// '#' with 'o' makes the first digit a 0.
	if (s.alt && base == 8 && zeros == 0 && (nd == 0 || digits[0] != '0'))
		zeros = 1;
	return layout(out, cap, s, pre, npre, zeros, digits, nd, s.zero && s.prec < 0);
}

int fmtreal(char* out, int cap, const convspec& s, char letter, double v)
{
	char lower = static_cast<char>(letter | 0x20);
	char pre[1];
	int npre = signof(s, std::signbit(v), pre);
	char body[DIGITS_ROOM];
	int nb = 0;
	bool finite = std::isfinite(v);
	if (!finite) {
		nb = 3;
		std::memcpy(body, std::isnan(v) ? "nan" : "inf", static_cast<std::size_t>(nb) + 1);
	} else {
		double a = std::fabs(v);
		int prec = s.prec < 0 ? 6 : s.prec;
		std::chars_format f = std::chars_format::fixed;
		bool strip = false; // 'g' without '#': no trailing zeros
		if (lower == 'e') {
			f = std::chars_format::scientific;
		} else if (lower == 'g') {
			// The exponent that 'e' would show decides the notation.
			int p = prec == 0 ? 1 : prec;
			char* last = numeric::realchars(body, body + sizeof body - 1, a, std::chars_format::scientific,
			                                p - 1);
			if (!last)
				return -1;
			*last = '\0';
			int x = std::atoi(std::strchr(body, 'e') + 1);
			if (p > x && x >= -4) {
				prec = p - 1 - x;
			} else {
				f = std::chars_format::scientific;
				prec = p - 1;
			}
			strip = !s.alt;
		}
		char* last = numeric::realchars(body, body + sizeof body - 1, a, f, prec);
		if (!last)
			return -1;
		nb = static_cast<int>(last - body);
		char* e = static_cast<char*>(std::memchr(body, 'e', static_cast<std::size_t>(nb)));
		int mant = e ? static_cast<int>(e - body) : nb; // the digits before any exponent
		bool point = std::memchr(body, '.', static_cast<std::size_t>(mant)) != nullptr;
		if (strip && point) {
			int end = mant;
			while (body[end - 1] == '0')
				end--;
			if (body[end - 1] == '.')
				end--;
			std::memmove(body + end, body + mant, static_cast<std::size_t>(nb - mant));
			nb -= mant - end;
		} else if (s.alt && !point) {
			// '#' always shows the point.
			std::memmove(body + mant + 1, body + mant, static_cast<std::size_t>(nb - mant));
			body[mant] = '.';
			nb++;
		}
	}
	if (letter >= 'A' && letter <= 'Z')
		upper(body, nb);
	return layout(out, cap, s, pre, npre, 0, body, nb, s.zero && finite);
}

} // namespace valueio
