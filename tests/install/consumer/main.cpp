// Shows the library's version, prompts for a length, a count and a name,
// then shows what it got.
#include <valueio/valueio.h>

#include <cstdint>
#include <cstdio>

#if !defined(VALUEIO_VERSION_NUMBER) || VALUEIO_VERSION_NUMBER < 20000
#error "valueio.h gives no version of 2.0.0 or later"
#endif

// The tests build this as C++11 and say so in CONSUMER_CPLUSPLUS: the
// library must leave its users' standard as they chose it.
#ifdef CONSUMER_CPLUSPLUS
static_assert(__cplusplus == CONSUMER_CPLUSPLUS, "the library changed its user's language standard");
#endif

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
