// diameter: the true inside diameter of a bore from two readings taken with a
// stick set a little shorter than the bore.
#include "console.h"
#include "diam.h"
#include "scrinit.h"
#include "valueio/valueio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Output that could not be written is a failure, not a success.  A reader
// that went away (a closed pipe) ends the program quietly, as the default
// SIGPIPE would have done had it not been ignored.
[[noreturn]] void finish()
{
	if (std::fflush(stdout) == 0 && !std::ferror(stdout))
		std::exit(0);
	if (errno == EPIPE)
		std::exit(1);
	std::fprintf(stderr, "diameter: cannot write the results: %s\n", std::strerror(errno));
	std::exit(1);
}

} // namespace

int main()
{
	conopen();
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
	std::printf("Diameter = %.6lf\n", d);
	std::printf("Diameter - stick = %.6lf\n", e);
	finish();
}
