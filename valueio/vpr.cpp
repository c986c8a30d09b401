// Type classification (cf), fewest decimals (ndec) and display (vpr).
#include "valueio.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace valueio {
namespace {

// ndec's read-back tolerance: an absolute difference that must be beaten,
// not met.
constexpr double TOLERANCE = 1e-9;
// Decimal counts tried by ndec; one more than the last means none passed.
constexpr int MAX_DECIMALS = 9;

// Trial text of ndec: "%.9f" of the largest double needs a sign, 309 integer
// digits, the point and nine decimals.
constexpr int TRIAL_ROOM = 330;
// Display text of vpr.  The longest bare conversion is "%.10f" of the
// largest double with its commas: 1 + 309 + 102 + 1 + 10 characters, plus a
// trailing text shorter than VIO_FMT_ROOM.
constexpr int DISP_ROOM = 512;
// A rebuilt conversion: '%', the flags, width and precision as written in a
// format that fits the working room, at most two length letters and the
// conversion letter.
constexpr int CONV_ROOM = VIO_FMT_ROOM + 4;
// Widths and precisions beyond this cannot fit the display room anyway.
constexpr int MAX_FIELD = DISP_ROOM;

constexpr char REAL_LETTERS[] = "eEfFgG";

// Powers of ten for the decimal counts ndec tries, exact as doubles.
constexpr double P10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::uint64_t U10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// An unsigned 128-bit number as two 64-bit halves, for the exact products
// of fixedback on targets without a 128-bit integer type.
struct wide {
	std::uint64_t hi;
	std::uint64_t lo;
};

// The exact product a * b, by 32-bit halves.
wide mulwide(std::uint64_t a, std::uint64_t b)
{
	constexpr std::uint64_t M32 = 0xffffffffU;
	std::uint64_t a0 = a & M32, a1 = a >> 32, b0 = b & M32, b1 = b >> 32;
	std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
	std::uint64_t mid = (p00 >> 32) + (p01 & M32) + (p10 & M32);
	return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & M32)};
}

// Bit k (0 <= k < 128) of n.
bool bitof(wide n, int k) { return k < 64 ? ((n.lo >> k) & 1U) != 0 : ((n.hi >> (k - 64)) & 1U) != 0; }

// Whether any of the bits below bit k (0 <= k < 128) of n is set.
bool anybelow(wide n, int k)
{
	if (k <= 0)
		return false;
	if (k < 64)
		return (n.lo & ((std::uint64_t{1} << k) - 1)) != 0;
	if (n.lo != 0)
		return true;
	return k > 64 && (n.hi & ((std::uint64_t{1} << (k - 64)) - 1)) != 0;
}

// n shifted right by s (0 < s < 128).
wide shiftdown(wide n, int s)
{
	if (s >= 64)
		return {0, n.hi >> (s - 64)};
	return {n.hi >> s, (n.lo >> s) | (n.hi << (64 - s))};
}

bool has(const char* s, char c) { return std::strchr(s, c) != nullptr; }
bool hasany(const char* s, const char* set) { return std::strpbrk(s, set) != nullptr; }
bool isdig(char c) { return c >= '0' && c <= '9'; }

// Print v by a real conversion letter with the given precision, exactly as
// formatted printing does, into out.  The locale-free conversion gives the
// same text and costs far less.  Returns the length, -1 when out is too
// small.
int realtext(char* out, int cap, double v, char letter, int prec)
{
	std::chars_format f = std::chars_format::fixed;
	if (letter == 'e' || letter == 'E')
		f = std::chars_format::scientific;
	else if (letter == 'g' || letter == 'G')
		f = std::chars_format::general;
	std::to_chars_result r = std::to_chars(out, out + cap - 1, v, f, prec);
	if (r.ec != std::errc{}) {
		out[0] = '\0';
		return -1;
	}
	*r.ptr = '\0';
	// Upper-case conversions print "E", "INF" and "NAN".
	if (letter >= 'A' && letter <= 'Z')
		for (char* p = out; p < r.ptr; p++)
			if (*p >= 'a' && *p <= 'z')
				*p = static_cast<char>(*p - 'a' + 'A');
	return static_cast<int>(r.ptr - out);
}

// The text of a >= 0 printed with i decimals of the 'f' conversion, read
// back, by exact integer arithmetic instead of printing: a = m / 2^s, the
// text holds m * 10^i / 2^s rounded half to even, and a text of at most 2^53
// units of 10^-i reads back by one correctly rounded division.  Returns -1
// for the texts that must be printed and read.
double fixedback(double a, int i)
{
	std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
	int be = static_cast<int>(bits >> 52);
	std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
	if (be == 0)
		be = 1; // subnormal: no implicit bit
	else
		m |= std::uint64_t{1} << 52;
	int s = 1075 - be;
	if (s <= 0)
		return a; // an integer prints and reads back exactly
	std::uint64_t r = 0;
	// Below 2^-128 * 2^53 nothing survives even nine decimals.
	if (s < 128) {
		wide n = mulwide(m, U10[i]);
		wide q = shiftdown(n, s);
		// Round half to even: the first bit shifted out against the rest.
		if (bitof(n, s - 1) && (anybelow(n, s - 1) || (q.lo & 1U) != 0)) {
			q.lo++;
			if (q.lo == 0)
				q.hi++;
		}
		if (q.hi != 0 || q.lo > (std::uint64_t{1} << 53))
			return -1;
		r = q.lo;
	}
	return static_cast<double>(r) / P10[i];
}

// The trial text of ndec: a >= 0 printed with precision i, read back as the
// standard text-to-double conversion reads it.
double readback(double a, char letter, int i)
{
	if (letter == 'f' || letter == 'F') {
		double back = fixedback(a, i);
		if (back >= 0)
			return back;
	}
	char trial[TRIAL_ROOM];
	int n = realtext(trial, TRIAL_ROOM, a, letter, i);
	if (n < 0)
		return std::numeric_limits<double>::quiet_NaN(); // no room: never passes
	double back = 0;
	std::from_chars_result r = std::from_chars(trial, trial + n, back);
	// Only a text rounded up beyond the largest double is out of range; the
	// text-to-double conversion reads it as an infinity.
	if (r.ec == std::errc::result_out_of_range)
		back = HUGE_VAL;
	return back;
}

// The first precision worth a trial for the double a with an 'e' or 'g'
// letter.  From 2^24 up, neighbouring doubles lie further apart than the
// tolerance, so only a text that reads back exactly can pass, and such a
// text has at least as many significant digits as the shortest one that
// reads back exactly.
int firsttrial(double a, char letter)
{
	if (letter == 'f' || letter == 'F' || !(a >= 0x1p24))
		return 0;
	char t[32];
	std::to_chars_result r = std::to_chars(t, t + sizeof t, a, std::chars_format::scientific);
	const char* e = static_cast<const char*>(std::memchr(t, 'e', static_cast<std::size_t>(r.ptr - t)));
	int digits = e == t + 1 ? 1 : static_cast<int>(e - t) - 1; // "d" or "d.ddd"
	// An 'e' precision counts the digits after the first, a 'g' precision
	// all of them, and 'g' takes a precision of 0 as 1.
	if (letter == 'e' || letter == 'E')
		return digits - 1;
	return digits == 1 ? 0 : digits;
}

// Bounded text under construction; ok turns false at the first piece that
// does not fit, and the text is then never printed.
struct text {
	char* s;
	int len;
	int cap;
	bool ok;
};

void put(text* t, const char* s, int n)
{
	if (!t->ok || n < 0 || n >= t->cap - t->len) {
		t->ok = false;
		return;
	}
	std::memcpy(t->s + t->len, s, static_cast<std::size_t>(n));
	t->len += n;
	t->s[t->len] = '\0';
}

// Literal text of a format, "%%" printing as one '%'.  The caller has
// checked that no other '%' is in it.
void putlit(text* t, const char* s, const char* end)
{
	for (; s < end; s++) {
		put(t, s, 1);
		if (s[0] == '%')
			s++;
	}
}

// True when the literal text holds a conversion: a '%' that is not "%%".
bool hasconv(const char* s)
{
	for (; *s; s++) {
		if (*s != '%')
			continue;
		if (s[1] != '%')
			return true;
		s++;
	}
	return false;
}

// One conversion of a working format taken apart.  The value is always
// printed by a conversion that vpr rebuilds from these pieces, so the
// argument it passes is the one the conversion reads.
struct conv {
	const char* pre; // literal text before the '%'
	const char* preend;
	const char* head; // flags, width and precision as written
	int nhead;
	char mod[3];      // "h" or "hh" when written so, else empty
	char letter;      // the conversion letter
	const char* post; // literal text after the letter, to the end
};

// Parse a whole format (one with '%').  Refuses '*' fields, fields wider than
// the display room, a missing letter and a second conversion.
bool parseconv(const char* w, conv* c)
{
	const char* p = w;
	while (*p && !(p[0] == '%' && p[1] != '%'))
		p += p[0] == '%' ? 2 : 1;
	if (*p != '%')
		return false;
	c->pre = w;
	c->preend = p;
	c->head = ++p;
	while (*p && std::strchr("-+ #0'", *p))
		p++;
	for (int part = 0; part < 2; part++) {
		long n = 0;
		while (isdig(*p) && n <= MAX_FIELD)
			n = n * 10 + (*p++ - '0');
		if (n > MAX_FIELD)
			return false;
		if (part == 0 && *p == '.')
			p++;
		else
			break;
	}
	c->nhead = static_cast<int>(p - c->head);
	const char* mod = p;
	while (*p && std::strchr("hlLqjzt", *p))
		p++;
	std::ptrdiff_t nmod = p - mod;
	c->mod[0] = '\0';
	if ((nmod == 1 || nmod == 2) && std::strncmp(mod, "hh", static_cast<std::size_t>(nmod)) == 0) {
		std::memcpy(c->mod, mod, static_cast<std::size_t>(nmod));
		c->mod[nmod] = '\0';
	}
	c->letter = *p;
	if (c->letter == '\0')
		return false;
	c->post = p + 1;
	return !hasconv(c->post);
}

// Rebuild the conversion with the given length modifier.
void mkconv(char* out, const conv* c, const char* mod)
{
	std::snprintf(out, CONV_ROOM, "%%%.*s%s%c", c->nhead, c->head, mod, c->letter);
}

// Insert commas between the integer digits of the number at t->s[a, b).
void group(text* t, int a, int b)
{
	char* s = t->s;
	const char* point = static_cast<const char*>(std::memchr(s + a, '.', static_cast<std::size_t>(b - a)));
	int end;
	if (point) {
		end = static_cast<int>(point - s);
	} else {
		end = b;
		while (end > a && !isdig(s[end - 1]))
			end--;
	}
	int start = end;
	while (start > a && isdig(s[start - 1]))
		start--;
	int ncomma = (end - start - 1) / 3;
	if (ncomma <= 0)
		return;
	if (t->len + ncomma >= t->cap) {
		t->ok = false;
		return;
	}
	// Move the text right from the end, dropping a comma in front of
	// every third digit counted leftwards from the end of the integer part.
	int tail = t->len - end + 1; // with the terminator
	std::memmove(s + end + ncomma, s + end, static_cast<std::size_t>(tail));
	int to = end + ncomma;
	for (int from = end, n = 0; from > start; n++) {
		if (n > 0 && n % 3 == 0)
			s[--to] = ',';
		s[--to] = s[--from];
	}
	t->len += ncomma;
}

// Engineering notation: the mantissa of v with an exponent that is a
// multiple of 3.  Zero gives a zero mantissa with exponent 0.  The mantissa
// is held in v's own type after every step, so a single is scaled at single
// precision.
template <class T>
void eng(T v, T* m, int* e)
{
	if (v == 0) {
		*m = 0;
		*e = 0;
		return;
	}
	double a = static_cast<double>(std::fabs(v));
	*e = static_cast<int>(std::floor(std::log10(a)));
	double scale = std::pow(10.0, -*e);
	// Below 1e-308 the scale overflows; 1e18 is exact and brings any
	// subnormal back into the normal range first.
	*m = static_cast<T>(std::isinf(scale) ? a * 1e18 * std::pow(10.0, -*e - 18) : a * scale);
	while (!(std::abs(*e) % 3 == 0 && *m >= 1)) {
		*m = *m * 10;
		*e -= 1;
	}
	if (v < 0)
		*m = -*m;
}

// The real at value, a single widened, by its type code.
double realof(std::int8_t code, const void* value)
{
	return code == T_F ? static_cast<double>(*static_cast<const float*>(value))
	                   : *static_cast<const double*>(value);
}

// Put the display text together: the literal text before the conversion,
// the printed number, what follows the number (an exponent), the literal
// text after; commas go between the number's integer digits when grouped.
void frame(text* t, const conv* c, const char* num, int n, const char* exp, bool grouped)
{
	putlit(t, c->pre, c->preend);
	int a = t->len;
	put(t, num, n);
	int b = t->len;
	put(t, exp, static_cast<int>(std::strlen(exp)));
	putlit(t, c->post, c->post + std::strlen(c->post));
	if (t->ok && grouped)
		group(t, a, b);
}

// Display text of a real: plain notation, engineering notation when the
// printed number carries an exponent, then grouping.
void dispreal(text* t, std::int8_t code, const void* value, const char* fmt, bool bare)
{
	double v = realof(code, value);
	char cv[CONV_ROOM];
	conv c;
	int prec = -1; // a bare conversion's precision; a whole format has its own
	if (bare) {
		// Everything before the conversion letter is dropped; ndec's count
		// takes the place of any precision.
		const char* letter = std::strpbrk(fmt, REAL_LETTERS);
		c.pre = c.preend = fmt;
		c.letter = *letter;
		c.post = letter + 1;
		// A finite number printed by 'e' or 'E' always carries an
		// exponent, whatever its decimals: straight to engineering
		// notation.
		bool exponent = (c.letter == 'e' || c.letter == 'E') && std::isfinite(v);
		prec = exponent ? 0 : ndec(value, fmt);
	} else {
		if (!parseconv(fmt, &c) || !std::strchr(REAL_LETTERS, c.letter)) {
			t->ok = false;
			return;
		}
		mkconv(cv, &c, "");
	}

	char num[DISP_ROOM];
	int n = prec >= 0 ? realtext(num, DISP_ROOM, v, c.letter, prec) : std::snprintf(num, sizeof num, cv, v);
	char exp[16] = "";
	if (n >= 0 && n < DISP_ROOM && std::strpbrk(num, "eE")) {
		int e;
		int dec;
		double mv;
		if (code == T_F) {
			float m;
			eng(static_cast<float>(v), &m, &e);
			dec = ndec(&m, "f");
			mv = static_cast<double>(m);
		} else {
			eng(v, &mv, &e);
			dec = ndec(&mv, "lf");
		}
		n = realtext(num, DISP_ROOM, mv, 'f', dec);
		std::memcpy(exp, " E", 2);
		*std::to_chars(exp + 2, exp + sizeof exp - 1, e).ptr = '\0';
	}
	frame(t, &c, num, n, exp, true);
}

// Display text of a character or integer.
void dispint(text* t, std::int8_t code, const void* value, const char* w)
{
	conv c;
	// Every conversion below reads an int, or a long for the 32-bit codes.
	const char* letters = code == T_LD || code == T_LU ? "diouxX" : "cdiouxX";
	if (!parseconv(w, &c) || !std::strchr(letters, c.letter)) {
		t->ok = false;
		return;
	}
	long v = 0;
	switch (code) {
	case T_C:
	// The byte is a signed value here, widened with its sign on purpose.
	case T_HD: v = *static_cast<const signed char*>(value); break; // NOLINT(bugprone-signed-char-misuse)
	case T_HU: v = *static_cast<const unsigned char*>(value); break;
	case T_D: v = *static_cast<const std::int16_t*>(value); break;
	case T_U: v = *static_cast<const std::uint16_t*>(value); break;
	case T_LD: v = *static_cast<const std::int32_t*>(value); break;
	// Where long has 32 bits the top half of the range wraps; the unsigned
	// conversions read the bits back as they were.
	case T_LU: v = static_cast<long>(*static_cast<const std::uint32_t*>(value)); break;
	default: break;
	}
	char cv[CONV_ROOM];
	char num[DISP_ROOM];
	int n;
	if (code == T_LD || code == T_LU) {
		mkconv(cv, &c, "l");
		n = std::snprintf(num, sizeof num, cv, v);
	} else {
		mkconv(cv, &c, c.mod);
		n = std::snprintf(num, sizeof num, cv, static_cast<int>(v));
	}
	frame(t, &c, num, n, "", code >= T_D);
}

// A T_S text is printed directly, so that no length of it is ever cut.
bool prtext(const char* label, const char* s, const char* w, bool nl)
{
	conv c;
	if (!parseconv(w, &c) || c.letter != 's')
		return false;
	char prebuf[VIO_FMT_ROOM] = "";
	char postbuf[VIO_FMT_ROOM] = "";
	text pre = {prebuf, 0, VIO_FMT_ROOM, true};
	text post = {postbuf, 0, VIO_FMT_ROOM, true};
	putlit(&pre, c.pre, c.preend);
	putlit(&post, c.post, c.post + std::strlen(c.post));
	char cv[CONV_ROOM];
	mkconv(cv, &c, "");
	// The printed part of the text is its first 'precision' characters.
	const char* dot = static_cast<const char*>(std::memchr(c.head, '.', static_cast<std::size_t>(c.nhead)));
	std::size_t shown = dot ? ::strnlen(s, static_cast<std::size_t>(std::atoi(dot + 1))) : std::strlen(s);
	nl = nl && !has(prebuf, '\n') && !has(postbuf, '\n') && !std::memchr(s, '\n', shown);
	if (*label)
		std::printf("%s = ", label);
	std::fputs(prebuf, stdout);
	std::printf(cv, s);
	std::fputs(postbuf, stdout);
	if (nl)
		std::fputs("\n", stdout);
	return true;
}

} // namespace

std::int8_t cf(const char* fmt)
{
	// A character or a text whenever their letter occurs at all.
	if (has(fmt, 'c'))
		return T_C;
	if (has(fmt, 's'))
		return T_S;
	// Later matches replace earlier ones.
	int code = -1;
	if (hasany(fmt, "di"))
		code = T_D;
	if (has(fmt, 'u'))
		code = T_U;
	if (hasany(fmt, REAL_LETTERS))
		code = T_F;
	// Then 'h' narrows, 'l' or 'L' widens.
	if (has(fmt, 'h'))
		code -= 2;
	if (hasany(fmt, "lL"))
		code += code == T_F ? 1 : 2;
	if (code < 0)
		std::fputs("cf ERROR\n", stdout);
	return static_cast<std::int8_t>(code);
}

int ndec(const void* value, const char* fmt)
{
	std::int8_t code = cf(fmt);
	const char* letter = std::strpbrk(fmt, REAL_LETTERS);
	char lc = letter ? *letter : 'f';
	bool single = code == T_F;
	double v = realof(code, value);
	// An infinity or a NaN never reads back within any distance.
	if (!std::isfinite(v))
		return MAX_DECIMALS + 1;
	// The sign plays no part in the distance.
	double a = std::fabs(v);
	int first = single ? 0 : firsttrial(a, lc);
	for (int i = first; i <= MAX_DECIMALS; i++) {
		double back = readback(a, lc, i);
		// A single is judged at single precision.
		if (single)
			back = static_cast<double>(static_cast<float>(back));
		if (std::fabs(back - a) < TOLERANCE)
			return i;
	}
	return MAX_DECIMALS + 1;
}

void vpr(const char* label, const void* value, const char* fmt)
{
	std::int8_t code = cf(fmt);
	bool bare = !has(fmt, '%');
	// The working format: the type format itself, or '%' and a bare one.
	char w[VIO_FMT_ROOM];
	std::size_t fn = std::strlen(fmt);
	bool fits = fn + bare < VIO_FMT_ROOM;
	if (fits) {
		w[0] = '%';
		std::memcpy(w + bare, fmt, fn + 1);
	}
	bool nl = has(fmt, '\n');

	char disp[DISP_ROOM] = "";
	text t = {disp, 0, DISP_ROOM, code >= 0 && fits};
	if (t.ok) {
		switch (code) {
		case T_S:
			if (prtext(label, static_cast<const char*>(value), w, nl))
				return;
			t.ok = false;
			break;
		case T_F:
		case T_LF: dispreal(&t, code, value, fmt, bare); break;
		default: dispint(&t, code, value, w); break;
		}
	}
	if (!t.ok) {
		std::fputs("vpr ERROR\n", stdout);
		return;
	}
	if (*label)
		std::printf("%s = ", label);
	std::fputs(disp, stdout);
	if (nl && !has(disp, '\n'))
		std::fputs("\n", stdout);
}

} // namespace valueio
