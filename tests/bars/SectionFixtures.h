#pragma once
// Section records for the bar tests.
#include "geometry/GeShape.h"

#include <array>
#include <memory>

class CPSect;

// A section record whose section is the shape kind with up to four values (mm).
std::shared_ptr<CPSect> MakeSection(int shapeKind, std::array<int, 4> values);
// A 100 × 100 custom-shape section of the given weight per metre (kN/m).
std::shared_ptr<CPSect> MakeCustomSection(double weight);
// A section's area and its encased steel's area, mm².
double SectionArea(CPSect& record);
double SteelArea(CPSect& record);
// The second moments of a section and the area, second moments and inner core of its encased
// steel (all 0 when it has none).
struct CompositeParts {
  double area = 0, ic = 0, ic2 = 0;
  double steelArea = 0, steelI = 0, steelI2 = 0, core = 0;
};
CompositeParts PartsOf(CPSect& record);
