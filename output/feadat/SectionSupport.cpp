#include "output/feadat/SectionSupport.h"

#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

#include <cmath>

namespace kvq::output {

WrittenNodeNumbers::WrittenNodeNumbers(const kvq::output::FeaWriter& pipeline, const wchar_t* section)
    : numbers_(pipeline.numbering.NodeNumberMap), section_(section), last_(numbers_.end()) {}

// The entry of nodeId found within a few steps of the last one found (its absence too, since the
// map is ordered), else by a search from the root.
std::map<int, int>::const_iterator WrittenNodeNumbers::Find(int nodeId) const {
  constexpr int kNearSteps = 4;
  const auto end = numbers_.end();
  if (last_ == end) return numbers_.find(nodeId);
  if (last_->first == nodeId) return last_;
  auto at = last_;
  if (last_->first < nodeId) {
    for (int step = 0; step < kNearSteps; ++step) {
      if (++at == end || at->first > nodeId) return end;
      if (at->first == nodeId) return at;
    }
  } else {
    for (int step = 0; step < kNearSteps && at != numbers_.begin(); ++step) {
      if ((--at)->first < nodeId) return end;
      if (at->first == nodeId) return at;
    }
  }
  return numbers_.find(nodeId);
}

int WrittenNodeNumbers::operator()(int nodeId) {
  const auto found = Find(nodeId);
  if (found == numbers_.end()) {
    LogWarning(LoadResString(kStrFeaNodeNotWritten), section_, nodeId);
    return 0;
  }
  last_ = found;
  return found->second;
}

Direction UnitVector(const Direction& v) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (!(length > 0.0)) return v;
  return {v[0] / length + 0.0, v[1] / length + 0.0, v[2] / length + 0.0};
}

Direction Cross(const Direction& a, const Direction& b) {
  return {a[1] * b[2] - a[2] * b[1] + 0.0, a[2] * b[0] - a[0] * b[2] + 0.0, a[0] * b[1] - a[1] * b[0] + 0.0};
}

std::set<int> StiffnessFileFixedNodes(const CPDataSS& store) {
  std::set<int> nodes;
  for (const auto& [id, slab] : store.slabs)
    if (slab.mesh && slab.IsSpecSlabValueSet())
      for (const kvq::model::MeshPoint& point : slab.mesh->points)
        if (point.nodeId != 0) nodes.insert(point.nodeId);
  for (const auto& [id, beam] : store.beams)
    if (beam.HasNoHostNumber())
      for (const CPBeamEle* element : beam.segments)
        if (element) nodes.insert({element->nodeI, element->nodeJ});
  return nodes;
}

}  // namespace kvq::output
