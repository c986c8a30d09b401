// Prompts for a length, a count and a name, then shows what it got.
#include <valueio/valueio.h>

#include <cstdint>

int main()
{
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
