// The program's command-line forms through the real binary: one reading from
// the operands, many readings from files and standard input, --help and
// --version, and the usage errors, each with its whole output, error output
// and exit status.
#include "spawn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const BIN = DIAMETER_BIN;

std::string report(const char* number, const char* word)
{
	return std::string("\r\nrun-time error M61") + number + ": MATH\r\n- floating-point error: " + word + "\r\n";
}

std::string results(const char* d, const char* e)
{
	return std::string("Diameter = ") + d + "\nDiameter - stick = " + e + "\n";
}

std::string usage(const std::string& problem) { return "diameter: " + problem + "; try 'diameter --help'\n"; }

struct formcase {
	const char* name;
	std::vector<std::string> args;
	std::string input;
	std::string out;
	std::string err;
	int status;
};

// Text as the program writes it to a file or a pipe: on Windows the C
// library writes "\r\n" for every "\n" of its text streams.  The fault
// report is written as it stands, so its "\r\n" stays as it is.
std::string written(const std::string& s)
{
#ifdef _WIN32
	std::string t;
	for (std::size_t i = 0; i < s.size(); i++) {
		if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r'))
			t += '\r';
		t += s[i];
	}
	return t;
#else
	return s;
#endif
}

// The output read back as lines ending in "\n" alone.
std::string unwritten(const std::string& s)
{
	std::string t;
	for (std::size_t i = 0; i < s.size(); i++)
		if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))
			t += s[i];
	return t;
}

void check(const formcase& c)
{
	ran r = spawn(BIN, c.args, c.input);
	EXPECT_EQ(r.out, written(c.out)) << c.name;
	EXPECT_EQ(r.err, written(c.err)) << c.name;
	EXPECT_EQ(r.status, c.status) << c.name;
}

// Batch files in a scratch directory of their own.
class Batch : public testing::Test {
protected:
	std::string dir;

	void SetUp() override
	{
		std::random_device seed;
		std::error_code err;
		for (int tries = 0; tries < 100 && dir.empty(); tries++) {
			std::string d = testing::TempDir() + "batch." + std::to_string(seed());
			if (std::filesystem::create_directory(d, err))
				dir = d + "/";
		}
		ASSERT_FALSE(dir.empty()) << "no scratch directory in " << testing::TempDir();
	}
	void TearDown() override
	{
		std::error_code err;
		if (!dir.empty())
			std::filesystem::remove_all(dir, err);
	}

	std::string file(const char* name, const std::string& text)
	{
		std::string path = dir + name;
		std::FILE* f = std::fopen(path.c_str(), "wb");
		EXPECT_NE(f, nullptr) << path;
		if (f) {
			std::fwrite(text.data(), 1, text.size(), f);
			std::fclose(f);
		}
		files.push_back(path);
		return path;
	}

private:
	std::vector<std::string> files;
};

} // namespace

TEST(CommandLine, Forms)
{
	const std::string divzero = report("03", "divide by 0");
	const std::string help = spawn(BIN, std::vector<std::string>{"--help"}, "").out;
	ASSERT_EQ(help.rfind("Usage: diameter", 0), 0u) << help;
	const formcase cases[] = {
		// One reading: the two result lines, nothing read from standard input.
		{"one reading", {"25.4", "0.5"}, "9\n9\n", results("25.401231", "0.001231"), "", 0},
		{"the defaults' values", {"4", "0.2"}, "", results("4.001252", "0.001252"), "", 0},
		{"negative operands", {"-4", "-0.2"}, "", results("-4.001252", "-0.001252"), "", 0},
		{"after --", {"--", "-4", "0.2"}, "", results("-4.001252", "-0.001252"), "", 0},
		{"a point first", {"-.5", "+.25"}, "", results("-0.518881", "-0.018881"), "", 0},
		{"an exponent", {"2.54e1", "5E-1"}, "", results("25.401231", "0.001231"), "", 0},
		{"too large for a double", {"4", "1e999"}, "", results("0.000000", "-4.000000"), "", 0},
		// R >= 2L: D divides by the cosine of a right angle, 6.123233995736766e-17.
		{"a right angle", {"1e15", "3e15"}, "", results("0.122465", "-999999999999999.875000"), "", 0},
		{"a fault", {"0", "0.2"}, "", "", divzero, 131},
		{"invalid", {"0", "0"}, "", "", report("01", "invalid"), 129},
		{"overflow", {"1.5e308", "1.5e308"}, "", "", report("04", "overflow"), 132},
		// Help and version, whatever follows.
		{"--help", {"--help"}, "", help, "", 0},
		{"-h", {"-h"}, "", help, "", 0},
		{"help first", {"-h", "-x", "1"}, "", help, "", 0},
		{"--version", {"--version"}, "", "diameter " DIAMETER_VERSION "\n", "", 0},
		{"-V", {"-V"}, "", "diameter " DIAMETER_VERSION "\n", "", 0},
		// Usage errors: one line, status 2, nothing computed.
		{"no rattle distance", {"25.4"}, "", "", usage("no rattle distance"), 2},
		{"only --", {"--"}, "", "", usage("no stick distance and no rattle distance"), 2},
		{"a third operand", {"25.4", "0.5", "3"}, "", "", usage("extra operand '3'"), 2},
		{"a unit", {"25.4mm", "0.5"}, "", "", usage("the stick distance is not a number: '25.4mm'"), 2},
		{"a decimal comma", {"25,4", "0.5"}, "", "", usage("the stick distance is not a number: '25,4'"), 2},
		{"letters", {"4", "abc"}, "", "", usage("the rattle distance is not a number: 'abc'"), 2},
		{"empty", {"4", ""}, "", "", usage("the rattle distance is not a number: ''"), 2},
		{"blanks around", {" 4", "0.2"}, "", "", usage("the stick distance is not a number: ' 4'"), 2},
		{"a lone exponent", {"4", "1e"}, "", "", usage("the rattle distance is not a number: '1e'"), 2},
		{"infinity by name", {"4", "inf"}, "", "", usage("the rattle distance is not a number: 'inf'"), 2},
		{"a lone minus", {"-", "4"}, "", "", usage("the stick distance is not a number: '-'"), 2},
		{"an option after --", {"--", "-x", "4"}, "", "", usage("the stick distance is not a number: '-x'"), 2},
		{"unknown option", {"-x"}, "", "", usage("unknown option '-x'"), 2},
		{"unknown long option",
	         {"4", "0.2", "--frobnicate"},
	         "",
	         "",
	         usage("unknown option '--frobnicate'"),
	         2},
		{"an exponent is no option", {"-e5", "1"}, "", "", usage("unknown option '-e5'"), 2},
		{"options do not combine", {"-bh"}, "", "", usage("unknown option '-bh'"), 2},
	};
	for (const formcase& c : cases)
		check(c);
}

TEST(CommandLine, HelpShowsEveryForm)
{
	ran r = spawn(BIN, std::vector<std::string>{"--help"}, "");
	for (const char* form :
	     {"diameter L R", "diameter -b [FILE]...", "diameter -h | --help", "diameter -V | --version", "--"})
		EXPECT_NE(r.out.find(form), std::string::npos) << form;
}

TEST_F(Batch, Files)
{
	const std::string good = file("good.txt", "25.4 0.5\n4 0.2\n");
	// Every kind of line; the line numbers count every line.
	const std::string mixed = file("mixed.txt", "# stick rattle\n"       // 1
	                                            "25.4 0.5\n"             // 2
	                                            "\n"                     // 3
	                                            " \t \n"                 // 4
	                                            "  4\t0.2  \n"           // 5
	                                            "  # indented comment\n" // 6
	                                            "0 0.2\n"                // 7
	                                            "25.4mm 0.5\n"           // 8
	                                            "4\n"                    // 9
	                                            "4 0.2 7\n"              // 10
	                                            "4,,0.2\n"               // 11
	                                            ",4\n"                   // 12
	                                            "1e999 0.2\n"            // 13
	                                            "1.5e308 1.5e308\n"      // 14
	                                            "4 0x1\n"                // 15
	                                            "-4 -0.2\n"              // 16
	                                            "4 5");                  // 17, no line end
	const std::string csv = file("readings.csv", "25.4,0.5\r\n4, 0.2\r\n4 ,0.2\r\n\r\n4\r,0.2\r\n");
	const std::string nul = file("nulbyte.txt", std::string("4 0.2\0 9\n4 0.2\n", 14));
	// The longest line that may hold a reading is 1024 characters, its line
	// end not counted.
	const std::string longline =
		file("long.txt", std::string(5000, '1') + " 1\n" + "4 0.2\n" + std::string(1019, ' ') + "4 0.2\r\n" +
	                                 std::string(1020, ' ') + "4 0.2\n");
	// The first thing wrong with a line is the one reported.
	const std::string word = file("word.txt", "abc\n4;1\n");
	const std::string empty = file("empty.txt", "");
	const std::string missing = dir + "missing.txt";

	const std::string r1 = "25.4\t0.5\t25.401231\t0.001231\n";
	const std::string r2 = "4\t0.2\t4.001252\t0.001252\n";
	const formcase cases[] = {
		{"good", {"-b", good}, "", r1 + r2, "", 0},
		{"--batch", {"--batch", good}, "", r1 + r2, "", 0},
		{"twice, option last", {good, good, "-b"}, "", r1 + r2 + r1 + r2, "", 0},
		{"mixed",
	         {"-b", mixed},
	         "",
	         r1 + r2 + "-4\t-0.2\t-4.001252\t-0.001252\n" + "4\t5\t6.244998\t2.244998\n",
	         mixed + ":7: floating-point error: divide by 0\n" + mixed +
	                 ":8: the stick distance is not a number\n" + mixed + ":9: no rattle distance\n" + mixed +
	                 ":10: more than two fields\n" + mixed + ":11: no rattle distance\n" + mixed +
	                 ":12: no stick distance\n" + mixed + ":13: floating-point error: invalid\n" + mixed +
	                 ":14: floating-point error: overflow\n" + mixed + ":15: the rattle distance is not a number\n",
	         1},
		{"comma-separated with CR LF",
	         {"-b", csv},
	         "",
	         r1 + r2 + r2,
	         csv + ":5: the stick distance is not a number\n",
	         1},
		{"a NUL byte", {"-b", nul}, "", r2, nul + ":1: the rattle distance is not a number\n", 1},
		{"one word",
	         {"-b", word},
	         "",
	         "",
	         word + ":1: the stick distance is not a number\n" + word + ":2: the stick distance is not a number\n",
	         1},
		{"long lines",
	         {"-b", longline},
	         "",
	         r2 + r2,
	         longline + ":1: line too long for a reading\n" + longline + ":4: line too long for a reading\n",
	         1},
		{"empty file", {"-b", empty}, "", "", "", 0},
		{"missing file, the next still read",
	         {"-b", missing, good},
	         "",
	         r1 + r2,
	         missing + ": cannot open: No such file or directory\n",
	         1},
#ifndef _WIN32
		// Windows refuses to open a directory at all.
		{"a directory", {"-b", dir}, "", "", dir + ": cannot read: Is a directory\n", 1},
#endif
		{"standard input",
	         {"-b"},
	         "4 0.2\n0 1\n",
	         r2,
	         "(standard input):2: floating-point error: divide by 0\n",
	         1},
		{"standard input by -", {"-b", good, "-"}, "4,0.2\r\n", r1 + r2 + r2, "", 0},
		{"negative file names are files",
	         {"-b", "-4"},
	         "",
	         "",
	         "-4: cannot open: No such file or directory\n",
	         1},
		{"no readings at all", {"-b"}, "# nothing\n\n", "", "", 0},
		// Options are still checked first.
		{"unknown option", {"-b", good, "-q"}, "", "", usage("unknown option '-q'"), 2},
	};
	for (const formcase& c : cases)
		check(c);
}

// A reading on a line of its own is worked out as on the command line and
// in the dialogue, to the last digit.
TEST_F(Batch, SameDigitsAsOneReading)
{
	const char* const readings[][2] = {{"1e-300", "1e300"},         {"8e307", "8e307"}, {"-1e-300", "-0"},
	                                   {"3", "2.9999999999999996"}, {"0.1", "0.2"},     {"1e12", "3e11"}};
	std::string lines;
	std::string want;
	for (const auto& rd : readings) {
		lines.append(rd[0]).append(" ").append(rd[1]).append("\n");
		ran one = spawn(BIN, std::vector<std::string>{rd[0], rd[1]}, "");
		ASSERT_EQ(one.status, 0) << rd[0] << " " << rd[1];
		std::string out = unwritten(one.out);
		std::size_t nl = out.find('\n');
		std::string d = out.substr(11, nl - 11);
		std::string e = out.substr(nl + 20, out.size() - nl - 21);
		want.append(rd[0]).append("\t").append(rd[1]).append("\t").append(d).append("\t").append(e).append(
			"\n");
	}
	ran many = spawn(BIN, std::vector<std::string>{"-b", file("readings.txt", lines)}, "");
	EXPECT_EQ(many.out, written(want));
	EXPECT_EQ(many.err, "");
	EXPECT_EQ(many.status, 0);
}
