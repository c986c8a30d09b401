// Shows the library's version, prompts for a length, a count and a name,
// then shows what it got.
#include <valueio/valueio.h>

#include <cstdint>
#include <cstdio>

#if !defined(VALUEIO_VERSION_NUMBER) || VALUEIO_VERSION_NUMBER < 10100
#error "valueio.h gives no version of 1.1.0 or later"
#endif

// The install test builds this asking for C++14: the CMake package must
// raise it to the C++17 that valueio.h needs.
static_assert(__cplusplus >= 201703L, "compiled for a standard older than valueio.h needs");

int main()
{
	std::printf("valueio %s\n", VALUEIO_VERSION);
	double len;
	std::int16_t count;
	char name[valueio::VIO_LINE] = "bolt";
	valueio::vin("Length", &len, "lf", 2.5, "mm");
	valueio::vin("Count", &count, "d", 12000, "");
	valueio::vin("Name", name, "s", 0, "");
	valueio::vpr("\nlength", &len, "lf\n");
	valueio::vpr("count", &count, "d\n");
	valueio::vpr("name", name, "s\n");
	return 0;
}
