// The beam-to-wall records of the calculation data file: where a beam frames into a top corner of a
// wall, the corner is tied to the node of the wall's vertical edge just below the beam's soffit.
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "output/feadat/RecordWriter.h"
#include "services/SSStdioFile.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace kvq::model;

namespace {

constexpr float kBelowSoffitTolerance = -50.0f;  // mm: an edge node may lie this much above the soffit

// The walls' top corners that beams can frame into: not on a wall's boundary, and not turned into
// a meshed shell; corner node → the beams ending there, in the store's order.
std::map<int, std::vector<CPBE*>> BeamsAtWallCorners(CPDataSS& store) {
  std::set<int> wallLines;
  std::map<int, std::vector<CPBE*>> beams;
  for (const auto& [id, wall] : store.walls) {
    wallLines.insert(wall.boundary.begin(), wall.boundary.end());
    beams.try_emplace(wall.corners[kTopI]);
    beams.try_emplace(wall.corners[kTopJ]);
  }
  if (beams.empty()) return beams;
  for (auto& [id, beam] : store.beams) {
    if (wallLines.count(id) || (beam.shellWall && beam.shellWall->mesh)) continue;
    for (const int end : {beam.NodeI(), beam.NodeJ()})
      if (const auto corner = beams.find(end); corner != beams.end()) corner->second.push_back(&beam);
  }
  return beams;
}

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
  const std::map<int, std::vector<CPBE*>> beamsAt = BeamsAtWallCorners(*data);
  std::map<std::tuple<int, int, int>, int> links;  // (corner, other top corner, edge node) → beam depth
  for (const auto& [id, wall] : data->walls) {
    const auto& c = wall.corners;
    const std::array<std::tuple<int, int, int32_t>, 2> corners{
        {{c[kTopI], c[kTopJ], kSideIEdge}, {c[kTopJ], c[kTopI], kSideJEdge}}};
    for (const auto& [corner, other, edgeCode] : corners) {
      const auto beams = beamsAt.find(corner);
      if (beams == beamsAt.end() || beams->second.empty()) continue;
      std::vector<int32_t> edge;
      wall.EdgeNodes(edgeCode, edge);
      for (CPBE* beam : beams->second) {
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
