// The wall shells of the elements file: sets by wall beam, wall column, material and thickness,
// S4R and S3R blocks, steel-plate layer sets, wall-column unions, shells no set claims, and the
// wall-beam node lists of the elasto-plastic hand-over file.
#include "DeckCardText.h"
#include "LogRecorder.h"
#include "TempFolder.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "host/Project.h"
#include "win/Paths.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using kvq::abaqus::DmShellElem;

using kvqtest::DeckLines;

// Stores the shell under its id, so a second call with the same id replaces the first. The id
// serves as both map key and element number, and the number of nodes selects the card: four go to
// an S4R block, three to S3R, and five are not written.
void AddShell(DataModel& model, int id, int wall, const wchar_t* material, int thickness, std::vector<int> nodes) {
  DmShellElem shell;
  shell.id = id;
  shell.wallId = wall;
  shell.material = material;
  shell.thickness = thickness;
  shell.nodes = std::move(nodes);
  model.m_mapWallShellElem[id] = shell;
}

// Returns the text of one write. The model is passed by reference because the writer also records
// its sets in it, so a test can check those maps after the call.
std::string WrittenShells(AbaqusInpWriter& writer, DataModel& model) {
  return kvqtest::WrittenPart([&](kvq::TextStream& out) { writer.WriteWallShells(out, model); });
}

// Wall beam 1000001 on wall 5 (quad, triangle, quad, an unresolved id 0, the first quad with a
// 12 mm plate layer); wall column 2000001 over walls 7 and 8 (a triangle, a five-corner element, a
// thicker quad); shell 301 of wall 9 in no set.
DataModel WallShellModel() {
  DataModel model;
  AddShell(model, 101, 5, L"C30", 200, {1, 2, 3, 4});
  AddShell(model, 102, 5, L"C30", 200, {2, 3, 5});
  AddShell(model, 103, 5, L"C30", 200, {5, 6, 7, 8});
  // The layer repeats the nodes of shell 101 under its own id and is in no set list; only the
  // pairing with 101 leads the writer to it.
  AddShell(model, 111, 5, L"Q235_CONSTL_1", 12, {1, 2, 3, 4});
  model.m_mapShellPlateElem[101] = 111;
  // The order matters: the triangle between two quads makes the writer close the S4R block, open
  // S3R and then open S4R again for 103. The 0 yields no row.
  model.m_mapWallBeamSetShell[1000001] = {101, 0, 102, 103};

  // A triangle as the first shell of its set shows that the S4R header is written even when no
  // quad row follows before the S3R header.
  AddShell(model, 201, 7, L"C30", 200, {11, 12, 13});
  AddShell(model, 202, 7, L"C30", 250, {11, 12, 13, 14});
  AddShell(model, 203, 8, L"C30", 200, {15, 16, 17});
  AddShell(model, 204, 7, L"C30", 200, {11, 12, 13, 14, 15});
  model.m_mapWallColumnElem[2000001] = {201, 202, 203, 204};

  AddShell(model, 301, 9, L"C35", 180, {21, 22, 23, 24});
  return model;
}

TEST(AbaqusWallShells, SetsBySetMaterialAndThicknessWithS4RAndS3RBlocksPlateLayersAndUnions) {
  kvqtest::LogRecorder log;
  DataModel model = WallShellModel();
  AbaqusInpWriter writer;
  EXPECT_EQ(WrittenShells(writer, model), DeckLines({"*ELEMENT, TYPE=S4R, ELSET=W9+C35+180",
                                                 "301,21,22,23,24",
                                                 "*ELEMENT, TYPE=S4R, ELSET=WB1000001+C30+200",
                                                 "101,1,2,3,4",
                                                 "*ELEMENT, TYPE=S3R, ELSET=WB1000001+C30+200",
                                                 "102,2,3,5",
                                                 "*ELEMENT, TYPE=S4R, ELSET=WB1000001+C30+200",
                                                 "103,5,6,7,8",
                                                 "*ELEMENT, TYPE=S4R, ELSET=WC2000001+7+C30+200",
                                                 "*ELEMENT, TYPE=S3R, ELSET=WC2000001+7+C30+200",
                                                 "201,11,12,13",
                                                 "*ELEMENT, TYPE=S4R, ELSET=WC2000001+7+C30+250",
                                                 "202,11,12,13,14",
                                                 "*ELEMENT, TYPE=S4R, ELSET=WC2000001+8+C30+200",
                                                 "*ELEMENT, TYPE=S3R, ELSET=WC2000001+8+C30+200",
                                                 "203,15,16,17",
                                                 "*ELEMENT, TYPE=S4R, ELSET=WB1000001+Q235_CONSTL_1+12",
                                                 "111,1,2,3,4",
                                                 "*Elset,Elset=WC2000001+C30+200",
                                                 "WC2000001+7+C30+200",
                                                 "WC2000001+8+C30+200",
                                                 "*Elset,Elset=WC2000001+C30+250",
                                                 "WC2000001+7+C30+250"}));

  // The five-corner element stays in its set's records but is not written.
  ASSERT_EQ(model.m_mapWallShellGroup.at(L"WC2000001+7+C30+200").size(), 2u);
  // The plate set WB1000001+Q235_CONSTL_1+12 is in neither map, nor is the unclaimed W9+C35+180:
  // these two list just the concrete sets of wall beams and wall columns.
  const std::map<CString, int> beamSets = {{L"WB1000001+C30+200", 1}};
  const std::map<CString, int> columnSets = {
      {L"WC2000001+7+C30+200", 1}, {L"WC2000001+7+C30+250", 1}, {L"WC2000001+8+C30+200", 1}};
  EXPECT_EQ(model.m_mapWallBeamSetNoRebar, beamSets);
  EXPECT_EQ(model.m_mapWallColumnSetNoRebar, columnSets);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"9"), std::wstring::npos);
  EXPECT_NE(log.warnings[0].find(L"W9+C35+180"), std::wstring::npos);
}

TEST(AbaqusWallShells, AnUnclaimedShellTakesItsPlateLayerAlongAndAClaimedLayerIsNotWrittenTwice) {
  kvqtest::LogRecorder log;
  DataModel model;
  AddShell(model, 10, 4, L"C40", 300, {1, 2, 3, 4});
  AddShell(model, 11, 4, L"Q345_CONSTL_2", 20, {1, 2, 3, 4});
  AddShell(model, 12, 4, L"C40", 300, {5, 6, 7});
  AddShell(model, 13, 4, L"Q345_CONSTL_2", 20, {5, 6, 7});
  model.m_mapShellPlateElem = {{10, 11}, {12, 13}};
  // Claims shell 12 but not its layer 13, which must follow through the plate map into
  // WC1000003+Q345_CONSTL_2+20. The layer's set name leaves out the wall number 4, and the union
  // at the end does not include it.
  model.m_mapWallColumnElem[1000003] = {12};
  AbaqusInpWriter writer;
  EXPECT_EQ(WrittenShells(writer, model),
            DeckLines({"*ELEMENT, TYPE=S4R, ELSET=W4+C40+300", "10,1,2,3,4",
                   "*ELEMENT, TYPE=S4R, ELSET=WC1000003+4+C40+300", "*ELEMENT, TYPE=S3R, ELSET=WC1000003+4+C40+300",
                   "12,5,6,7", "*ELEMENT, TYPE=S4R, ELSET=W4+Q345_CONSTL_2+20", "11,1,2,3,4",
                   "*ELEMENT, TYPE=S4R, ELSET=WC1000003+Q345_CONSTL_2+20",
                   "*ELEMENT, TYPE=S3R, ELSET=WC1000003+Q345_CONSTL_2+20", "13,5,6,7", "*Elset,Elset=WC1000003+C40+300",
                   "WC1000003+4+C40+300"}));
  // Layers 11 and 13 are in no set list either, yet the count stays at one, for the unclaimed
  // shell 10.
  EXPECT_EQ(log.warnings.size(), 1u);
}

// Gives the writer wall beams but no shells, so that the tests look only at the hand-over file.
// SetUp creates the folder before the file, since the stream would otherwise fail to open without
// a message.
class AbaqusWallBeamHandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::current_path() / "out";
    fs::create_directories(folder);
    model.m_strOutputFolder = kvq::FromFsPath(folder).c_str();
    model.m_strOutputFolder += L"/";
    // Set number to wall key; the key then finds the corners, as 1000001 to 1005 to nodes 1 to 6.
    // Wall key 1006 has only three nodes, too few for the reordering.
    model.m_mapSetNoWallBeam = {{1000001, 1005}, {1000002, 1006}, {2000001, 2003}};
    model.m_mapWallBeamCorner = {{1005, {1, 2, 3, 4, 5, 6}}, {1006, {7, 8, 9}}, {2003, {10, 11, 12, 13}}};
    writer.SetJobName(L"Y");
    // The solver tables' file is the project path's, whatever the job's name.
    kvqhost::SetProjectName(kvq::FromFsPath(folder / "job"));
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // writer appends. Binary mode keeps the line ending as the two bytes the tests compare.
    std::ofstream(folder / "job_EP.dat", std::ios::binary) << "head\r\n";
  }
  fs::path folder;
  DataModel model;
  AbaqusInpWriter writer;
};

// Nodes 1,2,3,4,5,6 come out as 1,2,4,3,5,6: the third and fourth change places and the rest keep
// their order. Set 1000002 with its three nodes gets neither a name nor a node line, and the
// existing head line stays in front.
TEST_F(AbaqusWallBeamHandOver, KindFiveAppendsEachWallBeamsNodesFirstSecondFourthThirdThenTheRest) {
  model.m_nAnalysisKind = 5;
  WrittenShells(writer, model);
  EXPECT_EQ(kvqtest::ReadBytes(folder / "job_EP.dat"),
            DeckLines({"head", "WB1000001", "1,2,4,3,5,6", "WB2000001", "10,11,13,12"}));
}

TEST_F(AbaqusWallBeamHandOver, KindFiveWithoutWallBeamsMakesNoHandOverFile) {
  // SetUp has already made the file, so it has to go first for the final check to mean anything.
  fs::remove(folder / "job_EP.dat");
  model.m_nAnalysisKind = 5;
  // The corners stay filled: the empty set-number map alone is enough for no file to appear.
  model.m_mapSetNoWallBeam.clear();
  WrittenShells(writer, model);
  EXPECT_FALSE(fs::exists(folder / "job_EP.dat"));
}

TEST_F(AbaqusWallBeamHandOver, OtherKindsLeaveTheHandOverFileAlone) {
  // The wall beams of SetUp are present for each kind, so the kind alone keeps the file unchanged.
  // The file is not reset between rounds; text appended by one kind would also fail the rounds
  // after it.
  for (const int kind : {0, 1, 2, 3, 4}) {
    model.m_nAnalysisKind = kind;
    WrittenShells(writer, model);
    EXPECT_EQ(kvqtest::ReadBytes(folder / "job_EP.dat"), "head\r\n") << kind;
  }
}

}  // namespace
