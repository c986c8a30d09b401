// vin on arbitrary answer bytes: NUL bytes, carriage returns, lines far longer
// than the answer room, no line end, several lines, end of input.
//
// Input: byte 0 picks the type format (and whether a unit is shown), byte 1
// the default (0xFF: the next eight bytes are the default's bits); the rest
// is standard input.  vin is called twice on it, so the second call shows
// what the first left unread.  Each variable must end up holding exactly
// what an independent reading of its line gives, or the converted default,
// and nothing beyond the variable's width may change.
#include "harness.h"
#include "valueio/valueio.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace valueio;

namespace {

struct typefmt {
	const char* fmt;
	std::int8_t code;
};

constexpr typefmt FORMATS[] = {
	{"c", T_C},   {"s", T_S},   {"hd", T_HD}, {"hu", T_HU}, {"d", T_D}, {"i", T_D},       {"%5d", T_D},
	{"u", T_U},   {"ld", T_LD}, {"lu", T_LU}, {"f", T_F},   {"e", T_F}, {"G", T_F},       {"%.2E", T_F},
	{"lf", T_LF}, {"le", T_LF}, {"lg", T_LF}, {"Lf", T_LF}, {"F", T_F}, {"%8.2lf", T_LF},
};
constexpr int NFORMATS = sizeof FORMATS / sizeof FORMATS[0];

const double DEFAULTS[] = {4.0,  0.2,   2.9,  -2.9, 300,   200,  -1,       4e9,       70000,       -32768.5,
                           1e18, -1e19, 3e19, 1e39, 1e300, -0.0, HUGE_VAL, -HUGE_VAL, std::nan("")};
constexpr int NDEFAULTS = sizeof DEFAULTS / sizeof DEFAULTS[0];

// The room the variables live in; everything past a variable's width must
// keep this fill.
constexpr int ROOM = 64;
constexpr unsigned char FILL = 0xA5;
constexpr int LINE = 39; // characters an answer keeps

int width(std::int8_t code)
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

// The low 64 bits of the two's-complement value of d truncated toward zero,
// worked out from the bits of the double; 0 for NaNs and infinities.
std::uint64_t lowbits(double d)
{
	if (!std::isfinite(d))
		return 0;
	std::uint64_t b;
	std::memcpy(&b, &d, 8);
	int ex = static_cast<int>((b >> 52) & 0x7FF);
	std::uint64_t m = b & ((std::uint64_t{1} << 52) - 1);
	if (ex == 0)
		return 0; // subnormals and zeros truncate to 0
	m |= std::uint64_t{1} << 52;
	int sh = ex - 1075; // d = m * 2^sh
	std::uint64_t v;
	if (sh >= 64 || sh <= -64)
		v = 0;
	else if (sh >= 0)
		v = m << sh;
	else
		v = m >> -sh;
	return (b >> 63) ? 0 - v : v;
}

// The bytes an integer of the type's width holds for the low bits v.
void putint(unsigned char* to, std::int8_t code, std::uint64_t v)
{
	std::uint8_t b = static_cast<std::uint8_t>(v);
	std::uint16_t w = static_cast<std::uint16_t>(v);
	std::uint32_t l = static_cast<std::uint32_t>(v);
	switch (width(code)) {
	case 1: std::memcpy(to, &b, 1); break;
	case 2: std::memcpy(to, &w, 2); break;
	default: std::memcpy(to, &l, 4); break;
	}
}

void convdefault(unsigned char* to, std::int8_t code, double def)
{
	if (code == T_LF) {
		std::memcpy(to, &def, 8);
	} else if (code == T_F) {
		float f = static_cast<float>(def);
		std::memcpy(to, &f, 4);
	} else {
		putint(to, code, lowbits(def));
	}
}

struct line {
	bool had;         // a line was read (not end of input)
	std::string kept; // its first 39 characters, line end removed, to a NUL
};

// Cut the next line off the input.
line nextline(std::string* in)
{
	line l{false, ""};
	if (in->empty())
		return l;
	l.had = true;
	std::size_t nl = in->find('\n');
	std::string raw = in->substr(0, nl);
	if (nl == std::string::npos) {
		in->clear();
	} else {
		in->erase(0, nl + 1);
		if (!raw.empty() && raw.back() == '\r')
			raw.pop_back();
	}
	// The answer is a C string: its text ends at a NUL byte.
	l.kept = raw.substr(0, LINE);
	std::size_t nul = l.kept.find('\0');
	if (nul != std::string::npos)
		l.kept.erase(nul);
	return l;
}

bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Blanks, a sign and decimal digits: the low 64 bits of the number.
bool readint(const std::string& s, std::uint64_t* v)
{
	std::size_t i = 0;
	while (i < s.size() && blank(s[i]))
		i++;
	bool neg = false;
	if (i < s.size() && (s[i] == '+' || s[i] == '-'))
		neg = s[i++] == '-';
	if (i >= s.size() || !digit(s[i]))
		return false;
	std::uint64_t x = 0;
	for (; i < s.size() && digit(s[i]); i++)
		x = x * 10 + static_cast<unsigned>(s[i] - '0');
	*v = neg ? 0 - x : x;
	return true;
}

// Blanks, then the longest decimal number at the front, converted by strtod.
bool readreal(const std::string& s, double* v)
{
	std::size_t i = 0;
	while (i < s.size() && blank(s[i]))
		i++;
	std::size_t from = i;
	if (i < s.size() && (s[i] == '+' || s[i] == '-'))
		i++;
	int digits = 0;
	bool point = false;
	for (; i < s.size() && (digit(s[i]) || (s[i] == '.' && !point)); i++) {
		if (s[i] == '.')
			point = true;
		else
			digits++;
	}
	if (digits == 0)
		return false;
	if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
		std::size_t j = i + 1;
		if (j < s.size() && (s[j] == '+' || s[j] == '-'))
			j++;
		if (j < s.size() && digit(s[j])) {
			while (j < s.size() && digit(s[j]))
				j++;
			i = j;
		}
	}
	std::string num = s.substr(from, i - from);
	*v = std::strtod(num.c_str(), nullptr);
	return true;
}

// A finite double that rounds to an infinity as a single: vin stops the
// process with the overflow fault there, by design.
bool overflows_single(std::int8_t code, const line& l)
{
	double d;
	return code == T_F && l.had && readreal(l.kept, &d) && std::isfinite(d) && std::isinf(static_cast<float>(d));
}

// What the variable must hold after vin read the line: the scanned value,
// else the converted default.  For the reals a result beyond the double
// range on the small side may be zero or the subnormal value: both are
// accepted by 'alt'.
void expected(unsigned char* to, unsigned char* alt, std::int8_t code, double def, const line& l)
{
	convdefault(to, code, def);
	std::memcpy(alt, to, 8);
	if (!l.had)
		return;
	std::uint64_t x;
	double d;
	switch (code) {
	case T_C:
		if (!l.kept.empty())
			to[0] = static_cast<unsigned char>(l.kept[0]);
		break;
	case T_F:
	case T_LF:
		if (!readreal(l.kept, &d))
			break;
		if (code == T_F) {
			float f = static_cast<float>(d);
			std::memcpy(to, &f, 4);
		} else {
			std::memcpy(to, &d, 8);
		}
		std::memcpy(alt, to, 8);
		if (d != 0 && std::fabs(d) < 2.2250738585072014e-308) {
			double z = std::copysign(0.0, d);
			float zf = static_cast<float>(z);
			if (code == T_F)
				std::memcpy(alt, &zf, 4);
			else
				std::memcpy(alt, &z, 8);
		}
		break;
	default:
		if (readint(l.kept, &x))
			putint(to, code, x);
		std::memcpy(alt, to, 8);
		break;
	}
	if (code == T_C)
		std::memcpy(alt, to, 8);
}

std::string bytes(const unsigned char* p, int n)
{
	std::string s;
	char b[4];
	for (int i = 0; i < n; i++) {
		std::snprintf(b, sizeof b, "%02x", p[i]);
		s += b;
	}
	return s;
}

// The display of one value, as vin's prompt must show its default.
std::string display(const void* v, const char* fmt)
{
	harness::take_stdout();
	vpr("", v, fmt);
	return harness::take_stdout();
}

void checkfill(const unsigned char* room, int from, const char* what)
{
	for (int i = from; i < ROOM; i++)
		if (room[i] != FILL)
			harness::fail(what, "byte " + std::to_string(i) + " beyond the variable was written");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	harness::capture_stdout();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	if (size < 2)
		return 0;
	const typefmt& tf = FORMATS[data[0] % NFORMATS];
	const char* unit = (data[0] / NFORMATS) & 1 ? "mm" : "";
	double def;
	std::size_t at = 2;
	if (data[1] == 0xFF) {
		if (size < 10)
			return 0;
		std::memcpy(&def, data + 2, 8);
		at = 10;
	} else {
		def = DEFAULTS[data[1] % NDEFAULTS];
	}
	std::string input(reinterpret_cast<const char*>(data + at), size - at);
	std::string rest = input;
	line l1 = nextline(&rest);
	line l2 = nextline(&rest);
	if (overflows_single(tf.code, l1) || overflows_single(tf.code, l2))
		return 0;
	if (cf(tf.fmt) != tf.code)
		harness::fail("type code of a table format", tf.fmt);
	harness::take_stdout();

	alignas(8) unsigned char v1[ROOM];
	alignas(8) unsigned char v2[ROOM];
	std::memset(v1, FILL, ROOM);
	std::memset(v2, FILL, ROOM);
	const char old[] = "old text";
	if (tf.code == T_S) {
		std::memcpy(v1, old, sizeof old);
		std::memcpy(v2, old, sizeof old);
	}

	harness::feed_stdin(input.data(), input.size());
	vin("p%d", v1, tf.fmt, def, unit);
	vin("p%d", v2, tf.fmt, def, unit);
	std::string out = harness::take_stdout();
	std::string ctx = std::string("format ") + tf.fmt + ", input " + harness::shown(input);

	if (tf.code == T_S) {
		// A text gets the whole kept line, or keeps its own.
		std::string want1 = l1.had && !l1.kept.empty() ? l1.kept : old;
		std::string want2 = l2.had && !l2.kept.empty() ? l2.kept : old;
		for (auto [v, want] : {std::pair{v1, want1}, std::pair{v2, want2}}) {
			if (std::memcmp(v, want.c_str(), want.size() + 1) != 0)
				harness::fail("text answer",
				              ctx + "\ngot " + harness::shown(reinterpret_cast<char*>(v)));
			checkfill(v, VIO_LINE, "text answer overran its 40 characters");
		}
		// Each prompt shows the text its variable holds on entry.
		if (out != std::string("p%d [") + old + "] ? p%d [" + old + "] ? ")
			harness::fail("text prompts", ctx + "\nprinted " + harness::shown(out));
		return 0;
	}

	int w = width(tf.code);
	alignas(8) unsigned char dv[8] = {};
	convdefault(dv, tf.code, def);
	std::string tail = *unit ? std::string(" ") + unit + "] ? " : "] ? ";
	std::string prompt = "p%d [" + display(dv, tf.fmt) + tail;
	if (out != prompt + prompt)
		harness::fail("prompts",
		              ctx + "\nprinted " + harness::shown(out) + "\nwanted twice " + harness::shown(prompt));

	for (auto [v, l] : {std::pair{v1, l1}, std::pair{v2, l2}}) {
		alignas(8) unsigned char want[8] = {};
		alignas(8) unsigned char alt[8] = {};
		expected(want, alt, tf.code, def, l);
		if (std::memcmp(v, want, static_cast<std::size_t>(w)) != 0 &&
		    std::memcmp(v, alt, static_cast<std::size_t>(w)) != 0)
			harness::fail("stored value", ctx + "\nline " + harness::shown(l.kept) + "\ngot " +
			                                      bytes(v, w) + " wanted " + bytes(want, w));
		checkfill(v, w, "stored beyond the variable's width");
	}
	return 0;
}
