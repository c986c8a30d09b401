// cf on arbitrary texts, against the classification table written out
// independently: the type letters present choose the row, 'h' and 'l'/'L'
// the column.  "cf ERROR" and a line end are printed exactly for the
// negative codes, and nothing else ever is.
#include "harness.h"
#include "valueio/valueio.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool has(const std::string& s, const char* set) { return s.find_first_of(set) != std::string::npos; }

int table(const std::string& s)
{
	if (has(s, "c"))
		return 0;
	if (has(s, "s"))
		return 1;
	// Columns: neither, "h", "l" or "L", both.
	static const int ROWS[4][4] = {
		{8, 6, 9, 8},    // a real letter, whatever else
		{5, 3, 7, 5},    // "u" and no real letter
		{4, 2, 6, 4},    // "d" or "i" only
		{-1, -3, 1, -1}, // no type letter
	};
	int row = has(s, "eEfFgG") ? 0 : has(s, "u") ? 1 : has(s, "di") ? 2 : 3;
	int col = (has(s, "h") ? 1 : 0) + (has(s, "lL") ? 2 : 0);
	return ROWS[row][col];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	harness::capture_stdout();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	// The text ends at the first NUL, as a terminated text does.
	std::string s(reinterpret_cast<const char*>(data), size);
	s = s.substr(0, s.find('\0'));
	// A type code is signed: a negative one names no type.
	int code = valueio::cf(s.c_str()); // NOLINT(bugprone-signed-char-misuse)
	std::string out = harness::take_stdout();
	int want = table(s);
	if (code != want)
		harness::fail("type code",
		              harness::shown(s) + " gave " + std::to_string(code) + ", wanted " + std::to_string(want));
	if (out != (want < 0 ? "cf ERROR\n" : ""))
		harness::fail("cf output", harness::shown(s) + " printed " + harness::shown(out));
	return 0;
}
