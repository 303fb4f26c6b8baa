// The .mgt property sections, each written from a hand-built model.
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MgtMaterials.h"
#include "export/midas/MgtSections.h"
#include "model/AnalysisHost.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using kvq::midas::MgtSectionWriter;
using kvq::midas::MidasExportJob;
using kvq::midas::MidasMaterial;
using kvq::midas::MidasMaterialKind;
using kvq::midas::MidasModel;

// What the writers write one after the other for the job's model, as the file's bytes.
std::string Written(MidasExportJob& job, std::initializer_list<MgtSectionWriter> writers) {
  kvqtest::TempFolder folder;
  const std::filesystem::path path = folder / "section.mgt";
  {
    kvq::exporter::ExportTextFile file(path);
    kvq::midas::MgtOutput out{job, file};
    for (MgtSectionWriter writer : writers) writer(out);
    EXPECT_TRUE(file.Commit());
  }
  return kvqtest::ReadBytes(path);
}

std::string Written(MidasModel& model, std::initializer_list<MgtSectionWriter> writers) {
  MidasExportJob job;
  job.model = &model;
  return Written(job, writers);
}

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
  model.wallMaterials[1] = Material(5, MidasMaterialKind::kConcrete, L"C35");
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

}  // namespace
