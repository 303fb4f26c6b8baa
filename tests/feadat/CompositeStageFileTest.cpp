// The composite-beam construction-stage file: which beams and nodes it holds, which nodes the host
// model fixes, its releases and its two load cases.
#include "FeaTestSupport.h"

#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "core/Utf8.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "win/CodePage.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using kvqtest::Crlf;

// The host floor of the continuous-beams fixture: joints 1 to 4 along y = 0 at x = 0, 2000, 8000
// and 14000, beams 1 to 3 between them, columns on joints 2, 3 and 4, nothing at joint 1.
kvqhost::BuildingModel ContinuousBeams() {
  std::ifstream in(kvqtest::FixtureFile("building/continuous-beams/continuous-beams.building.json"));
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. If the fixture file cannot be opened, the text is empty and goes to the reader as
  // such.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return kvqhost::ReadBuildingModelText(text);
}

// Prepares the store so that the writer can match it with the host floor: four nodes at the
// coordinates of host joints 1 to 4, and both case 1 and case 15 in use.
class CompositeStageTest : public kvqtest::FeaTest {
 protected:
  CompositeStageTest() : FeaTest(ContinuousBeams()) {
    Get()->ReadModel();
    wepProjectInfo::Instance().LoadProjectInfo();
    // The global pointer must refer to this test's store while the writer runs.
    CurrentAnalysisData = &store;
    for (int joint : {1, 2, 3, 4}) {
      // Joint 1 falls outside the regular spacing and is set to x = 0; the others follow the
      // formula, so joint 3 lies at 2000 + 6000 = 8000. The file gives these coordinates in
      // metres.
      CPJD& node = AddNode(1000000 + joint, joint == 1 ? 0.0f : 2000.0f + 6000.0f * (joint - 2), 0.0f, 4000.0f);
      node.numberOnFloor = joint;
    }
    store.loads.usedCases = {1, 15};
  }
  // The store dies with the fixture, so the global pointer is cleared to keep it from dangling
  // into the next test.
  ~CompositeStageTest() override { CurrentAnalysisData = nullptr; }

  // The number on the floor ties the beam to its host segment, so a number the host lacks makes a
  // beam without one. The reference returned points into the table, and callers go on using it
  // after adding more beams.
  CPBE& Beam(int id, int number, int nodeI, int nodeJ) {
    CPBE& beam = store.beams.FindOrInsert(id);
    beam.id = id;
    beam.floor = 1;
    beam.tower = 1;
    beam.numberOnFloor = number;
    beam.hostEntityId = 1300 + number;
    beam.gridLine = &AddLine(id, nodeI, nodeJ);
    return beam;
  }
  // The file from its node section on.
  std::string StageModelBody() {
    // Checks the header only for T=SIMPLE and then cuts it off. Without a node section the whole
    // content is returned, so that a failed comparison shows what was written.
    writer.WriteCompositeStageModel();
    const std::string bytes = kvqtest::ReadBytes(project / "fea_cb.dat");
    EXPECT_NE(bytes.find("T=SIMPLE"), std::string::npos);
    const std::size_t nodes = bytes.find("\r\n*NODE\r\n");
    return nodes == std::string::npos ? bytes : bytes.substr(nodes);
  }
};

// Node 1000001 stays free because nothing stands at joint 1, while 1000002 and 1000003 are fixed.
// Node 1000004 is used only by the beam that is not written, so it does not appear in the file at
// all.
TEST_F(CompositeStageTest, BeamsAreFixedWhereTheHostCarriesThemAndLoadsFollowTheirCases) {
  CPBE& free = Beam(1000101, 1, 1000001, 1000002);  // joint 1 carries nothing, joint 2 a column
  Beam(1000102, 2, 1000002, 1000003).endCodeJ = 1;  // released at end j by its own code
  Beam(1000103, 99, 1000003, 1000004);              // no host segment: fixes its ends, not written
  store.FindNode(1000002)->replacementNode = 1000001;
  store.FindNode(1000004)->replacementNode = 1000003;          // a node outside the file: no link
  // Each entry pairs a load case with a load, and the last argument of AddLineLoad, where given,
  // is its source. The values 3 and 4 end up under case 1 and 1.5 under case 15; 20 and 9 must not
  // appear anywhere.
  free.lineLoads = {{1, AddLineLoad(1, 1, {{-0.5f, 20.0f}})},  // host dead load: left out
                    {1, AddLineLoad(1, 1, {{-0.5f, 3.0f}}, kvq::model::kLoadSelfWeight)},  // self-weight
                    {31, AddLineLoad(31, 1, {{-0.5f, 4.0f}}, 1)},                          // under case 1
                    {15, AddLineLoad(15, 1, {{-0.5f, 1.5f}}, kvq::model::kLoadSelfWeight)}};
  store.beams.Find(1000102)->lineLoads = {{15, AddLineLoad(15, 1, {{-0.5f, 9.0f}})}};  // host source: skipped

  EXPECT_EQ(StageModelBody(),
            Crlf("\n*NODE\n"
                 "1000001\tC=0,0,4 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1\n"
                 "1000002\tC=2,0,4 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1\n"
                 "1000003\tC=8,0,4 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1\n"
                 "\n*CONSTRAINT\n"
                 "1000002\tR=1,1,1,1,1,1 M=0 G=0\n"
                 "1000003\tR=1,1,1,1,1,1 M=0 G=0\n"
                 "\n*RIGIDLINK\n"
                 "1000002\tN=1000001 R=1,1,1,1,1,1\n"
                 "\n*FRAME\n"
                 "1000101\tT=BEAM B=1000101 N=1000001,1000002 M=0 SEC=0 DIR=0,0,1 RZL=0,0 E=0,0,0,0,0,0 &\n"
                 "\t\tCS=7 R=0,0,0,0,0,0 RF=1,1,1,1 G=C1 L=1 TWR=1\n"
                 "1000102\tT=BEAM B=1000102 N=1000002,1000003 M=0 SEC=0 DIR=0,0,1 RZL=0,0 E=0,0,0,0,0,0 &\n"
                 "\t\tCS=7 R=0,100,0,100,0,0 RF=1,1,1,1 G=C1 L=1 TWR=1\n"
                 "\n*STATIC_LDCASE\n"
                 "1 N=GRAVITY T=GRAVITY C=0,0,0 P=1\n"
                 "15 N=CONSTRUCT T=CONSTRUCT C=0,0,0 P=1\n"
                 "\n*USE-STLD LCID=1\n*FRAMELOAD\n"
                 "1000101 T=CONLOAD DIR=GZ F=-0.5,3 G=0\n"
                 "1000101 T=CONLOAD DIR=GZ F=-0.5,4 G=0\n"
                 "\n*USE-STLD LCID=15\n*FRAMELOAD\n"
                 "1000101 T=CONLOAD DIR=GZ F=-0.5,1.5 G=0\n"));
}

TEST_F(CompositeStageTest, WithoutConstructionLoadsTheOldFileIsDeleted) {
  // An old file is put there first, so the check proves a deletion and not merely that nothing was
  // written. Taking case 15 out of the used cases is what triggers it.
  std::ofstream(project / "fea_cb.dat") << "old";
  store.loads.usedCases = {1};
  writer.WriteCompositeStageModel();
  EXPECT_FALSE(fs::exists(project / "fea_cb.dat"));
}

TEST_F(CompositeStageTest, AllDeadLoadsGoInWhenTheKeyAsksForMoreThanSelfWeight) {
  CPBE& beam = Beam(1000102, 2, 1000002, 1000003);
  // The load is a case 1 load whose source is neither the host nor self-weight, so only the key
  // decides whether it is written.
  beam.lineLoads = {{1, AddLineLoad(1, 1, {{-0.5f, 20.0f}}, 1)}};
  // This text is taken before the test writes its ini file. The load is left out, yet the
  // *FRAMELOAD header of case 1 remains, with no lines under it.
  const std::string withKey = StageModelBody();
  EXPECT_EQ(withKey.substr(withKey.find("\r\n*USE-STLD")), Crlf("\n*USE-STLD LCID=1\n*FRAMELOAD\n"
                                                                "\n*USE-STLD LCID=15\n"));
  // The key's name is not ASCII, so the text is converted to the ANSI code page before its bytes
  // are written. The same writer is used again afterwards and has to pick up the new value, so the
  // key cannot be kept from the first call.
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n组合梁施工验算恒载仅考虑梁板自重=0\r\n"));
  const std::string without = StageModelBody();
  EXPECT_EQ(without.substr(without.find("\r\n*USE-STLD")),
            Crlf("\n*USE-STLD LCID=1\n*FRAMELOAD\n1000102 T=CONLOAD DIR=GZ F=-0.5,20 G=0\n\n*USE-STLD LCID=15\n"));
}

}  // namespace
