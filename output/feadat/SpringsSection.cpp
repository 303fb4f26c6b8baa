// The springs of the calculation data file: compression-only soil springs on basement walls, the
// elastic supports of nodes along their own or the global axes, and springs between two nodes. The
// springs are numbered in writing order.
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <array>
#include <cmath>
#include <set>

using kvq::output::RecordWriter;

namespace {

constexpr int kSoilSpringsParameter = 1016;
constexpr int kSoilSpringsOn = 101602;

using kvq::output::Cross;
using Axis = kvq::output::Direction;
using kvq::output::UnitVector;

// The axes a node's support springs act along: its local axes (the third across the first two) or
// the global ones.
std::array<Axis, 3> SpringAxes(const CPDataSS& store, int node) {
  const auto local = store.nodeAxes.find(node);
  if (local == store.nodeAxes.end()) return {Axis{1, 0, 0}, Axis{0, 1, 0}, Axis{0, 0, 1}};
  const auto& v = local->second;
  const Axis a = UnitVector({v[0], v[1], v[2]});
  const Axis b = UnitVector({v[3], v[4], v[5]});
  return {a, b, UnitVector(Cross(a, b))};
}

bool IsSupportKind(int kind) { return kind == kSupportNode || kind == kWallBottomSupportNode || kind == kBasementNode; }

class SpringWriter {
 public:
  SpringWriter(kvq::output::FeaWriter& pipeline) : pipeline_(pipeline), store_(*pipeline.data), out_(*pipeline.outFile) {}

  void Write() {
    if (kvq::specdef::IntParameter(kSoilSpringsParameter) == kSoilSpringsOn && !pipeline_.writingStiffFile)
      for (const auto& [id, wall] : store_.walls)
        if (wall.soilSide != 0) WriteSoilSprings(wall);
    WriteSupportSprings();
    for (const auto& [nodes, stiffness] : store_.edgeValues) {
      const CPJD* first = store_.FindNode(nodes.first);
      if (!first) continue;
      Start();
      out_.Line("%d T=%d N=%d,%d K=%g G=C%d L=%d TWR=%d", number_, 0, nodes.first, nodes.second, stiffness,
                first->constructionStage, first->floor, first->tower);
    }
  }

 private:
  void Start() {
    if (number_++ == 0) out_.Keyword("*SPRING");
  }

  void WriteCompressionSpring(int node, float stiffness, double x, double y, double z) {
    const CPJD* at = store_.FindNode(node);
    if (!at) return;
    Start();
    out_.Line("%d T=COMPRESS N=%d,%d K=%g DIR=%g,%g,%g G=C%d L=%d TWR=%d", number_, node, 0, stiffness, x, y, z,
              at->constructionStage, at->floor, at->tower);
  }

  // The solid's spring table (stiffness and direction per node), else the mesh points' springs along
  // the mesh's spring direction.
  void WriteSoilSprings(const CPWA& wall) {
    if (wall.solid) {
      for (const auto& [node, spring] : wall.solid->workMap)
        WriteCompressionSpring(node, spring[0], spring[1], spring[2], spring[3]);
      return;
    }
    if (!wall.mesh || !wall.mesh->HasSpringDirection()) return;
    const auto& dir = wall.mesh->springDirection;
    for (const kvq::model::MeshPoint& point : wall.mesh->points)
      if (point.nodeId != 0 && point.springStiffness > 0)
        WriteCompressionSpring(point.nodeId, static_cast<float>(point.springStiffness), dir[0], dir[1], dir[2]);
  }

  void WriteSupportSprings() {
    const std::set<int> excluded =
        pipeline_.writingStiffFile ? kvq::output::StiffnessFileFixedNodes(store_) : std::set<int>();
    for (const auto& [id, stiffness] : store_.nodeSprings) {
      const CPJD* node = store_.FindNode(id);
      if (!node || (excluded.count(id) && IsSupportKind(node->kind))) continue;
      const auto restraint = store_.nodeConstraints.find(id);
      if (restraint != store_.nodeConstraints.end() && restraint->second[0] != 0) continue;
      const std::array<Axis, 3> axes = SpringAxes(store_, id);
      int stage = node->constructionStage;
      if (stage == 0 && node->replacementNode != 0)
        if (const CPJD* master = store_.FindNode(node->replacementNode)) stage = master->constructionStage;
      for (std::size_t k = 0; k < 6; ++k) {
        if (!(std::fabs(stiffness[k]) >= 0.001)) continue;
        const Axis& axis = axes[k % 3];
        Start();
        out_.Line("%d T=%d N=%d,%d K=%g DIR=%g,%g,%g G=C%d L=%d TWR=%d", number_, k < 3 ? 0 : 1, id, 0, stiffness[k],
                  axis[0], axis[1], axis[2], stage, node->floor, node->tower);
      }
    }
  }

  kvq::output::FeaWriter& pipeline_;
  CPDataSS& store_;
  RecordWriter out_;
  int number_ = 0;
};

}  // namespace

void kvq::output::FeaWriter::WriteFeaSprings() { SpringWriter(*this).Write(); }
