#pragma once
// The section factor F/V (1/m) of a steel member's section: the heated perimeter over the steel
// area, by the encasement of its fire protection (code 200601 along the outer edge of the section,
// 200602 not) and, for a beam, whether a slab covers its top (three sides heated).
#include "building/WepModel.h"
#include "building/WepSections.h"

namespace kvq::coefficients {

inline constexpr int kEncasementOuterEdge = 200601;
inline constexpr int kEncasementNotOuterEdge = 200602;
// The factor of a section without a formula (another shape or code, or not steel).
inline constexpr float kDefaultSectionFactor = 100;

// What the formulas read of a section: its shape family, width B, height H and area A (mm, mm²),
// the web thickness of an H or channel, the wall of a box, the wall of a tube.
struct SectionSizes {
  wepMemberSect::Family family = wepMemberSect::kOther;
  double b = 0, h = 0, a = 0, tw = 0, t = 0, tr = 0;
};
SectionSizes SizesOf(const wepMemberSect& section);

}  // namespace kvq::coefficients

// Columns and braces. A section whose sizes give no factor (no area, a wall as thick as half the
// section) gets 100 too, and degenerate is set when given.
float ColumnSectionFactor(const kvq::coefficients::SectionSizes& section, int code, bool* degenerate = nullptr);
// Beams; threeSided: a slab lies beside the beam.
float BeamSectionFactor(const kvq::coefficients::SectionSizes& section, int code, int threeSided,
                        bool* degenerate = nullptr);
inline float ColumnSectionFactor(const wepMemberSect& section, int code, bool* degenerate = nullptr) {
  return ColumnSectionFactor(kvq::coefficients::SizesOf(section), code, degenerate);
}
inline float BeamSectionFactor(const wepMemberSect& section, int code, int threeSided, bool* degenerate = nullptr) {
  return BeamSectionFactor(kvq::coefficients::SizesOf(section), code, threeSided, degenerate);
}
// 1 when beam segment beamIndex (from 1) of the floor exists, is steel and has a slab of non-zero
// whole thickness on either side; else 0.
int BeamHasSlab(const wepModelFloor& floor, int beamIndex);
// The factor of member memberIndex (from 1) of kind 11, 12 or 13 on natural floor `floor`: the
// formula's for a steel section, else 100. A degenerate section is reported in the check report.
float MemberSectionFactor(int kind, int floor, int memberIndex, int code, int threeSided);
