// Uniform line loads of bar elements for the gravity step, less the part of the slab loads that the
// shell slabs carry through their own self-weight.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/SelfWeightLoads.h"
#include "export/abaqus/model/SlabGeometry.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <cmath>
#include <iterator>

namespace kvq::abaqus {

namespace {

constexpr double kShortestLoaded = 0.18;  // m
constexpr double kMmToM = 0.001;
constexpr double kNothingLeft = 0.001;
constexpr double kToLineLoad = 1000;  // kN/m to N/m
constexpr int kFromSlab = model::kLoadSlabOnSolidNodes;
constexpr int kBeam = 0;
constexpr double kCubicMmToCubicM = 1e-9;

double ElementLength(const DataModel& model, const DmBarElem& element) {
  const auto i = model.m_mapNode.find(element.nodeI), j = model.m_mapNode.find(element.nodeJ);
  if (i == model.m_mapNode.end() || j == model.m_mapNode.end()) return 0;
  const DmNode& a = i->second;
  const DmNode& b = j->second;
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)) * kMmToM;
}

// The integral of a piecewise-linear entry over the element (kN), magnitudes piece by piece; 0 for
// other distributions and for fewer than two points.
double EntryIntegral(const DmLoadEntry& entry, double length) {
  if (entry.loadType != model::kDistributedForce) return 0;
  double sum = 0;
  for (auto k = entry.points.begin(); k != entry.points.end() && std::next(k) != entry.points.end(); ++k) {
    const auto next = std::next(k);
    sum += (next->first - k->first) * length * std::fabs(k->second + next->second) * 0.5;
  }
  return sum;
}

// Elements whose section stands for reinforcement (a rebar grade as its steel) carry no line load.
bool StandsForRebar(const DataModel& model, const DmBarElem& element) {
  const auto section = model.m_mapSection.find(element.section);
  return section != model.m_mapSection.end() && section->second.steelMaterial.Find(L'H') >= 0;
}

}  // namespace

void FeaInfoReader::ComputeSlabLoadShares(DataModel& model, const CPDataSS& store) {
  const float unitWeight = ConcreteUnitWeight();
  for (const auto& [id, slab] : store.slabs) {
    if (!IsShellSlab(model, slab)) continue;
    const SlabOutline outline = SlabPlaneOutline(store, slab, SlabBoundaryNodes(store, slab, {}));
    m_mapSlabSelfWeight.emplace(id, unitWeight * slab.thickness * outline.area * kCubicMmToCubicM);
  }
  // (element, integral) of every slab load on a beam, by slab.
  std::map<int, std::vector<std::pair<int, double>>> bySlab;
  for (const auto& [id, element] : model.m_mapBarElem) {
    if (element.elementKind != kBeam || StandsForRebar(model, element)) continue;
    const double length = ElementLength(model, element);
    if (length < kShortestLoaded) continue;
    for (const DmLoadEntry& entry : element.loads)
      if (entry.origin == kFromSlab && entry.loadCase != kLiveLoad && !HandedOnFromSlabOnItsShells(entry.sourceSlab))
        bySlab[entry.sourceSlab].emplace_back(id, EntryIntegral(entry, length));
  }
  for (const auto& [slab, parts] : bySlab) {
    double total = 0;
    for (const auto& part : parts) total += part.second;
    for (const auto& [id, integral] : parts) {
      // A slab whose loads integrate to nothing gives no shares, not a division by zero.
      const double share = total > 0 ? integral / total : 0.0;
      for (DmLoadEntry& entry : model.m_mapBarElem.at(id).loads)
        if (entry.sourceSlab == slab) entry.slabShare = share;
    }
  }
}

void FeaInfoReader::SumElementLineLoads(DataModel& model) {
  for (auto& [id, element] : model.m_mapBarElem) {
    if (StandsForRebar(model, element)) continue;
    const double length = ElementLength(model, element);
    if (length < kShortestLoaded) continue;
    for (const DmLoadEntry& entry : element.loads) {
      if (!IsOrdinaryLoad(entry.origin) || HandedOnFromSlabOnItsShells(entry.sourceSlab)) continue;
      double integral = EntryIntegral(entry, length);
      if (entry.loadCase == kDeadLoad) {
        if (entry.origin == kFromSlab) {
          const auto weight = m_mapSlabSelfWeight.find(entry.sourceSlab);
          integral -= entry.slabShare * (weight != m_mapSlabSelfWeight.end() ? weight->second : 0.0);
          if (integral < kNothingLeft) continue;
        }
        element.deadLineLoad += integral * kToLineLoad / length * model.m_fDeadFactor;
      } else if (entry.loadCase == kLiveLoad) {
        element.liveLineLoad += integral * kToLineLoad / length * model.m_fLiveFactor;
      }
    }
  }
}

}  // namespace kvq::abaqus
