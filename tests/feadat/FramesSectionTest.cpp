// The bar elements and their end releases: beams, columns, braces and trusses.
#include "FeaTestSupport.h"

#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <memory>

namespace {

using kvqtest::Crlf;

class FramesTest : public kvqtest::FeaTest {
 protected:
  FramesTest() {
    // The global pointer must name this test's store while sections are written. The destructor
    // clears it before the base class destroys the store, so it is not left dangling for the next
    // test.
    CurrentAnalysisData = &store;
    // Place gives this material to each bar, hence M=1 in the records. It is the only material in
    // the store until a test or the writer adds another.
    CPMat& concrete = store.materials[1];
    concrete.id = 1;
    concrete.kind = CPMat::kConcrete;
    concrete.concreteGrade = 30.0f;
  }
  ~FramesTest() override { CurrentAnalysisData = nullptr; }

  // A second call with the same id replaces the shape and keeps the section number, which the
  // tests use to change a section between two writes.
  CPSect& AddSection(int id, int memberKind, geShape shape) {
    CPSect& record = store.sections[id];
    record.id = id;
    record.kind = memberKind;
    record.override = std::make_shared<geSect>(std::move(shape));
    return record;
  }
  static geShape Rect(double b, double h) { return geShape(kShapeRect, {b, h}); }

  // The section and the material must already be in the store, since at() throws for an unknown
  // id. The grid line gets the id of the bar itself, and construction stage 2 comes back as G=C2.
  template <class Bar>
  void Place(Bar& bar, int id, int nodeI, int nodeJ, int section) {
    bar.id = id;
    bar.floor = 1;
    bar.tower = 1;
    bar.constructionStage = 2;
    bar.gridLine = &AddLine(id, nodeI, nodeJ);
    bar.section = &store.sections.at(section);
    bar.material = &store.materials.at(1);
  }
  // A level beam along x at z = 3000 over the nodes given, one element between each two.
  CPBE& AddBeam(int id, std::vector<int> nodes, int section) {
    // The list must not be empty, as its first and last nodes become the ends of the member. Node
    // k lies at x = 2000k, so three nodes stand at 0, 2000 and 4000.
    for (std::size_t k = 0; k < nodes.size(); ++k) Node(nodes[k], 2000.0f * static_cast<float>(k), 0.0f, 3000.0f);
    CPBE beam;
    Place(beam, id, nodes.front(), nodes.back(), section);
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
      // Element ids follow on from the beam's own: beam 1000100 over four nodes gets 1000101,
      // 1000102 and 1000103.
      CPBeamEle& element = store.beamElements.FindOrInsert(id + 1 + static_cast<int>(k));
      element.id = id + 1 + static_cast<int>(k);
      element.nodeI = nodes[k];
      element.nodeJ = nodes[k + 1];
      beam.segments.push_back(&element);
    }
    store.AddBeam(beam);
    CPBE& stored = *store.beams.Find(id);
    // The elements are pointed at the stored beam only after AddBeam; the local one ends with this
    // function, and a pointer to it would dangle.
    for (CPBeamEle* element : stored.segments) element->member = &stored;
    return stored;
  }
  void Node(int id, float x, float y, float z) {
    AddNode(id, x, y, z);
    // Mapping the id to itself lets the node numbers in N= be read directly as store ids.
    numbering.NodeNumberMap[id] = id;
  }

  std::vector<std::unique_ptr<CPBE>> beams_;
};

// R= holds the releases in pairs, i before j. Code 1 at i puts 100 in the first and third places
// of the first element; code 21 at j puts its tens, 2, in the second and fourth places of the
// last. The middle element keeps six zeros because its ends are inside the beam.
TEST_F(FramesTest, ABeamOfThreeElementsReleasesOnlyAtItsOwnEnds) {
  AddSection(1, CPSect::kBeam, Rect(250, 600));
  CPBE& beam = AddBeam(1000100, {1000001, 1000002, 1000003, 1000004}, 1);
  beam.endCodeI = 1;   // hinged at i
  beam.endCodeJ = 21;  // a code ending in 1: its tens at j
  // Offsets are stored in mm and written in m, so 100 and -50 become 0.1 and -0.05 in E=. The 250
  // of auxA on the next line goes into RZL= unscaled.
  store.beamElements.Find(1000101)->offsetI = {100.0f, 0.0f, -50.0f};
  store.beamElements.Find(1000101)->auxA = 250.0f;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaFrames),
            Crlf("\n*FRAME\n"
                 "1000101\tT=BEAM B=1000100 N=1000001,1000002 M=1 SEC=1 DIR=0,0,1 RZL=250,0 E=0.1,0,-0.05,0,0,0 &\n"
                 "\t\tCS=7 R=100,0,100,0,0,0 RF=1,1,1,1,1,1 G=C2 L=1 TWR=1\n"
                 "1000102\tT=BEAM B=1000100 N=1000002,1000003 M=1 SEC=1 DIR=0,0,1 RZL=0,0 E=0,0,0,0,0,0 &\n"
                 "\t\tCS=7 R=0,0,0,0,0,0 RF=1,1,1,1,1,1 G=C2 L=1 TWR=1\n"
                 "1000103\tT=BEAM B=1000100 N=1000003,1000004 M=1 SEC=1 DIR=0,0,1 RZL=0,0 E=0,0,0,0,0,0 &\n"
                 "\t\tCS=7 R=0,2,0,2,0,0 RF=1,1,1,1,1,1 G=C2 L=1 TWR=1\n"));
  EXPECT_EQ(numbering.BeamElementNumberMap,
            (std::map<int, int>{{1000101, 1000101}, {1000102, 1000102}, {1000103, 1000103}}));
}

// Code 2 sets the fifth value to 100 at either end. Code 1 sets the first and third at i or the
// second and fourth at j, and 31 sets the same places as 1 with 3 instead of 100. So 31 at i with
// 1 at j gives 3,100,3,100,0,0.
TEST_F(FramesTest, EndCodesSetTheReleaseValuesOfTheirEnd) {
  struct Case {
    int codeI, codeJ;
    const char* releases;
  } const cases[] = {
      {2, 0, "R=0,0,0,0,100,0"},    {0, 2, "R=0,0,0,0,100,0"}, {1, 2, "R=100,0,100,0,100,0"},
      {31, 1, "R=3,100,3,100,0,0"}, {22, 12, "R=0,0,0,0,0,0"},  // above 10 but not ending in 1
  };
  AddSection(1, CPSect::kBeam, Rect(250, 600));
  CPBE& beam = AddBeam(1000100, {1000001, 1000002}, 1);
  for (const Case& c : cases) {
    beam.endCodeI = c.codeI;
    beam.endCodeJ = c.codeJ;
    EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaFrames).find(std::string("CS=7 ") + c.releases + " RF="), std::string::npos)
        << c.codeI << "/" << c.codeJ;
  }
}

// A rectangle is VIRTUAL only when both sides are small: 100.9 by 100.9 still counts, while a
// single side of 101 makes it a BEAM. The rigid bar flag is stronger than the size, so 100 by 100
// with flag 2 is a RIGIDBAR.
TEST_F(FramesTest, TheBeamTypeComesFromTheRigidBarFlagAndTheSmallSectionTest) {
  struct Case {
    geShape shape;
    int rigidBar;
    const char* type;
  } const cases[] = {
      {Rect(100, 100), 0, "VIRTUAL"},  {Rect(100.9, 100.9), 0, "VIRTUAL"},        {Rect(101, 100), 0, "BEAM"},
      {Rect(100, 101), 0, "BEAM"},     {geShape(kShapeCircle, {100}), 0, "BEAM"},  // small, but not a rectangle
      {Rect(100, 100), 2, "RIGIDBAR"}, {Rect(250, 600), 2, "RIGIDBAR"},
  };
  for (const Case& c : cases) {
    // Beams and elements are emptied for each case because the ids are used again; section 1
    // simply gets the new shape.
    store.beams.Clear();
    store.beamElements.Clear();
    AddSection(1, CPSect::kBeam, c.shape);
    AddBeam(1000100, {1000001, 1000002}, 1).extraFlag = c.rigidBar;
    const std::string text = Section(&kvq::output::FeaWriter::WriteFeaFrames);
    EXPECT_NE(text.find(std::string("1000101\tT=") + c.type + " "), std::string::npos) << text;
  }
}

TEST_F(FramesTest, HaunchAndCompositeSectionsOfBeamElements) {
  // Forty sections make the numbers of the added parts easy to tell apart: the steel part of
  // section 12 is expected as 52, which is 40 + 12.
  for (int id = 1; id <= 40; ++id) AddSection(id, CPSect::kBeam, Rect(250, 600));
  AddBeam(1000100, {1000001, 1000002, 1000003}, 12);
  // The map goes by element id, so only the second element changes to section 57 and the first
  // keeps the beam's section 12.
  numbering.HaunchSectionMap[1000102] = 57;
  std::string text = Section(&kvq::output::FeaWriter::WriteFeaFrames);
  EXPECT_NE(text.find("1000101\tT=BEAM B=1000100 N=1000001,1000002 M=1 SEC=12 "), std::string::npos) << text;
  EXPECT_NE(text.find("1000102\tT=BEAM B=1000100 N=1000002,1000003 M=1 SEC=57 "), std::string::npos) << text;

  // With encased steel in section 12 every element takes the section and its steel part.
  AddSection(12, CPSect::kBeam, geShape(kShapeRectEncasedI, {400, 600, 10, 300, 200, 20}));
  text = Section(&kvq::output::FeaWriter::WriteFeaFrames);
  // The writer itself adds the steel material to the store during the call above, so the last key
  // is the new one.
  const int steel = store.materials.rbegin()->first;
  ASSERT_EQ(steel, 2);  // the steel material, added after the concrete
  EXPECT_NE(text.find("1000101\tT=BEAM B=1000100 N=1000001,1000002 M=1,2 SEC=12,52 "), std::string::npos) << text;
  // The haunch entry for this element is still in the map, yet the composite pair 12,52 is
  // written: encased steel goes before the haunch section.
  EXPECT_NE(text.find("1000102\tT=BEAM B=1000100 N=1000002,1000003 M=1,2 SEC=12,52 "), std::string::npos) << text;
}

TEST_F(FramesTest, ACouplingBeamWritesItsStiffnessFactor) {
  AddSection(1, CPSect::kBeam, Rect(250, 600));
  CPBE& beam = AddBeam(1000100, {1000001, 1000002}, 1);
  // The flag and the factor together bring out RFLL=, which stands between RF= and the group.
  beam.couplingBeam = 1;
  beam.stiffAmplify = 0.7f;
  EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaFrames).find(" RF=1,1,1,1,1,1 RFLL=0.7 G=C2 L=1 TWR=1\r\n"), std::string::npos);
}

TEST_F(FramesTest, AColumnOnTheEdgeOfTwoHostWallsIsWrittenWithTheirReduction) {
  AddSection(1, CPSect::kColumn, Rect(500, 500));
  Node(1000001, 0, 0, 3000);
  // A node with an id below the first floor's range, used as the foot of the column on floor 0.
  Node(1, 0, 0, 0);
  CPCL column;
  Place(column, 1000050, 1000001, 1, 1);
  CPBarEle& element = *store.columnElements.Find(store.AddColumnEle([] {
    CPBarEle e;
    e.id = 1000051;
    e.nodeI = 1000001;
    e.nodeJ = 1;
    // For a column the end code is set on the element, while the beam tests set it on the member.
    // Code 1 at j gives 100 in the second and fourth places of R=.
    e.endCodeJ = 1;
    return e;
  }()));
  column.segments.push_back(&element);
  store.AddColumn(column);
  for (int id : {1000060, 1000061, 1000062}) {
    CPWA wall;
    wall.id = id;
    // A wall with number -1 has no host number and must not count, so the two others alone lead to
    // RFM=0.8.
    wall.numberOnFloor = id == 1000062 ? -1 : 1;  // the third was made by the generation
    // The column's grid line has the id 1000050 too, and finding it in the boundary is what puts
    // the column on the edge of the wall.
    wall.boundary = {1000050, 1000070};
    store.AddWall(wall);
  }
  // The second local axis is the column's (horizontal); the rest as given.
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaFrames);
  // The record is compared in two pieces, before DIR= and from RZL= on, so the direction itself is
  // not checked here.
  EXPECT_EQ(text.substr(0, text.find(" DIR=")), Crlf("\n*FRAME\n1000051\tT=COLUMN B=1000050 N=1000001,1 M=1 SEC=1"));
  EXPECT_EQ(text.substr(text.find(" RZL=")), Crlf(" RZL=0,0 E=0,0,0,0,0,0 &\n"
                                                  "\t\tRF=1,1,1,1,1,1 &\n"
                                                  "\t\tCS=0 R=0,100,0,100,0,0 RFM=0.8 G=C2 L=1 TWR=1\n"));
  EXPECT_EQ(numbering.ColumnElementNumberMap, (std::map<int, int>{{1000051, 1000051}}));
}

TEST_F(FramesTest, BracesByTheirForceModeAsFramesOrTrusses) {
  AddSection(1, CPSect::kBrace, Rect(200, 200));
  Node(1000001, 0, 0, 3000);
  Node(1, 3000, 0, 0);
  const auto addBrace = [&](int id, int host, int forceMode) {
    CPBR brace;
    Place(brace, id, 1000001, 1, 1);
    brace.hostEntityId = host;
    // The hinge at i shows only in the frame brace, as R=100,0,100,0,0,0; truss records carry no
    // R= at all.
    brace.endCodeI = 1;
    SpecialDefine::SBrace definition;
    definition.forceMode = forceMode;
    // The definition is filed under the host id and not the brace id, so each brace needs a host
    // of its own to have its own force mode.
    PutSBrace(host, definition);
    store.AddBrace(brace);
  };
  addBrace(1000080, 801, 2);  // compression only
  addBrace(1000081, 802, 3);  // any other mode: a frame brace
  addBrace(1000082, 803, 1);  // tension only
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaFrames);
  // The comparison runs to the end of the text, which also proves that the trusses come last and
  // that no third one is among them.
  EXPECT_EQ(text.substr(text.find("*TRUSS")), Crlf("*TRUSS\n"
                                                   "1000080\tT=COMPTR N=1000001,1 M=1 SEC=1 G=C2 L=1 TWR=1\n"
                                                   "1000082\tT=TENSTR N=1000001,1 M=1 SEC=1 G=C2 L=1 TWR=1\n"));
  EXPECT_NE(text.find("\n1000081\tT=BRACE B=1000081 N=1000001,1 M=1 SEC=1 DIR="), std::string::npos) << text;
  EXPECT_NE(text.find("\t\tCS=0 R=100,0,100,0,0,0 G=C2 L=1 TWR=1\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("1000080\tT=BRACE"), std::string::npos);
  // Trusses get no entry in the brace numbers; only the brace written as a frame does.
  EXPECT_EQ(numbering.BraceNumberMap, (std::map<int, int>{{1000081, 1000081}}));
}

TEST_F(FramesTest, TheStiffnessFileLeavesOutBeamsWithoutHostNumberAndShellOrSolidBeamsAreNeverWritten) {
  AddSection(1, CPSect::kBeam, Rect(250, 600));
  // Number -1 marks a beam without a host number. It is left out only while writingStiffFile is 1
  // and comes back in the second write below.
  AddBeam(1000100, {1000001, 1000002}, 1).numberOnFloor = -1;
  AddBeam(1000200, {1000003, 1000004}, 1).shellWall = std::make_shared<CPWA>();
  AddBeam(1000300, {1000005, 1000006}, 1);
  writer.writingStiffFile = 1;
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaFrames);
  EXPECT_EQ(text.find("1000101\t"), std::string::npos);
  EXPECT_EQ(text.find("1000201\t"), std::string::npos);
  EXPECT_NE(text.find("1000301\t"), std::string::npos);
  // A beam that is left out must not get a number either, or other records could refer to an
  // element that the file does not define.
  EXPECT_EQ(numbering.BeamElementNumberMap, (std::map<int, int>{{1000301, 1000301}}));
  writer.writingStiffFile = 0;
  EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaFrames).find("1000101\t"), std::string::npos);
}

TEST_F(FramesTest, AStoreWithoutBarsWritesNoFrameSection) { EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaFrames), ""); }

TEST_F(FramesTest, ReleaseRecordsOfBeamElementsColumnElementsAndBraces) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaFrameReleases), "");
  // The kind becomes BVAL=, the flags Ri= or Rj=, and the values Fi= or Fj=. An empty value list
  // is written as six zeros.
  const auto release = [](int kind, std::array<int32_t, 6> flags, std::array<float, 6> values) {
    return std::make_shared<CPBar::SEndRelease>(CPBar::SEndRelease{kind, flags, values});
  };
  CPBeamEle& beamElement = store.beamElements.FindOrInsert(1000101);
  beamElement.id = 1000101;
  // With a release at j alone the record has no Ri= and Fi=, and BVAL= takes the kind of the j
  // end.
  beamElement.endReleaseJ = release(3, {0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0.5f, 1200});  // only at j
  store.beamElements.FindOrInsert(1000102).id = 1000102;                               // none
  CPBarEle columnElement;
  columnElement.id = 1000051;
  columnElement.endReleaseI = release(1, {0, 0, 0, 1, 1, 0}, {});
  // The two ends differ in kind, 1 at i and 2 at j, but the record has a single BVAL=: the i end
  // decides, so it is 1.
  columnElement.endReleaseJ = release(2, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 2.5f, 0});
  store.AddColumnEle(columnElement);
  CPBR brace;
  brace.id = 1000080;
  brace.endReleaseI = release(4, {1, 0, 0, 0, 0, 0}, {});
  store.AddBrace(brace);
  // Beam elements come first, then column elements, then braces, whatever their ids: 1000101
  // stands before 1000051. Element 1000102 without releases gives no line.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaFrameReleases),
            Crlf("\n*FRAME_RLS\n"
                 "1000101\tBVAL=3 Rj=0,0,0,0,1,1 Fj=0,0,0,0,0.5,1200 \n"
                 "1000051\tBVAL=1 Ri=0,0,0,1,1,0 Fi=0,0,0,0,0,0 Rj=0,0,0,0,1,0 Fj=0,0,0,0,2.5,0 \n"
                 "1000080\tBVAL=4 Ri=1,0,0,0,0,0 Fi=0,0,0,0,0,0 \n"));
}

}  // namespace
