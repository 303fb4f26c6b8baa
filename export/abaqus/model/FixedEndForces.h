#pragma once
// Equivalent end forces of a bar element under its load entries: the fixed-end shears and moments
// of a member whose ends may be released, and the twelve end forces in global axes that the bar
// loads hand to its nodes.
#include "export/abaqus/model/ElementLoads.h"

namespace kvq::abaqus {

class DataModel;

// Which load entries of a case count: every one, or all but self-weight.
enum class EndForceEntries { kAll = 0, kWithoutSelfWeight = 1 };

// The third moment of a linearly varying load segment (qa, qb over the distances u, v from an end):
// 0.05 ((4qa + qb) u^4 - (4qb + qa) v^4 - (u^2 + uv + v^2)(qa - qb) uv).
double TrapezoidMomentTerm(double qa, double qb, double u, double v);

// One bending plane of a bar of length L (m) with bending stiffness EI and end releases in percent
// (above 99 a hinge). plane 1 adds shear and moment to slots 1, 5, 7, 11; plane 2 to 2, 4, 8, 10.
struct FixedEndPlane {
  int plane = 1;
  double ei = 0;
  double length = 0;
  double releaseI = 0;
  double releaseJ = 0;
  const DirectionFactors* forceFactors = nullptr;
  const DirectionFactors* momentFactors = nullptr;
  // A level bar whose loads use member direction 3 turns all twelve forces round at the end.
  bool level = false;
};

// Adds the fixed-end forces of the element's entries of one case in one plane: point forces, point
// moments and piecewise-linear loads over the simply supported span, then the end moments the end
// stiffnesses give and the shears that balance them.
void ComputeFixedEndForces(int loadCase, const FixedEndPlane& plane, const DmBarElem& element, EndForceEntries entries,
                           BarEndForces& out);

// The twelve end forces (kN, kN·m; global axes) of the element's entries of one case, added to out:
// the axial part, both bending planes with the element's hinges (unless the model ignores them),
// the moments about y turned round. Nothing for an element whose nodes coincide or are missing.
void BarEndForcesToNodes(const DataModel& model, const DmBarElem& element, BarEndForces& out, int loadCase,
                         EndForceEntries entries);

}  // namespace kvq::abaqus
