#pragma once
// A plan with one continuous beam of three segments.
#include "PlanBuilder.h"

namespace specdeftest {

// One beam line A-B-C-D on an axis, carried by columns at A and D only: one span of three segments.
inline PlanBuilder ThreeSegmentLine(int standardFloors = 1) {
  PlanBuilder plan(standardFloors);
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(4000, 0), c = plan.Joint(8000, 0), d = plan.Joint(12000, 0);
  const int ab = plan.Grid(a, b), bc = plan.Grid(b, c), cd = plan.Grid(c, d);
  for (int g : {ab, bc, cd}) {
    plan.Beam(g);
    plan.Floor(1)["grids"][static_cast<std::size_t>(g - 1)]["axis"] = 1;
  }
  plan.Floor(1)["axes"] = {{{"i", a}, {"j", d}}};
  plan.Column(a);
  plan.Column(d);
  return plan;
}

}  // namespace specdeftest
