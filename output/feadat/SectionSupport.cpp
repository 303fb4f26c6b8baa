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
  unsigned bits = 1;
  while ((std::size_t{1} << bits) < 2 * ids_.size()) ++bits;
  shift_ = 32 - bits;
  index_.assign(std::size_t{1} << bits, 0);
  const std::size_t mask = index_.size() - 1;
  for (std::size_t at = 0; at < ids_.size(); ++at) {
    std::size_t slot = Slot(ids_[at]);
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    index_[slot] = static_cast<std::uint32_t>(at + 1);
  }
}

// Fibonacci hashing: the top bits of the id times 2^32 over the golden ratio.
std::size_t NodeNumberTable::Slot(int nodeId) const {
  return (static_cast<std::uint32_t>(nodeId) * 0x9E3779B9u) >> shift_;
}

std::size_t NodeNumberTable::Find(int nodeId, std::size_t near) const {
  constexpr std::size_t kNearSteps = 4;
  const std::size_t size = ids_.size();
  if (near < size) {
    const std::size_t from = near >= kNearSteps ? near - kNearSteps : 0;
    const std::size_t to = std::min(size, near + kNearSteps + 1);
    if (ids_[from] <= nodeId && nodeId <= ids_[to - 1]) {
      for (std::size_t at = from; at < to; ++at)
        if (ids_[at] == nodeId) return at;
      return kNone;
    }
  }
  const std::size_t mask = index_.size() - 1;
  for (std::size_t slot = Slot(nodeId); index_[slot] != 0; slot = (slot + 1) & mask) {
    const std::size_t at = index_[slot] - 1;
    if (ids_[at] == nodeId) return at;
  }
  return kNone;
}

WrittenNodeNumbers::WrittenNodeNumbers(kvq::output::FeaWriter& pipeline, const wchar_t* section)
    : numbers_(pipeline.NodeNumbers()), section_(section), last_(NodeNumberTable::kNone) {}

int WrittenNodeNumbers::operator()(int nodeId) {
  const std::size_t found = numbers_.Find(nodeId, last_);
  if (found == NodeNumberTable::kNone) {
    LogWarning(LoadResString(kStrFeaNodeNotWritten), section_, nodeId);
    return 0;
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
