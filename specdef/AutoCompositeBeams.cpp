// Composite-beam data derived for the steel beams of a floor: the effective flange width from the
// span and the slab spans beside the beam, the slab thickness; the beam's default stiffness factor
// becomes its composite factor.
#include "specdef/AutoDefinitions.h"
#include "specdef/BeamClassification.h"
#include "specdef/RuleInputs.h"

#include "building/WepModel.h"
#include "geometry/LegacyRoutines.h"
#include "geometry/SteelShapes.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecDefRulesStringIds.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr int kIShape = 2;
constexpr int kRolledShape = 26;
// A slab acts with a beam only when thicker than this, mm; a thinner one has no span across it.
constexpr int kThinnestSlab = 10;

// The plate sizes of an I or rolled section that the flange width reads, mm: the width W, the web
// thickness tw and the thicknesses f1, f2 of its two flanges.
struct FlangedSection {
  double width = 0;
  double web = 0;
  double flange1 = 0;
  double flange2 = 0;
};

std::optional<FlangedSection> FlangedSectionOf(const geSect& section) {
  if (section.ShapeType() == kIShape) {
    const geShape& shape = section.Shape();
    return FlangedSection{section.B(), shape.Value(1), shape.Value(4), shape.Value(6)};
  }
  if (section.ShapeType() == kRolledShape) {
    if (const geSteelShape* rolled = geFindSteelShape(section.Name()))
      return FlangedSection{rolled->b, rolled->tw, rolled->tf, rolled->tf};
  }
  return std::nullopt;
}

// The length of the side of the slab's minimum-area rectangle that runs most nearly across the beam
// (of the two sides from its first corner; the first on a tie); 0 for no slab, a slab of less than
// 10 mm, or an outline that encloses no area.
float SlabSpanAcross(const wepBeamSeg& segment, const wepSlab* slab) {
  if (slab == nullptr || slab->thickness < kThinnestSlab || slab->VertexCount() < 3) return 0;
  std::vector<double> x(1), y(1);
  for (const kvqhost::Point3& p : slab->outline) x.push_back(p.x), y.push_back(p.y);
  double rx[5] = {}, ry[5] = {};
  if (!geominrectzcx(x.data(), y.data(), slab->VertexCount(), rx, ry)) return 0;
  const wepPoint2d along = segment.Direction1();
  const double first = std::hypot(rx[2] - rx[1], ry[2] - ry[1]), second = std::hypot(rx[4] - rx[1], ry[4] - ry[1]);
  // |cos| of the angle between a side and the beam: the smaller, the nearer to a right angle.
  const auto alongness = [&](double dx, double dy, double length) {
    return length > 0 ? std::fabs(dx * along.x + dy * along.y) / length : 1.0;
  };
  const bool secondAcross =
      alongness(rx[4] - rx[1], ry[4] - ry[1], second) < alongness(rx[2] - rx[1], ry[2] - ry[1], first);
  return static_cast<float>(secondAcross ? second : first);
}

// The slab thickness of a composite beam: the mean of the two sides' (whole mm) when both act, else
// the side that does.
std::int32_t CompositeSlabThickness(int left, int right) {
  if (left > kThinnestSlab && right > kThinnestSlab) return static_cast<std::int32_t>((left + right) * 0.5);
  return left > kThinnestSlab ? left : right;
}

// Whether the segment takes composite data: a steel beam of a span (a secondary one when asked), of
// an I or rolled section, with a slab thicker than 10 mm on a side.
bool TakesCompositeData(const wepBeamSeg& segment, const wepBeamSpan* span, int subBeamsOnly) {
  if (segment.material != wepBeamSpan::kSteel || span == nullptr) return false;
  if (subBeamsOnly && !span->IsNonFrame()) return false;
  if (segment.section == nullptr) return false;
  const int kind = segment.section->ShapeType();
  if (kind != kIShape && kind != kRolledShape) return false;
  return static_cast<int>(segment.SlabThickness(wepBeamSeg::kLeft)) > kThinnestSlab ||
         static_cast<int>(segment.SlabThickness(wepBeamSeg::kRight)) > kThinnestSlab;
}

}  // namespace

void SlabSpansBesideBeam(const wepModelFloor& floor, int segment, float* left, float* right) {
  const wepBeamSeg* beam = floor.BeamSegAt(segment - 1);
  if (left) *left = beam ? SlabSpanAcross(*beam, beam->SlabBeside(wepBeamSeg::kLeft)) : 0.0f;
  if (right) *right = beam ? SlabSpanAcross(*beam, beam->SlabBeside(wepBeamSeg::kRight)) : 0.0f;
}

void AutoCompositeBeams(SpecDefStore* store, int subBeamsOnly) {
  const std::vector<int> naturalFloors = NaturalFloorsOf(CurrentStandardFloor());
  wepModelFloor* floor = naturalFloors.empty() ? nullptr : NaturalFloorModel(naturalFloors.back());
  if (floor == nullptr) return;
  floor->Prepare(kFloorTopologyFlags);
  CompositeFactorCache cache;
  bool keptDataTold = false;
  for (int k = 1; k <= floor->NumBeamSeg(); ++k) {
    const wepBeamSeg& segment = *floor->BeamSegMainAt(k - 1);
    const wepBeamSpan* span = floor->FindBeamSpanBySeg(&segment);
    if (!TakesCompositeData(segment, span, subBeamsOnly)) continue;
    const std::optional<FlangedSection> plates = FlangedSectionOf(*segment.section);
    if (!plates) continue;
    const std::int32_t id = segment.record.id;
    SpecialDefine::SCombBeam existing;
    GetSCombBeam(id, existing);
    if (existing.be >= 1) {
      if (!keptDataTold) CommandFunc::RefPrint(LoadResString(kStrCompositeDataKept), 1);
      keptDataTold = true;
      continue;
    }
    const double spanLength = span->Length();
    const double g = plates->web + plates->flange1 + plates->flange2;
    float s1 = 0, s2 = 0;
    SlabSpansBesideBeam(*floor, k, &s1, &s2);
    const double halfSlabSpans = (std::max<double>(s1, g) + std::max<double>(s2, g)) * 0.5;
    const double codeWidth = std::trunc(plates->width + g + spanLength / 6 + spanLength / 6);
    SpecialDefine::SCombBeam derived;
    derived.be = static_cast<std::int32_t>(std::min(halfSlabSpans, codeWidth));
    derived.hc1 = CompositeSlabThickness(static_cast<int>(segment.SlabThickness(wepBeamSeg::kLeft)),
                                         static_cast<int>(segment.SlabThickness(wepBeamSeg::kRight)));
    PutSCombBeam(id, derived);
    SpecialDefine::SBeam beam;
    GetSBeam(id, beam);
    if (beam.stiffnessFactor < 0) {
      beam.stiffnessFactor = -CompositeStiffnessFactor(store, &segment, cache);
      PutSBeam(id, beam);
    }
  }
}
