// Member division: members are split into equal segments by intermediate nodes entered in the
// pipeline's division lists, which the element steps later cut them at. Beams the generation made
// itself are always divided at about every 1000 mm; the export interfaces may ask for the beams,
// columns or braces of a transfer run to be divided too.
#include "generation/driver/CPProcSS.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kGeneratedBeamSegment = 1000;  // mm
constexpr float kShortestDivided = 1000.0f;  // mm; members no longer than this stay whole
constexpr int32_t kDivisionIndexTolerance = -1;      // the node index's own tolerance

// One member to divide: its id, end nodes, length and the division setting that applies to it.
struct DivisionCandidate {
  const CPBar* bar = nullptr;
  float length = 0.0f;
  int setting = 0;
};

// The number of equal segments a setting asks for: a target length rounds to the nearest count, a
// negative value is the count itself, and 0 leaves the member whole.
int SegmentCount(float length, int setting) {
  if (setting > 0) return static_cast<int>(length / static_cast<float>(setting) + 0.5f);
  if (setting < 0) return -setting;
  return 1;
}

// The candidates in the order they are divided: the beams the generation made, then every beam,
// column and brace whose kind the settings ask for, each group by ascending id.
std::vector<DivisionCandidate> CollectCandidates(const CPDataSS& store, const kvq::gen::MemberDivisionSettings& division) {
  std::vector<DivisionCandidate> candidates;
  auto addBeam = [&candidates](const CPBE& beam, int setting) {
    if (beam.shellWall) return;
    candidates.push_back({&beam, beam.Length(2), setting});
  };
  for (const auto& [id, beam] : store.beams)
    if (beam.HasNoHostNumber()) addBeam(beam, kGeneratedBeamSegment);
  if (division.beams != 0)
    for (const auto& [id, beam] : store.beams)
      addBeam(beam, beam.HasNoHostNumber() ? kGeneratedBeamSegment : division.beams);
  if (division.columns != 0)
    for (const auto& [id, column] : store.columns)
      candidates.push_back({&column, column.Length(0), division.columns});
  if (division.braces != 0)
    for (const auto& [id, brace] : store.braces) candidates.push_back({&brace, brace.Length(0), division.braces});
  return candidates;
}

// A copy of the member's node i that carries nothing of its own: no gravity totals, masses, rigid
// floor or loads.
CPJD DivisionNodeTemplate(const CPJD& nodeI) {
  CPJD node = nodeI;
  node.deadTotal = node.liveTotal = node.liveMassTotal = 0.0f;
  node.masterCode = 0;
  node.addedMass = {};
  node.rigidFloor = 0;
  node.loads.clear();
  return node;
}

}  // namespace

void CPProcSS::AddMemberDivisionNodes() {
  const std::vector<DivisionCandidate> candidates = CollectCandidates(*data, options.division);
  if (candidates.empty()) return;

  std::vector<int> counters(static_cast<std::size_t>(std::max(kFloorCounterSlots, data->floorCount + 1)), 0);
  data->MaxNodeIndexPerFloor(data->nodes, counters.data());

  for (const DivisionCandidate& candidate : candidates) {
    const CPBar& bar = *candidate.bar;
    if (bar.ArcCentreNode() != 0 || memberDivisionNodes.contains(bar.id) || candidate.length <= kShortestDivided)
      continue;
    const int count = SegmentCount(candidate.length, candidate.setting);
    if (count < 2) continue;
    const CPJD* nodeI = data->FindNode(bar.NodeI());
    if (nodeI == nullptr || nodeI->floor < 0 || nodeI->floor >= static_cast<int32_t>(counters.size())) continue;

    CPJD node = DivisionNodeTemplate(*nodeI);
    const Point3f a = data->GetNodeCoord(bar.NodeI());
    const Point3f b = data->GetNodeCoord(bar.NodeJ());
    std::vector<int>& list = memberDivisionNodes[bar.id];
    for (int k = 1; k < count; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(count);
      node.x = a.x * (1.0f - t) + b.x * t;
      node.y = a.y * (1.0f - t) + b.y * t;
      node.z = a.z * (1.0f - t) + b.z * t;
      const int32_t id = data->FindOrAddNode(node, counters[static_cast<std::size_t>(node.floor)], kDivisionIndexTolerance);
      if (id > 0) list.push_back(id);
    }
  }
}
