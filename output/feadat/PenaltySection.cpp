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
#include <optional>
#include <utility>
#include <vector>

using kvq::output::RecordWriter;
using namespace kvq::model;

namespace {

// Per node of those asked (ascending, each once), the depth (mm) of the deepest beam that ends
// there without a hinge; beams turned into shells are left out. The ends are gathered in one array
// and sorted by node rather than entered in a map one by one: a beam's two nodes lie far apart in
// the node ids, so each map entry would cost its own allocation and a search from the root. Only
// the ends at the nodes asked are kept, a few among the ends of all beams.
class BeamDepthAtNodes {
 public:
  BeamDepthAtNodes(CPDataSS& store, const std::vector<int>& nodes) {
    const auto asked = [&nodes](int node) { return std::binary_search(nodes.begin(), nodes.end(), node); };
    for (auto& [id, beam] : store.beams) {
      if (beam.shellWall || !beam.section) continue;
      const geSect* section = GetMemberSect(*beam.section);
      if (!section) continue;
      const float depth = static_cast<float>(section->H());
      if (beam.endCodeI != 1 && asked(beam.NodeI())) depths_.push_back({beam.NodeI(), depth});
      if (beam.endCodeJ != 1 && asked(beam.NodeJ())) depths_.push_back({beam.NodeJ(), depth});
    }
    // The ends of one node keep the beams' order, and their deepest is taken in it.
    std::stable_sort(depths_.begin(), depths_.end(), [](const Depth& a, const Depth& b) { return a.node < b.node; });
    std::size_t kept = 0;
    for (const Depth& end : depths_) {
      if (kept > 0 && depths_[kept - 1].node == end.node)
        depths_[kept - 1].depth = std::max(depths_[kept - 1].depth, end.depth);
      else
        depths_[kept++] = end;
    }
    depths_.resize(kept);
  }

  // The depth at node; null when no beam ends there.
  const float* Find(int node) const {
    const auto at = std::lower_bound(depths_.begin(), depths_.end(), node,
                                     [](const Depth& entry, int key) { return entry.node < key; });
    return at != depths_.end() && at->node == node ? &at->depth : nullptr;
  }

 private:
  struct Depth {
    int node;
    float depth;
  };
  std::vector<Depth> depths_;
};

// The top of a wall that gets penalty elements, read once for both its corners: its height span
// and, on a curved wall, the nodes of its top edge.
class WallTop {
 public:
  explicit WallTop(const CPWA& wall) : heightSpan_(WallHeightSpan(wall)) {
    if (wall.ArcCentreNode() != 0) wall.EdgeNodes(kTopEdge, curvedEdge_);
  }

  float HeightSpan() const { return heightSpan_; }
  // The top node next to a top corner: the other top corner, or on a curved wall the neighbour
  // along the top edge.
  int Neighbour(int corner, int otherCorner) const {
    if (curvedEdge_.size() < 2) return otherCorner;
    if (corner == curvedEdge_.front()) return curvedEdge_[1];
    if (corner == curvedEdge_.back()) return curvedEdge_[curvedEdge_.size() - 2];
    return otherCorner;
  }

 private:
  float heightSpan_;
  std::vector<int32_t> curvedEdge_;  // empty on a straight wall
};

// A wall that gets penalty elements at its top corners.
bool TakesPenaltyElements(const CPWA& wall) { return !wall.solid && !wall.HasNoHostNumber() && wall.material; }

// The top corners of the walls that get penalty elements, ascending, each once.
std::vector<int> PenaltyCorners(const CPDataSS& store) {
  std::vector<int> corners;
  for (const auto& [id, wall] : store.walls) {
    if (!TakesPenaltyElements(wall)) continue;
    corners.push_back(wall.corners[kTopI]);
    corners.push_back(wall.corners[kTopJ]);
  }
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  return corners;
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaPenalty() {
  const BeamDepthAtNodes depths(*data, PenaltyCorners(*data));
  RecordWriter out(*outFile);
  kvq::output::WrittenNodeNumbers number(*this, L"*PENALTY");
  // The walls come in ascending id order.
  AscendingLookup parts(std::as_const(numbering.PartNumberMap));
  int element = 0;
  for (const auto& [id, wall] : data->walls) {
    if (!TakesPenaltyElements(wall)) continue;
    const auto& c = wall.corners;
    const std::array<std::array<int, 3>, 2> corners{
        {{c[kTopI], c[kTopJ], c[kBottomI]}, {c[kTopJ], c[kTopI], c[kBottomJ]}}};
    std::optional<WallTop> top;  // read at the first corner that gets an element
    int part = 0;
    for (const auto& [corner, other, below] : corners) {
      const float* depth = depths.Find(corner);
      const CPJD* node = data->FindNode(corner);
      if (!depth || !node) continue;
      if (!top) {
        top.emplace(wall);
        const auto* partEntry = parts.Find(id);
        part = partEntry != nullptr ? partEntry->second : 0;
      }
      const float d = *depth;
      const float stiffness =
          wall.material->ElasticModulus() * 7.0f * 1000.0f * d * static_cast<float>(wall.thickness) * 1e-6f;
      const float length = std::min(0.7f * d * 0.001f, 0.5f * top->HeightSpan() * 0.001f);
      if (element++ == 0) out.Keyword("*PENALTY");
      const int s = number(corner);
      const int n = number(top->Neighbour(corner, other));
      const int b = number(below);
      out.Line<"%d\tT=%d N=%d,%d,%d K=%g X=%g WID=%d L=%d TWR=%d G=C%d">(
          element, 0, s, n, b, stiffness, length, part, node->floor, node->tower, wall.constructionStage);
    }
  }
}
