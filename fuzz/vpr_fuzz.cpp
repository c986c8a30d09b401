// vpr and ndec on arbitrary values of every type, with type formats whose
// conversion suits the type, bare and whole.
//
// Input: byte 0 picks the type format and whether a label is shown; the
// rest is the value's bytes (for a text: the text itself, up to a NUL).
// Checked: ndec gives the fewest decimals by an independent printing and
// reading back; a plain real display with fewer than ten decimals reads
// back, without its commas, within 1e-9; commas stand only between integer
// digits; an engineering exponent is a multiple of 3 and its mantissa lies
// in [1, 1000) or is 0 and matches the value; integers show as formatted
// printing shows them, commas aside; nothing is written out of bounds.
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
	bool bare;
};

constexpr typefmt FORMATS[] = {
	{"c", T_C, true},         {"s", T_S, true},     {"[%s]", T_S, false}, {"hd", T_HD, true},
	{"hu", T_HU, true},       {"d", T_D, true},     {"i", T_D, true},     {"%6d", T_D, false},
	{"%05d", T_D, false},     {"u", T_U, true},     {"ld", T_LD, true},   {"%+ld", T_LD, false},
	{"lu", T_LU, true},       {"f", T_F, true},     {"e", T_F, true},     {"g", T_F, true},
	{"E", T_F, true},         {"F", T_F, true},     {"G", T_F, true},     {"%.3f", T_F, false},
	{"lf", T_LF, true},       {"le", T_LF, true},   {"lg", T_LF, true},   {"Lf", T_LF, true},
	{"lE", T_LF, true},       {"lG", T_LF, true},   {"lf\n", T_LF, true}, {"%.3lf", T_LF, false},
	{"%10.3le", T_LF, false}, {"%lg", T_LF, false}, {"d\n", T_D, true},
};
constexpr int NFORMATS = sizeof FORMATS / sizeof FORMATS[0];

bool digit(char c) { return c >= '0' && c <= '9'; }

char letter(const char* fmt)
{
	const char* p = std::strpbrk(fmt, "eEfFgG");
	return p ? *p : 'f';
}

std::string nocommas(const std::string& s)
{
	std::string o;
	for (char c : s)
		if (c != ',')
			o += c;
	return o;
}

// Every comma has a digit before it and exactly three digits after it, and
// the digits it splits are integer digits: not behind a decimal point and
// not in an exponent.
void checkcommas(const std::string& d, const std::string& ctx)
{
	for (std::size_t p = 0; p < d.size(); p++) {
		if (d[p] != ',')
			continue;
		bool ok = p > 0 && digit(d[p - 1]) && p + 3 < d.size() && digit(d[p + 1]) && digit(d[p + 2]) &&
		          digit(d[p + 3]) && (p + 4 == d.size() || !digit(d[p + 4]));
		std::size_t q = p;
		while (q > 0 && (digit(d[q - 1]) || d[q - 1] == ','))
			q--;
		if (q > 0 && (d[q - 1] == '.' || d[q - 1] == 'E' || d[q - 1] == 'e'))
			ok = false;
		if (q > 1 && d[q - 1] == '-' && d[q - 2] == 'E')
			ok = false;
		if (!ok)
			harness::fail("comma outside the integer digits", ctx);
	}
}

// The decimals an independent print-and-read-back finds.
int fewest(double v, bool single, char conv)
{
	char f[8] = {'%', '.', '*', conv, '\0'};
	for (int i = 0; i <= 9; i++) {
		char t[400];
		std::snprintf(t, sizeof t, f, i, v);
		double back = std::strtod(t, nullptr);
		if (single)
			back = static_cast<double>(static_cast<float>(back));
		if (std::fabs(back - v) < 1e-9)
			return i;
	}
	return 10;
}

void checkreal(double v, bool single, const typefmt& tf, const std::string& d, const std::string& ctx)
{
	if (!std::isfinite(v))
		return;
	std::size_t ex = d.find(" E");
	if (ex != std::string::npos) {
		std::string mant = nocommas(d.substr(0, ex));
		char* end;
		long e = std::strtol(d.c_str() + ex + 2, &end, 10);
		if (end == d.c_str() + ex + 2 || d[ex + 2] == '+')
			harness::fail("engineering exponent unreadable", ctx);
		if (e % 3 != 0)
			harness::fail("engineering exponent not a multiple of 3", ctx);
		double m = std::strtod(mant.c_str(), nullptr);
		double am = std::fabs(m);
		if (v == 0) {
			if (m != 0)
				harness::fail("engineering notation of zero", ctx);
			return;
		}
		// The mantissa the value itself has for this exponent.
		long double exact =
			std::fabs(static_cast<long double>(v)) / std::pow(10.0L, static_cast<long double>(e));
		long double rel = std::fabs(static_cast<long double>(am) / exact - 1);
		if (rel > (single ? 1e-5L : 1e-8L) || std::signbit(m) != std::signbit(v))
			harness::fail("engineering mantissa does not match the value", ctx);
		// A mantissa just below 1000 may show as 1000 when it lies within
		// the read-back tolerance of it.
		bool edge = am == 1000 && exact < 1000 && 1000 - exact < 1e-9L;
		if (!(am >= 1 && (am < 1000 || edge)))
			harness::fail("engineering mantissa outside [1, 1000)", ctx);
	}
	(void)tf;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	harness::capture_stdout();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	if (size < 1)
		return 0;
	const typefmt& tf = FORMATS[data[0] % NFORMATS];
	const char* label = (data[0] / NFORMATS) & 1 ? "x" : "";
	// The value lives in a buffer of exactly its width, so that the address
	// checks catch any read beyond it.
	std::size_t w = tf.code == T_LF ? 8 : tf.code == T_F || tf.code >= T_LD ? 4 : tf.code >= T_D ? 2 : 1;
	std::string text;
	if (tf.code == T_S) {
		text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
		text = text.substr(0, text.find('\0'));
		w = text.size() + 1;
	}
	unsigned char* v = new unsigned char[w]();
	if (tf.code == T_S)
		std::memcpy(v, text.c_str(), w);
	else
		std::memcpy(v, data + 1, std::min(w, size - 1));

	harness::take_stdout();
	vpr(label, v, tf.fmt);
	std::string out = harness::take_stdout();
	std::string ctx = std::string("format ") + harness::shown(tf.fmt) + " label '" + label + "' value bytes " +
	                  harness::shown(std::string(reinterpret_cast<const char*>(v), w)) + "\nprinted " +
	                  harness::shown(out);

	// Framing: the label, the display text, one line end when asked for.
	std::string d = out;
	if (*label) {
		if (d.compare(0, 4, "x = ") != 0)
			harness::fail("label", ctx);
		d.erase(0, 4);
	}
	bool nl = std::strchr(tf.fmt, '\n') != nullptr;
	if (nl) {
		if (d.empty() || d.back() != '\n')
			harness::fail("line end", ctx);
		d.pop_back();
	}
	std::int8_t c = tf.code;
	// A character or a text may hold line ends and any letters itself.
	if (c != T_C && c != T_S && (d.find('\n') != std::string::npos || d.find("ERROR") != std::string::npos))
		harness::fail("display text", ctx);

	if (c == T_C) {
		// The display text is a terminated text, so a NUL character shows
		// as nothing.
		if (d != (v[0] ? std::string(1, static_cast<char>(v[0])) : std::string()))
			harness::fail("character", ctx);
	} else if (c == T_S) {
		if (d != (tf.bare ? text : "[" + text + "]"))
			harness::fail("text", ctx);
	} else if (c != T_F && c != T_LF) {
		// Integers: formatted printing's text, commas aside.
		long x = 0;
		std::int8_t sb;
		std::int16_t sw;
		std::uint16_t uw;
		std::int32_t sl;
		std::uint32_t ul;
		switch (c) {
		case T_HD:
			std::memcpy(&sb, v, 1);
			x = sb; // NOLINT(bugprone-signed-char-misuse): widened with its sign
			break;
		case T_HU: x = v[0]; break;
		case T_D:
			std::memcpy(&sw, v, 2);
			x = sw;
			break;
		case T_U:
			std::memcpy(&uw, v, 2);
			x = uw;
			break;
		case T_LD:
			std::memcpy(&sl, v, 4);
			x = sl;
			break;
		default:
			std::memcpy(&ul, v, 4);
			x = ul;
			break;
		}
		std::string f = tf.bare ? std::string("%") + tf.fmt : tf.fmt;
		if (!f.empty() && f.back() == '\n')
			f.pop_back();
		char want[64];
		if (c >= T_LD) {
			if (f.find('l') == std::string::npos)
				f.insert(f.size() - 1, "l");
			std::snprintf(want, sizeof want, f.c_str(), x);
		} else {
			std::snprintf(want, sizeof want, f.c_str(), static_cast<int>(x));
		}
		if (nocommas(d) != want)
			harness::fail("integer text", ctx + "\nwanted " + want);
		if (c >= T_D)
			checkcommas(d, ctx);
		else if (d.find(',') != std::string::npos)
			harness::fail("comma in a one-byte integer", ctx);
	} else {
		bool single = c == T_F;
		float fv = 0;
		double dv = 0;
		if (single)
			std::memcpy(&fv, v, 4);
		else
			std::memcpy(&dv, v, 8);
		double x = single ? static_cast<double>(fv) : dv;
		checkcommas(d, ctx);
		checkreal(x, single, tf, d, ctx);
		if (tf.bare && std::isfinite(x)) {
			// ndec is the fewest decimals that read back.
			int n = ndec(v, tf.fmt);
			int want = fewest(x, single, letter(tf.fmt));
			if (n != want)
				harness::fail("ndec",
				              ctx + "\nndec " + std::to_string(n) + ", wanted " + std::to_string(want));
			// A plain display with fewer than ten decimals reads back.
			if (n < 10 && d.find(" E") == std::string::npos) {
				double back = std::strtod(nocommas(d).c_str(), nullptr);
				if (single)
					back = static_cast<double>(static_cast<float>(back));
				if (!(std::fabs(back - x) < 1e-9))
					harness::fail("plain display does not read back", ctx);
			}
		}
	}
	delete[] v;
	return 0;
}
