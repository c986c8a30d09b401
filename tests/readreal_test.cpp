// The text-to-double conversion of the library and the program against the C library's strtod in
// the "C" locale: the same double to the last bit, by the short exact path
// and by the long one, no trace in the caller's flags or errno, and the same
// reading in a locale whose decimal point is a comma.
#include "numeric/decimal.h"
#include "numeric/readreal.h"
#include "numeric/tochars.h"

#include <bit>
#include <cerrno>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

using numeric::readreal;

namespace {

std::uint64_t bitsof(double d) { return numeric::bitcast<std::uint64_t>(d); }

double read(const std::string& s) { return readreal(s.data(), static_cast<int>(s.size())); }

// The numeric locale "comma", whose decimal point is ',', built by localedef
// into a scratch directory that LOCPATH names.  False when it cannot be
// built (localedef needs the system's character maps).
std::string scratch() { return testing::TempDir() + "readreal-locale." + std::to_string(::getpid()); }

bool makecomma()
{
#ifdef _WIN32
	// The locale is built with the C library's localedef, which Windows
	// does not have.
	return false;
#else
	std::string dir = scratch();
	std::string def = dir + ".def";
	if (std::FILE* f = std::fopen(def.c_str(), "w")) {
		std::fputs("LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n",
		           f);
		std::fclose(f);
	}
	std::string cmd =
		"mkdir -p '" + dir + "' && localedef -c -i '" + def + "' -f UTF-8 '" + dir + "/comma' >/dev/null 2>&1";
	// localedef warns of the categories the definition leaves out.
	(void)std::system(cmd.c_str());
	::setenv("LOCPATH", dir.c_str(), 1);
	return std::setlocale(LC_NUMERIC, "comma") != nullptr;
#endif
}

} // namespace

TEST(Readreal, AgreesWithStrtod)
{
	const char* const cases[] = {
		"0", "-0", "+0", "0.0", ".5", "5.", "+2.5", "-2.5", "0.1", "0.2", "25.4", "4", "1234567.25",
		// The exact powers of ten and just beyond them.
		"1e22", "1e-22", "1e23", "1e-23", "123e20", "9e30", "0.000001e28",
		// Significands at and beyond 2^53, and beyond 19 digits.
		"9007199254740992", "9007199254740993", "18446744073709551615", "1234567890123456789",
		"12345678901234567890", "0.1000000000000000055511151231257827", "00000000000000000000000001.5",
		// The ends of the range.
		"1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "1e999",
		"-1e999", "2.2250738585072014e-308", "2.2250738585072011e-308", "4e-320", "5e-324", "2e-324", "1e-999",
		"-1e-999", "0e99999", "0.0000001e99999999999999999",
		// Texts of the trial conversions.
		"1.5e-07", "2.5e+06", "1.23456789e+11", "3.333333333e-01", "6.6666669e-01"};
	for (const char* s : cases) {
		SCOPED_TRACE(s);
		EXPECT_EQ(bitsof(read(s)), bitsof(std::strtod(s, nullptr)));
	}
}

TEST(Readreal, AgreesWithStrtodOnGeneratedTexts)
{
	std::mt19937_64 gen(20261222);
	auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
	for (int k = 0; k < 200000; k++) {
		std::string s;
		if (pick(0, 3) == 0)
			s += pick(0, 1) ? '-' : '+';
		int digits = pick(1, 25);
		int point = pick(-1, digits);
		for (int i = 0; i < digits; i++) {
			if (i == point)
				s += '.';
			s += static_cast<char>('0' + pick(i == 0 && pick(0, 3) ? 1 : 0, 9));
		}
		if (pick(0, 1)) {
			s += pick(0, 1) ? 'e' : 'E';
			s += std::to_string(pick(-345, 330));
		}
		SCOPED_TRACE(s);
		// The whole text is one number by the grammar that the callers
		// check first.
		ASSERT_EQ(numeric::numlen(s.data(), static_cast<int>(s.size())), static_cast<int>(s.size()));
		ASSERT_EQ(bitsof(read(s)), bitsof(std::strtod(s.c_str(), nullptr)));
	}
}

TEST(Readreal, LeavesNoTrace)
{
	const char* const cases[] = {"1e999", "-1e999", "1e-999", "4e-320", "0.1", "1e23", "2.5"};
	for (const char* s : cases) {
		SCOPED_TRACE(s);
		std::feclearexcept(FE_ALL_EXCEPT);
		errno = 1234;
		read(s);
		EXPECT_EQ(errno, 1234);
#ifdef FE_INEXACT // WebAssembly has no exception flags
		EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0);
#endif
	}
	// A text beyond the room is no number.
	EXPECT_TRUE(std::isnan(read(std::string(numeric::READREAL_ROOM, '1'))));
	EXPECT_EQ(read(std::string(numeric::READREAL_ROOM - 1, '1')),
	          std::strtod(std::string(numeric::READREAL_ROOM - 1, '1').c_str(), nullptr));
}

TEST(Readreal, ReadsThePointWhateverTheLocale)
{
#ifdef __EMSCRIPTEN__
	GTEST_SKIP() << "WebAssembly has the C locale only";
#endif
	if (!makecomma())
		GTEST_SKIP() << "no locale with a decimal comma (localedef needs the package locales)";
	ASSERT_STREQ(std::localeconv()->decimal_point, ",");
	// The C library itself now stops at the '.'.
	ASSERT_EQ(std::strtod("2.5", nullptr), 2.0);
	const char* const cases[] = {"2.5",
	                             "0.1",
	                             "-1234567.25",
	                             "1.5e-7",
	                             "1e23",
	                             "0.1000000000000000055511151231257827",
	                             "1.7976931348623159e308",
	                             "4e-320"};
	for (const char* s : cases) {
		SCOPED_TRACE(s);
		std::setlocale(LC_NUMERIC, "C");
		double want = std::strtod(s, nullptr);
		std::setlocale(LC_NUMERIC, "comma");
		EXPECT_EQ(bitsof(read(s)), bitsof(want));
	}
	std::setlocale(LC_NUMERIC, "C");
	(void)std::system(("rm -rf '" + scratch() + "' '" + scratch() + ".def'").c_str());
}
