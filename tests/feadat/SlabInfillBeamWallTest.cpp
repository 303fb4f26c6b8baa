// Slab plate elements, the shear springs of infill walls and the beam-to-wall records.
#include "FeaTestSupport.h"

#include "building/Parameters.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <memory>

namespace {

using kvq::model::MeshFace;
using kvq::model::MeshPoint;
using kvqtest::Crlf;

// Fixture for slabs written as single plate elements, not as parts. The element lines name nodes
// by id, so no node numbers need to be registered.
class PlanarTest : public kvqtest::FeaTest {
 protected:
  PlanarTest() { CurrentAnalysisData = &store; }
  ~PlanarTest() override { CurrentAnalysisData = nullptr; }

  // A slab over nodes 1000001 … 1000005 (a square 0 … 1000 and a point beyond it at x = 2000), with
  // its faces given by their point numbers.
  CPSB& Slab(int id, float specialValue, std::vector<std::vector<int16_t>> faces) {
    const float xs[] = {0, 1000, 1000, 0, 2000};
    const float ys[] = {0, 0, 1000, 1000, 500};
    auto mesh = std::make_shared<CPSup>();
    for (int k = 0; k < 5; ++k) {
      AddNode(1000001 + k, xs[k], ys[k], 3000);
      // The point gets only its node id. The turn of a face can therefore be judged only from the
      // coordinates of the nodes added above.
      mesh->points.push_back(MeshPoint{1000001 + k});
    }
    for (const auto& points : faces) {
      MeshFace face;
      face.pointCount = static_cast<int16_t>(points.size());
      std::copy(points.begin(), points.end(), face.points.begin());
      // Added to the slab's own thickness: 120 + 20 = 140, expected as H=0.14.
      face.faceValue = 20;  // mm over the slab's thickness
      mesh->faces.push_back(face);
    }
    CPSB slab;
    slab.id = id;
    slab.floor = 1;
    slab.tower = 2;
    slab.constructionStage = 3;
    slab.thickness = 120;
    slab.factor = 0.8f;
    slab.specialValue = specialValue;
    slab.mesh = mesh;
    slab.material = &store.materials[4];
    store.materials[4].id = 4;
    store.AddSlab(slab);
    // Returns the slab held by the store and not the local one, so that a caller's changes, such
    // as removing the mesh, reach the writer.
    return *store.slabs.Find(id);
  }
};

TEST_F(PlanarTest, TheFirstElementDecidesTheTurnOfAllElementsOfTheSlab) {
  // Face 1, 4, 3, 2 is clockwise and is written reversed as 2, 3, 4, 1. The second face is
  // reversed with it, from 2, 5, 3 to 3, 5, 2, although it ran counter-clockwise by itself.
  Slab(1000090, 2.0f, {{1, 4, 3, 2}, {2, 5, 3}});  // the first runs clockwise, the second not
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPlanar),
            Crlf("\n*PLANAR\n"
                 "1\tT=S N=1000002,1000003,1000004,1000001 M=4 H=0.14 RF=0.8,0.8 L=1 TWR=2 G=C3,D1000090,P1000090\n"
                 "2\tT=S N=1000003,1000005,1000002 M=4 H=0.14 RF=0.8,0.8 L=1 TWR=2 G=C3,D1000090,P1000090\n"));
  EXPECT_EQ(numbering.SlabElementMap, (std::map<int, std::vector<int>>{{1000090, {1, 2}}}));
}

TEST_F(PlanarTest, OnlySlabsWithASpecialValueAndAMeshAreWrittenNumberedAcrossSlabs) {
  // So small a value counts as no special value, and with no slab left to write even the keyword
  // is absent. The -1 further down shows that the sign does not matter.
  Slab(1000090, 0.0005f, {{1, 2, 3, 4}});
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPlanar), "");
  Slab(1000091, -1.0f, {{1, 2, 3}});
  Slab(1000092, 1.0f, {{2, 5, 3}});
  CPSB& unmeshed = Slab(1000093, 1.0f, {});
  unmeshed.mesh.reset();
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaPlanar);
  EXPECT_NE(text.find("\n1\tT=S N=1000001,1000002,1000003 M=4"), std::string::npos) << text;
  EXPECT_NE(text.find("\n2\tT=S N=1000002,1000005,1000003 M=4"), std::string::npos) << text;
  // Numbers run on from one slab to the next, and the two slabs left out take none.
  EXPECT_EQ(numbering.SlabElementMap, (std::map<int, std::vector<int>>{{1000091, {1}}, {1000092, {2}}}));
}

class InfillTest : public kvqtest::FeaTest {
 protected:
  // Turns the spring output on; the test switches it off again at its end and expects an empty
  // text.
  InfillTest() { kvqSetPvel(680, 1); }
};

// Covers both kinds of spring end: a column, whose stiffness is divided among its elements, and a
// wall, which gives one spring on the vertical edge of the side named.
TEST_F(InfillTest, ColumnElementsShareTheStiffnessAndWallEndsUseTheirVerticalEdge) {
  CPCL column;
  column.id = 1000050;
  for (int k = 0; k < 3; ++k) {
    CPBarEle element;
    element.id = 1000051 + k;
    // The elements form a chain from node 1000001 up to 1000004, one starting where the one before
    // ends.
    element.nodeI = 1000001 + k;
    element.nodeJ = 1000002 + k;
    column.segments.push_back(store.columnElements.Find(store.AddColumnEle(element)));
  }
  store.AddColumn(column);
  // The element without a number still gets its spring, with TAG=0, and still counts in the
  // division: 30 / 3 = 10 for each of the three.
  numbering.ColumnElementNumberMap = {{1000051, 1000051}, {1000053, 1000053}};  // the second was not written
  CPWA wall;
  wall.id = 1000060;
  wall.corners = {11, 12, 13, 14};  // bottom-i, bottom-j, top-j, top-i
  store.AddWall(wall);
  numbering.PartNumberMap[1000060] = 5;
  store.infillSprings.push_back({});  // no ends: only the keyword comes of it
  // The column end takes the 30 and the wall end the 8. Side 2 of the wall is its edge at j,
  // written from top to bottom as corners 13, 12; side 1 below gives 14, 11.
  store.infillSprings.push_back({1, {1000050, 0}, {1000060, 2}, {}, {1.0f, 0.0f, 0.0f}, 30.0f, 8.0f});
  // The first end has id 0 and gives no spring, so only the wall end is written, with the next
  // number in line.
  store.infillSprings.push_back({1, {0, 0}, {1000060, 1}, {}, {0.0f, 1.0f, 0.0f}, 0.0f, 4.0f});
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaInfillSprings),
            Crlf("\n*KSA\n"
                 "1\tN=1000001,1000002 ET=FRAME TAG=1000051 DIR=1,0,0 KT=shear K=10\n"
                 "2\tN=1000002,1000003 ET=FRAME TAG=0 DIR=1,0,0 KT=shear K=10\n"
                 "3\tN=1000003,1000004 ET=FRAME TAG=1000053 DIR=1,0,0 KT=shear K=10\n"
                 "4\tN=13,12 ET=WALL TAG=5 DIR=1,0,0 KT=shear K=8\n"
                 "5\tN=14,11 ET=WALL TAG=5 DIR=0,1,0 KT=shear K=4\n"));
  kvqSetPvel(680, 0);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaInfillSprings), "");
}

class BeamWallTest : public kvqtest::FeaTest {
 protected:
  BeamWallTest() {
    CurrentAnalysisData = &store;
    // A wall 6000 long and 3000 high whose side i has nodes 650 and 1500 below its top.
    AddNode(1000001, 0, 0, 0);
    AddNode(1000002, 6000, 0, 0);
    AddNode(2000003, 6000, 0, 3000);
    AddNode(2000004, 0, 0, 3000);
    AddNode(2000006, 0, 0, 2350);
    AddNode(2000007, 0, 0, 1500);
    AddNode(2000005, -4000, 0, 3000);
    CPWA wall;
    wall.id = 2000030;
    wall.corners = {1000001, 1000002, 2000003, 2000004};
    const int chain[] = {1000001, 1000002, 2000003, 2000004, 2000006, 2000007, 1000001};
    for (int k = 0; k < 6; ++k) wall.boundary.push_back(AddLine(2000040 + k, chain[k], chain[k + 1]).id);
    store.AddWall(wall);
  }
  ~BeamWallTest() override { CurrentAnalysisData = nullptr; }

  // One id serves for the beam, its section and its line. The line must have been added first,
  // since at throws for an unknown id.
  void Beam(int lineId, double depth) {
    CPSect& section = store.sections[lineId];
    section.id = lineId;
    section.kind = CPSect::kBeam;
    section.override = std::make_shared<geSect>(geShape(kShapeRect, {250, depth}));
    CPBE beam;
    beam.id = lineId;
    beam.gridLine = &store.gridLines.at(lineId);
    beam.section = &section;
    store.AddBeam(beam);
  }
};

// Shows the tolerance of 50 above the soffit. At a depth of 700 the soffit is at 2300 and the node
// at 2350 still counts; at 710 it is at 2290, the node is 60 above, and the one at 1500 is taken.
TEST_F(BeamWallTest, TheTopCornerIsTiedToTheEdgeNodeNearestBelowTheSoffit) {
  struct Case {
    double depth;
    const char* record;  // empty: none
  } const cases[] = {
      {600, "2000004\tN=2000004,2000003,2000006 X=0.6 R=0,0,0,1,1,0"},   // 50 below the soffit
      {690, "2000004\tN=2000004,2000003,2000006 X=0.69 R=0,0,0,1,1,0"},  // 40 above it
      {700, "2000004\tN=2000004,2000003,2000006 X=0.7 R=0,0,0,1,1,0"},   // 50 above it
      {710, "2000004\tN=2000004,2000003,2000007 X=0.71 R=0,0,0,1,1,0"},  // 60 above: the next one down
  };
  AddLine(2000050, 2000005, 2000004);
  for (const Case& c : cases) {
    // The beam of the previous case would otherwise remain and could add a record of its own.
    store.beams.Clear();
    Beam(2000050, c.depth);
    EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaBeamWallLinks), Crlf(std::string("\n*B2WALL\n") + c.record + "\n")) << c.depth;
  }
}

TEST_F(BeamWallTest, BeamsAtBothCornersGiveARecordPerEdgeNodeTheLaterBeamSettingItsDepth) {
  AddNode(2000008, 10000, 0, 3000);
  AddLine(2000050, 2000005, 2000004);
  AddLine(2000051, 2000004, 2000005);
  AddLine(2000052, 2000003, 2000008);
  AddLine(2000053, 2000005, 2000004);
  Beam(2000050, 600);   // below it: 2000006
  Beam(2000051, 1000);  // below it: 2000007
  Beam(2000052, 500);   // side j has only its bottom corner below the top
  Beam(2000053, 690);   // 2000006 again, after the beam of 600
  // Records come out by corner, not in the order of the beams. The beam of 690 replaces the 600
  // for edge node 2000006, while the beam of 1000 keeps a record through 2000007.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaBeamWallLinks),
            Crlf("\n*B2WALL\n"
                 "2000003\tN=2000003,2000004,1000002 X=0.5 R=0,0,0,1,1,0\n"
                 "2000004\tN=2000004,2000003,2000006 X=0.69 R=0,0,0,1,1,0\n"
                 "2000004\tN=2000004,2000003,2000007 X=1 R=0,0,0,1,1,0\n"));
}

TEST_F(BeamWallTest, NoRecordWithoutANodeBelowTheSoffitOrForABeamOnTheWallsBoundary) {
  AddLine(2000050, 2000005, 2000004);
  // The soffit lies at 3000 - 3060 = -60, so even the bottom corner at 0 is 60 above it and
  // outside the tolerance of 50.
  Beam(2000050, 3060);  // every edge node lies more than 50 above the soffit
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaBeamWallLinks), "");
  store.beams.Clear();
  Beam(2000042, 600);  // the wall's top line
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaBeamWallLinks), "");
}

}  // namespace
