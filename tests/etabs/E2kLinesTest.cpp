// The line objects of the .e2k file: one connectivity a label and the coupling links; the assigns with
// sections, angles, rigid ends, releases, offsets, modifiers and link properties.
#include "E2kWritten.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsReading.h"

#include <gtest/gtest.h>

#include <string>

namespace e2k_lines {

using kvq::etabs::EtabsLine;
using kvq::etabs::EtabsModel;

// Kind 1 is written as BEAM, 2 as COLUMN and 3 as BRACE, or as LINE when the line is a link.
EtabsLine Line(const wchar_t* label, int kind, int story, int nodeI, int nodeJ, int span, const wchar_t* section,
               float angle = 0) {
  EtabsLine line;
  line.label = label;
  line.kind = kind;
  line.story = story;
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  line.storySpan = span;
  line.section = section;
  line.angle = angle;
  // Six ones mean unmodified, and no PROPMOD line is written for them.
  line.modifiers = {1, 1, 1, 1, 1, 1};
  return line;
}

// Nodes 101..106 at points 1..6; node 999 has none.
class E2kLines : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both parameters are off here, which gives beams and columns the plain zero end lengths. They
    // outlive a test, so TearDown puts them back for whatever runs next.
    kvqSetPvel(609, 0);
    kvqSetPvel(650, 0);
    for (int n = 1; n <= 6; ++n) model.nodePoint[100 + n] = n;
    // A section found in this map is written under its mapped name, so C2 shows CSD1; C500 is not
    // in it and keeps its own.
    model.sectionNames[L"CX"] = L"CSD1";
    // Three stories share the label C1 but have different nodes. The connectivity comes from the
    // first, points 1 and 2, and each story gets its own assign.
    model.lines.push_back(Line(L"C1", 2, 1, 101, 102, 1, L"C500"));
    model.lines.push_back(Line(L"C1", 2, 2, 103, 104, 1, L"C500"));
    model.lines.push_back(Line(L"C1", 2, 3, 105, 106, 1, L"C500"));
    // Columns are written with 90 added to their angle: 45 here becomes 135 and the 0 of C1
    // becomes 90, while the brace BR1 keeps its 30.
    model.lines.push_back(Line(L"C2", 2, 1, 101, 104, 1, L"CX", 45));
    // Story 0 is written as BASE in the assigns.
    EtabsLine beam = Line(L"B1", 1, 0, 101, 103, 0, L"B300");
    beam.releases = L" M3I";
    // Given with the J end first, yet OFFSETXI is written before OFFSETYJ.
    beam.offsets = {{L"OFFSETYJ", -50.5f}, {L"OFFSETXI", 100}};  // offsets are kept to a tenth
    // Written times 1000, as 250.000 and 300.000, and only with the rigid zones switched on;
    // otherwise the ends read 0.
    beam.rigidEndI = 0.25f;
    beam.rigidEndJ = 0.3f;
    model.lines.push_back(beam);
    // Node 999 has no point, so the connectivity shows point 0 for it. This beam has no line in
    // the assigns.
    model.lines.push_back(Line(L"B2", 1, -1, 102, 999, 0, L"B300"));
    EtabsLine isolator = Line(L"LN1", 3, 1, 101, 106, 1, L"");
    isolator.isLink = true;
    isolator.linkProp = 1;
    model.lines.push_back(isolator);
    // A copy, so it joins the same two points under a label of its own. On story -1 it gets its
    // link property at BASE but no section line.
    EtabsLine noGap = isolator;
    noGap.label = L"LN2";
    noGap.story = -1;
    noGap.linkProp = 2;
    model.lines.push_back(noGap);
    EtabsLine brace = Line(L"BR1", 3, 2, 102, 105, 1, L"Q", 30);
    brace.modifiers = {1, 1, 1, 1, 0.5f, 0.8f};
    model.lines.push_back(brace);
    EtabsLine rigid = Line(L"BR2", 3, 1, 101, 102, 1, L"RIGID");
    // Role 1 has a line layout of its own, without angle or releases, and the modifier 0.5 set
    // below is not written for it.
    rigid.role = 1;
    rigid.modifiers = {0.5f, 1, 1, 1, 1, 1};
    model.lines.push_back(rigid);
    EtabsLine virtualBeam = Line(L"B3", 1, 2, 103, 104, 0, L"VBEAM");
    virtualBeam.role = 2;
    model.lines.push_back(virtualBeam);
    // An isolator whose compression stiffness exceeds its tension stiffness has a gap; one whose
    // values are all equal has none.
    model.linkProps[1].typeName = L"ISOLATOR1";
    model.linkProps[1].ke[0] = 2000;
    model.linkProps[1].k[0] = 3000;
    model.linkProps[1].cOrYield[0] = 100;
    model.linkProps[2].typeName = L"ISOLATOR1";
    model.linkProps[2].ke[0] = 100;
    model.linkProps[2].k[0] = 100;
    model.linkProps[2].cOrYield[0] = 100;
    // From these values come the name PC1, the points 1 and 4 of nodes 101 and 104, the story
    // STORY2 and the property TPC3.
    model.couplingLinks.push_back({1, 101, 104, 1, 2, 3, 1});
    // The second node is -1, so no PC2 appears in either section.
    model.couplingLinks.push_back({2, 101, -1, 0, 0, 4, 1});
  }
  void TearDown() override {
    kvqSetPvel(609, 0);
    kvqSetPvel(650, 0);
  }
  EtabsModel model;
};

TEST_F(E2kLines, OneConnectivityALabelAndTheCouplingLinks) {
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteLineConnectivities),
            "\r\n$ LINE CONNECTIVITIES\r\n"
            "LINE  \"C1\"  COLUMN  \"1\"  \"2\"  1\r\n"
            "LINE  \"C2\"  COLUMN  \"1\"  \"4\"  1\r\n"
            "LINE  \"B1\"  BEAM  \"1\"  \"3\"  0\r\n"
            "LINE  \"B2\"  BEAM  \"2\"  \"0\"  0\r\n"
            "LINE  \"LN1\"  LINE  \"1\"  \"6\"  1\r\n"
            "LINE  \"LN2\"  LINE  \"1\"  \"6\"  1\r\n"
            "LINE  \"BR1\"  BRACE  \"2\"  \"5\"  1\r\n"
            "LINE  \"BR2\"  BRACE  \"1\"  \"2\"  1\r\n"
            "LINE  \"B3\"  BEAM  \"3\"  \"4\"  0\r\n"
            "LINE  \"PC1\"  LINE  \"1\"  \"4\"  1\r\n");
}

constexpr char kMesh[] = " MESH \"POINTSANDLINES\"\r\n";

// The expected section with the end texts of beams and columns left open, since these are what the
// two parameters change. Section lines follow the order of model.lines, with link properties right
// after their line; offsets, modifiers and the coupling link come after them all.
std::string Assigns(const std::string& beamEnds, const std::string& columnEnds) {
  // Starts with the quote that closes the story name. The spaces around columnEnds stay when it is
  // empty, leaving two in a row.
  const std::string column = "\" SECTION \"C500\" " + columnEnds + " ANG 90 MINNUMSTA 2 RELEASE \"T1\"" + kMesh;
  return "\r\n$ LINE ASSIGNS\r\n"
         "LINEASSIGN  \"C1\"  \"STORY1" + column +
         "LINEASSIGN  \"C1\"  \"STORY2" + column +
         "LINEASSIGN  \"C1\"  \"STORY3" + column +
         "LINEASSIGN  \"C2\"  \"STORY1\" SECTION \"CSD1\" " + columnEnds + " ANG 135 MINNUMSTA 2 RELEASE \"T1\"" + kMesh +
         "LINEASSIGN  \"B1\"  \"BASE\" SECTION \"B300\" " + beamEnds +
         " ANG 0 MINNUMSTA 9 TRANSFORMSTIFF \"YES\" RELEASE \"T1 M3I\"" + kMesh +
         "LINEASSIGN  \"LN1\"  \"STORY1\" SECTION \"NONE\" ANG 0 MINNUMSTA 2 RELEASE \"T1\"" + kMesh +
         "LINEASSIGN  \"LN1\"  \"STORY1\"  LINKPROP \"ISOLATOR11\"\r\n"
         "LINEASSIGN  \"LN1\"  \"STORY1\"  LINKPROP \"GAP1\"\r\n"
         "LINEASSIGN  \"LN2\"  \"BASE\"  LINKPROP \"ISOLATOR12\"\r\n"
         "LINEASSIGN  \"BR1\"  \"STORY2\" SECTION \"Q\" ANG 30 MINNUMSTA 2 RELEASE \"T1\"" + kMesh +
         "LINEASSIGN    \"BR2\"  \"STORY1\"  SECTION \"RIGID\"    TRANSFORMSTIFF \"Yes\"  MAXSTASPC 0" + kMesh +
         "LINEASSIGN    \"B3\"  \"STORY2\"  SECTION \"VBEAM\"  ANG  0  MAXSTASPC 0 " + kMesh +
         "LINEASSIGN  \"B1\"  \"BASE\" OFFSETXI 100 OFFSETYJ -50.5 OFFSETSYS GLOBAL\r\n"
         "LINEASSIGN  \"BR1\"  \"STORY2\" PROPMODA 1.00 PROPMODA2 1.00 PROPMODA3 1.00 PROPMODT 1.00 PROPMODI22 0.50 "
         "PROPMODI33 0.80\r\n"
         "LINEASSIGN  \"PC1\"  \"STORY2\"  SECTION \"NONE\"  ANG  0  MAXSTASPC 500 " + kMesh +
         "LINEASSIGN  \"PC1\"  \"STORY2\"  LINKPROP \"TPC3\"\r\n";
}

TEST_F(E2kLines, AssignsStoryByStoryWithTheirEndsOffsetsModifiersAndLinks) {
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteLineAssigns),
            Assigns("LENGTHOFFI 0 LENGTHOFFJ 0", "LENGTHOFFI 0 LENGTHOFFJ 0"));
}

TEST_F(E2kLines, RigidBeamEndZonesAndNoColumnEndText) {
  kvqSetPvel(609, 1);
  kvqSetPvel(650, 1);
  // The beam now has its two end lengths and a rigid zone factor, while the columns lose their end
  // text altogether.
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteLineAssigns),
            Assigns(" LENGTHOFFI 250.000  LENGTHOFFJ 300.000  RIGIDZONE 1", ""));
}

TEST(E2kLinesFile, ColumnsBeamsALinkBraceAndACouplingLinkPassTheChecker) {
  kvqtest::TempFolder project{true};
  for (int version : {0, 1}) {
    EtabsModel model = kvqtest::TwoStoryE2kModel(version);
    // The RIGID section below names this material, so it has to be defined even though its numbers
    // are all zero.
    model.materials.push_back({L"RIGID", 0, 0, 0, 0, 0, 0, 0});
    for (const wchar_t* name : {L"C500", L"RIGID"}) {
      kvq::etabs::EtabsFrameSection section;
      section.name = name;
      section.shape = L"Rectangular";
      // The conversion to std::wstring makes this compare characters; two plain pointers would
      // compare addresses.
      section.material = name == std::wstring(L"C500") ? L"C30" : L"RIGID";
      section.d = section.b = 500;
      model.frameSections.push_back(section);
    }
    model.points[{0, 0, 0}] = 1;
    model.points[{60000, 0, 0}] = 2;
    // The last digit is the point, so nodes 1, 1000001 and 2000001 all stand on point 1, one above
    // the other.
    for (const int node : {1, 2, 1000001, 1000002, 2000001, 2000002}) model.nodePoint[node] = node % 10;
    // Labels are left blank for AssignObjectLabels. The two columns run between nodes on point 1,
    // so they end up sharing one label.
    model.lines.push_back(Line(L"", 2, 1, 1, 1000001, 1, L"C500"));
    model.lines.push_back(Line(L"", 2, 2, 1000001, 2000001, 1, L"C500"));
    EtabsLine beam = Line(L"", 1, 1, 1000001, 1000002, 0, L"C500");
    beam.offsets = {{L"OFFSETXI", 100}};
    model.lines.push_back(beam);
    EtabsLine rigid = Line(L"", 1, 2, 2000001, 2000002, 0, L"RIGID");
    rigid.role = 1;
    model.lines.push_back(rigid);
    EtabsLine damper = Line(L"", 3, 1, 2, 1000001, 1, L"");
    damper.isLink = true;
    damper.linkProp = 1;
    model.lines.push_back(damper);
    model.linkProps[1].typeName = L"DAMPER";
    model.linkProps[1].ke[0] = 1000;
    model.couplingProps.push_back({1, 2.8e13, 0, 0, 0, 0, 0});
    // The sixth value, 1, refers to the coupling property added just above, as linkProp 1 of the
    // damper refers to linkProps[1].
    model.couplingLinks.push_back({1, 1000002, 2000002, 1, 2, 1, 1});
    // Has to run before the file is written, since the connectivities and assigns refer to lines
    // by label.
    kvq::etabs::AssignObjectLabels(model);
    const kvqtest::e2k::E2kFile read = kvqtest::CheckedE2kFile(model, project.path());
    // C1 for both columns, B1 for the beam and the rigid link above it (the same points), LN1, PC1.
    EXPECT_EQ(read.Lines("LINE").size(), 4u);
    // C1 twice, B1 twice, LN1's section and link, B1's offsets, PC1's section and link.
    EXPECT_EQ(read.Lines("LINEASSIGN").size(), 9u);
  }
}

}  // namespace e2k_lines
