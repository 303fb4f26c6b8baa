// The solid-model debug data file: only the members meshed into solids, their bricks numbered
// beams first, their surface restraints and member records, in a file of its own.
#include "FeaTestSupport.h"

#include "host/CommandFunc.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The fixture stores a column of one brick, a beam of two and a wall of one, which share nodes
// 1000001 to 1000014, plus two nodes that no brick holds. The shared nodes all lie at x = y = 0,
// since the tests compare node numbers; the axes expected in the member records match the start
// and end points of the solids. Each test then runs WriteFeaDebug and looks at the project folder
// and at the store's node count.
class SolidDebugFileTest : public kvqtest::FeaTest {
 protected:
  SolidDebugFileTest() {
    CurrentAnalysisData = &store;
    store.floorCount = 1;
    for (int n = 1; n <= 14; ++n) AddNode(1000000 + n, 0.0f, 0.0f, n <= 4 ? 0.0f : 3000.0f);
    AddNode(1000050, 9000.0f, 0.0f, 3000.0f);  // used by no solid
    // The material and both sections have to be in the store before Member runs, because it
    // fetches them with at(), which throws on a missing key.
    CPMat concrete;
    concrete.kind = CPMat::kConcrete;
    concrete.concreteGrade = 30.0f;
    concrete.id = 1;
    store.materials[1] = concrete;
    Section(1, CPSect::kColumn, 500, 600);
    Section(2, CPSect::kBeam, 200, 400);

    CPCL& column = store.columns.FindOrInsert(1000100);
    // The line runs down from the top node to the bottom one, while the solid runs up from z = 0
    // to 3000; the expected record follows the solid.
    Member(column, 1000100, AddLine(1000100, 1000005, 1000001), 1);
    column.solid =
        Solid({0, 0, 0}, {0, 0, 3000}, {{1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000008}});

    CPBE& beam = store.beams.FindOrInsert(1000200);
    // This node ends the beam's line but is no brick corner, so it must stay out of the written
    // nodes.
    AddNode(1000060, 6000.0f, 0.0f, 3000.0f);
    Member(beam, 1000200, AddLine(1000200, 1000005, 1000060), 2);
    // The second brick is a wedge: its last two entries are 0, and its element record lists six
    // nodes.
    beam.solid = Solid({0, 0, 3000}, {6000, 0, 3000},
                       {{1000005, 1000006, 1000007, 1000008, 1000009, 1000010, 1000011, 1000012},
                        {1000009, 1000010, 1000011, 1000012, 1000013, 1000014, 0, 0}});

    CPWA& wall = store.walls.FindOrInsert(1000300);
    wall.id = 1000300;
    wall.material = &store.materials.at(1);
    wall.solid = Solid({}, {}, {{1000001, 1000002, 1000003, 1000004, 1000009, 1000010, 1000011, 1000012}});

    store.surfaceRestraints[1] = {1000001, 1000002, 1000003, 1000004};
  }
  // The store belongs to the base class and is destroyed after this body, so the global pointer
  // must be cleared first.
  ~SolidDebugFileTest() override { CurrentAnalysisData = nullptr; }

  void Section(int id, int kind, int b, int h) {
    CPSect& record = store.sections[id];
    record.kind = kind;
    record.id = id;
    // The casts are needed because a braced list of doubles does not accept int variables.
    record.override = std::make_shared<geSect>(geShape(kShapeRect, {static_cast<double>(b), static_cast<double>(h)}));
  }
  // A template, because columns and beams are separate types that share these field names. The bar
  // keeps pointers to the line, section and material, so these must outlive it.
  template <class Bar>
  void Member(Bar& bar, int id, CPWG& line, int section) {
    bar.id = id;
    bar.floor = 1;
    bar.tower = 1;
    bar.gridLine = &line;
    bar.section = &store.sections.at(section);
    bar.material = &store.materials.at(1);
  }
  static std::shared_ptr<CPSupSolid> Solid(Point3f start, Point3f end, std::vector<kvq::model::SolidBrick> bricks) {
    auto solid = std::make_shared<CPSupSolid>();
    solid->startPoint = start;
    solid->endPoint = end;
    solid->bricks = std::move(bricks);
    return solid;
  }
  // Returns the text from the first marker, included, up to the next second marker, excluded.
  // Without the first marker the result is empty; without the second it runs to the end of the
  // text, as substr cuts an overlong count.
  std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return {};
    return text.substr(start, text.find(to, start) - start);
  }
};

TEST_F(SolidDebugFileTest, TheFileHoldsTheSolidMembersOnlyAndLeavesTheModelAsItWas) {
  // Known bytes in fea.dat show whether the debug export touches the main model's file.
  kvqtest::WriteBytes(project / "fea.dat", "the real model");
  const std::size_t nodes = store.nodes.size();
  writer.WriteFeaDebug();

  EXPECT_EQ(kvqtest::ReadBytes(project / "fea.dat"), "the real model");
  EXPECT_EQ(store.nodes.size(), nodes);
  const std::string text = kvqtest::ReadBytes(project / "fea_debug.dat");
  EXPECT_NE(text.find(kvqtest::Crlf("\n*DEBUG\nP=EXPORT_VTK V=YES\n")), std::string::npos);
  const std::string nodeSection = Between(text, "*NODE", "*CONSTRAINT");
  EXPECT_NE(nodeSection.find("1000014\t"), std::string::npos);
  EXPECT_EQ(nodeSection.find("1000050\t"), std::string::npos);
  EXPECT_EQ(nodeSection.find("1000060\t"), std::string::npos);

  // Numbers run on from member to member: 1 and 2 for the beam, 3 for the column, though it was
  // stored first, and 4 for the wall.
  EXPECT_EQ(Between(text, "*SOLID", "*MEMBER"),
            kvqtest::Crlf("*SOLID\n"
                          "1\tT=H11 N=1000005,1000006,1000007,1000008,1000009,1000010,1000011,1000012 M=1 RFWM=1,1 "
                          "G=0 L=1 TWR=1\n"
                          "2\tT=H11 N=1000009,1000010,1000011,1000012,1000013,1000014 M=1 RFWM=1,1 G=0 L=1 TWR=1\n"
                          "3\tT=H11 N=1000001,1000002,1000003,1000004,1000005,1000006,1000007,1000008 M=1 RFWM=1,1 "
                          "G=0 L=1 TWR=1\n"
                          "4\tT=H11 N=1000001,1000002,1000003,1000004,1000009,1000010,1000011,1000012 M=1 RFWM=1,1 "
                          "G=0 L=1 TWR=1\n"
                          "\n*SURFACE_REST\n"
                          "1\tN=1000001,1000002,1000003,1000004 R=1,1,1,1,1,1\n\n"));
  const std::string members = Between(text, "*MEMBER", "*STATIC_LDCASE");
  // Millimetres become metres, so the column's end at z = 3000 reads 3. Its record is matched up
  // to DIR2= and again from B=0.5, which leaves the direction itself open.
  EXPECT_NE(members.find(kvqtest::Crlf("1000100\tT=SCS-B CS=2 ELEM=3 &\n\t\tG=0 L=1 TWR=1 PT=0,0,0,0,0,3 DIR2=")),
            std::string::npos)
      << members;
  EXPECT_NE(members.find(kvqtest::Crlf("B=0.5 H=0.6\n1000200\tT=SCS-B CS=7 ELEM=1,2 &\n"
                                       "\t\tG=0 L=1 TWR=1 PT=0,0,3,6,0,3 DIR2=0,0,1 B=0.2 H=0.4\n")),
            std::string::npos)
      << members;
}

TEST_F(SolidDebugFileTest, AFileThatCannotBeWrittenIsReportedAndTheModelKeepsItsNodes) {
  // A folder with something in it takes the file's name, so the file cannot be opened for writing.
  fs::create_directories(project / "fea_debug.dat" / "in the way");
  const std::size_t nodes = store.nodes.size();
  writer.WriteFeaDebug();
  EXPECT_EQ(store.nodes.size(), nodes);
  // ASSERT ends the test on a wrong count, so the next line never indexes an empty list.
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"fea_debug.dat");
}

}  // namespace
