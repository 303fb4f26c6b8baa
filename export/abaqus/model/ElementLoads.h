#pragma once
// The line loads of analysis bar segments as the load entries of export bar elements, their vertical
// totals, and the end forces they put on a bar element.
#include "export/abaqus/model/ElementRecords.h"
#include "model/Bar.h"

#include <array>
#include <map>

class CPLoadLn;

namespace kvq::abaqus {

// How an element runs along its member: 0 and 2 with it, 1 against it.
inline constexpr int kElementAgainstMember = 1;

// The (position, value) points of a load as an entry's map over a bar of lengthMm: positions of 0 or
// more (m) become fractions of the length, negative ones are fractions already; values below 1e-6
// become 0 and direction-2 values change sign. On an element running against its member the
// positions run from the other end and member-axis values change sign the other way round; global
// values stay as they are on an element along its member. A point at position -1 ends the points;
// a repeated position keeps its first value; a load whose points are all zero gives none.
void ElementLoadPoints(const CPLoadLn& load, LoadPoints& points, float lengthMm, int orientation);
// One load entry per (case, load) of the list, appended to the element's list.
void ConvertElementLoads(const model::LineLoadList& loads, DmLoadList& entries, float lengthMm,
                         int orientation);
// The dead (case 1) and live (case 2) totals over lengthM (m) of the vertical force loads: loads in
// global axes along direction 2, in member axes along direction 3, and in other axes whatever their
// direction.
void SumVerticalLineLoads(const model::LineLoadList& loads, float lengthM, float& deadTotal, float& liveTotal);

// The twelve end forces of a bar element: end i's six, then end j's.
using BarEndForces = std::array<double, 12>;
// Direction factors by direction code (plus 2 for member axes).
using DirectionFactors = std::array<double, 6>;
// Adds the fixed-end shears (first component) and torsion (fourth) of the element's load entries of
// one case over lengthMm: concentrated forces and moments by the lever rule, distributed ones
// integrated piecewise linearly between the points. Force loads take the first factors, moments
// the second. negate turns all twelve round at the end.
void AccumulateEndForces(int loadCase, double lengthMm, BarEndForces& forces, const DirectionFactors& forceFactors,
                         const DirectionFactors& momentFactors, const DmBarElem& element, bool negate);

}  // namespace kvq::abaqus
