// The penalty elements of the calculation data file: at each top corner of a wall where a beam
// frames in, an element that ties the corner to the neighbouring top node and the bottom corner below
// it, as stiff and as long as the deepest such beam makes it.
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/SSStdioFile.h"

#include <algorithm>
#include <map>
#include <vector>

using kvq::output::RecordWriter;
using namespace kvq::model;

namespace {

// Per node, the depth (mm) of the deepest beam that ends there without a hinge; beams turned into
// shells are left out.
std::map<int, float> BeamDepthAtNodes(CPDataSS& store) {
  std::map<int, float> depths;
  for (auto& [id, beam] : store.beams) {
    if (beam.shellWall || !beam.section) continue;
    const geSect* section = GetMemberSect(*beam.section);
    if (!section) continue;
    const float depth = static_cast<float>(section->H());
    for (const auto& [node, code] : {std::pair{beam.NodeI(), beam.endCodeI}, std::pair{beam.NodeJ(), beam.endCodeJ}}) {
      if (code == 1) continue;
      auto [at, isNew] = depths.try_emplace(node, depth);
      if (!isNew) at->second = std::max(at->second, depth);
    }
  }
  return depths;
}

// The top node next to a top corner: the other top corner, or on a curved wall the neighbour along
// the top edge.
int TopNeighbour(const CPWA& wall, int corner, int otherCorner) {
  if (wall.ArcCentreNode() == 0) return otherCorner;
  std::vector<int32_t> top;
  wall.EdgeNodes(kTopEdge, top);
  if (top.size() < 2) return otherCorner;
  if (corner == top.front()) return top[1];
  if (corner == top.back()) return top[top.size() - 2];
  return otherCorner;
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaPenalty() {
  const std::map<int, float> depths = BeamDepthAtNodes(*data);
  RecordWriter out(*outFile);
  kvq::output::WrittenNodeNumbers number(*this, L"*PENALTY");
  int element = 0;
  for (const auto& [id, wall] : data->walls) {
    if (wall.solid || wall.HasNoHostNumber() || !wall.material) continue;
    const auto& c = wall.corners;
    const std::array<std::array<int, 3>, 2> corners{
        {{c[kTopI], c[kTopJ], c[kBottomI]}, {c[kTopJ], c[kTopI], c[kBottomJ]}}};
    for (const auto& [corner, other, below] : corners) {
      const auto depth = depths.find(corner);
      const CPJD* node = data->FindNode(corner);
      if (depth == depths.end() || !node) continue;
      const float d = depth->second;
      const float stiffness =
          wall.material->ElasticModulus() * 7.0f * 1000.0f * d * static_cast<float>(wall.thickness) * 1e-6f;
      const float length = std::min(0.7f * d * 0.001f, 0.5f * WallHeightSpan(wall) * 0.001f);
      if (element++ == 0) out.Keyword("*PENALTY");
      const int s = number(corner);
      const int n = number(TopNeighbour(wall, corner, other));
      const int b = number(below);
      const auto part = numbering.PartNumberMap.find(id);
      out.Line("%d\tT=%d N=%d,%d,%d K=%g X=%g WID=%d L=%d TWR=%d G=C%d", element, 0, s, n, b, stiffness, length,
               part == numbering.PartNumberMap.end() ? 0 : part->second, node->floor, node->tower, wall.constructionStage);
    }
  }
}
