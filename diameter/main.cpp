// diameter: the true inside diameter of a bore from two readings taken with a
// stick set a little shorter than the bore.
//
// Without arguments the program holds its dialogue; with two operands it
// works out one reading; with -b it works through many, one per line.
#include "batch.h"
#include "console.h"
#include "diam.h"
#include "reading.h"
#include "scrinit.h"
#include "valueio/valueio.h"
#include "warn.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef DIAMETER_VERSION
#error "the build sets DIAMETER_VERSION to the project's version"
#endif

namespace {

const char HELP[] = "Usage: diameter                  ask for the two readings\n"
		    "       diameter L R              work out one reading\n"
		    "       diameter -b [FILE]...     work out one reading per line\n"
		    "       diameter -h | --help      show this help\n"
		    "       diameter -V | --version   show the name and the version\n"
		    "\n"
		    "The inside diameter of a bore from the stick distance L, what a stick\n"
		    "set a little shorter than the bore measures, and the rattle distance R,\n"
		    "how far its free end can be rocked across the bore.\n"
		    "\n"
		    "L and R are decimal numbers such as 25.4, -0.5 or 1.5e-3.  A negative\n"
		    "number is an operand, not an option; '--' ends the options.\n"
		    "\n"
		    "  -b, --batch   read the files in turn, or standard input when there\n"
		    "                are none or for '-'.  Each line holds L and R separated\n"
		    "                by blanks, tabs or one comma; empty lines and lines\n"
		    "                starting with '#' are skipped.  Each reading gives the\n"
		    "                line 'L<tab>R<tab>D<tab>D-L'.\n"
		    "\n"
		    "Exit status: 0 when every reading gave results; 1 when a line of a\n"
		    "batch gave none or a file could not be read, or the results could not\n"
		    "be written; 2 for a usage error; 129, 131 or 132 when a single reading\n"
		    "ends in a floating-point fault (invalid, divide by 0, overflow).\n";

// Output that could not be written is a failure, not a success.  A reader
// that went away (a closed pipe) ends the program quietly, as the default
// SIGPIPE would have done had it not been ignored.
[[noreturn]] void finish(int status)
{
	if (std::fflush(stdout) == 0 && !std::ferror(stdout))
		std::exit(status);
	if (errno == EPIPE)
		std::exit(1);
	die(1, "cannot write the results: %s", std::strerror(errno));
}

// A usage error: one line naming the problem, with the argument at fault
// when there is one, and nothing computed.
[[noreturn]] void usage(const char* problem, const char* arg = nullptr)
{
	if (arg)
		die(2, "%s '%s'; try 'diameter --help'", problem, arg);
	die(2, "%s; try 'diameter --help'", problem);
}

void results(double d, double e)
{
	std::printf("Diameter = %.6lf\n", d);
	std::printf("Diameter - stick = %.6lf\n", e);
}

[[noreturn]] void dialogue()
{
	scrinit();
	std::puts("DIAMETER MEASUREMENT\n");

	double l;
	double r;
	valueio::vin("Measured stick/caliper distance", &l, "lf", 4.0, "");
	valueio::vin("Rattle distance", &r, "lf", 0.2, "");
	std::printf("\n");

	double d;
	double e;
	diam(l, r, &d, &e);
	results(d, e);
	finish(0);
}

double operand(const char* text, const char* problem)
{
	double x = 0;
	if (!readnum(text, std::strlen(text), &x))
		usage(problem, text);
	return x;
}

// "-4" and "-.5" are numbers; "-" alone is an operand too.
bool isoption(const char* a) { return a[0] == '-' && a[1] != '\0' && a[1] != '.' && !(a[1] >= '0' && a[1] <= '9'); }

// Whether a names the option by its short or its long form.
bool names(const char* a, const char* shortform, const char* longform)
{
	return std::strcmp(a, shortform) == 0 || std::strcmp(a, longform) == 0;
}

} // namespace

int main(int argc, char** argv)
{
	conbuffers();
	if (argc <= 1)
		dialogue();

	// The options are taken out and the operands gathered, in their order,
	// at the front of argv.
	bool many = false;
	bool options = true;
	int n = 0;
	for (int i = 1; i < argc; i++) {
		char* a = argv[i];
		if (!options || !isoption(a)) {
			argv[1 + n++] = a;
		} else if (std::strcmp(a, "--") == 0) {
			options = false;
		} else if (names(a, "-b", "--batch")) {
			many = true;
		} else if (names(a, "-h", "--help")) {
			std::fputs(HELP, stdout);
			finish(0);
		} else if (names(a, "-V", "--version")) {
			std::puts("diameter " DIAMETER_VERSION);
			finish(0);
		} else {
			usage("unknown option", a);
		}
	}
	char** operands = argv + 1;
	if (many)
		finish(batch(operands, n));

	if (n == 0)
		usage("no stick distance and no rattle distance");
	if (n == 1)
		usage("no rattle distance");
	if (n > 2)
		usage("extra operand", operands[2]);
	double l = operand(operands[0], "the stick distance is not a number:");
	double r = operand(operands[1], "the rattle distance is not a number:");
	double d;
	double e;
	diam(l, r, &d, &e);
	results(d, e);
	finish(0);
}
