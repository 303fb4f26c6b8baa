// A whole conversion of the two-storey frame: the stories, diaphragms and points it reads and
// writes, its masses, a spring and an isolator, and a file the checker finds nothing in.
#include "E2kCheck.h"
#include "E2kModel.h"
#include "E2kReader.h"
#include "ExportStoreFactory.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "specrecords/SpecialDefinitions.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsReading.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

namespace etabs_conversion {

class EtabsConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqtest::InstallHostStoreys(kvqtest::TwoStoreyFrame::HostStoreys(), project.path());
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(309, 0.5f);
    kvqSetPvel(604, 60401);
    // A spring on the master node of floor 2 (which carries no mass) and an isolator under a column
    // base.
    builder.Store().nodeSprings[kvqtest::StoreId(2, kvqtest::TwoStoreyFrame::kMasterNumber)] = {500, 500, 0, 0, 0, 0};
    SpecialDefine::SNLProp isolator;
    isolator.linkType = 3;
    isolator.dofActive = {1, 1, 0, 0, 0, 0};
    isolator.ke = {2000, 1500, 0, 0, 0, 0};
    isolator.k = {3000, 800, 0, 0, 0, 0};
    isolator.p2 = {100, 0.2f, 0, 0, 0, 0};
    isolator.p3 = {0, 0.1f, 0, 0, 0, 0};
    builder.Store().nodeLinks.Put(kvqtest::StoreId(0, 2), isolator);
    // The upper columns' steel by its grade code, which names a material the file defines.
    builder.Store().materials.at(kvqtest::TwoStoreyFrame::kSteel).steelGrade = 80202;
  }
  // The store read for the basic model with the options.
  kvq::etabs::EtabsModel Read(const kvq::etabs::EtabsOptions& options) {
    kvq::etabs::EtabsModel model;
    model.options = options;
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 1, builder.Store());
    return model;
  }
  // The basic model's file written from the model, read back.
  std::string Written(kvq::etabs::EtabsModel& model) {
    kvq::etabs::NoProgress progress;
    EXPECT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    return kvqtest::ReadBytes(project.path() / "Etabs文件" / "基本模型.e2k");
  }
  // Every finding of the checker fails the test; what names the run.
  static void ExpectNoFinding(const kvqtest::e2k::E2kFile& read, int what) {
    for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
      ADD_FAILURE() << what << ": " << kvqtest::e2k::DescribeFinding(finding);
  }

  // A model of the given .e2k version with the seismic and the static cases (11), before it is read.
  static kvq::etabs::EtabsModel Model(int version) {
    kvq::etabs::EtabsModel model;
    model.options.version = version;
    model.options.caseCode = 11;
    return model;
  }
  kvqtest::TempFolder project{true};
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::TwoStoreyFrame frame{builder};
};

TEST_F(EtabsConversionTest, TheFramesStoriesDiaphragmsAndPointsAreReadAndWritten) {
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Model(version);
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 1, builder.Store());

    // Masses above the base: the corners' (live × 0.5 + dead) × 0.1; the masters carry none.
    float mass = 0;
    for (const auto& [id, node] : model.allNodes)
      if (node.floor > 0) mass += node.mass;
    EXPECT_FLOAT_EQ(mass, 4 * 13.55f + 4 * 9.0f) << "(30 × 0.5 + 120.5) × 0.1 and (20 × 0.5 + 80) × 0.1";
    EXPECT_EQ(model.nodePoint.size(), 13u) << "the twelve nodes of the members and the master node with its spring";

    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    const std::filesystem::path file = project.path() / "Etabs文件" / "基本模型.e2k";
    const std::string bytes = kvqtest::ReadBytes(file);
    const std::string stories =
        "\r\n$ STORIES - IN SEQUENCE FROM TOP\r\n"
        "STORY \"STORY2\"  HEIGHT 3300  MASTERSTORY \"Yes\"  \r\n"
        "STORY \"STORY1\"  HEIGHT 3600  MASTERSTORY \"Yes\"  \r\n"
        "STORY \"BASE\"  ELEV -1500\r\n";
    const std::string grids = version == 0 ? "" : "\r\n$ GRIDS\r\nGRIDSYSTEM \"G1\"  TYPE \"CARTESIAN\"  BUBBLESIZE 60 \r\n";
    const std::string diaphragms =
        "\r\n$ DIAPHRAGM NAMES\r\nDIAPHRAGM \"D1\" TYPE RIGID\r\nDIAPHRAGM \"D2\" TYPE RIGID\r\n";
    EXPECT_NE(bytes.find(stories + grids + diaphragms), std::string::npos) << version;
    const std::string points =
        "\r\n$ POINT COORDINATES\r\n"
        "POINT \"1\"  0 0\r\n"
        "POINT \"4\"  0 4500\r\n"
        "POINT \"5\"  3000 2250\r\n"
        "POINT \"2\"  6000 0\r\n"
        "POINT \"3\"  6000 4500\r\n";
    EXPECT_NE(bytes.find(points), std::string::npos) << version;
    // The masses of the point assigns total the store's above the base, to their four decimals.
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
    double written = 0;
    for (const kvqtest::e2k::E2kLine* line : read.Lines("POINTASSIGN"))
      if (const auto value = line->ValueAfter("MASSUXUY")) written += std::stod(*value);
    EXPECT_NEAR(written, 4 * 13.55 + 4 * 9.0, 4 * 0.00005) << version;
    EXPECT_EQ(read.Lines("POINTSPRING").size(), version == 0 ? 0u : 1u);
    EXPECT_NE(bytes.find(version == 0 ? "\"STORY2\" DIAPH \"D2\" SPUX 500 SPUY 500 SPUZ 0" : "SPRINGPROP \"PSpr1\""), std::string::npos);
    EXPECT_NE(bytes.find("LINKPROP \"GAP1\""), std::string::npos);
    ExpectNoFinding(read, version);
  }
}

// Story heights and member-end offsets are kept to a tenth of a millimetre: the upper floor's
// nodes 0.5 mm above its level stretch the top story to 3300.5 (its top at -1500 + 3600 + 3300.5 =
// 5400.5), and a column's plan offset of 120.5 is written as it is.
TEST_F(EtabsConversionTest, StoryHeightsAndEndOffsetsKeepTheirTenths) {
  CPDataSS& store = builder.Store();
  for (const int number : {1, 2, 3, 4, kvqtest::TwoStoreyFrame::kMasterNumber})
    store.nodes.at(kvqtest::StoreId(2, number)).z += 0.5f;
  const int column = kvqtest::StoreId(2, kvqtest::TwoStoreyFrame::kFirstColumn);
  store.columns.FindOrInsert(column).endOffsetI = {120.5f, 0, 0};
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Read({.caseCode = 11, .version = version});
    const std::string bytes = Written(model);
    EXPECT_NE(bytes.find("STORY \"STORY2\"  HEIGHT 3300.5  MASTERSTORY"), std::string::npos) << version;
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
    std::vector<kvqtest::e2k::E2kFinding> findings;
    const kvqtest::e2k::E2kModel stories = kvqtest::e2k::IndexE2kModel(read, findings);
    ASSERT_TRUE(stories.stories.contains("STORY2")) << version;
    EXPECT_EQ(stories.stories.at("STORY2").elevation, 5400.5) << version;
    EXPECT_EQ(stories.stories.at("BASE").elevation, -1500) << version;
    std::vector<std::string> offsets;
    for (const kvqtest::e2k::E2kLine* line : read.Lines("LINEASSIGN"))
      if (const auto value = line->ValueAfter("OFFSETXI")) offsets.push_back(*value + " " + *line->ValueAfter("OFFSETXJ"));
    EXPECT_EQ(offsets, std::vector<std::string>{"120.5 0"}) << version;
    ExpectNoFinding(read, version);
  }
}

// Two walls stacked on the first side of the bay, each with an opening and meshed into the eight
// rectangles around it, the lower one's elements 1-3 a wall column and 7-8 a wall beam; a plain wall
// without mesh on the second side.
TEST_F(EtabsConversionTest, MeshedAndPlainWallsAreAreasTheCheckerFindsNothingIn) {
  using kvqtest::StoreId;
  CPMat* concrete = &builder.Store().materials.at(kvqtest::TwoStoreyFrame::kConcrete);
  const int lower = StoreId(1, 301), upper = StoreId(2, 301);
  CPWA& wall1 = builder.MeshedWallWithOpening(lower, {StoreId(0, 1), StoreId(0, 2), StoreId(1, 2), StoreId(1, 1)}, 9001,
                                              {2000, 1000, 1500, 1500}, concrete);
  wall1.wallColumnKeys = {1, 0};
  wall1.wallBeamKeys1[0] = 2;
  builder.Store().wallColumns[1].elements = {{lower, 1}, {lower, 2}, {lower, 3}};
  builder.Store().wallBeams[2].elements = {{lower, 7}, {lower, 8}};
  wall1.wallBeamFactor = -0.5f;  // the wall's factor for its meshed spandrels, by magnitude
  builder.MeshedWallWithOpening(upper, {StoreId(1, 1), StoreId(1, 2), StoreId(2, 2), StoreId(2, 1)}, 9011,
                                {2000, 1000, 1500, 1500}, concrete);
  CPWA& plain = builder.MeshedWallWithOpening(StoreId(1, 302), {StoreId(0, 2), StoreId(0, 3), StoreId(1, 3), StoreId(1, 2)},
                                              9021, {0, 0, 0, 0}, concrete);
  plain.mesh.reset();
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Model(version);
    model.options.wallMode = 1;
    model.options.wallColumnMeshSize = 1000;
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 2, builder.Store());
    // In wall order: the lower wall's elements, the plain wall, the upper wall's elements.
    ASSERT_EQ(model.areas.size(), 8u + 1u + 8u);
    EXPECT_EQ(model.areas[0].pierSpandrel, L"WC1");
    EXPECT_EQ(model.areas[6].pierSpandrel, L"WB2");
    EXPECT_FLOAT_EQ(model.areas[6].couplingFactor, 0.5f);
    EXPECT_EQ(model.areas[8].readingName, L"W1000302");
    EXPECT_EQ(model.areas[8].pierSpandrel, L"") << "a wall without wall column names no pier";
    EXPECT_EQ(model.areas[9].pierSpandrel, L"");
    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 2));
    const std::filesystem::path file = project.path() / "Etabs文件" / "连梁刚度折减模型.e2k";
    const std::string bytes = kvqtest::ReadBytes(file);
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
    // The storeys differ in height, so no element of the upper wall shares the points of one below.
    EXPECT_EQ(read.Lines("AREA").size(), 17u) << version;
    EXPECT_EQ(read.Lines("SHELLPROP").size(), 1u) << version;
    EXPECT_NE(bytes.find("PIER \"WC1\""), std::string::npos);
    EXPECT_NE(bytes.find("SPANDREL \"WB2\""), std::string::npos);
    // The wall beam's factor 0.5 reduces its two elements in the coupling-beam model.
    EXPECT_NE(bytes.find("PROPMODM11 0.5 PROPMODM22 0.5 PROPMODM12 0.5"), std::string::npos);
    ExpectNoFinding(read, version);
  }
}

// A steel wall whose material holds its yield stress (345) directly rather than a grade code: the
// wall's shell property names a material the file defines, a steel of that yield.
TEST_F(EtabsConversionTest, ASteelGivenByItsYieldIsAMaterialTheFileDefines) {
  using kvqtest::StoreId;
  CPMat* steel = &builder.Store().materials.at(kvqtest::TwoStoreyFrame::kSteel);
  CPWA& wall = builder.MeshedWallWithOpening(StoreId(1, 302), {StoreId(0, 2), StoreId(0, 3), StoreId(1, 3), StoreId(1, 2)},
                                             9021, {0, 0, 0, 0}, steel);
  wall.mesh.reset();
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Model(version);
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 1, builder.Store());
    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    const std::string bytes = kvqtest::ReadBytes(project.path() / "Etabs文件" / "基本模型.e2k");
    EXPECT_NE(bytes.find(version == 0 ? "MATERIAL  \"Q345\"  DESIGNTYPE \"STEEL\" FY 345 FU 552"
                                      : "MATERIAL  \"Q345\"  FY 345  FU 552"),
              std::string::npos)
        << version;
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
    EXPECT_EQ(read.Lines("SHELLPROP").size(), 1u) << version;
    ExpectNoFinding(read, version);
  }
}

// The same two stacked walls as whole walls: each cut around its opening, the lower one with a
// first wall column and wall beams above and below, the upper one with a second wall column and a
// wall beam above; the mesh's corner points alone are nodes.
TEST_F(EtabsConversionTest, WallsCutAroundTheirOpeningsTheCheckerFindsNothingIn) {
  using kvqtest::StoreId;
  CPMat* concrete = &builder.Store().materials.at(kvqtest::TwoStoreyFrame::kConcrete);
  CPWA& lower = builder.MeshedWallWithOpening(StoreId(1, 301), {StoreId(0, 1), StoreId(0, 2), StoreId(1, 2), StoreId(1, 1)},
                                              9001, {2000, 1000, 1500, 1500}, concrete);
  lower.wallColumnKeys = {1, 0};
  lower.wallBeamKeys1[0] = 2;
  lower.wallBeamKeys2[0] = 3;
  CPWA& upper = builder.MeshedWallWithOpening(StoreId(2, 301), {StoreId(1, 1), StoreId(1, 2), StoreId(2, 2), StoreId(2, 1)},
                                              9011, {2000, 1000, 1500, 1500}, concrete);
  upper.wallColumnKeys = {0, 4};
  upper.wallBeamKeys1[0] = 5;
  for (CPWA* wall : {&lower, &upper}) wall->mesh->openingCorners = {};  // found by place
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Read({.caseCode = 11, .version = version});
    std::vector<std::wstring> names;
    for (const kvq::etabs::EtabsArea& area : model.areas) names.push_back(area.readingName + L" " + area.pierSpandrel);
    // The lower wall: its pier, the strip between the opening and its second end, the spandrel below
    // and the one above; the upper wall: the strip at its first end, the spandrel above, its pier and
    // the plain piece below.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"W1000301A WC1", L"W1000301EC2 ", L"W1000301B WB3", L"W1000301C WB2",
                                                 L"W2000301EC ", L"W2000301A WB5", L"W2000301B WC4", L"W2000301C "}))
        << version;
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(Written(model));
    // The pieces over each other share their points' labels: six areas for the eight pieces.
    EXPECT_EQ(read.Lines("AREA").size(), 6u) << version;
    EXPECT_EQ(read.Lines("AREAASSIGN").size(), 8u) << version;
    ExpectNoFinding(read, version);
  }
}

// An elastic slab on the first floor's corners, meshed 2 × 2: one area, or four on the mesh with its
// middle points made into nodes; the checker finds nothing in either.
TEST_F(EtabsConversionTest, ASlabAsOneAreaAndAsItsMeshFaces) {
  using kvqtest::StoreId;
  CPMat* concrete = &builder.Store().materials.at(kvqtest::TwoStoreyFrame::kConcrete);
  builder.MeshedSlab(StoreId(1, 401), {StoreId(1, 1), StoreId(1, 2), StoreId(1, 3), StoreId(1, 4)}, 9101, 2, concrete);
  for (const int slabMode : {0, 2}) {
    kvq::etabs::EtabsModel model = Read({.caseCode = 11, .slabMode = slabMode, .version = 1});
    ASSERT_EQ(model.areas.size(), slabMode == 0 ? 1u : 4u);
    EXPECT_EQ(model.areas[0].property, L"F120C30T3");
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(Written(model));
    EXPECT_EQ(read.Lines("AREA").size(), slabMode == 0 ? 1u : 4u);
    ExpectNoFinding(read, slabMode);
  }
}

// An arc wall under the first beam, about a centre 3000 mm inside the bay: a quarter circle of
// radius 4243 in 15° pieces on chords; the checker finds nothing in the file.
TEST_F(EtabsConversionTest, AnArcWallOnChordsTheCheckerFindsNothingIn) {
  using kvqtest::StoreId;
  using Frame = kvqtest::TwoStoreyFrame;
  builder.Node(StoreId(1, 50), 3000, 3000, Frame::kFirstLevel);
  builder.GridLine(9201, StoreId(1, 1), StoreId(1, 2), StoreId(1, 50));
  CPWA wall;
  wall.id = StoreId(1, 305);
  wall.floor = 1;
  wall.numberOnFloor = 5;
  wall.thickness = 200;
  wall.material = &builder.Store().materials.at(Frame::kConcrete);
  wall.corners = {StoreId(0, 1), StoreId(0, 2), StoreId(1, 2), StoreId(1, 1)};
  wall.boundary = {9201};
  wall.wallColumnKeys = {6, 0};
  builder.Store().walls.Put(wall.id, wall);
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Read({.caseCode = 11, .arcSegmentLength = 1000, .version = version});
    ASSERT_EQ(model.areas.size(), 6u) << version;
    EXPECT_EQ(model.areas[0].readingName, L"W100005S1");
    EXPECT_EQ(model.areas[5].readingName, L"W100005S6");
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(Written(model));
    EXPECT_EQ(read.Lines("AREA").size(), 6u) << version;
    ExpectNoFinding(read, version);
  }
}

// The line objects' GRAV load records over their lines, per case, in kN: a point its value, a
// distribution the area under its points times the line's length.
std::map<std::wstring, double> GravityTotals(const kvq::etabs::EtabsModel& model, const CPDataSS& store) {
  std::map<std::wstring, double> totals;
  for (const kvq::etabs::EtabsLine& line : model.lines) {
    const CPBeamEle* element = store.beamElements.Find(line.number);
    const double metres = element != nullptr ? element->Length(0) / 1000.0 : 0.0;
    for (const kvq::etabs::EtabsLineLoad& load : line.memberLoads) {
      if (load.direction != std::wstring_view(L"GRAV")) continue;
      double total = 0;
      const bool point = load.distribution == std::wstring_view(L"POINT");
      if (point) total = load.points.begin()->second;
      for (auto a = load.points.begin(), b = std::next(a); !point && b != load.points.end(); ++a, ++b)
        total += (b->first - a->first) * (a->second + b->second) / 2 * metres;
      totals[load.caseName] += total;
    }
  }
  return totals;
}

// Loads on the beams: dead 10 kN/m on the four lower beams (6 + 4.5 + 6 + 4.5 m = 210 kN), live 20 kN
// at 2 m on the first and 4 kN/m over the first 3 m of the second (12 kN), a self-weight of 2 kN/m on
// an upper 6 m beam (12 kN); a rigid link from an upper corner to its floor's master node.
TEST_F(EtabsConversionTest, TheFramesLinesTheirLoadTotalsAndTwoEqualConversions) {
  using kvqtest::StoreId;
  using Frame = kvqtest::TwoStoreyFrame;
  CPDataSS& store = builder.Store();
  for (int k = 0; k < 4; ++k)
    builder.LineLoad(store.beamElements.Find(StoreId(1, Frame::kFirstBeamSegment + k))->lineLoads, 1, 3, 2,
                     {{0, -10}, {-1, -10}});
  builder.LineLoad(store.beamElements.Find(StoreId(1, Frame::kFirstBeamSegment))->lineLoads, 2, 1, 2, {{2, -20}});
  builder.LineLoad(store.beamElements.Find(StoreId(1, Frame::kFirstBeamSegment + 1))->lineLoads, 2, 3, 2,
                   {{0, -4}, {3, -4}});
  builder.LineLoad(store.beamElements.Find(StoreId(2, Frame::kFirstBeamSegment))->lineLoads, 1, 3, 2,
                   {{0, -2}, {-1, -2}}, kvq::model::kLoadSelfWeight);
  store.nodes.at(StoreId(2, 1)).replacementNode = StoreId(2, Frame::kMasterNumber);
  const struct {
    int massSource;
    double dead;
  } sources[] = {{0, 222}, {1, 210}};
  for (const auto& source : sources) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
      kvq::etabs::EtabsModel model = Read({.massSource = source.massSource, .caseCode = 11});
      model.constructionOrder = 1;
      const std::map<std::wstring, double> totals = GravityTotals(model, store);
      EXPECT_NEAR(totals.at(L"DEAD"), source.dead, 1e-3) << source.massSource;
      EXPECT_NEAR(totals.at(L"LIVE"), 32, 1e-3) << source.massSource;
      const std::string bytes = Written(model);
      if (run == 0) {
        first = bytes;
        continue;
      }
      EXPECT_EQ(bytes, first) << "a second conversion writes the same file";
      const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
      // The columns stacked on each corner share a label, as do the beams above each other: four
      // columns, four beams and the rigid link; every line on each of its stories.
      EXPECT_EQ(read.Lines("LINE").size(), 9u);
      EXPECT_EQ(read.Lines("LINEASSIGN").size(), 17u);
      EXPECT_NE(bytes.find("LINE  \"C1\"  COLUMN  \"1\"  \"1\"  1\r\n"), std::string::npos);
      EXPECT_NE(bytes.find("LINEASSIGN  \"C1\"  \"STORY2\" SECTION \"C100X100Q345\" LENGTHOFFI 0 LENGTHOFFJ 0 ANG 90 "
                           "MINNUMSTA 2 RELEASE \"T1\" MESH \"POINTSANDLINES\"\r\n"),
                std::string::npos);
      EXPECT_NE(bytes.find("SECTION \"RIGID\"    TRANSFORMSTIFF"), std::string::npos);
      EXPECT_EQ(bytes.find("PROPMODA"), std::string::npos) << "members without modifiers write none";
      // Construction steps 1 and 2 (the floors): S1 the eight lines of floor 1, S2 all seventeen.
      EXPECT_EQ(read.Lines("GROUP").size(), 8u + 17u);
      EXPECT_NE(bytes.find("STATICNLCASE \"DEAD-SQ\"  ACTIVEGROUP \"S2\"\r\n"), std::string::npos);
      for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
        ADD_FAILURE() << source.massSource << ": " << kvqtest::e2k::DescribeFinding(finding);
    }
  }
}

}  // namespace etabs_conversion
