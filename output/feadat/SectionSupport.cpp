/*
 * Turns node ids into the numbers they are written under, and supplies vector arithmetic and a
 * node set for the section writers. The table keeps ids and numbers in two parallel arrays, so a
 * position found among the ids also reads the number. Both constructors end by indexing the
 * floors, which lets a look-up try a direct guess before a binary search within the floor.
 */
#include "output/feadat/SectionSupport.h"

#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "model/AnalysisIds.h"
#include "model/Slab.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvq::output {

NodeNumberTable::NodeNumberTable(const std::map<int, int>& numbers) {
  ids_.reserve(numbers.size());
  numbers_.reserve(numbers.size());
  // The map yields its ids ascending and unique, as the binary searches need.
  for (const auto& [id, number] : numbers) {
    ids_.push_back(id);
    numbers_.push_back(number);
  }
  IndexFloors();
}

NodeNumberTable::NodeNumberTable(std::vector<int> ids, std::vector<int> numbers)
    : ids_(std::move(ids)), numbers_(std::move(numbers)) {
  IndexFloors();
}

NodeNumberTable NodeNumberTable::OfOwnIds(std::vector<int> ids) {
  std::vector<int> numbers = ids;
  return NodeNumberTable(std::move(ids), std::move(numbers));
}

void NodeNumberTable::IndexFloors() {
  // Without an index, Find searches the whole table.
  if (ids_.empty() || ids_.back() < 0) return;
  const auto floors = static_cast<std::size_t>(ids_.back() / kIdsPerFloor) + 1;
  // The extra entry closes the last floor: if the last id is on floor 3, there are 4 floors and 5
  // entries.
  floorStarts_.resize(floors + 1);
  // The ids ascend: each floor starts where the ids of the floors below it end.
  std::size_t at = static_cast<std::size_t>(std::lower_bound(ids_.begin(), ids_.end(), 0) - ids_.begin());
  for (std::size_t floor = 0; floor <= floors; ++floor) {
    const auto floorEnd = static_cast<long long>(floor) * kIdsPerFloor;
    while (at < ids_.size() && ids_[at] < floorEnd) ++at;
    floorStarts_[floor] = at;
  }
}

std::size_t NodeNumberTable::Find(int nodeId) const {
  auto from = ids_.begin(), to = ids_.end();
  const auto floor = static_cast<std::size_t>(nodeId / kIdsPerFloor);
  if (nodeId >= 0 && floor + 1 < floorStarts_.size()) {
    const std::size_t start = floorStarts_[floor], end = floorStarts_[floor + 1];
    // Equal bounds mean a floor without nodes.
    if (start == end) return kNone;
    // Consecutive ids from the floor's first one.
    const auto offset = static_cast<std::size_t>(nodeId - ids_[start]);
    // With ids 1, 2, 4 on a floor, 2 is hit at offset 1; 4 gives offset 3, past the end, and is
    // left to the search below.
    if (nodeId >= ids_[start] && offset < end - start && ids_[start + offset] == nodeId) return start + offset;
    from = ids_.begin() + static_cast<std::ptrdiff_t>(start);
    to = ids_.begin() + static_cast<std::ptrdiff_t>(end);
  }
  const auto found = std::lower_bound(from, to, nodeId);
  return found != to && *found == nodeId ? static_cast<std::size_t>(found - ids_.begin()) : kNone;
}

WrittenNodeNumbers::WrittenNodeNumbers(kvq::output::FeaWriter& pipeline, const wchar_t* section)
    : numbers_(pipeline.NodeNumbers()), section_(section) {}

int WrittenNodeNumbers::operator()(int nodeId) {
  const std::size_t found = numbers_.Find(nodeId);
  if (found == NodeNumberTable::kNone) {
    LogWarning(LoadResString(kStrFeaNodeNotWritten), section_, nodeId);
    // The caller still gets a number, so the record is written; each further request for the node
    // warns again.
    return 0;
  }
  return numbers_.NumberAt(found);
}

Direction UnitVector(const Direction& v) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // Written as a negation so that a NaN length also returns here, before the division.
  if (!(length > 0.0)) return v;
  // Adding 0.0 turns a negative zero into a positive one and changes no other value.
  return {v[0] / length + 0.0, v[1] / length + 0.0, v[2] / length + 0.0};
}

Direction Cross(const Direction& a, const Direction& b) {
  return {a[1] * b[2] - a[2] * b[1] + 0.0, a[2] * b[0] - a[0] * b[2] + 0.0, a[0] * b[1] - a[1] * b[0] + 0.0};
}

std::set<int> StiffnessFileFixedNodes(const CPDataSS& store) {
  // A set, since neighbouring elements share end nodes.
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
