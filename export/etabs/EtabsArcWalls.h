#pragma once
// An arc wall read as whole walls: a chain of plane pieces along chords of its arc, whose inner
// vertices lie at whole multiples of a fixed angular step about the centre, an opening cut out
// between two extra vertices, and the wall's top loads shared among the pieces.
#include "export/etabs/EtabsModel.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CPDataSS;
class CPWA;

namespace kvq::etabs {

// The wall's top loads of one case: the distributed ones as one intensity (kN/m, downward
// positive), the concentrated ones each at its relative place from the wall's first end (0..1).
struct ArcCaseLoads {
  bool distributed = false;
  float intensity = 0;
  std::vector<std::pair<float, float>> points;  // place, force (kN, downward positive)
};
using ArcTopLoads = std::map<std::wstring, ArcCaseLoads>;

// The number of chord steps in a full circle of radius r for chords of about the segment length:
// the whole part of π / atan2(length / 2, r); at least 1, and 1 for a length of 0 or less.
int ArcDivisions(double radius, double segmentLength);
// The angular step: 15° for a radius below 5000 mm and a span above 30°, else 2π / divisions.
double ArcStep(double radius, double span, int divisions);
// The cell [i × 2π/n, (i + 1) × 2π/n] holding the angle, i from −n to n − 1 (the last wins).
std::pair<double, double> AngleCell(double angle, int n);
// The foot of the perpendicular from the plan point onto the chord between the arc points at the
// two angles about the centre.
std::pair<double, double> ProjectOntoChord(std::pair<double, double> point, double angle1, double angle2, double radius,
                                           std::pair<double, double> centre);
// The wall's top loads by case name: positions along the wall from its first end; loads of the
// same case are added (distributed ones into one intensity), none dropped.
ArcTopLoads CollectArcTopLoads(const EtabsModel& model, const CPDataSS& store, const CPWA& wall);
// The fields of the wall a piece takes: names of material and property, number, kind, thickness,
// story, source wall and piece index.
void SetArcSegmentProperties(EtabsModel& model, const CPWA& wall, EtabsArea& piece, int index);

}  // namespace kvq::etabs
