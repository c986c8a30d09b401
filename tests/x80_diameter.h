// The whole diameter in numeric::x80 and on the x87 unit, for the suite and
// the long check alike: the same fault, and without one the same bits.
#ifndef TESTS_X80_DIAMETER_H
#define TESTS_X80_DIAMETER_H

#include "diam.h"
#include "fpfault/way.h"
#include "numeric/tochars.h"
#include "numeric/x80.h"

#include <cstdint>

namespace x80cases {

inline bool diameteragrees(double l, double r)
{
	double d[2] = {};
	double e[2] = {};
	int f1 = diamby<fpfault::byvalues, numeric::x80>(l, r, &d[0], &e[0]);
	int f2 = diamby<fpfault::byvalues, long double>(l, r, &d[1], &e[1]);
	using numeric::bitcast;
	return f1 == f2 && (f1 != 0 || (bitcast<std::uint64_t>(d[0]) == bitcast<std::uint64_t>(d[1]) &&
	                                bitcast<std::uint64_t>(e[0]) == bitcast<std::uint64_t>(e[1])));
}

} // namespace x80cases

#endif
