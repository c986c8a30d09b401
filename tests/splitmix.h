// A fixed stream of numbers (splitmix64), the same on every platform, for
// the generated cases of the tests and the benchmarks' inputs.
#ifndef TESTS_SPLITMIX_H
#define TESTS_SPLITMIX_H

#include <cstdint>

inline std::uint64_t next(std::uint64_t* s)
{
	std::uint64_t z = (*s += 0x9E3779B97F4A7C15u);
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
	return z ^ (z >> 31);
}

// Uniform in [0, 1).
inline double unit(std::uint64_t* s) { return static_cast<double>(next(s) >> 11) * 0x1p-53; }

#endif
