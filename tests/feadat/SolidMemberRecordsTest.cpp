// The member records of members meshed into solids: a solid beam lists its "*SOLID" elements without
// those reaching past its ends, with its axis, orientation, section and stiffness factor; a solid
// wall column breaks its element list after every twentieth entry.
#include "FeaTestSupport.h"

#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "model/solid/SupSolid.h"

#include <memory>
#include <string>

namespace {

constexpr int kSolidBeam = 1000200, kSolidPier = 1000300, kPierRecord = 7;

class SolidMemberRecordsTest : public kvqtest::FeaTest {
 protected:
  SolidMemberRecordsTest() {
    CurrentAnalysisData = &store;
    store.floorCount = 1;
    CPMat concrete;
    concrete.kind = CPMat::kConcrete;
    concrete.concreteGrade = 30.0f;
    concrete.id = 1;
    store.materials[1] = concrete;
  }
  ~SolidMemberRecordsTest() override { CurrentAnalysisData = nullptr; }

  // A brick between plan stations x0 and x1 of a 300 × 600 beam at 3000 mm, on eight new nodes.
  kvq::model::SolidBrick Brick(int first, float x0, float x1) {
    kvq::model::SolidBrick brick{};
    for (int k = 0; k < 8; ++k) {
      AddNode(first + k, k % 2 == 0 ? x0 : x1, (k / 2) % 2 == 0 ? -150.0f : 150.0f, k < 4 ? 2400.0f : 3000.0f);
      brick[static_cast<std::size_t>(k)] = first + k;
    }
    return brick;
  }
  void SolidBeam() {
    AddNode(1000001, 0, 0, 3000);
    AddNode(1000002, 6000, 0, 3000);
    CPSect& section = store.sections[1];
    section.kind = CPSect::kBeam;
    section.id = 1;
    section.override = std::make_shared<geSect>(geShape(kShapeRect, {300, 600}));
    CPBE& beam = store.beams.FindOrInsert(kSolidBeam);
    beam.id = kSolidBeam;
    beam.floor = 1;
    beam.tower = 1;
    beam.gridLine = &AddLine(kSolidBeam, 1000001, 1000002);
    beam.section = &section;
    beam.material = &store.materials.at(1);
    beam.stiffAmplify = 1.5f;
    auto solid = std::make_shared<CPSupSolid>();
    solid->startPoint = solid->bodyStart = {0, 0, 3000};
    solid->endPoint = solid->bodyEnd = {6000, 0, 3000};
    // Meshed outside, its first brick reaches 20 mm past the beam's start.
    solid->solidAux = 1;
    solid->bricks = {Brick(1000101, -20.0f, 2000.0f), Brick(1000111, 2000.0f, 4000.0f),
                     Brick(1000121, 4000.0f, 6000.0f)};
    beam.solid = solid;
    for (int k = 1; k <= 3; ++k) numbering.SolidElementNumberMap[{12, kSolidBeam, k}] = 4 + k;
  }
};

TEST_F(SolidMemberRecordsTest, ASolidBeamListsItsElementsWithinItsEndsAndItsStiffnessFactor) {
  SolidBeam();
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  // RFK = the default key 0.8 × the beam's coupling-beam factor 1.5.
  EXPECT_EQ(text, kvqtest::Crlf("\n*MEMBER\n"
                                "1000200\tT=SCS-B CS=7 ELEM=6,7 &\n"
                                "\t\tG=0 L=1 TWR=1 PT=0,0,3,6,0,3 DIR2=0,0,1 B=0.3 H=0.6 RFK=1.2\n"));
  // The keys were absent: they are written back with their defaults.
  const std::string keys = kvqtest::ReadBytes(project / "dsnctrl.ini");
  EXPECT_NE(keys.find("0.8"), std::string::npos);
}

TEST_F(SolidMemberRecordsTest, ASolidWallColumnBreaksItsListAfterTheTwentyFirstAndFortyFirstEntry) {
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 2000, 0, 3000);
  AddNode(1000003, 0, 0, 0);
  AddNode(1000004, 2000, 0, 0);
  CPWA& wall = store.walls.FindOrInsert(kSolidPier);
  wall.id = kSolidPier;
  wall.floor = 1;
  wall.tower = 1;
  WallColumnRecord& record = store.wallColumns[kPierRecord];
  record.wallPieces = {{kSolidPier, 0}};
  record.topNodes = {1000001, 1000002};
  record.bottomNodes = {1000003, 1000004};
  record.solidElements = std::make_shared<std::vector<kvq::model::WallElementRef>>();
  std::string list;
  for (int k = 1; k <= 45; ++k) {
    record.solidElements->push_back({kSolidPier, k});
    numbering.SolidElementNumberMap[{1, kSolidPier, k}] = 100 + k;
    if (k > 1) list += ',';
    list += std::to_string(100 + k);
    if (k == 21 || k == 41) list += "&\n\t\t";
  }
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  EXPECT_EQ(text, kvqtest::Crlf("\n*MEMBER\n7\tT=SCS-WC ELEM=" + list +
                                " &\n\t\tG=0 CS=0 L=1 TWR=1 PT=1,0,3,1,0,0 DIR2=1,0,0 RFK=1\n"));
}

}  // namespace
