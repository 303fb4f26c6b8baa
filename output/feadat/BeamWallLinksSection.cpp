// The beam-to-wall records of the calculation data file: where a beam frames into a top corner of a
// wall, the corner is tied to the node of the wall's vertical edge just below the beam's soffit.
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "output/feadat/RecordWriter.h"
#include "services/SSStdioFile.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <vector>

using namespace kvq::model;

namespace {

constexpr float kBelowSoffitTolerance = -50.0f;  // mm: an edge node may lie this much above the soffit

// Sorts the ids and drops the repeated ones.
void SortUnique(std::vector<int>& ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// The beams that frame into the walls' top corners: beams on a wall's boundary and beams turned
// into meshed shells frame into none. The beams' ends at the corners lie in one array sorted by
// corner, where ordered sets of the walls' lines and corners would make an entry of their own for
// each of them.
class BeamsAtWallCorners {
 public:
  // A beam and its end at a corner.
  struct End {
    int corner;
    CPBE* beam;
  };

  explicit BeamsAtWallCorners(CPDataSS& store) {
    std::vector<int> wallLines, corners;
    for (const auto& [id, wall] : store.walls) {
      wallLines.insert(wallLines.end(), wall.boundary.begin(), wall.boundary.end());
      corners.push_back(wall.corners[kTopI]);
      corners.push_back(wall.corners[kTopJ]);
    }
    if (corners.empty()) return;
    SortUnique(wallLines);
    SortUnique(corners);
    for (auto& [id, beam] : store.beams) {
      if (std::binary_search(wallLines.begin(), wallLines.end(), id) || (beam.shellWall && beam.shellWall->mesh))
        continue;
      for (const int end : {beam.NodeI(), beam.NodeJ()})
        if (std::binary_search(corners.begin(), corners.end(), end)) ends_.push_back({end, &beam});
    }
    // The beams of one corner keep the store's order.
    std::stable_sort(ends_.begin(), ends_.end(), [](const End& a, const End& b) { return a.corner < b.corner; });
  }

  // The ends of the beams at corner, in the store's order.
  std::span<const End> At(int corner) const {
    const auto [first, last] = std::equal_range(ends_.begin(), ends_.end(), End{corner, nullptr},
                                                [](const End& a, const End& b) { return a.corner < b.corner; });
    return {first, last};
  }

 private:
  std::vector<End> ends_;
};

// The edge node other than the corner that lies nearest below the soffit (not more than 50 mm above
// it); the first in edge order on a tie. 0 when there is none.
int NodeBelowSoffit(const CPDataSS& store, const std::vector<int32_t>& edge, int corner, float soffit) {
  int best = 0;
  float bestGap = 0.0f;
  for (int node : edge) {
    if (node == corner) continue;
    const float gap = soffit - store.GetNodeCoord(node).z;
    if (gap < kBelowSoffitTolerance || (best != 0 && !(gap < bestGap))) continue;
    best = node;
    bestGap = gap;
  }
  return best;
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaBeamWallLinks() {
  const BeamsAtWallCorners beamsAt(*data);
  std::map<std::tuple<int, int, int>, int> links;  // (corner, other top corner, edge node) → beam depth
  for (const auto& [id, wall] : data->walls) {
    const auto& c = wall.corners;
    const std::array<std::tuple<int, int, int32_t>, 2> corners{
        {{c[kTopI], c[kTopJ], kSideIEdge}, {c[kTopJ], c[kTopI], kSideJEdge}}};
    for (const auto& [corner, other, edgeCode] : corners) {
      const std::span<const BeamsAtWallCorners::End> ends = beamsAt.At(corner);
      if (ends.empty()) continue;
      std::vector<int32_t> edge;
      wall.EdgeNodes(edgeCode, edge);
      for (const BeamsAtWallCorners::End& end : ends) {
        const CPBE* beam = end.beam;
        const geSect* section = beam->section ? GetMemberSect(*beam->section) : nullptr;
        if (!section) continue;
        const int depth = static_cast<int>(section->H());
        const int below =
            NodeBelowSoffit(*data, edge, corner, data->GetNodeCoord(corner).z - static_cast<float>(depth));
        if (below != 0) links[{corner, other, below}] = depth;
      }
    }
  }
  if (links.empty()) return;
  kvq::output::RecordWriter out(*outFile);
  out.Keyword("*B2WALL");
  for (const auto& [nodes, depth] : links) {
    const auto& [corner, other, below] = nodes;
    out.Line<"%d\tN=%d,%d,%d X=%g R=0,0,0,1,1,0">(corner, corner, other, below, static_cast<float>(depth) * 0.001f);
  }
}
