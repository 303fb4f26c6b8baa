// The parts of walls, transfer shells and slabs and the member records of the calculation data file.
#include "FeaIntegrity.h"
#include "FeaTestSupport.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "model/AnalysisHost.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "output/feadat/ShellParts.h"
#include "specrecords/DefinitionStorage.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

using kvq::model::MeshFace;
using kvq::model::MeshPoint;
using kvqtest::Crlf;

// Identifies the wall in its own record and in the element lists of the wall-beam and wall-column
// records. It reappears as the first part of the expected REF=1000031_1_5.
constexpr int kWallId = 1000031;

// True when a warning of the log holds text.
bool WarnedOf(const kvqtest::LogRecorder& log, const std::wstring& text) {
  // A substring is enough because the texts looked for stop at an opening bracket, and what the
  // writer puts after it is not compared.
  return std::any_of(log.warnings.begin(), log.warnings.end(),
                     [&](const std::wstring& warning) { return warning.find(text) != std::wstring::npos; });
}

// A mesh of points (u, v, node id) and faces given by their point numbers.
std::shared_ptr<CPSup> PlaneMesh(const std::vector<std::array<float, 3>>& points,
                                 const std::vector<std::vector<int16_t>>& faces) {
  // Only the plane coordinates and the node id are set here. The slab fixture adds z itself, since
  // its mesh lies at 3000.
  auto mesh = std::make_shared<CPSup>();
  for (const auto& [u, v, node] : points) {
    MeshPoint point;
    // Node ids travel through the same float array as the coordinates. A float holds whole numbers
    // exactly up to 16777216, so ids near 1000001 survive the trip; ids above that limit could be
    // rounded.
    point.nodeId = static_cast<int32_t>(node);
    point.x = u;
    point.y = v;
    mesh->points.push_back(point);
  }
  for (const auto& corners : faces) {
    MeshFace face;
    // The copy below writes into the storage face.points already has and does not grow it, so a
    // face must not be given more corners than that holds. The meshes here use three or four.
    face.pointCount = static_cast<int16_t>(corners.size());
    std::copy(corners.begin(), corners.end(), face.points.begin());
    mesh->faces.push_back(face);
  }
  return mesh;
}

// Fixture for the part and member tests. It publishes the store through the global
// CurrentAnalysisData and offers builders that tests call first and then alter, for example by
// clearing nodes or replacing a corner. Section then runs the writer over whatever the store holds
// at that moment.
class ShellPartsTest : public kvqtest::FeaTest {
 protected:
  ShellPartsTest() {
    // The pointer is global, so the destructor has to clear it again or it would outlive the
    // test's own data.
    CurrentAnalysisData = &store;
    store.floorCount = 1;
    // Walls, shells and slabs built here all point at this entry, which is why the expected
    // element lines read M=2.
    store.materials[2].id = 2;
  }
  ~ShellPartsTest() override { CurrentAnalysisData = nullptr; }

  // Numbers each node with its own id, so that the expected text can name nodes by the ids used to
  // build the model.
  void Written(std::initializer_list<int> nodes) {
    for (int node : nodes) numbering.NodeNumberMap[node] = node;
  }

  // A wall 6000 long and 3000 high along x on floor 1 with its four boundary lines; nodes
  // 1000001…1000004 are its corners bottom-i, bottom-j, top-j, top-i.
  CPWA& Wall(int id) {
    // Coordinates are in millimetres, while the file gives metres: a node at x = 6000 is expected
    // as C=6.
    AddNode(1000001, 0, 0, 0);
    AddNode(1000002, 6000, 0, 0);
    AddNode(1000003, 6000, 0, 3000);
    AddNode(1000004, 0, 0, 3000);
    return WallOverCorners(id);
  }

  // A wall on floor 1 over the nodes 1000001…1000004 as its corners bottom-i, bottom-j, top-j,
  // top-i, with its boundary lines 1000101 (top), 1000102 (bottom), 1000103 (side i) and 1000104
  // (side j).
  CPWA& WallOverCorners(int id) {
    // The lines can be made only from nodes the caller has placed, which lets the arc test reuse
    // this method with corners that do not lie in one plane.
    AddLine(1000101, 1000004, 1000003);
    AddLine(1000102, 1000001, 1000002);
    AddLine(1000103, 1000001, 1000004);
    AddLine(1000104, 1000002, 1000003);
    CPWA& wall = store.walls.Put(id, CPWA{});
    wall.id = id;
    wall.floor = 1;
    wall.tower = 1;
    // Becomes the last part of REF=1000031_1_5; the construction stage 3 on the next line appears
    // as G=C3.
    wall.numberOnFloor = 5;
    wall.constructionStage = 3;
    wall.thickness = 200;
    wall.material = &store.materials[2];
    // Two orders must be kept apart: the corners run bottom-i, bottom-j, top-j, top-i, while the
    // boundary starts at the top and goes on with side j, bottom and side i.
    wall.corners = {1000001, 1000002, 1000003, 1000004};
    wall.boundary = {1000101, 1000104, 1000102, 1000103};
    return wall;
  }

  // The wall with a door-less opening 2000 wide and 1000 high at 2000 along and 1000 up, meshed
  // into a pier on each side, a band below and a band above the opening, with a coupling beam in
  // each band and a wall column in each pier.
  CPWA& WallWithOpening() {
    // Everything below hangs on the face numbers 1 to 4 of the mesh: 1 is the left pier, 2 the
    // band below the opening, 3 the band above it and 4 the right pier. The records refer to faces
    // by these numbers, so reordering the faces means changing the records too.
    CPWA& wall = Wall(kWallId);
    // These four nodes stand on the wall's bottom and top lines directly under and over the sides
    // of the opening, at 2000 and 4000 along, and split the wall into piers and bands.
    AddNode(1000005, 2000, 0, 0);
    AddNode(1000006, 4000, 0, 0);
    AddNode(1000007, 4000, 0, 3000);
    AddNode(1000008, 2000, 0, 3000);
    Written({1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000008});
    // With these values the opening spans 2000 to 4000 along the wall and 1000 to 2000 up. That
    // leaves 3000 - 2000 = 1000 above it and 1000 below it, expected as TH=1 and BH=1, and piers
    // 2000 wide, expected as LH=2 and RH=2.
    wall.openingStart = 2000;
    wall.openingSill = 1000;
    wall.openingWidth = 2000;
    wall.openingHeight = 1000;
    // Points 5 to 8, the corners of the opening, carry node id 0. They are therefore expected
    // under *NODE but not under *OUTNODE.
    wall.mesh = PlaneMesh({{0, 0, 1000001},
                           {6000, 0, 1000002},
                           {6000, 3000, 1000003},
                           {0, 3000, 1000004},
                           {2000, 1000, 0},
                           {4000, 1000, 0},
                           {4000, 2000, 0},
                           {2000, 2000, 0},
                           {2000, 0, 1000005},
                           {4000, 0, 1000006},
                           {4000, 3000, 1000007},
                           {2000, 3000, 1000008}},
                          {{1, 9, 12, 4}, {9, 10, 6, 5}, {8, 7, 11, 12}, {10, 2, 3, 11}});
    // This order goes row by row, whereas the file goes round the opening, so 5, 6, 8, 7 is
    // expected as N=5,6,7,8.
    wall.mesh->openingCorners = {5, 6, 8, 7};  // bottom-left, bottom-right, top-left, top-right
    // The first set of keys holds the beam above the opening and gives TID; the second holds the
    // beam below and gives BID.
    wall.wallBeamKeys1 = {1000011, 0, 0, 0};
    wall.wallBeamKeys2 = {1000012, 0, 0, 0};
    wall.wallColumnKeys = {1000021, 1000022};
    WallBeamRecord& over = store.wallBeams[1000011];
    // Expected as RFLL=0.6 on element 3, the one element this record lists.
    over.factor = 0.6f;
    over.secondWalls.Append(kWallId);
    // An entry pairs a wall id with a face number of that wall's mesh. In the member record the
    // wall id is replaced by the number of its part, so {kWallId, 3} becomes 1:3.
    over.elements = {{kWallId, 3}};
    over.nodes = {1000008, 1000007};
    WallBeamRecord& under = store.wallBeams[1000012];
    // The sign is dropped on the way to the file: -0.5 is expected as RFLL=0.5 on element 2.
    under.factor = -0.5f;
    under.secondWalls.Append(kWallId);
    under.elements = {{kWallId, 2}};
    under.nodes = {1000005, 1000006};
    WallColumnRecord& left = store.wallColumns[1000021];
    left.wallPieces = {{kWallId, 1}};
    left.elements = {{kWallId, 1}};
    // The top nodes run from end i to end j. The left column's 1000004, 1000008 followed by the
    // right column's 1000007, 1000003 give the *TOPNODE line in wall order.
    left.topNodes = {1000004, 1000008};
    WallColumnRecord& right = store.wallColumns[1000022];
    // Here the piece number and the element number differ: the right pier is the second piece but
    // face 4 of the mesh, and the member record is expected to show 1:4.
    right.wallPieces = {{kWallId, 2}};
    right.elements = {{kWallId, 4}};
    right.topNodes = {1000007, 1000003};
    return wall;
  }
};

// Compares the whole output, so it pins the order of the blocks as well as their contents: the
// part first, then the wall columns, then the wall beams that refer back to its elements.
TEST_F(ShellPartsTest, AWallWithAnOpeningGivesItsPartAndItsWallColumnsAndWallBeams) {
  WallWithOpening();
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaParts),
            Crlf("\n*PART\n"
                 "1\tT=WALL G=C3 L=1 TWR=1 REF=1000031_1_5\n"
                 "\t*NODE\n"
                 "\t1\tC=0,0,0\n\t2\tC=6,0,0\n\t3\tC=6,3,0\n\t4\tC=0,3,0\n"
                 "\t5\tC=2,1,0\n\t6\tC=4,1,0\n\t7\tC=4,2,0\n\t8\tC=2,2,0\n"
                 "\t9\tC=2,0,0\n\t10\tC=4,0,0\n\t11\tC=4,3,0\n\t12\tC=2,3,0\n"
                 "\t*OUTNODE\n"
                 "\t1\tN=1000001\n\t2\tN=1000002\n\t3\tN=1000003\n\t4\tN=1000004\n"
                 "\t9\tN=1000005\n\t10\tN=1000006\n\t11\tN=1000007\n\t12\tN=1000008\n"
                 "\t*PLANAR\n"
                 "\t1\tT=S N=1,9,12,4 M=2 H=0.2 RF=1,1 RFLL=1 ECC=0 RFWM=1,0\n"
                 "\t2\tT=S N=9,10,6,5 M=2 H=0.2 RF=1,1 RFLL=0.5 ECC=0 RFWM=1,0\n"
                 "\t3\tT=S N=8,7,11,12 M=2 H=0.2 RF=1,1 RFLL=0.6 ECC=0 RFWM=1,0\n"
                 "\t4\tT=S N=10,2,3,11 M=2 H=0.2 RF=1,1 RFLL=1 ECC=0 RFWM=1,0\n"
                 "\t*CORNER\n\tN=1,2,3,4\n"
                 "\t*HOLE\n\t1 N=5,6,7,8 POS=2,2,1,1\n"
                 "\t*WBEM\n\tTID=1000011 BID=1000012 TH=1 BH=1\n"
                 "\t*WCOL\n\tLID=1000021 RID=1000022 LH=2 RH=2\n"
                 "\t*TOPNODE\n\t1000004 1000008 1000007 1000003\n"
                 "\t*BOTNODE\n\t1000001 1000005 1000006 1000002\n"
                 "*ENDPART\n"
                 "\n*MEMBER\n"
                 "1000021\tT=WCOL N=1000004,1000008 CS=0 L=1 TWR=1 ELEM=&\n\t1:1\n"
                 "1000022\tT=WCOL N=1000007,1000003 CS=0 L=1 TWR=1 ELEM=&\n\t1:4\n"
                 "1000011\tT=WB N=1000008,1000007 CS=7 L=1 TWR=1 ELEM=&\n\t1:3\n"
                 "1000012\tT=WB N=1000005,1000006 CS=7 L=1 TWR=1 ELEM=&\n\t1:2\n"));
  // The part number is recorded under the wall's id. The member records depend on this number, as
  // in ELEM 1:3 for element 3 of part 1.
  EXPECT_EQ(numbering.PartNumberMap, (std::map<int, int>{{kWallId, 1}}));
}

// Starts from the uncut wall and replaces only the band above the opening, so the beam below keeps
// its record and shows how cut and uncut bands are written side by side.
TEST_F(ShellPartsTest, AWallCutAtItsSeamsIsWall2WithItsPiecesAndTheMembersOfThePieces) {
  // In the keys set next, the cut band stays in the first place and its pieces follow from the
  // opening upwards.
  CPWA& wall = WallWithOpening();
  // The band above the opening cut into two pieces at one seam.
  wall.wallBeamKeys1 = {1000011, 1000013, 1000014, 0};
  WallBeamRecord& lowerPiece = store.wallBeams[1000013];
  // Names the band the piece was cut from. The expected member line takes its end nodes 1000008,
  // 1000007 from that record, as the piece lists no nodes itself.
  lowerPiece.sourceKey = 1000011;
  lowerPiece.secondWalls.Append(kWallId);
  lowerPiece.elements = {{kWallId, 3}};
  // Points 8 and 7 are the top corners of the opening. The negative numbers mark the ends of the
  // seam and are written with their sign; both pieces use -11 and -12 for them, below points 11
  // and 12 of the mesh.
  lowerPiece.cornerPoints = {8, 7, -11, -12};
  lowerPiece.height = 400;
  WallBeamRecord& upperPiece = store.wallBeams[1000014];
  upperPiece.sourceKey = 1000011;
  upperPiece.secondWalls.Append(kWallId);
  upperPiece.cornerPoints = {-12, -11, 11, 12};
  // Together with the 400 of the lower piece this makes up the 1000 between the top of the opening
  // and the top of the wall.
  upperPiece.height = 600;

  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  // The cut changes the part type from WALL to WALL2; the rest of the heading stays as for the
  // uncut wall.
  EXPECT_NE(text.find(Crlf("1\tT=WALL2 G=C3 L=1 TWR=1 REF=1000031_1_5\n")), std::string::npos) << text;
  // The pieces stand on lines of their own in place of TID and TH, while the uncut band below
  // still gives BID and BH.
  EXPECT_NE(text.find(Crlf("\t*WBEM\n"
                           "\t1000013 N=8,7,-11,-12 H=0.4 T=TN\n"
                           "\t1000014 N=-12,-11,11,12 H=0.6 T=TN\n"
                           "\tBID=1000012 BH=1\n"
                           "\t*WCOL\n")),
            std::string::npos)
      << text;
  // The cut band is no member; its pieces are, with the ends of the band, and a piece without
  // elements is a member without elements.
  const std::string members = text.substr(text.find("*MEMBER"));
  // The tab after the id restricts the search to the start of a member record, which is where an
  // id is followed by a tab.
  EXPECT_EQ(members.find("1000011\t"), std::string::npos) << members;
  EXPECT_NE(members.find(Crlf("1000013\tT=WB N=1000008,1000007 CS=7 L=1 TWR=1 ELEM=&\n\t1:3\n")), std::string::npos)
      << members;
  // This piece has no element, and its expected record carries neither ELEM nor the end nodes N.
  EXPECT_NE(members.find(Crlf("1000014\tT=WB CS=7 L=1 TWR=1\n")), std::string::npos) << members;
}

// With nothing in the store there is no *PART block, but the *MEMBER keyword is still expected,
// even though no record follows it.
TEST_F(ShellPartsTest, AnEmptyModelStillWritesTheMemberSection) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaParts), Crlf("\n*MEMBER\n"));
}

// Three beams share one line and differ only in their elements, so what is written depends on the
// number of elements and on whether each has a number in the file.
TEST_F(ShellPartsTest, MembersOfSeveralElementsListThemWhenTheFileHoldsThemAll) {
  AddNode(1000001);
  AddNode(1000002);
  auto beam = [&](int id, std::vector<int> elements) {
    CPBE& made = store.beams.Put(id, CPBE{});
    made.id = id;
    made.floor = 1;
    made.tower = 1;
    // The beam keeps the address of its line and, below, of its segments, so the storage must not
    // move them when later beams are added.
    made.gridLine = &AddLine(id, 1000001, 1000002);
    for (int element : elements) {
      CPBeamEle& segment = store.beamElements.Put(element, CPBeamEle{});
      segment.id = element;
      made.segments.push_back(&segment);
    }
  };
  beam(1000100, {1000101, 1000102});  // both written
  beam(1000200, {1000201});           // one element only
  beam(1000300, {1000301, 1000302});  // the second is not in the file
  // Element 1000302 is left out on purpose. Beam 1000300 then has two elements but only one with a
  // number, and the whole member is expected to be dropped, not shortened.
  for (int element : {1000101, 1000102, 1000201, 1000301}) numbering.BeamElementNumberMap[element] = element;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaParts),
            Crlf("\n*MEMBER\n1000100\tT=B N=1000001,1000002 CS=7 ELEM=1000101,1000102 L=1 TWR=1\n"));
}

// Covers the grouping of a member's elements by wall, with the marks ;& at the end of a line that
// is followed by another wall's elements.
TEST_F(ShellPartsTest, AWallColumnOverTwoWallsListsEachWallsElementsOnALineOfItsOwn) {
  WallWithOpening();
  store.wallColumns[1000021].elements = {{kWallId, 1}, {kWallId, 2}, {1000032, 5}, {1000032, 6}};
  numbering.PartNumberMap[1000032] = 9;
  numbering.WallColumnIdMap[1000021] = 1000021;
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  // The other wall has no part in this file, so its line names part 9 from the table.
  EXPECT_NE(text.find(Crlf("1000021\tT=WCOL N=1000004,1000008 CS=0 L=1 TWR=1 ELEM=&\n\t1:1,2;&\n\t9:5,6\n")),
            std::string::npos)
      << text;
}

// Damages one column and one beam by taking away their nodes and leaves the rest of the wall
// intact.
TEST_F(ShellPartsTest, InconsistentWallColumnsAndWallBeamsAreReportedAndLeftOut) {
  WallWithOpening();
  store.wallColumns[1000021].topNodes.clear();
  store.wallBeams[1000012].nodes.clear();
  // Must exist before the writer runs, since the warnings checked below are raised during that
  // run.
  kvqtest::LogRecorder log;
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  // The tab matters: the part's *WCOL line can still name the column as LID=1000021, but there a
  // space follows the id.
  EXPECT_EQ(text.find("1000021\t"), std::string::npos);
  EXPECT_EQ(text.find("1000012\t"), std::string::npos);
  EXPECT_TRUE(WarnedOf(log, L"墙柱信息有误("));
  EXPECT_TRUE(WarnedOf(log, L"墙梁信息有误("));
}

// Builds two beams modelled as shells that differ in the coupling flag alone. The first gives a
// TRANSBEAM part; the second gives a WALLBEAM part with a *WBEM block and a wall-beam member.
TEST_F(ShellPartsTest, TransferShellsAreThinnerInsideFrameColumnsAndCouplingShellsAreWallBeams) {
  // Switches on the setting that makes walls carry KREX=1, so that its absence from the shells
  // below says something about shells and not about the setting.
  kvqSetPvel(122, 1);
  for (int node = 1000001; node <= 1000004; ++node) Written({node});
  AddNode(1000001, 0, 0, 0);
  AddNode(1000002, 6000, 0, 0);
  AddNode(1000003, 6000, 0, 900);
  AddNode(1000004, 0, 0, 900);
  // Makes a beam whose shellWall holds the plate to be written. The plate takes the negative of
  // the beam's id, which is how REF=-1000100_1_0 and B=1000100 arise in one heading.
  auto shell = [&](int beamId, int coupling) {
    CPBE& beam = store.beams.Put(beamId, CPBE{});
    beam.id = beamId;
    beam.floor = 1;
    beam.tower = 2;
    // Only the beam gets a construction stage, so the 4 in the expected G=C4 is the beam's and not
    // the plate's.
    beam.constructionStage = 4;
    beam.couplingBeam = coupling;
    // Both beams carry this factor, but it is expected only on the coupling shell, as RFLL=0.7;
    // the transfer shell keeps RFLL=1.
    beam.stiffAmplify = 0.7f;
    beam.gridLine = &AddLine(beamId, 1000001, 1000002);
    beam.shellWall = std::make_shared<CPWA>();
    CPWA& plate = *beam.shellWall;
    plate.id = -beamId;
    plate.floor = 1;
    plate.tower = 2;
    plate.thickness = 600;
    plate.material = &store.materials[2];
    plate.corners = {1000001, 1000002, 1000003, 1000004};
    plate.mesh =
        PlaneMesh({{0, 0, 1000001}, {6000, 0, 1000002}, {6000, 900, 1000003}, {0, 900, 1000004}}, {{1, 2, 3, 4}});
    // The mark reduces the thickness to a fifth: 600 becomes 120, expected as H=0.12.
    plate.mesh->faces[0].faceValue = 1;  // inside a frame-supporting column
  };
  shell(1000100, 0);
  shell(1000200, 1);
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  EXPECT_NE(text.find(Crlf("1\tT=TRANSBEAM B=1000100 CS=7 G=C4 L=1 TWR=2 REF=-1000100_1_0\n")), std::string::npos)
      << text;
  EXPECT_NE(text.find(Crlf("\t1\tT=S N=1,2,3,4 M=2 H=0.12 RF=1,1 RFLL=1 ECC=0 RFWM=1,0\n")), std::string::npos) << text;
  EXPECT_NE(text.find(Crlf("2\tT=WALLBEAM B=1000200 CS=7 G=C4 L=1 TWR=2 REF=-1000200_1_0\n")), std::string::npos)
      << text;
  EXPECT_NE(text.find(Crlf("\t1\tT=S N=1,2,3,4 M=2 H=0.12 RF=1,1 RFLL=0.7 ECC=0 RFWM=1,0\n")), std::string::npos)
      << text;
  // The plate has no opening, so its whole height of 900 counts as the upper beam and the lower
  // one is given as 0.
  EXPECT_NE(text.find(Crlf("\t*WBEM\n\tTID=1000200 BID=0 TH=0.9 BH=0\n")), std::string::npos) << text;
  EXPECT_EQ(text.find("KREX"), std::string::npos) << "shells take no KREX";
  EXPECT_NE(text.find(Crlf("1000200\tT=WB N=1000001,1000002 CS=7 L=1 TWR=2 ELEM=&\n\t2:1\n")), std::string::npos)
      << text;

  // A wall-beam record under the coupling shell's id: both are written, and the clash is reported.
  WallBeamRecord& clash = store.wallBeams[1000200];
  // The record gets nodes and an element so that it counts as consistent and is written, leaving
  // the repeated id as the thing reported.
  clash.nodes = {1000001, 1000002};
  clash.elements = {{-1000200, 1}};
  kvqtest::LogRecorder log;
  const std::string again = Section(&kvq::output::FeaWriter::WriteFeaParts);
  // A member takes two lines, its record and its list of elements, so two more line ends mean
  // exactly one more member.
  EXPECT_EQ(std::count(again.begin(), again.end(), '\n') - std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_TRUE(WarnedOf(log, L"超梁与墙梁ID重复("));
}

// The wall has no definition of its own, which stands for the unset switch; the setting alone then
// decides whether KREX=1 appears.
TEST_F(ShellPartsTest, KrexIsWrittenForWallsWhoseSwitchIsOnOrUnset) {
  WallWithOpening();
  kvqSetPvel(122, 1);
  EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaParts).find(Crlf("REF=1000031_1_5 KREX=1\n")), std::string::npos);
  kvqSetPvel(122, 0);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaParts).find("KREX"), std::string::npos);
}

TEST_F(ShellPartsTest, AWallReadsItsStiffnessFactorsFromItsDefinition) {
  CPWA& wall = WallWithOpening();
  // Links the wall to the definition stored under 1501 below. The definition has to be stored
  // before the writer runs.
  wall.hostEntityId = 1501;
  SpecialDefine::SWall definition;
  // Becomes the second value of RF without its sign, so -0.5 is expected as RF=1,0.5.
  definition.outOfPlaneStiffness = -0.5f;
  // The setting is on, as in the test that expects KREX=1, so this 0.8 is what keeps KREX out.
  definition.axialStiffnessReduction = 0.8f;
  PutSWall(1501, definition);
  kvqSetPvel(122, 1);
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  EXPECT_NE(text.find(Crlf("\t1\tT=S N=1,9,12,4 M=2 H=0.2 RF=1,0.5 RFLL=1 ECC=0 RFWM=1,0\n")), std::string::npos)
      << text;
  EXPECT_EQ(text.find("KREX"), std::string::npos) << "a reduction other than 1 is not written";
}

// A quarter of a circle of radius 4000 about node 1000009, from (4000, 0) at end i to (0, 4000) at
// end j, 3000 high: its part gives the centre and radius, places its points on the arc (a point
// without a node halfway along, at 45°) and measures its wall columns along the arc (2000π).
TEST_F(ShellPartsTest, AnArcWallsPartPlacesItsPointsOnTheArcAndMeasuresAlongIt) {
  AddNode(1000001, 4000, 0, 0);
  AddNode(1000002, 0, 4000, 0);
  AddNode(1000003, 0, 4000, 3000);
  AddNode(1000004, 4000, 0, 3000);
  AddNode(1000009, 0, 0, 0);
  CPWA& wall = WallOverCorners(kWallId);
  // Despite the variable's name, this sets the centre on both the top and the bottom line; the two
  // sides stay straight.
  for (int top : {1000101, 1000102}) store.gridLines.at(top).arcCentre = 1000009;
  Written({1000001, 1000002, 1000003, 1000004});
  // A quarter of the circumference, 4000 · π / 2 = 6283.19. The mesh measures its first coordinate
  // along the arc, so end j lies at this value.
  const float arc = 2000.0f * 3.14159265f;
  // The fifth point lies at arc / 2 = 3141.59, an angle of 3141.59 / 4000 = 0.7854 or 45°. Its
  // place is therefore 4000 · cos 45° = 2828.43 in both x and y, expected as 2.82843,2.82843,1.5.
  wall.mesh =
      PlaneMesh({{0, 0, 1000001}, {arc, 0, 1000002}, {arc, 3000, 1000003}, {0, 3000, 1000004}, {arc / 2, 1500, 0}},
                {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}});
  // Without an opening there are no *HOLE and *WBEM blocks, and both LH and RH give the full arc
  // length although LID and RID are 0.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaParts),
            Crlf("\n*PART\n"
                 "1\tT=ARCWALL C=0,0,0 R=4 G=C3 L=1 TWR=1 REF=1000031_1_5\n"
                 "\t*NODE\n"
                 "\t1\tC=4,0,0\n\t2\tC=0,4,0\n\t3\tC=0,4,3\n\t4\tC=4,0,3\n\t5\tC=2.82843,2.82843,1.5\n"
                 "\t*OUTNODE\n"
                 "\t1\tN=1000001\n\t2\tN=1000002\n\t3\tN=1000003\n\t4\tN=1000004\n"
                 "\t*PLANAR\n"
                 "\t1\tT=S N=1,2,5 M=2 H=0.2 RF=1,1 RFLL=1 ECC=0 RFWM=1,0\n"
                 "\t2\tT=S N=2,3,5 M=2 H=0.2 RF=1,1 RFLL=1 ECC=0 RFWM=1,0\n"
                 "\t3\tT=S N=3,4,5 M=2 H=0.2 RF=1,1 RFLL=1 ECC=0 RFWM=1,0\n"
                 "\t4\tT=S N=4,1,5 M=2 H=0.2 RF=1,1 RFLL=1 ECC=0 RFWM=1,0\n"
                 "\t*CORNER\n\tN=1,2,3,4\n"
                 "\t*WCOL\n\tLID=0 RID=0 LH=6.28319 RH=6.28319\n"
                 "\t*TOPNODE\n\t1000004 1000003\n"
                 "\t*BOTNODE\n\t1000001 1000002\n"
                 "*ENDPART\n"
                 "\n*MEMBER\n"));
}

TEST_F(ShellPartsTest, AWallWhoseCornerIsNotInItsMeshTakesTheNearestMeshNodeAndIsReported) {
  CPWA& wall = WallWithOpening();
  // Lies 100 below node 1000004, while the other mesh nodes are about 2000 or more away, so the
  // choice of the nearest is clear.
  AddNode(1000009, 0, 0, 2900);
  wall.corners[3] = 1000009;  // top-i is not a node of the mesh; mesh node 1000004 lies nearest
  kvqtest::LogRecorder log;
  EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaParts).find(Crlf("\t*CORNER\n\tN=1,2,3,4\n")), std::string::npos);
  EXPECT_TRUE(WarnedOf(log, L"墙元形状不规则,建议检查墙在上下层对位关系("));
}

// The host's answers for the slab tests: room 7 with a dead load of 5 and a load area twice the
// slab's own.
class RoomHost : public kvq::model::AnalysisHostAccess {
 public:
  // The count has to reach 7, the number on the floor that the slab fixture uses to ask for its
  // room.
  int RoomCount(int) const override { return 7; }
  bool RoomLoads(int, int room, kvq::model::RoomLoadSet& loads) const override {
    if (room != 7) return false;
    // Scaled by the ratio of load area to slab area: 5 · 2 = 10 in the expected F. The custom load
    // of case 14 is not scaled and stays 0.5.
    loads.dead = 5;
    loads.custom = {{14, 0.5}};
    return true;
  }
  // In square millimetres. The slab measures 1000 × 1000 = 1.0e6, which makes the ratio 2.
  double SlabLoadArea(int, int) const override { return 2.0e6; }
  int SlabSelfWeightSwitch() const override { return 0; }
  std::vector<int32_t> SlabLoadCases(int, int) const override { return pointCases; }
  // The value is a total force, not a pressure: 2 kN over the element's 1 m² is expected as F=2,
  // whatever the size of the square.
  std::vector<kvq::model::FootprintLoad> SlabPointLoads(int, int, int32_t loadCase) const override {
    // 2 kN (case 4) or 1 kN (other cases) on a 0.5 m square inside the slab's one element.
    return {{{{250, 250}, {750, 250}, {750, 750}, {250, 750}}, loadCase == 4 ? 2.0 : 1.0}};
  }
  std::vector<kvq::model::FootprintLoad> SlabLineLoads(int, int, int32_t) const override { return {}; }

  // Empty unless a test fills it, so the other slab tests get no point loads.
  std::vector<int32_t> pointCases;
};

class SlabPartsTest : public ShellPartsTest {
 protected:
  // The setter hands back the host that was installed before. The destructor restores it while
  // host_ still exists, as members are destroyed after the destructor's body has run.
  SlabPartsTest() { previous_ = kvq::model::SetAnalysisHostAccess(&host_); }
  ~SlabPartsTest() override { kvq::model::SetAnalysisHostAccess(previous_); }

  RoomHost& Host() { return host_; }

  // A horizontal slab 1000 × 1000 at 3000 over four nodes, as one element, with room 7.
  CPSB& Slab() {
    Written({1000001, 1000002, 1000003, 1000004});
    AddNode(1000001, 0, 0, 3000);
    AddNode(1000002, 1000, 0, 3000);
    AddNode(1000003, 1000, 1000, 3000);
    AddNode(1000004, 0, 1000, 3000);
    AddLine(1000101, 1000001, 1000002);
    AddLine(1000102, 1000002, 1000003);
    AddLine(1000103, 1000003, 1000004);
    AddLine(1000104, 1000004, 1000001);
    CPSB& slab = store.slabs.Put(1000090, CPSB{});
    slab.id = 1000090;
    slab.floor = 1;
    slab.tower = 1;
    // Doubles as the room number, and RoomHost answers for room 7 alone.
    slab.numberOnFloor = 7;
    slab.slabKind = 3;
    slab.thickness = 120;
    slab.material = &store.materials[2];
    slab.boundary = {1000101, 1000102, 1000103, 1000104};
    slab.mesh =
        PlaneMesh({{0, 0, 1000001}, {1000, 0, 1000002}, {1000, 1000, 1000003}, {0, 1000, 1000004}}, {{1, 2, 3, 4}});
    // PlaneMesh sets only x and y, so the height is added here to agree with the nodes at 3000.
    for (std::size_t k = 0; k < 4; ++k) slab.mesh->points[k].z = 3000;
    return slab;
  }

 private:
  RoomHost host_;
  const kvq::model::AnalysisHostAccess* previous_ = nullptr;
};

TEST_F(SlabPartsTest, AHorizontalSlabWithRoomLoadsGivesItsPartWithTheLoadsScaledByTheLoadArea) {
  Slab();
  // Asks for room loads on shells; without this value the part is written without loads.
  kvqSetPvel(118, 11802);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaParts),
            Crlf("\n*PART 1000090_1_7\n"
                 "1\tT=SLAB B=0 G=C0 L=1 TWR=1 REF=1000090_1_7\n"
                 "\t*OCS ORIGIN=0,0,3 LX=1,0,0 LY=0,1,0\n"
                 "\t*NODE\n\t1\tC=0,0,3\n\t2\tC=1,0,3\n\t3\tC=1,1,3\n\t4\tC=0,1,3\n"
                 "\t*OUTNODE\n\t1\tN=1000001\n\t2\tN=1000002\n\t3\tN=1000003\n\t4\tN=1000004\n"
                 "\t*PLANAR\n\t1\tT=S N=1,2,3,4 M=2 H=0.12 RF=1,1 ECC=0 RFWM=1,0\n"
                 "\t*USE-STLD LCID=1\n\t*PLATELOAD\n\t1\tT=2 F=10,10,10,10 D=0,0,-1 G=0\n"
                 "\t*USE-STLD LCID=14\n\t*PLATELOAD\n\t1\tT=2 F=0.5,0.5,0.5,0.5 D=0,0,-1 G=0\n"
                 "*ENDPART\n"
                 "\n*MEMBER\n"));
  EXPECT_EQ(numbering.SlabPartNumberMap, (std::map<int, int>{{1000090, 1}}));
}

// Covers both ways a point load can arrive: in a case that already has a room load and in a case
// of its own.
TEST_F(SlabPartsTest, PointLoadsOfTheRoomAddToTheirElementsAndBringTheirOwnCases) {
  Slab();
  kvqSetPvel(118, 11802);
  // Case 1 already exists, so its 1 kN over 1 m² raises 10 to 11. Case 4 is new and is expected
  // after cases 1 and 14, although it is named first here.
  Host().pointCases = {4, 1};
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  const std::string loads = text.substr(text.find("\t*USE-STLD"));
  EXPECT_EQ(loads, Crlf("\t*USE-STLD LCID=1\n\t*PLATELOAD\n\t1\tT=2 F=11,11,11,11 D=0,0,-1 G=0\n"
                        "\t*USE-STLD LCID=14\n\t*PLATELOAD\n\t1\tT=2 F=0.5,0.5,0.5,0.5 D=0,0,-1 G=0\n"
                        "\t*USE-STLD LCID=4\n\t*PLATELOAD\n\t1\tT=2 F=2,2,2,2 D=0,0,-1 G=0\n"
                        "*ENDPART\n"
                        "\n*MEMBER\n"));
}

TEST_F(SlabPartsTest, RoomLoadsStayOffShellsUnlessAskedAndTheStiffnessFileHasNoLoads) {
  Slab();
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaParts).find("*USE-STLD"), std::string::npos);
  kvqSetPvel(118, 11802);
  // The run above has already recorded the slab. Without clearing, the check at the end would find
  // that entry and not what the stiffness run did.
  numbering.SlabPartNumberMap.clear();
  writer.writingStiffFile = 1;
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
  writer.writingStiffFile = 0;
  EXPECT_NE(text.find("*PART 1000090_1_7"), std::string::npos);
  EXPECT_EQ(text.find("*USE-STLD"), std::string::npos);
  EXPECT_TRUE(numbering.SlabPartNumberMap.empty());
}

// A cladding surface: its loads act down (vertical kind) or along the normal, pointing away from the
// side the host's surface direction gives.
TEST_F(SlabPartsTest, ACladdingSurfacesLoadsPointAwayFromItsSurfaceDirection) {
  struct Case {
    std::array<double, 3> surface;
    const char* direction;
  };
  // The direction is reversed and brought to unit length: (0, 0, -3) gives 0,0,1 and (0, 0, 2)
  // gives 0,0,-1. The vertical load follows the same sign as the normal one.
  const Case cases[] = {{{0, 0, -3}, "0,0,1"}, {{0, 0, 2}, "0,0,-1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    kvqhost::BuildingModel model;
    model.projectName = L"demo";
    model.standardFloors.resize(1);
    model.standardFloors[0].hostId = 1;
    model.standardFloors[0].height = 3000;
    model.naturalFloors = {{1, 3000, 0.0}};
    kvqhost::Skin skin;
    skin.id = 7001;
    skin.surfaceDirection = c.surface;
    model.standardFloors[0].skins = {skin};
    // The model must be installed before ReadModel is called, as that call is what reads it.
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    Get()->ReadModel();
    // The loop shares one store and one numbering, so what the previous case left behind is
    // removed before the slab is built again.
    numbering.SlabPartNumberMap.clear();
    store.slabs.Erase(1000090);

    CPSB& slab = Slab();
    // Refers to the first and only skin of the floor. It also differs from 7, so RoomHost adds no
    // room loads.
    slab.numberOnFloor = 1;
    slab.skinFlag = 1;
    slab.loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
    CPLoadPn vertical, normal;
    vertical.direction = 1;
    vertical.values[0] = 2.0f;
    normal.direction = 2;
    normal.values[0] = 0.5f;
    // Both loads are added before their addresses are taken below, so the addresses hold even if
    // adding the second moves the first.
    const int v = store.loads.AddLoad(1, vertical), n = store.loads.AddLoad(2, normal);
    slab.loads->push_back({1, &store.loads.PanelLoadAt(v)});
    slab.loads->push_back({2, &store.loads.PanelLoadAt(n)});

    const std::string text = Section(&kvq::output::FeaWriter::WriteFeaParts);
    // If no load is written, find returns npos and substr would throw. Limiting the position to
    // the text's length gives an empty string and an ordinary failed comparison.
    const std::string loads = text.substr(std::min(text.find("\t*USE-STLD"), text.size()));
    const std::string d = c.direction;
    EXPECT_EQ(loads, Crlf("\t*USE-STLD LCID=1\n\t*PLATELOAD\n\t1\tT=2 F=2,2,2,2 D=" + d + " G=0\n" +
                          "\t*USE-STLD LCID=2\n\t*PLATELOAD\n\t1\tT=2 F=0.5,0.5,0.5,0.5 D=" + d + " G=0\n" +
                          "*ENDPART\n\n*MEMBER\n"));
  }
}

TEST(PartNodeNumbersTest, ANodeTakesTheNumberOfTheLastPointThatCarriesIt) {
  // Points 1 … 6 carry nodes 5, none, 3, 5, 9 and 5 again.
  const auto mesh = PlaneMesh({{0, 0, 5}, {1, 0, 0}, {2, 0, 3}, {3, 0, 5}, {4, 0, 9}, {5, 0, 5}}, {});
  const kvq::output::PartNodeNumbers numbers(*mesh);
  // Node 5 sits on points 1, 4 and 6 and gives 6. The zeros cover three different cases: id 0,
  // which marks a point without a node, 4, a gap between known ids, and 10, beyond the highest.
  const std::array<std::array<int, 2>, 6> cases{{{5, 6}, {3, 3}, {9, 5}, {0, 0}, {4, 0}, {10, 0}}};
  for (const auto& [node, local] : cases) EXPECT_EQ(numbers.Find(node), local) << node;
}

TEST(PartNodeNumbersTest, AFilledTableHoldsTheNewMeshAlone) {
  kvq::output::PartNodeNumbers numbers(*PlaneMesh({{0, 0, 5}, {1, 0, 3}, {2, 0, 9}}, {}));
  // Both meshes are temporaries that end with their statement, so the table must copy what it
  // needs. Node 9 moves from point 3 to point 1, and nodes 5 and 3 are forgotten.
  numbers.Fill(*PlaneMesh({{0, 0, 9}, {1, 0, 7}}, {}));
  const std::array<std::array<int, 2>, 4> cases{{{9, 1}, {7, 2}, {5, 0}, {3, 0}}};
  for (const auto& [node, local] : cases) EXPECT_EQ(numbers.Find(node), local) << node;
}

// Feeds the checker a hand-written file in which valid and dangling references stand side by side.
// Frame 10 has a defined material but no node 3 or section 4, and member 6 names element 1 of part
// 1 correctly but not element 2.
TEST_F(ShellPartsTest, TheIntegrityCheckFindsReferencesToWhatTheFileDoesNotDefine) {
  const std::string text = Crlf(
      "\n*MATERIAL\n1 P=1\n\n*NODE\n1\tC=0,0,0\n2\tC=1,0,0\n"
      "\n*FRAME\n10\tT=BEAM B=1 N=1,3 M=1 SEC=4\n"
      "\n*PART\n1\tT=WALL G=C0 L=1 TWR=1\n\t*NODE\n\t1\tC=0,0,0\n\t*OUTNODE\n\t1\tN=2\n\t2\tN=9\n"
      "\t*PLANAR\n\t1\tT=S N=1,5 M=8 H=0.2\n*ENDPART\n"
      "\n*MEMBER\n5\tT=B N=1,2 CS=7 ELEM=10,11 L=1 TWR=1\n6\tT=WB N=1,2 CS=7 L=1 TWR=1 ELEM=&\n\t1:1,2;&\n\t4:1\n");
  // The findings are expected in the order of the file, and an *OUTNODE line can give two: one for
  // the point of the part and one for the node it refers to.
  EXPECT_EQ(kvqtest::DanglingReferences(text),
            (std::vector<std::string>{
                "*FRAME 10: node 3 is not defined", "*FRAME 10: section 4 is not defined",
                "*PART 1 *OUTNODE 2: part node 2 is not defined", "*PART 1 *OUTNODE 2: node 9 is not defined",
                "*PART 1 *PLANAR 1: part node 5 is not defined", "*PART 1 *PLANAR 1: material 8 is not defined",
                "*MEMBER 5: frame element 11 is not defined", "*MEMBER 6: element 2 is not in part 1",
                "*MEMBER 6: part 4 is not defined"}));
}

}  // namespace
