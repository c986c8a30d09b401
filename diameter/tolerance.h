// A diameter against the limits of a drawing, and how far a diameter can be
// trusted when the readings are only good to a resolution.
#ifndef DIAMETER_TOLERANCE_H
#define DIAMETER_TOLERANCE_H

#include "reading.h"
#include "sixdec.h"

#include <cstddef>

// The limits and the resolution a run was asked for.
struct extra {
	bool limits;     // judge each diameter against dmin and dmax
	double dmin;     // finite, not above dmax
	double dmax;     // finite
	bool resolution; // work out how far each diameter can move
	double u;        // the resolution of both readings: finite, not negative
};

enum judged { WITHIN, UNDER, OVER };

// Judge d against the limits dmin <= dmax (all finite) as the six decimals
// show the difference: UNDER when dmin - d, written with six decimals, is
// 0.000001 or more, OVER when d - dmax is, WITHIN otherwise; so a diameter
// never lies outside by "0.000000".  *by is that difference (0 within).
judged judge(double d, double dmin, double dmax, double* by);

// spread() found the resolution not below the stick distance.
inline constexpr int COARSE = -1;

// How far the diameter can move when the stick distance l and the rattle
// distance r are each off by up to u (finite, not negative): the largest
// |D(l', r') - d| over l' within u of l and r' within u of r, where d is
// the diameter of the reading, D that of diam().  Stores it in *ud and
// returns 0; or returns COARSE when u is not below |l| (the readings' range
// would hold a stick of 0), or the fault number (fpfault.h) of a diameter
// in the range that is beyond the doubles.
int spread(double l, double r, double d, double u, double* ud);

// Room for the fields addfields() writes.
inline constexpr std::size_t EXTRA_ROOM = 8 + SIX_ROOM;

// Append to a batch's result line for the reading l, r with the diameter d
// the fields that x asks for, each after a tab: "ok", "under" or "over", then
// the uncertainty with six decimals.  Returns nullptr, or the reason for a
// reading that gets no result line.
const char* addfields(const extra* x, double l, double r, double d, char* out, std::size_t* at);

#endif
