// Bar loads handed to the end nodes of their elements as nodal loads.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/FixedEndForces.h"
#include "export/abaqus/model/SelfWeightLoads.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kvq::abaqus {

namespace {

constexpr double kZeroBelow = 1e-6;
// End forces are kN (kN·m); nodal loads N (N·m), acting against the end forces.
constexpr double kToNodalLoad = -1000.0;

struct EndLoads {
  NodeLoadVector i{};
  NodeLoadVector j{};
};

EndLoads NodalLoadsOf(const DataModel& model, const DmBarElem& element, int loadCase, EndForceEntries entries) {
  BarEndForces forces{};
  BarEndForcesToNodes(model, element, forces, loadCase, entries);
  EndLoads loads;
  for (std::size_t p = 0; p < forces.size(); ++p) {
    if (std::fabs(forces[p]) < kZeroBelow) continue;
    (p < 6 ? loads.i[p] : loads.j[p - 6]) = static_cast<float>(kToNodalLoad * forces[p]);
  }
  return loads;
}

}  // namespace

void FeaInfoReader::LumpBarLoadsToNodes(DataModel& model) {
  const auto handedOn = [this](const DmLoadEntry& entry) { return HandedOnFromSlabOnItsShells(entry.sourceSlab); };
  for (const auto& [section, elements] : model.m_mapSectionBars) {
    for (const int number : elements) {
      const auto bar = model.m_mapBarElem.find(number);
      if (bar == model.m_mapBarElem.end()) continue;
      const DmBarElem& given = bar->second;
      // The loads handed on from slabs that carry them on their own shells stay out.
      std::optional<DmBarElem> carried;
      if (std::any_of(given.loads.begin(), given.loads.end(), handedOn)) {
        carried = given;
        std::erase_if(carried->loads, handedOn);
      }
      const DmBarElem& element = carried ? *carried : given;
      // All entries of a case go in one go: the first dead and the first live entry stand for
      // their case, later ones of those cases are already in.
      bool deadDone = false, liveDone = false;
      // Without self-weight entries the ordinary loads of a case are all its loads.
      const bool selfWeight = std::any_of(element.loads.begin(), element.loads.end(),
                                          [](const DmLoadEntry& entry) { return !IsOrdinaryLoad(entry.origin); });
      for (const DmLoadEntry& entry : element.loads) {
        const int k = entry.loadCase;
        if (k == kDeadLoad || k == kLiveLoad) {
          bool& done = k == kDeadLoad ? deadDone : liveDone;
          if (done) continue;
          done = true;
        }
        const EndLoads all = NodalLoadsOf(model, element, k, EndForceEntries::kAll);
        AddNodeLoad(model, k, element.nodeI, all.i);
        AddNodeLoad(model, k, element.nodeJ, all.j);
        const int group = NodeLoadGroupOf(model, entry.origin, WeighedMember::kBar);
        if (!IsOrdinaryLoad(entry.origin)) {
          AddNodeLoadGroup(model, k, element.nodeI, all.i, group);
          AddNodeLoadGroup(model, k, element.nodeJ, all.j, group);
          continue;
        }
        const EndLoads ordinary =
            selfWeight ? NodalLoadsOf(model, element, k, EndForceEntries::kWithoutSelfWeight) : all;
        AddNodeLoadGroup(model, k, element.nodeI, ordinary.i, group);
        AddNodeLoadGroup(model, k, element.nodeJ, ordinary.j, group);
      }
      // The bars of a section took their entries from its arena in the order they are visited
      // here: letting them go one by one frees its blocks for the nodal-load tables.
      if (m_bReleaseLumpedLoads) DmLoadList().swap(bar->second.loads);
    }
  }
}

}  // namespace kvq::abaqus
