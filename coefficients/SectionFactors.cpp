// Section factors of steel members for their fire temperature.
#include "coefficients/SectionFactors.h"

#include "building/MemberKinds.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/LogManager.h"

#include <cmath>
#include <optional>

using namespace kvq::coefficients;

namespace {

constexpr double kPerMetre = 1000;  // 1/mm to 1/m
constexpr int kFloorRecordMask = 4087;

// The factor over a positive denominator; none when the sizes give none.
std::optional<double> Ratio(double perimeter, double denominator) {
  // The negated comparisons also catch NaN, which a plain "<= 0" test would let through to the
  // division.
  if (!(denominator > 0) || !(perimeter > 0)) return std::nullopt;
  const double value = perimeter / denominator * kPerMetre;
  return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Turns a missing result into the default factor and records that it was missing, because the
// returned 100 alone cannot be told from a computed 100.
float Resolved(std::optional<double> value, bool* degenerate) {
  if (degenerate) *degenerate = !value.has_value();
  return value ? static_cast<float>(*value) : kDefaultSectionFactor;
}

// The formulas treat every code other than the outer-edge one as its opposite, so unknown codes
// have to be turned away here first.
bool KnownCode(int code) { return code == kEncasementOuterEdge || code == kEncasementNotOuterEdge; }

// Box and tube take one formula under both codes; the box's perimeter is the beam's or column's.
std::optional<double> HollowFactor(const SectionSizes& s, double boxPerimeter) {
  // Both formulas are reduced fractions. A closed box has perimeter 2(h + b) and area 2t(h + b -
  // 2t), so the 2 cancels; for a tube it is pi that cancels. A box with h = b = 200 and t = 10
  // gives 400 / 3800 * 1000 = 105.3 for a column, and a tube with b = 200 and tr = 10 gives 200 /
  // 1900 * 1000, the same.
  if (s.family == wepMemberSect::kBox) return Ratio(boxPerimeter, s.t * (s.h + s.b - 2 * s.t));
  return Ratio(s.b, s.tr * (s.b - s.tr));
}

// Has to be asked before HollowFactor, which takes any family other than a box for a tube.
bool HasFormula(const SectionSizes& s) {
  switch (s.family) {
    case wepMemberSect::kH:
    case wepMemberSect::kChannel:
    case wepMemberSect::kBox:
    case wepMemberSect::kRing: return true;
    default: return false;
  }
}

bool IsOpenShape(const SectionSizes& s) {
  return s.family == wepMemberSect::kH || s.family == wepMemberSect::kChannel;
}

}  // namespace

namespace kvq::coefficients {

SectionSizes SizesOf(const wepMemberSect& section) {
  return {section.ShapeFamily(), section.B(), section.H(), section.A(), section.Tw(), section.T(), section.Tr()};
}

}  // namespace kvq::coefficients

float ColumnSectionFactor(const SectionSizes& s, int code, bool* degenerate) {
  // Cleared before the early return: an unknown code or a shape without a formula yields 100
  // without counting as degenerate.
  if (degenerate) *degenerate = false;
  if (!KnownCode(code) || !HasFormula(s)) return kDefaultSectionFactor;
  if (!IsOpenShape(s)) return Resolved(HollowFactor(s, s.h + s.b), degenerate);
  // With h = b = 300, tw = 10 and a = 10000, the outer edge is 600 + 1200 - 20 = 1780, a factor of
  // 178; the enclosing rectangle is 1200, a factor of 120.
  const double perimeter = code == kEncasementOuterEdge ? 2 * s.h + 4 * s.b - 2 * s.tw : 2 * (s.h + s.b);
  return Resolved(Ratio(perimeter, s.a), degenerate);
}

float BeamSectionFactor(const SectionSizes& s, int code, int threeSided, bool* degenerate) {
  if (degenerate) *degenerate = false;
  if (!KnownCode(code) || !HasFormula(s)) return kDefaultSectionFactor;
  const bool three = threeSided != 0;
  if (!IsOpenShape(s)) return Resolved(HollowFactor(s, three ? s.h / 2 + s.b : s.h + s.b), degenerate);
  double perimeter = 0;
  // A slab takes one flange width off either perimeter. For h = b = 300, tw = 10 and a = 10000 the
  // factor falls from 178 to 148 along the outer edge, and from 120 to 90 otherwise.
  if (code == kEncasementOuterEdge)
    perimeter = 2 * s.h + (three ? 3 : 4) * s.b - 2 * s.tw;
  else
    perimeter = three ? 2 * s.h + s.b : 2 * (s.h + s.b);
  return Resolved(Ratio(perimeter, s.a), degenerate);
}

int BeamHasSlab(const wepModelFloor& floor, int beamIndex) {
  const wepBeamSeg* beam = floor.BeamSegAt(beamIndex - 1);
  if (!beam || beam->material != wepBeamSpan::kSteel) return 0;
  // One side is enough. The cast drops the fraction, so a thickness of 0.8 counts as no slab.
  for (int side : {wepBeamSeg::kLeft, wepBeamSeg::kRight})
    if (static_cast<int>(beam->SlabThickness(side)) != 0) return 1;
  return 0;
}

float MemberSectionFactor(int kind, int floor, int memberIndex, int code, int threeSided) {
  // Floors and members are numbered from 1 here but looked up from 0. The record is prepared
  // before its segments are read.
  wepModelFloor* record = wepProjectInfo::Instance().FloorAt(floor - 1);
  if (!record) return kDefaultSectionFactor;
  record->Prepare(kFloorRecordMask);
  bool degenerate = false;
  float factor = kDefaultSectionFactor;
  std::int32_t id = 0;
  if (kind == kColumnKind) {
    const wepColSeg* column = record->ColSegAt(memberIndex - 1);
    if (!column) return kDefaultSectionFactor;
    const wepColSect section(column->record.sect);
    id = column->record.id;
    // Braces go through this same column formula. A section that is not steel keeps the default
    // and leaves degenerate false.
    if (section.IsSteel()) factor = ColumnSectionFactor(section, code, &degenerate);
  } else if (kind == kBraceKind) {
    const wepBraceSeg* brace = record->BraceSegAt(memberIndex - 1);
    if (!brace) return kDefaultSectionFactor;
    const wepBraceSect section(brace->record.sect);
    id = brace->record.id;
    if (section.IsSteel()) factor = ColumnSectionFactor(section, code, &degenerate);
  } else if (kind == kBeamKind) {
    const wepBeamSeg* beam = record->BeamSegAt(memberIndex - 1);
    if (!beam) return kDefaultSectionFactor;
    const wepBeamSect section(beam->record.sect);
    id = beam->record.id;
    if (section.IsSteel()) factor = BeamSectionFactor(section, code, threeSided, &degenerate);
  }
  // Only a steel section with unusable sizes gets here with the flag set; the id tells the
  // engineer which member fell back to 100.
  if (degenerate) LogWarning(LoadResString(kStrFireDegenerateSection).GetString(), floor, id);
  return factor;
}
