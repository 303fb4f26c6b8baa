#include "output/feadat/SectionSupport.h"

#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

#include <algorithm>
#include <cmath>

namespace kvq::output {

NodeNumberTable::NodeNumberTable(const std::map<int, int>& numbers) {
  ids_.reserve(numbers.size());
  numbers_.reserve(numbers.size());
  for (const auto& [id, number] : numbers) {
    ids_.push_back(id);
    numbers_.push_back(number);
  }
}

std::size_t NodeNumberTable::FindNear(int nodeId, std::size_t near) const {
  constexpr std::size_t kNearSteps = 4;
  const std::size_t size = ids_.size();
  if (near >= size) return kNone;
  // Mostly the same node again or the next one: a walk along a row of nodes.
  if (ids_[near] == nodeId) return near;
  if (near + 1 < size && ids_[near + 1] == nodeId) return near + 1;
  const std::size_t from = near >= kNearSteps ? near - kNearSteps : 0;
  const std::size_t to = std::min(size, near + kNearSteps + 1);
  if (nodeId < ids_[from] || ids_[to - 1] < nodeId) return kNone;
  for (std::size_t at = from; at < to; ++at)
    if (ids_[at] == nodeId) return at;
  return kNone;
}

std::size_t NodeNumberTable::Find(int nodeId, std::size_t near) const {
  if (const std::size_t at = FindNear(nodeId, near); at != kNone) return at;
  const auto found = std::lower_bound(ids_.begin(), ids_.end(), nodeId);
  return found != ids_.end() && *found == nodeId ? static_cast<std::size_t>(found - ids_.begin()) : kNone;
}

WrittenNodeNumbers::WrittenNodeNumbers(kvq::output::FeaWriter& pipeline, const wchar_t* section)
    : numbers_(pipeline.NodeNumbers()),
      section_(section),
      last_(NodeNumberTable::kNone),
      other_(NodeNumberTable::kNone) {}

int WrittenNodeNumbers::operator()(int nodeId) {
  std::size_t found = numbers_.FindNear(nodeId, last_);
  if (found == NodeNumberTable::kNone) {
    found = numbers_.Find(nodeId, other_);
    if (found == NodeNumberTable::kNone) {
      LogWarning(LoadResString(kStrFeaNodeNotWritten), section_, nodeId);
      return 0;
    }
    other_ = last_;
  }
  last_ = found;
  return numbers_.NumberAt(found);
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
