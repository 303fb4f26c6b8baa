// The slab hand-over file "vorntoslab.dat": for every node on the edge of a meshed slab, the host
// floor and the host member (the beam on the edge, else the wall below it) that supports it, for
// the slab design. Binary, little-endian: the version marker, the count, then per node in ascending
// id its id, the host floor id and the member reference.
#include "building/ModelRelationData.h"
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "output/feadat/SideFiles.h"
#include "services/SSStdioFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kSlabHandoverVersion = 20131119;

struct NodeSupport {
  std::int32_t hostFloorId = 0;
  std::int32_t memberReference = 0;
};

// The walls whose top edges lie on grid lines, found at the first line asked: slab edges mostly lie
// on beams, and the walls' edges are then not walked at all.
class TopEdgeWalls {
 public:
  explicit TopEdgeWalls(const CPDataSS& store) : store_(store) {}

  // The wall whose top edge lies on the grid line (of several, the one with the highest id); null
  // when there is none.
  const CPWA* Find(int32_t line) {
    if (!found_) FindWalls();
    const auto at =
        std::lower_bound(walls_.begin(), walls_.end(), line,
                         [](const std::pair<int32_t, const CPWA*>& entry, int32_t id) { return entry.first < id; });
    return at != walls_.end() && at->first == line ? at->second : nullptr;
  }

 private:
  // The pairs (line, wall) sorted by line, the wall of each line the last in id order.
  void FindWalls() {
    found_ = true;
    std::vector<int32_t> lines;
    for (const auto& [wallId, wall] : store_.walls) {
      lines.clear();
      wall.EdgeGridLines(0, lines);
      for (int32_t line : lines) walls_.emplace_back(line, &wall);
    }
    std::stable_sort(walls_.begin(), walls_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t kept = 0;
    for (const auto& entry : walls_) {
      if (kept > 0 && walls_[kept - 1].first == entry.first)
        walls_[kept - 1].second = entry.second;
      else
        walls_[kept++] = entry;
    }
    walls_.resize(kept);
  }

  const CPDataSS& store_;
  bool found_ = false;
  std::vector<std::pair<int32_t, const CPWA*>> walls_;
};

// The host's id of a natural floor; 0 for a floor the host's table does not hold.
std::int32_t HostFloorId(int floor) {
  const ModelRelationData* host = Get();
  const int floors = host && host->naturalCount ? *host->naturalCount : 0;
  return host && host->floorIds && floor >= 1 && floor <= floors ? host->floorIds[floor - 1] : 0;
}

// The support of each slab-edge node in ascending node id: of a node on several edges, that of the
// first edge met (slabs in id order, each along its boundary).
std::vector<std::pair<int32_t, NodeSupport>> SlabEdgeNodeSupports(
    const CPDataSS& store, const std::map<int, std::vector<int>>& gridLineNodes) {
  TopEdgeWalls topEdgeWalls(store);
  std::vector<std::pair<int32_t, NodeSupport>> supports;
  for (const auto& [slabId, slab] : store.slabs) {
    if (!slab.mesh || slab.mesh->faces.empty()) continue;
    for (int32_t line : slab.boundary) {
      const CPObj* member = store.beams.Find(line);
      if (!member) member = topEdgeWalls.Find(line);
      const auto nodes = gridLineNodes.find(line);
      if (!member || nodes == gridLineNodes.end()) continue;
      const NodeSupport support{HostFloorId(member->floor), member->hostEntityId};
      for (int node : nodes->second) supports.emplace_back(node, support);
    }
  }
  // A stable sort keeps the first edge's support of a node ahead of those of the edges after it.
  std::stable_sort(supports.begin(), supports.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto last = std::unique(supports.begin(), supports.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; });
  supports.erase(last, supports.end());
  return supports;
}

void AppendInt32(std::string& bytes, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  const char little[4] = {static_cast<char>(bits & 0xff), static_cast<char>((bits >> 8) & 0xff),
                          static_cast<char>((bits >> 16) & 0xff), static_cast<char>((bits >> 24) & 0xff)};
  bytes.append(little, sizeof little);
}

}  // namespace

void kvq::output::FeaWriter::WriteSlabHandover() {
  const std::vector<std::pair<int32_t, NodeSupport>> supports = SlabEdgeNodeSupports(*data, memberDivisionNodes);
  std::string bytes;
  bytes.reserve(8 + 12 * supports.size());
  AppendInt32(bytes, kSlabHandoverVersion);
  AppendInt32(bytes, static_cast<std::int32_t>(supports.size()));
  for (const auto& [node, support] : supports) {
    AppendInt32(bytes, node);
    AppendInt32(bytes, support.hostFloorId);
    AppendInt32(bytes, support.memberReference);
  }
  const std::wstring name = kvq::output::SideFilePath(L"vorntoslab.dat", options.qt3d);
  CSSStdioFile file;
  if (!kvq::output::OpenSideFile(file, name, true)) return;
  file.Write(bytes);
  kvq::output::CommitSideFile(file, name);
}
