// A program of the value library's own that leaves the C library's stream
// buffering as it comes: on a terminal standard output is line-buffered, and
// with standard input a pipe nothing but vin's own flush shows a prompt,
// which has no line end, before the answer is awaited.
#include "valueio/valueio.h"

#include <cstdint>

int main()
{
	double len;
	std::int16_t count;
	valueio::vin("Length", &len, "lf", 2.5, "mm");
	valueio::vin("Count", &count, "d", 12000, "");
	valueio::vpr("\nlength", &len, "lf\n");
	valueio::vpr("count", &count, "d\n");
	return 0;
}
