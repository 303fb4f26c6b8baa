// Shell beams tied to their columns: on the loaded one-storey frame (columns 500 × 500 centred on
// their joints), the front beam along y = 0 holds a hand-made meshed panel, and the panel's
// bottom-edge nodes under a column are tied to the top corner over it.
#include "LoadingFixture.h"
#include "model/Beam.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <memory>
#include <vector>

namespace {

using loadingtest::FrameDocument;

class ShellBeamLinksTest : public LoadingTest {
 protected:
  // Loads the frame, with the column at (0, 0) moved by dx.
  void LoadFrame(int columnShift = 0) {
    nlohmann::json document = FrameDocument(1);
    document["standardFloors"][0]["columns"][0]["dx"] = columnShift;
    Load(document);
    for (auto& [id, beam] : store.beams) {
      const Point3f i = store.GetNodeCoord(beam.NodeI()), j = store.GetNodeCoord(beam.NodeJ());
      if (i.y == 0 && j.y == 0) front_ = &beam;
    }
    ASSERT_NE(front_, nullptr);
    corner_ = store.GetNodeCoord(front_->NodeI()).x == 0 ? front_->NodeI() : front_->NodeJ();
  }
  // A node on the panel's bottom, 600 under the top, at x.
  int32_t BottomNode(float x) {
    const int32_t id = 1000900 + static_cast<int32_t>(bottom_.size());
    CPJD& node = store.nodes[id];
    node.id = id;
    node.floor = 1;
    node.SetPosition({x, 0, 3000});
    bottom_.push_back(id);
    return id;
  }
  // The panel from the corner over the column at (0, 0) to topJ, over the bottom nodes made so far.
  void MakePanel(int32_t topJ) {
    CPWG& line = store.gridLines[1000800];
    line.id = 1000800;
    line.floor = 1;
    line.nodeI = bottom_.front();
    line.nodeJ = bottom_.back();
    auto panel = std::make_shared<CPWA>();
    panel->id = -front_->id;
    panel->floor = 1;
    panel->corners = {bottom_.front(), bottom_.back(), topJ, corner_};
    panel->boundary = {line.id};
    panel->mesh = std::make_shared<CPSup>();
    for (const int32_t id : bottom_) panel->mesh->points.push_back({id, 0, 0, 0, 0, 0});
    front_->shellWall = panel;
  }
  void Run() {
    CPProcSS pipeline(&store);
    pipeline.SetShellBeamLinksAndBeamDrops();
  }
  int32_t Master(int32_t id) { return store.FindNode(id)->replacementNode; }

  CPBE* front_ = nullptr;
  int32_t corner_ = 0;
  std::vector<int32_t> bottom_;
};

TEST_F(ShellBeamLinksTest, BottomNodesWithinTheColumnsReachAndAHundredMoreAreTiedToTheCorner) {
  LoadFrame();
  const int32_t under = BottomNode(0), inside = BottomNode(200), margin = BottomNode(340), beyond = BottomNode(400);
  const int32_t nearJ = BottomNode(5700), farEnd = BottomNode(6000);
  const int32_t otherCorner = front_->NodeI() == corner_ ? front_->NodeJ() : front_->NodeI();
  MakePanel(otherCorner);
  // The corner was tied to one of the nodes; a paired node stays free.
  store.FindNode(corner_)->replacementNode = inside;
  store.nodeCouplings[corner_] = {margin, 0};

  Run();

  EXPECT_EQ(Master(under), corner_);
  EXPECT_EQ(Master(inside), corner_);
  EXPECT_EQ(Master(corner_), 0);  // let go: the two never name each other
  EXPECT_EQ(Master(margin), 0);
  EXPECT_EQ(Master(beyond), 0);  // 400 from the corner: past 250 + 100
  EXPECT_EQ(Master(nearJ), otherCorner);
  EXPECT_EQ(Master(farEnd), otherCorner);
}

TEST_F(ShellBeamLinksTest, APanelWhollyInsideTheColumnTiesItsWholeBottomEdge) {
  LoadFrame();
  CPJD& top = store.nodes[1000950];
  top.id = 1000950;
  top.floor = 1;
  top.SetPosition({200, 0, 3600});
  for (const float x : {0.0f, 100.0f, 200.0f}) BottomNode(x);
  MakePanel(top.id);

  Run();

  for (const int32_t id : bottom_) EXPECT_EQ(Master(id), corner_) << id;
}

TEST_F(ShellBeamLinksTest, AColumnThePanelEntersByFiftyOrLessTiesNothing) {
  LoadFrame(-210);  // the column's outline ends 40 past the corner
  for (const float x : {0.0f, 30.0f, 6000.0f}) BottomNode(x);
  const int32_t otherCorner = front_->NodeI() == corner_ ? front_->NodeJ() : front_->NodeI();
  MakePanel(otherCorner);

  Run();

  EXPECT_EQ(Master(bottom_[0]), 0);
  EXPECT_EQ(Master(bottom_[1]), 0);
  EXPECT_EQ(Master(bottom_[2]), otherCorner);
}

}  // namespace
