// diameter: the true inside diameter of a bore from two readings taken with a
// stick set a little shorter than the bore.
#include "diam.h"
#include "scrinit.h"
#include "valueio/valueio.h"

#include <cstdio>
#include <cstdlib>

int main()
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
	std::printf("Diameter = %.6lf\n", d);
	std::printf("Diameter - stick = %.6lf\n", e);
	std::exit(0);
}
