// The .mgt materials, sections, general sections, section scales and thicknesses, each written
// from a hand-built model, with the shape counters going on from one section to the next.
#include "MgtCheck.h"
#include "MgtReader.h"
#include "MgtSectionText.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MgtMaterials.h"
#include "export/midas/MgtSections.h"
#include "export/midas/MgtWriter.h"
#include "host/Project.h"
#include "model/AnalysisHost.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using kvq::midas::MgtSectionWriter;
using kvq::midas::MidasExportJob;
using kvq::midas::MidasMaterial;
using kvq::midas::MidasMaterialKind;
using kvq::midas::MidasModel;
using kvq::midas::MidasSection;
using kvq::midas::MidasSectionClass;

std::string Written(MidasExportJob& job, std::initializer_list<MgtSectionWriter> writers) {
  return kvqtest::MgtSectionText(job, writers);
}
std::string Written(MidasModel& model, std::initializer_list<MgtSectionWriter> writers) {
  return kvqtest::MgtSectionText(model, writers);
}

// The text as the file's code-page 936 bytes.
std::string Gbk(std::wstring_view text) { return kvq::exporter::EncodeExportText(text); }

// The host's slab self-weight switch, as a test sets it.
class SlabSwitchHost : public kvq::model::AnalysisHostAccess {
 public:
  explicit SlabSwitchHost(int on) : on_(on), previous_(kvq::model::SetAnalysisHostAccess(this)) {}
  ~SlabSwitchHost() override { kvq::model::SetAnalysisHostAccess(previous_); }
  int SlabSelfWeightSwitch() const override { return on_; }

 private:
  int on_;
  const kvq::model::AnalysisHostAccess* previous_;
};

constexpr kvq::midas::MidasElastic kConcrete{30000.0f, 0.2f, 1.0e-5f, 25.0f};
constexpr kvq::midas::MidasElastic kSteel{206000.0f, 0.3f, 1.2e-5f, 78.5f};

MidasMaterial Material(int number, MidasMaterialKind kind, std::wstring name,
                       kvq::midas::MidasElastic first = kConcrete) {
  MidasMaterial material;
  material.number = number;
  material.kind = kind;
  material.name = std::move(name);
  material.first = first;
  return material;
}

const std::string kConcreteValues = " 2, 3e+007, 0.20, 1e-005,   25.00     , 0\r\n";
const std::string kSteelValues = " 2, 2.06e+008, 0.30, 1.2e-005,   78.50     , 0\r\n";

TEST(MgtMaterials, EveryMapInOrderWithTheLineOfItsKind) {
  SlabSwitchHost host(1);
  MidasModel model;
  model.options.floorLoadMode = 1;
  model.frameMaterials[1] = Material(1, MidasMaterialKind::kConcrete, L"C30");
  model.frameMaterials[2] = Material(2, MidasMaterialKind::kSteel, L"Q345", kSteel);
  MidasMaterial mixed = Material(3, MidasMaterialKind::kSteelConcrete, L"C40", {32500.0f, 0.2f, 1.0e-5f, 25.0f});
  mixed.secondName = L"Q235";
  mixed.second = kSteel;
  model.frameMaterials[3] = mixed;
  model.frameMaterials[4] = Material(99, static_cast<MidasMaterialKind>(4), L"NONE");  // no line
  model.slabMaterials[1] = Material(4, MidasMaterialKind::kConcrete, L"C25");
  model.wallMaterials[{1, 0.6f}] = Material(5, MidasMaterialKind::kConcrete, L"C35");
  model.specialMaterials[1] = Material(6, MidasMaterialKind::kConcrete, L"C30WBR");
  model.generalMaterials[2] = Material(8, MidasMaterialKind::kSteel, L"Q235", kSteel);
  model.generalMaterials[1] = Material(7, MidasMaterialKind::kSteelConcrete, L"E3");
  model.rigidBarMaterial = 9;
  EXPECT_EQ(
      Written(model, {&kvq::midas::WriteMgtMaterials}),
      "\r\n*MATERIAL    ; Material\r\n"
      "      1, CONC , C30              , 0, 0, , C, NO," +
          kConcreteValues + "      2, STEEL, Q345              , 0, 0, , C, NO," + kSteelValues +
          "      3, SRC  , C40+Q235               , 0, 0, , C, NO, 2, 2.06e+008, 0.30, 1.2e-005,   78.50     , 0,\\\r\n"
          "                                       2, 3.25e+007, 0.20, 1e-005,   25.00     , 0\r\n"
          "      4, CONC , C25              , 0, 0, , C, NO," +
          kConcreteValues + "      5, CONC , C35              , 0, 0, , C, NO," + kConcreteValues +
          "      6, CONC , C30WBR              , 0, 0, , C, NO," + kConcreteValues +
          "      7, USER , E3             , 0, 0, , C, NO, 2, 3e+007, 0.20, 1e-005,  25.00,     0\r\n"
          "       8, STEEL, Q235              , 0, 0, , C, NO," +
          kSteelValues + "    9, USER , RigidBar             , 0, 0, , C, NO, 2, 2.8E13, 0, 0, 0,     0\r\n");
}

TEST(MgtMaterials, SlabsWeighOnlyWhenMidasSpreadsTheirLoadsAndTheHostCountsSelfWeight) {
  struct Case {
    int floorLoadMode, hostSwitch;
    std::string unitWeight;
  };
  const Case cases[] = {{0, 1, "0.00"}, {1, 0, "0.00"}, {0, 0, "0.00"}, {1, 1, "25.00"}};
  for (const Case& c : cases) {
    SlabSwitchHost host(c.hostSwitch);
    MidasModel model;
    model.options.floorLoadMode = c.floorLoadMode;
    model.slabMaterials[1] = Material(1, MidasMaterialKind::kConcrete, L"C30");
    EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtMaterials}),
              "\r\n*MATERIAL    ; Material\r\n"
              "      1, CONC , C30              , 0, 0, , C, NO, 2, 3e+007, 0.20, 1e-005,   " +
                  c.unitWeight + "     , 0\r\n")
        << c.floorLoadMode << " " << c.hostSwitch;
  }
}

TEST(MgtMaterials, DampingTextsFollowTheVersionAndTheDampingMode) {
  kvqSetPvel(311, 5.0f);
  struct Case {
    int version, mode;
    std::vector<float> ratios;
    std::wstring steel, concrete, mixed;
  };
  const Case cases[] = {
      {1, 32501, {}, L"0.050,", L"0.050,", L"0.050,"},
      {1, 32502, {3, 2, 5, 4}, L"0.020,", L"0.050,", L"0.040,"},
      {1, 32502, {2, 2, 5}, L"", L"", L""},  // too short a table: no damping
      {1, 32503, {3, 2, 5, 4}, L"", L"", L""},
      {0, 32501, {}, L"", L"", L""},
  };
  for (const Case& c : cases) {
    kvqSetPvel(325, c.mode);
    kvqSetPvelTable(330, c.ratios);
    const kvq::midas::MgtDampingTexts texts = kvq::midas::ReadMgtDampingTexts(c.version);
    EXPECT_EQ(texts.steel, c.steel) << c.version << " " << c.mode;
    EXPECT_EQ(texts.concrete, c.concrete) << c.version << " " << c.mode;
    EXPECT_EQ(texts.mixed, c.mixed) << c.version << " " << c.mode;
  }
  // The value stands between "NO," and " 2,", the rigid bar taking the concrete text.
  kvqSetPvel(325, 32502);
  kvqSetPvelTable(330, std::vector<float>{3, 2, 5, 4});
  MidasModel model;
  model.options.version = 1;
  model.frameMaterials[1] = Material(1, MidasMaterialKind::kSteel, L"Q345", kSteel);
  model.rigidBarMaterial = 2;
  EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtMaterials}),
            "\r\n*MATERIAL    ; Material\r\n"
            "      1, STEEL, Q345              , 0, 0, , C, NO,0.020," +
                kSteelValues +
                "    2, USER , RigidBar             , 0, 0, , C, NO,0.050, 2, 2.8E13, 0, 0, 0,     0\r\n");
  kvqSetPvel(325, 0);
  kvqSetPvelTable(330, std::vector<float>{});
}

MidasSection Section(int number, MidasSectionClass sectionClass, int slot, std::wstring name,
                     std::vector<int> dimensions, int memberKind = 0) {
  MidasSection section;
  section.number = number;
  section.sectionClass = sectionClass;
  section.shapeSlot = slot;
  section.name = std::move(name);
  section.shapeCode = L"SB";
  section.dimensions = std::move(dimensions);
  section.memberKind = memberKind;
  return section;
}

const std::wstring kLongName = L"RECTANGLE-300X600-C30-LONG";  // 26 characters
const std::string kZeros8 = " 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000";

TEST(MgtSections, ClassesNamesAndCountersGoOnFromSectionToGeneralSection) {
  MidasModel model;
  model.sections[1] = Section(1, MidasSectionClass::kDatabaseUser, 0, kLongName, {300, 600});
  model.sections[2] = Section(2, MidasSectionClass::kDatabaseUser, 0, kLongName, {400, 400}, 1);
  model.sections[3] = Section(3, MidasSectionClass::kDatabaseUser, 1, L"B250X500", {250, 500});
  MidasSection mixed = Section(4, MidasSectionClass::kSteelConcrete, 5, L"SRC", {400, 600, 2500, 20});
  mixed.steelConcrete = {0.02f, 0.3f, 206000.0f, 30000.0f, 25.0f};
  model.sections[4] = mixed;
  model.sections[5] = Section(5, MidasSectionClass::kCombined, 5, L"CB", {100, 200, 300});
  MidasSection tapered = Section(6, MidasSectionClass::kTapered, 5, L"TB", {500, 300});
  tapered.shapeCode = L"B";
  model.sections[6] = tapered;
  MidasSection general = Section(7, MidasSectionClass::kGeneral, 0, L"GEN", {});
  general.general = {0.12f, 0.0036f, 0.0016f, 0.0009f, 0.1f, 0.1f};
  model.sections[7] = general;
  MidasSection scaled = Section(8, MidasSectionClass::kDatabaseUser, 0, kLongName, {300, 600});
  scaled.stiffnessScale = 1.2f;
  model.scaledSections[L"1+1.20"] = scaled;
  MidasSection scaledGeneral = general;
  scaledGeneral.number = 9;
  scaledGeneral.stiffnessScale = 1.25f;
  model.scaledSections[L"7+1.25"] = scaledGeneral;
  model.rigidBarSection = 10;

  const std::string dbuser = ", CC, 0, 0, 0, 0, 0, 0, YES, SB , 2,";
  const std::string generalValues =
      "      0.12, 0.0036, 0.0016, 0.0009, 0.1, 0.1\r\n"
      "      0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\n"
      "      0, 0, 0, 0, 0, 0, 0, 0\r\n";
  EXPECT_EQ(
      Written(model, {&kvq::midas::WriteMgtSections, &kvq::midas::WriteMgtGeneralSections}),
      "\r\n*SECTION    ; Section\r\n"
      "     1, DBUSER    , " +
          Gbk(L"SB梁1") + "                " + dbuser + " 0.300, 0.600," + kZeros8 + "\r\n" + "     2, DBUSER    , " +
          Gbk(L"SB柱2") + "                " + dbuser + " 0.400, 0.400," + kZeros8 + "\r\n" +
          "     3, DBUSER    , B250X500                " + dbuser + " 0.250, 0.500," + kZeros8 + "\r\n" +
          "    4, SRC       , SRC1               , CC, 0, 0, 0, 0, 0, 0, YES, SB, 0.02000, 0.3000, 206000.0, 30000.0, "
          "25.0\r\n"
          "            0.400, 0.600, 2, 0.020, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000\r\n"
          "    5, COMBINED  , CB2              , CC, 0, 0, 0, 0, 0, 0, YES, SB, 2, 0.100, 0.200, 0.300, 0.000, 0.000, "
          "0.000, 0.000, 0.000, 0.000\r\n"
          "    6, TAPERED   , TB3               , CC, 0, 0, 0, 0, 0, 0, 0, 0, YES, B , 1, 3, USER\r\n"
          "            0.500, 0.300," +
          kZeros8 + "," + " 0.000, 0.000, 0.000, 0.000, 0.000, 0.000\r\n" + "     8, DBUSER    , " + Gbk(L"SB梁31.20") +
          "                " + dbuser + " 0.300, 0.600," + kZeros8 + "\r\n" + "     10, DBUSER    , " + Gbk(L"刚性杆") +
          "                " + dbuser +
          " 0.100, 0.100, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000\r\n"
          "\r\n*SECT-GENERAL    ; General Section\r\n"
          "SECT=   7, VALUE     , GEN4                , CC, 0, 0, 0, 0, 0, 0, YES, GEN, YES, YES\r\n" +
          generalValues + "SECT=   9, VALUE     , GEN5                , CC, 0, 0, 0, 0, 0, 0, YES, GEN, YES, YES\r\n" +
          generalValues);
}

TEST(MgtSections, TheWholeMetresOfASteelConcreteSectionRoundExactHalvesToEven) {
  // The writers' formatter rounds an exact half to the even neighbour: 0.5 m gives 0, 1.5 and 2.5
  // give 2, 3.5 gives 4; 2.501 m rounds up.
  const std::pair<int, std::string> cases[] = {
      {500, " 0,"}, {1500, " 2,"}, {2500, " 2,"}, {3500, " 4,"}, {2501, " 3,"}};
  for (const auto& [millimetres, text] : cases) {
    MidasModel model;
    model.sections[1] = Section(1, MidasSectionClass::kSteelConcrete, 5, L"SRC", {400, 600, millimetres});
    const std::string written = Written(model, {&kvq::midas::WriteMgtSections});
    EXPECT_NE(written.find("            0.400, 0.600," + text + " 0.000,"), std::string::npos) << millimetres;
  }
}

TEST(MgtSections, WallBeamSectionsOnlyInWallElementModeAndOffsetOnlyWhenNotZero) {
  MidasModel model;
  model.sections[1] = Section(1, MidasSectionClass::kDatabaseUser, 0, L"B200X500", {200, 500});
  model.wallBeamSections[1] = Section(2, MidasSectionClass::kDatabaseUser, 0, L"WB1", {200, 500});
  MidasSection shifted = Section(3, MidasSectionClass::kDatabaseUser, 0, L"WB2", {200, 500});
  shifted.offset = -150;
  shifted.stiffnessScale = -0.8f;
  model.wallBeamScaledSections[L"2"] = shifted;
  MidasSection centred = Section(4, MidasSectionClass::kDatabaseUser, 0, L"WB3", {200, 500});
  centred.offset = 0.001f;  // 0.000001 m: no offset
  model.wallBeamScaledSections[L"3"] = centred;
  MidasSection general = Section(5, MidasSectionClass::kGeneral, 0, L"GEN", {});
  model.sections[5] = general;

  const std::string header = "\r\n*SECTION    ; Section\r\n";
  const std::string plain =
      "     1, DBUSER    , B200X500                , CC, 0, 0, 0, 0, 0, 0, YES, SB , 2, 0.200, 0.500," + kZeros8 +
      "\r\n";
  const std::string tabs = "\t\t\t\t\t\t\t\t";
  const std::string values = ", 2, 0.200, 0.500," + kZeros8 + ",\r\n";
  MidasExportJob job;
  job.model = &model;
  model.options.wallsAsWallElements = 0;
  EXPECT_EQ(Written(job, {&kvq::midas::WriteMgtSections}), header + plain);

  job.shapeCounters = MidasExportJob::FirstShapeCounters();
  model.options.wallsAsWallElements = 1;
  EXPECT_EQ(Written(job, {&kvq::midas::WriteMgtSections, &kvq::midas::WriteMgtGeneralSections}),
            header + plain + "     2, DBUSER    , WB1                , " + tabs + " CC, 0, 0, 0, 0, 0, 0, YES, SB " +
                values + "     3, DBUSER    , WB2                , " + tabs + " CT, 0, 0, 0, 0, 1, -0.150, YES, SB " +
                values + "     4, DBUSER    , WB3                , " + tabs + " CC, 0, 0, 0, 0, 0, 0, YES, SB " +
                values +
                // The wall beams moved the counter of their slot on without printing it.
                "\r\n*SECT-GENERAL    ; General Section\r\n"
                "SECT=   5, VALUE     , GEN5                , CC, 0, 0, 0, 0, 0, 0, YES, GEN, YES, YES\r\n"
                "      0, 0, 0, 0, 0, 0\r\n"
                "      0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\n"
                "      0, 0, 0, 0, 0, 0, 0, 0\r\n");
}

TEST(MgtSections, WithoutGeneralSectionsThereIsNoGeneralSectionKeyword) {
  MidasModel model;
  model.sections[1] = Section(1, MidasSectionClass::kDatabaseUser, 0, L"B", {200, 500});
  EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtGeneralSections}), "");
}

TEST(MgtSectionScales, ScaledSectionsThenWallBeamsInWallElementModeByTheirFactorsSize) {
  MidasModel model;
  EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtSectionScales}), "");
  MidasSection wallBeam = Section(7, MidasSectionClass::kDatabaseUser, 0, L"WB", {200, 500});
  wallBeam.stiffnessScale = -0.8f;
  model.wallBeamScaledSections[L"1"] = wallBeam;
  EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtSectionScales}), "");  // not in plate mode

  MidasSection scaled = Section(5, MidasSectionClass::kDatabaseUser, 0, L"B", {200, 500});
  scaled.stiffnessScale = 1.25f;
  model.scaledSections[L"1+1.25"] = scaled;
  const std::string header = "\r\n*SECT-SCALE    ; Section Stiffness Scale Factor\r\n";
  const std::string line = "    5, 1, 1, 1, 1, 1.25, 1, 1, , 1\r\n";
  EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtSectionScales}), header + line);
  model.options.wallsAsWallElements = 1;
  EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtSectionScales}),
            header + line + "    7, 1, 1, 1, 1, 0.80, 1, 1, , 1\r\n");
}

TEST(MgtThicknesses, ByNameInMetresAndAZeroThicknessKeepsItsNumberWithoutALine) {
  MidasModel model;
  EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtThicknesses}), "");
  model.thicknesses[L"200"] = {1, 200};
  model.thicknesses[L"0"] = {2, 0};
  model.thicknesses[L"120"] = {3, 120};
  EXPECT_EQ(Written(model, {&kvq::midas::WriteMgtThicknesses}),
            "\r\n*THICKNESS    ; Thickness\r\n"
            "      3, VALUE, YES, 0.120, 0\r\n"
            "      1, VALUE, YES, 0.200, 0\r\n");
}

TEST(MgtPropertiesFile, AFileWithEveryKindOfPropertyPassesTheChecker) {
  kvqtest::TempFolder project(true);
  kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
  kvqSetPvel(603, 60301);
  kvqSetPvel(113, 0);
  SlabSwitchHost host(0);
  MidasModel model;
  model.options.wallsAsWallElements = 1;
  model.frameMaterials[1] = Material(1, MidasMaterialKind::kConcrete, L"C30");
  model.frameMaterials[2] = Material(2, MidasMaterialKind::kSteel, L"Q345", kSteel);
  model.slabMaterials[1] = Material(3, MidasMaterialKind::kConcrete, L"C25");
  model.generalMaterials[1] = Material(4, MidasMaterialKind::kSteelConcrete, L"E3");
  model.rigidBarMaterial = 5;
  model.sections[1] = Section(1, MidasSectionClass::kDatabaseUser, 0, kLongName, {300, 600});
  MidasSection general = Section(2, MidasSectionClass::kGeneral, 0, L"GEN", {});
  general.general = {0.12f, 0.0036f, 0.0016f, 0.0009f, 0.1f, 0.1f};
  model.sections[2] = general;
  MidasSection scaled = Section(3, MidasSectionClass::kDatabaseUser, 0, kLongName, {300, 600});
  scaled.stiffnessScale = 1.25f;
  model.scaledSections[L"1+1.25"] = scaled;
  MidasSection wallBeam = Section(4, MidasSectionClass::kDatabaseUser, 0, L"WB", {200, 500});
  wallBeam.offset = -150;
  wallBeam.stiffnessScale = -0.8f;
  model.wallBeamScaledSections[L"1"] = wallBeam;
  model.rigidBarSection = 5;
  model.thicknesses[L"200"] = {1, 200};
  model.thicknesses[L"0"] = {2, 0};
  MidasExportJob job;
  job.model = &model;
  ASSERT_TRUE(kvq::midas::WriteMgtFile(job));

  const std::string bytes = kvqtest::ReadBytes(project / "GEN文件" / "demo.mgt");
  for (const std::string keyword : {"*MATERIAL", "*SECTION", "*SECT-GENERAL", "*SECT-SCALE", "*THICKNESS"})
    EXPECT_NE(bytes.find("\r\n" + keyword + "    ; "), std::string::npos) << keyword;
  for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::AllMgtFindings(kvqtest::mgt::ReadMgt(bytes)))
    ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);
}

}  // namespace
