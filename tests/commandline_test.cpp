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
		return path;
	}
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

// Text in UTF-16 as PowerShell and Notepad write it: the byte-order mark,
// then every character of the (ASCII) text in two bytes.
std::string utf16(const std::string& s, bool little)
{
	std::string t = little ? "\xFF\xFE" : "\xFE\xFF";
	for (char c : s) {
		t += little ? c : '\0';
		t += little ? '\0' : c;
	}
	return t;
}

std::string repeat(const std::string& s, int n)
{
	std::string t;
	for (int i = 0; i < n; i++)
		t += s;
	return t;
}

// One file each, through the real program: its whole output, error output
// and exit status.  NAME in a message stands for the file's path.
struct filecase {
	const char* name;
	std::string text;
	std::string out;
	std::string err;
	int status;
};

TEST_F(Batch, FilesAsSpreadsheetsWriteThem)
{
	const std::string r1 = "25.4\t0.5\t25.401231\t0.001231\n";
	const std::string r2 = "4\t0.2\t4.001252\t0.001252\n";
	const std::string r3 = "4\t5\t6.244998\t2.244998\n";
	const std::string eu = "25,4\t0,5\t25.401231\t0.001231\n";
	const filecase cases[] = {
		{"two columns", "25.4 0.5\n4\t0.2\n  4 ,\t0.2  \n", r1 + r2 + r2, "", 0},
		{"a heading", "Stick,Rattle\r\n25.4,0.5\r\n4,0.2\r\n", r1 + r2, "", 0},
		{"a heading of words and units", "\"L (mm)\" \"R (mm)\"\n4 5\n", r3, "", 0},
		{"a byte-order mark",
	         "\xEF\xBB\xBF"
	         "25.4,0.5\r\n",
	         r1, "", 0},
		{"a byte-order mark and a heading", "\xEF\xBB\xBFStick,Rattle\r\n4,0.2\r\n", r2, "", 0},
		{"quoted fields", "\"Stick\",\"Rattle\"\n\"25.4\",\"0.5\"\n\"4\" \"0.2\"\n", r1 + r2, "", 0},
		{"semicolons and decimal commas",
	         "Stick;Rattle\r\n25,4;0,5\r\n4;0.2\r\n 4 ; 5 \r\n\"25,4\";\"0,5\"\r\n", eu + r2 + r3 + eu, "", 0},
		{"empty fields at the end", "25.4,0.5,\n4,0.2,,\n25,4;0,5;;\n4 5 , \n", r1 + r2 + eu + r3, "", 0},
		{"notes", "# stick rattle\n25.4 0.5 # bore 3\n  # indented\n4,0.2#\n", r1 + r2, "", 0},
		{"empty lines and rows", "\n \t \n,,\n;;\n4 5\n", r3, "", 0},
		{"UTF-16, little-endian", utf16("Stick\tRattle\r\n25.4\t0.5\r\n4\t0.2\r\n", true), r1 + r2, "", 0},
		{"UTF-16, big-endian", utf16("25,4;0,5\r\nx 1\r\n", false), eu,
	         "NAME:2: the stick distance is not a number: 'x'\n", 1},
		{"CR LF", "25.4 0.5\r\n\r\nx\r\n4 0.2\r\n", r1 + r2,
	         "NAME:3: the stick distance is not a number: 'x'\n", 1},
		{"CR alone", "25.4 0.5\r\rx\r4 0.2\r", r1 + r2, "NAME:3: the stick distance is not a number: 'x'\n", 1},
		{"CR CR LF", "25.4 0.5\r\r\nx\r\r\n4 0.2", r1 + r2, "NAME:2: the stick distance is not a number: 'x'\n",
	         1},
		{"a heading only on the first line", "25.4 0.5\nStick Rattle\n", r1,
	         "NAME:2: the stick distance is not a number: 'Stick'\n", 1},
		{"a first line that is no reading", "25.4mm 0.5\n4 5\n", r3,
	         "NAME:1: the stick distance has a unit after the number: '25.4mm'\n", 1},
		{"bad fields",
	         "4 5\n"            // 1
	         "25.4 mm 0.5 mm\n" // 2
	         "4 0.2 mm\n"       // 3
	         "4 0.2mm\n"        // 4
	         "4 0.2 7\n"        // 5
	         "4 abc\n"          // 6
	         "4,,0.2\n"         // 7
	         ",4\n"             // 8
	         "4\n"              // 9
	         "\"4\"x 0.2\n"     // 10
	         "25,4 0,5\n"       // 11
	         "4 0x1\n"          // 12
	         "4 1e\n"           // 13
	         "inf 1\n"          // 14
	         "4 \"0.2\n"        // 15
	         "4 5",             // 16, no line end
	         r3 + r3,
	         "NAME:2: a unit after the stick distance: 'mm'\n"
	         "NAME:3: a unit after the rattle distance: 'mm'\n"
	         "NAME:4: the rattle distance has a unit after the number: '0.2mm'\n"
	         "NAME:5: a third field: '7'\n"
	         "NAME:6: the rattle distance is not a number: 'abc'\n"
	         "NAME:7: the rattle distance is empty\n"
	         "NAME:8: the stick distance is empty\n"
	         "NAME:9: no rattle distance\n"
	         "NAME:10: the stick distance is not a number: '\"4\"x'\n"
	         "NAME:11: a third field: '0'\n"
	         "NAME:12: the rattle distance is not a number: '0x1'\n"
	         "NAME:13: the rattle distance is not a number: '1e'\n"
	         "NAME:14: the stick distance is not a number: 'inf'\n"
	         "NAME:15: the rattle distance is not a number: '\"0.2'\n",
	         1},
		{"faults", "0 0.2\n1e999 0.2\n1.5e308 1.5e308\n-4 -0.2\n", "-4\t-0.2\t-4.001252\t-0.001252\n",
	         "NAME:1: floating-point error: divide by 0\nNAME:2: floating-point error: invalid\n"
	         "NAME:3: floating-point error: overflow\n",
	         1},
		{"a NUL byte and a control character", std::string("4 0.2\0 9\n4\x1b 0.2\n4 0.2\n", 22), r2,
	         "NAME:1: the rattle distance is not a number: '0.2\\x00'\n"
	         "NAME:2: the stick distance is not a number: '4\\x1B'\n",
	         1},
		// The longest line that may hold a reading is 1024 characters, its
		// line end not counted.
		{"long lines",
	         std::string(5000, '1') + " 1\n" + "4 0.2\n" + std::string(1019, ' ') + "4 0.2\r\n" +
	                 std::string(1020, ' ') + "4 0.2\n",
	         r2 + r2, "NAME:1: line too long for a reading\nNAME:4: line too long for a reading\n", 1},
		// A line end across the blocks in which the input is read.
		{"a carriage return at the end of a block", std::string(65535, '1') + "\r\n4 0.2\n", r2,
	         "NAME:1: line too long for a reading\n", 1},
		{"UTF-16 over many blocks", utf16(std::string(65535, ' ') + "\r\n" + repeat("4 0.2\r\n", 20000), true),
	         repeat(r2, 20000), "NAME:1: line too long for a reading\n", 1},
		{"empty", "", "", "", 0},
	};
	for (const filecase& c : cases) {
		const std::string path = file("readings.csv", c.text);
		std::string err = c.err;
		for (std::size_t at; (at = err.find("NAME")) != std::string::npos;)
			err.replace(at, 4, path);
		check({c.name, {"-b", path}, "", c.out, err, c.status});
	}
}

TEST_F(Batch, FilesAndStandardInput)
{
	const std::string good = file("good.txt", "25.4 0.5\n4 0.2\n");
	const std::string missing = dir + "missing.txt";
	const std::string r1 = "25.4\t0.5\t25.401231\t0.001231\n";
	const std::string r2 = "4\t0.2\t4.001252\t0.001252\n";
	const formcase cases[] = {
		{"good", {"-b", good}, "", r1 + r2, "", 0},
		{"--batch", {"--batch", good}, "", r1 + r2, "", 0},
		{"twice, option last", {good, good, "-b"}, "", r1 + r2 + r1 + r2, "", 0},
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
		{"standard input as a spreadsheet writes it",
	         {"-b"},
	         utf16("Stick,Rattle\r\n4,0.2\r\n", true),
	         r2,
	         "",
	         0},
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
