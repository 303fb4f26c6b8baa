// Skin (cladding) loads onto nodes and beams. A skin's pressures reach the nodes of its outline
// through the skin nodal loads they carry (the host's joint loads marked as skin loads), weighted
// by the geometry kit's shares of the skin's triangles. For a skin with a plan area, the strip of
// width area / perimeter along each supporting beam is moved from the beam's end nodes onto the
// beam's skin line loads.
//
// Signs: vertical loads are negative downwards, both nodal Fz and line values, and a positive skin
// pressure acts down (a vertical pressure) or against the surface's outward side (a normal one).
// The moved strip therefore goes back up at the end nodes and down on the beam.
#include "generation/loads/SkinLoads.h"

#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "generation/loads/SkinOutline.h"
#include "geometry/LegacyRoutines.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <cmath>
#include <vector>

using namespace kvq::gen;

namespace {

constexpr int32_t kSkinSlabKind = 3;
constexpr double kSmallestPlanArea = 100.0;  // mm²: smaller skins move nothing onto beams
constexpr double kSmallestPlanLength = 1.0;  // mm: a beam shorter in plan carries no plan strip
constexpr double kSmallPressure = 0.001;     // kN/m²
constexpr int32_t kVerticalPressure = 1;     // a plate load's direction kind: 1 vertical, 2 normal
constexpr int32_t kNormalPressure = 2;
constexpr double kMillimetresToMetres = 0.001;
constexpr double kSquareMillimetresToSquareMetres = 1.0e-6;

enum { kFx = 0, kFy = 1, kFz = 2 };

bool CarriesSkinLoads(const CPSB& slab) {
  return slab.skinFlag != 0 && slab.mesh && slab.slabKind == kSkinSlabKind && slab.loads && !slab.loads->empty();
}

// Replaces the node's first skin nodal load of the case by a changed copy; false when it has none.
template <class Change>
bool ChangeSkinNodalLoad(CPDataSS& store, int32_t nodeId, int32_t loadCase, Change change) {
  CPJD* node = store.FindNode(nodeId);
  if (node == nullptr) return false;
  for (kvq::model::CaseLoad<CPLoadJD>& entry : node->loads) {
    if (entry.loadCase != loadCase || entry.load == nullptr || entry.load->origin != kSkinLoad) continue;
    CPLoadJD copy = *entry.load;
    change(copy);
    if (CPLoadJD* stored = AddNodalLoad(store, loadCase, copy)) entry.load = stored;
    return true;
  }
  return false;
}

// Adds value to the first two values of the element's first distributed skin line load of the case;
// false when it has none.
bool AddToSkinLineLoad(CPDataSS& store, CPBeamEle& element, int32_t loadCase, float value) {
  for (kvq::model::CaseLoad<CPLoadLn>& entry : element.lineLoads) {
    const CPLoadLn* load = entry.load;
    if (entry.loadCase != loadCase || load == nullptr || load->origin != kSkinLoad ||
        load->distribution != kvq::model::kDistributedForce)
      continue;
    CPLoadLn copy = *load;
    copy.points[0][CPLoadLn::kValue] += value;
    copy.points[1][CPLoadLn::kValue] += value;
    if (CPLoadLn* stored = AddLineLoad(store, loadCase, copy)) entry.load = stored;
    return true;
  }
  return false;
}

// Moves the strip of width stripWidth (mm) along the beam from its end nodes onto its elements, for
// every pressure of the skin.
void MoveStripToBeam(CPDataSS& store, CPBE& beam, const CPSB& skin, double stripWidth) {
  const double spatial = beam.Length(0), plan = beam.Length(1);
  if (!(plan >= kSmallestPlanLength)) return;
  const double slope = spatial / plan;
  for (const auto& [loadCase, pressure] : *skin.loads) {
    if (pressure == nullptr) continue;
    const double q = pressure->values[0];
    const auto perMetre = static_cast<float>(stripWidth * q * kMillimetresToMetres * slope);
    bool moved = false;
    for (CPBeamEle* element : beam.segments)
      if (element != nullptr) moved = AddToSkinLineLoad(store, *element, loadCase, -perMetre) || moved;
    if (!moved) continue;
    const auto endShare = static_cast<float>(0.5 * plan * q * stripWidth * kSquareMillimetresToSquareMetres * slope);
    for (const int32_t end : {beam.NodeI(), beam.NodeJ()})
      ChangeSkinNodalLoad(store, end, loadCase, [endShare](CPLoadJD& load) { load.components[kFz] += endShare; });
  }
}

// The kit's weights of a skin per outline point: the forces of a unit pressure against the surface
// (x, y, z) and of a unit vertical pressure (z).
struct SkinWeights {
  std::vector<double> normalX, normalY, normalZ, vertical;
};

SkinWeights WeightsOf(const SkinOutline& o) {
  const auto size = static_cast<std::size_t>(o.PointCount() + 1);
  SkinWeights w{std::vector<double>(size), std::vector<double>(size), std::vector<double>(size),
                std::vector<double>(size)};
  std::vector<double> unusedX(size), unusedY(size);
  geomengpihezaizcx(1.0, 1, o.PointCount(), o.x.data(), o.y.data(), o.z.data(), o.TriangleCount(), o.first.data(),
                    o.second.data(), o.third.data(), w.normalX.data(), w.normalY.data(), w.normalZ.data());
  geomengpihezaizcx(1.0, 2, o.PointCount(), o.x.data(), o.y.data(), o.z.data(), o.TriangleCount(), o.first.data(),
                    o.second.data(), o.third.data(), unusedX.data(), unusedY.data(), w.vertical.data());
  return w;
}

// Every pressure of the skin onto the skin nodal loads of its outline nodes.
void AddPressuresToNodes(CPDataSS& store, const CPSB& skin, const SkinOutline& outline, const SkinWeights& w) {
  for (const auto& [loadCase, pressure] : *skin.loads) {
    if (pressure == nullptr || std::fabs(pressure->values[0]) < kSmallPressure) continue;
    const double q = pressure->values[0];
    const int32_t kind = pressure->direction;
    if (kind != kVerticalPressure && kind != kNormalPressure) continue;
    for (int l = 1; l <= outline.PointCount(); ++l) {
      if (outline.nodes[l] == 0) continue;
      ChangeSkinNodalLoad(store, outline.nodes[l], loadCase, [&](CPLoadJD& load) {
        if (kind == kVerticalPressure) {
          load.components[kFz] += static_cast<float>(q * w.vertical[l]);
          return;
        }
        load.components[kFx] += static_cast<float>(q * w.normalX[l]);
        load.components[kFy] += static_cast<float>(q * w.normalY[l]);
        load.components[kFz] += static_cast<float>(q * w.normalZ[l]);
      });
    }
  }
}

void DistributeSkin(CPProcSS& pipeline, const CPSB& skin) {
  CPDataSS& store = *pipeline.data;
  SkinOutline outline;
  if (!ReadSkinOutline(pipeline, skin, outline)) return;
  const SkinWeights weights = WeightsOf(outline);
  const double area = outline.PlanArea();
  if (area > kSmallestPlanArea) {
    const double stripWidth = area / outline.Perimeter();
    for (const int32_t line : skin.boundary)
      if (CPBE* beam = store.beams.Find(line)) MoveStripToBeam(store, *beam, skin, stripWidth);
  }
  AddPressuresToNodes(store, skin, outline, weights);
}

}  // namespace

namespace kvq::gen {

void DistributeSkinLoads(CPProcSS& pipeline) {
  std::vector<const CPSB*> skins;
  for (const auto& [id, slab] : pipeline.data->slabs)
    if (CarriesSkinLoads(slab)) skins.push_back(&slab);
  if (skins.empty()) return;
  // The skins are the host's of the last standard floor; the current floor is given back after.
  ModelRelationData& host = *Get();
  const int current = host.currentFloor ? *host.currentFloor : 0;
  if (host.standardCount && *host.standardCount > 0) host.ReadFlr(*host.standardCount);
  for (const CPSB* skin : skins) DistributeSkin(pipeline, *skin);
  if (current > 0) host.ReadFlr(current);
}

}  // namespace kvq::gen
