// How much the floor slab stiffens each beam: the T-section of a beam with its slab, or the
// composite section of a steel beam with its transformed slab flange, against the bare section.
#include "specdef/BeamClassificationSteps.h"
#include "specdef/RuleInputs.h"
#include "specrecords/SpecialDefinitions.h"

#include "building/WepModel.h"
#include "geometry/GeSect.h"
#include "model/CPMat.h"
#include "services/PlanOperations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

using namespace kvq::specdef;

namespace {

constexpr double kSteelModulus = 206000.0;  // N/mm²
constexpr double kUnionTolerance = 2.0;     // mm
constexpr double kThinnestSlab = 10.0;      // a slab beside the beam must be thicker, mm
constexpr int kUnionCapacity = 4096;        // points of the united outline

bool Composite(const SpecialDefine::SCombBeam& comb) { return comb.be > 0 && comb.hc1 > 0; }

SpecialDefine::SCombBeam CompositeDataOf(const wepBeamSeg& segment) {
  SpecialDefine::SCombBeam comb;
  GetSCombBeam(segment.record.id, comb);
  return comb;
}

// The outline's first ring, turned half a round for the rolled shapes held upside down.
gePolygon2d PlacedOutline(const SteelSectionView& steel) {
  gePolygon2d ring = steel.outline.front();
  if (steel.subKind == SteelSectionView::kTurnedTee || steel.subKind == SteelSectionView::kTurnedAngle)
    ring.RotateBy(xAngle::PI);
  return ring;
}

// The term a double channel's united outline holds beyond the two channels: h³ |b| / 12 with the web
// height h and the top flange width b, worked in metres and given in mm⁴.
double DoubleChannelExcess(const SteelSectionView& steel) {
  const bool doubleChannel =
      steel.subKind == SteelSectionView::kShapePair && (steel.variant == 2 || steel.variant == 4);
  if (!doubleChannel) return 0;
  const double h = steel.webHeight / 1000.0, b = std::fabs(steel.topFlangeWidth) / 1000.0;
  return h * h * h * b / 12.0 * 1e12;
}

}  // namespace

namespace kvq::specdef {

SteelSectionView SteelSectionOf(const geSect& section, int identity) {
  SteelSectionView view;
  view.kind = section.ShapeType();
  view.identity = identity;
  view.outline = section.Outline();
  view.inertia = section.Ic();
  return view;
}

std::optional<float> CompositeInertiaRatio(const SteelSectionView& steel, double flangeWidth, int slabThickness) {
  if (steel.outline.empty() || steel.inertia <= 0) return std::nullopt;
  const gePolygon2d ring = PlacedOutline(steel);
  const double top = ring.RectBound().maxY, half = flangeWidth / 2;
  std::vector<double> x1, y1;
  for (const gePoint2d& p : ring.Points()) x1.push_back(p.x), y1.push_back(p.y);
  const double x2[] = {-half, half, half, -half}, y2[] = {top, top, top + slabThickness, top + slabThickness};
  std::vector<double> ux(kUnionCapacity), uy(kUnionCapacity);
  int polygons = 0, ends[2] = {};
  if (!PolygonBoolean(ring.GetCount(), x1.data(), y1.data(), 4, x2, y2, polygons, ends, 2, ux.data(), uy.data(),
                      kUnionCapacity, kvq::services::kPolygonUnion, kUnionTolerance) ||
      polygons != 1)
    return std::nullopt;
  const double united = gePolygon2d(ends[0], ux.data(), uy.data()).Inertia() - DoubleChannelExcess(steel);
  return static_cast<float>(united / steel.inertia);
}

namespace {

// What a beam's T-section is made of: its section and material, the slab on each side, its span.
using TSectionKey = std::tuple<std::int32_t, int, double, double, double>;

TSectionKey TSectionKeyOf(const wepBeamSeg& segment) {
  const double span = segment.span != nullptr ? segment.span->Length() : segment.grid->LengthGrid();
  return {segment.record.sect, segment.material, segment.SlabThickness(wepBeamSeg::kLeft),
          segment.SlabThickness(wepBeamSeg::kRight), span};
}

}  // namespace

void SetStiffnessFactors(SpecDefStore& store, const wepModelFloor& floor) {
  std::map<std::int32_t, double> bareInertia;     // by beam section number
  std::map<TSectionKey, double> tSectionInertia;  // the T-sections built so far
  CompositeFactorCache cache;
  const MemberPropertyReader composites(DefinitionKind::kBeam, true);
  for (int j = 0; j < floor.NumBeamSeg(); ++j) {
    const wepBeamSeg& segment = *floor.BeamSegAt(j);
    SpecialDefine::SBeam* record = BeamRecord(store, &segment);
    if (record == nullptr) continue;
    record->geometryStiffnessFactor = 1.0f;
    if (IsCompositeBeam(composites.Find(segment.record.id))) {
      record->geometryStiffnessFactor = CompositeStiffnessFactor(&store, &segment, cache);
      continue;
    }
    auto bare = bareInertia.find(segment.record.sect);
    if (bare == bareInertia.end()) {
      const geSect* section = wepProjectInfo::Instance().BeamSectAt(segment.record.sect - 1);
      bare = bareInertia.emplace(segment.record.sect, section ? section->Ic() : 0.0).first;
    }
    if (bare->second <= 0) continue;
    auto tSection = tSectionInertia.try_emplace(TSectionKeyOf(segment), 0.0);
    if (tSection.second) tSection.first->second = segment.TSection().Ic();
    record->geometryStiffnessFactor = static_cast<float>(tSection.first->second / bare->second);
  }
}

}  // namespace kvq::specdef

float CompositeStiffnessFactor(SpecDefStore*, const wepBeamSeg* segment, CompositeFactorCache& cache) {
  if (segment == nullptr || segment->section == nullptr) return 1.0f;
  const SpecialDefine::SCombBeam comb = CompositeDataOf(*segment);
  if (!Composite(comb)) return 1.0f;
  const SteelSectionView steel = SteelSectionOf(*segment->section, segment->record.sect);
  if (steel.kind != SteelSectionView::kIShape && steel.kind != SteelSectionView::kRolledShape) return 1.0f;
  if (segment->SlabThickness(wepBeamSeg::kLeft) <= kThinnestSlab &&
      segment->SlabThickness(wepBeamSeg::kRight) <= kThinnestSlab)
    return 1.0f;
  const double ec = ConcreteElasticModulus(FloorConcreteGrade(MemberGroup::kSlab));
  const double width = comb.be * ec / kSteelModulus;
  const auto key = std::make_tuple(steel.identity, comb.hc1, static_cast<int>(width));
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  const std::optional<float> ratio = CompositeInertiaRatio(steel, width, comb.hc1);
  if (!ratio) return 1.0f;
  cache.emplace(key, *ratio);
  return *ratio;
}
