// The materials file of the ABAQUS deck: the three card sets written from one set of materials,
// the density factors of the unit pairs, the plate switch, the concrete user material, the rebar
// material added for the slabs, and alpha raised for the lumped masses from the design results.
#include "MgtText.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/abaqus/deck/MaterialCards.h"
#include "mfc/MessageBox.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using kvq::abaqus::DataModel;
using kvq::abaqus::DmMaterial;
namespace deck = kvq::abaqus::deck;

const std::filesystem::path kGoldenFolder = std::filesystem::path(KVQ_FIXTURES_DIR) / "abaqus" / "materials";

DmMaterial Material(const wchar_t* name, int kind, int concreteGrade, int steel, float modulus, float poisson,
                    int thicknessGroup = 0) {
  DmMaterial material;
  material.name = name;
  material.kind = kind;
  material.concreteGrade = concreteGrade;
  material.steelStrength = steel;
  material.elasticModulus = modulus;
  material.poissonRatio = poisson;
  material.thicknessGroup = thicknessGroup;
  return material;
}

// One material of every kind and name form, a slab, alpha 0.5 and beta 0.001, mm and N; concrete
// 25 kN/m³ and steel 78 kN/m³, so the densities are 2.5e-9, 7.8e-9, 5.3e-9 (steel in concrete)
// and 5.35e-9 (rebar) t/mm³.
DataModel EveryMaterialKind() {
  kvqSetPvel(801, 25.0f);
  kvqSetPvel(803, 78.0f);
  DataModel model;
  for (const DmMaterial& material :
       {Material(L"C30", 1, 30, 0, 30000, 0.2f), Material(L"C30-1DElem", 1, 30, 0, 30000, 0.2f),
        Material(L"C30-2DElem_Plate", 1, 30, 0, 30000, 0.2f), Material(L"UC30", 1, 30, 0, 30000, 0.2f),
        Material(L"HRB400", 3, 0, 3, 0, 0), Material(L"M7", 5, 0, 0, 1000, 0.3f),
        Material(L"Q345", 2, 0, 345, 206000, 0.3f), Material(L"Q345_2", 2, 0, 345, 206000, 0.3f, 2),
        Material(L"Q345_CONSTL", 2, 0, 345, 206000, 0.3f, 1), Material(L"", 1, 30, 0, 30000, 0.2f)})
    model.m_mapMaterial.emplace(material.name, material);
  model.m_mapSlab[1000001].slabId = 1000001;
  model.m_dLengthUnit = 1;
  model.m_dForceUnit = 1;
  model.m_dMassDamping = 0.5;
  model.m_dStiffDamping = 0.001;
  model.m_nAbaqusVersion = 1;
  model.m_nStrengthKind = 1;
  return model;
}

struct Written {
  bool result = false;
  std::string text;
};

Written WriteMaterialFile(DataModel& model) {
  const std::filesystem::path path = "_Material.inp";
  Written written;
  {
    auto file = kvq::TextStream::Open(path.wstring(), L"wt");
    EXPECT_TRUE(file);
    if (!file) return written;
    written.result = deck::WriteMaterials(*file, model, {});
  }
  written.text = kvqtest::ReadBytes(path);
  return written;
}

void ExpectGolden(const std::string& got, const std::string& name) {
  const std::filesystem::path golden = kGoldenFolder / name;
  // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
  if (std::getenv("KVQ_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << got;
  EXPECT_EQ(got, kvqtest::ReadBytes(golden)) << name;
}

// The names of the "*MATERIAL" lines of a file, each expected once.
std::set<std::string> MaterialNames(const std::string& text) {
  std::set<std::string> names;
  std::size_t at = 0;
  while ((at = text.find("*MATERIAL", at)) != std::string::npos) {
    const std::size_t name = text.find("NAME=", at) + 5;
    const std::size_t end = text.find('\r', name);
    EXPECT_TRUE(names.insert(text.substr(name, end - name)).second) << text.substr(name, end - name);
    at = end;
  }
  return names;
}

TEST(AbaqusMaterialCards, CardSetByAnalysisKindAndSwitches) {
  const struct {
    int analysisKind;
    int rebarAsSteel, initStepElastic;
    const char* golden;  // nullptr: an empty file
  } cases[] = {
      {0, 0, 0, "plain.inp"},          {0, 1, 0, "elastic-by-kind.inp"}, {2, 0, 1, "elastic-by-kind.inp"},
      {1, 0, 0, "elasto-plastic.inp"}, {2, 0, 0, "elasto-plastic.inp"}, {3, 0, 0, "elasto-plastic.inp"},
      {4, 0, 0, "elasto-plastic.inp"}, {3, 0, 1, "elastic-by-kind.inp"}, {5, 0, 0, "elasto-plastic.inp"},
      {5, 0, 1, "elastic-by-kind.inp"}, {6, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "analysis kind " << c.analysisKind << ", rebar as steel "
                                    << c.rebarAsSteel << ", elastic first step " << c.initStepElastic);
    DataModel model = EveryMaterialKind();
    model.m_nAnalysisKind = c.analysisKind;
    model.m_bBarRebarAsSteel = c.rebarAsSteel;
    model.m_bInitStepElastic = c.initStepElastic;
    const Written written = WriteMaterialFile(model);
    EXPECT_TRUE(written.result);
    // The slabs' rebar layers need HPB300 in every set but the plain one.
    const bool plain = c.golden != nullptr && std::string(c.golden) == "plain.inp";
    EXPECT_EQ(model.m_mapMaterial.count(CString(L"HPB300")), plain ? 0u : 1u);
    if (c.golden == nullptr) {
      EXPECT_EQ(written.text, "");
      continue;
    }
    ExpectGolden(written.text, c.golden);
    // Every named material of the model once, the unnamed one never; the steel without thickness
    // group too, so no element names a missing material.
    std::set<std::string> expected;
    for (const auto& [name, material] : model.m_mapMaterial)
      if (!name.IsEmpty()) expected.insert(std::string(name.GetString(), name.GetString() + name.GetLength()));
    EXPECT_EQ(MaterialNames(written.text), expected);
  }
}

TEST(AbaqusMaterialCards, HandComputedLinesOfTheSets) {
  DataModel model = EveryMaterialKind();
  const std::string plain = WriteMaterialFile(model).text;
  // 30000 × 1 and 0.2; the concrete density 25 × 1e-9 × 0.1; steel in concrete (78 − 25) × 1e-10.
  EXPECT_NE(plain.find("*MATERIAL, NAME=C30\r\n*ELASTIC\r\n3.00E+04,0.20\r\n*Density\r\n2.5e-09,\r\n"
                       "*DAMPING, Alpha=0.500000, Beta = 0.001000\r\n"),
            std::string::npos);
  EXPECT_NE(plain.find("NAME=Q345_CONSTL\r\n*ELASTIC\r\n2.06E+05,0.30\r\n*Density\r\n5.3e-09,\r\n"),
            std::string::npos);

  model.m_nAnalysisKind = 2;
  const std::string plastic = WriteMaterialFile(model).text;
  // Q345 group 2 (up to 40 mm), standard values: 335 and 470, plastic strain 0.075 − 470 / 206000.
  EXPECT_NE(plastic.find("*MATERIAL,NAME=Q345_2\r\n*Density\r\n7.8e-09,\r\n*ELASTIC\r\n2.060000E+05,0.3\r\n"
                         "*PLASTIC,hardening=kinematic\r\n335.0,0.000\r\n470.0,0.073\r\n"),
            std::string::npos);
  // HRB400 standard: 400 and 540, 0.075 − 540 / 200000 = 0.0723.
  EXPECT_NE(plastic.find("*PLASTIC,hardening=kinematic\r\n400.0,0.000\r\n540.0,0.072\r\n"), std::string::npos);
  // The concrete user material: E, −f_c,r, −ε_c,r, −ε_cu, f_t,r, ε_t,r, 0.0006, α_c, then α_t.
  EXPECT_NE(plastic.find("*MATERIAL, NAME=UC30\r\n*Density\r\n2.5e-09,\r\n*Depvar\r\n7\r\n"
                         "*User Material, constants=9\r\n3.00E+04,-20.10,-0.001471,-0.004412,2.01,0.000095,"
                         "0.000600,0.750421,\r\n1.260511\r\n*DAMPING, Alpha=0.500000, Beta = 0.000000\r\n"),
            std::string::npos);
  // The compression hardening starts at 0.3 × 20.1 = 6.03.
  EXPECT_NE(plastic.find("*Concrete compression hardening\r\n6.03,0.000000\r\n20.1,0.000801\r\n"),
            std::string::npos);
}

TEST(AbaqusMaterialCards, PlateSwitchAndDensitySwitch) {
  DataModel model = EveryMaterialKind();
  model.m_nAnalysisKind = 2;
  const auto plateBlock = [](const std::string& text) {
    const std::size_t from = text.find("NAME=C30-2DElem_Plate");
    return text.substr(from, text.find("*MATERIAL", from) - from);
  };
  const std::string withPlasticity = plateBlock(WriteMaterialFile(model).text);
  EXPECT_NE(withPlasticity.find("*CONCRETE DAMAGED PLASTICITY"), std::string::npos);
  model.m_bSlabElastic = 1;
  EXPECT_EQ(plateBlock(WriteMaterialFile(model).text),
            "NAME=C30-2DElem_Plate\r\n*Density\r\n2.5e-09,\r\n*ELASTIC\r\n3.00E+04,0.20\r\n"
            "*DAMPING, Alpha=0.500000, Beta = 0.001000\r\n");

  // Without the density switch concrete and steel weigh nothing, rebar keeps its density.
  {
    auto file = kvq::TextStream::Open(L"ep.inp", L"wt");
    ASSERT_TRUE(file);
    EXPECT_TRUE(deck::WriteMaterialsEP(*file, model, {}, false, 0.5));
  }
  const std::string text = kvqtest::ReadBytes("ep.inp");
  EXPECT_NE(text.find("NAME=C30\r\n*Density\r\n0,\r\n"), std::string::npos);
  EXPECT_NE(text.find("NAME=Q345_2\r\n*Density\r\n0,\r\n"), std::string::npos);
  EXPECT_NE(text.find("NAME=HRB400\r\n*Density\r\n5.35e-09,\r\n"), std::string::npos);
}

TEST(AbaqusMaterialCards, DensityFactorsOfTheUnitPairs) {
  const struct {
    double length, force, factor;
  } pairs[] = {{1, 1, 1e-9}, {1, 0.001, 1e-6}, {0.001, 1, 1000}, {0.001, 0.001, 1}, {1, 0.5, 0}, {0.01, 1, 0}};
  for (const auto& p : pairs) EXPECT_EQ(deck::DensityFactor(p.length, p.force), p.factor) << p.length << " " << p.force;

  DataModel model = EveryMaterialKind();
  model.m_dLengthUnit = 0.001;
  model.m_dForceUnit = 0.001;
  const deck::MaterialFactors factors = deck::MaterialFactorsOf(model, {0.001, 0.001});
  EXPECT_DOUBLE_EQ(factors.stress, 1000);  // kN / m² from N / mm²: 0.001 / 0.001²
  EXPECT_DOUBLE_EQ(factors.concreteDensity, 2.5);
  EXPECT_NEAR(factors.steelDensity, 7.8, 1e-12);
  EXPECT_DOUBLE_EQ(factors.rebarDensity, 5.35);
}

TEST(AbaqusMaterialCards, RebarMaterialsAndUserMaterialQuestion) {
  const struct {
    int code;
    const wchar_t* name;
    int yield;
  } codes[] = {{1, L"HPB300", 300}, {2, L"HRB335", 335}, {3, L"HRB400", 400}, {4, L"HRB500", 500},
               {5, L"CRB550", 550}, {6, L"HPB235", 235}, {7, L"HPB300", 300}, {0, L"HPB300", 0}};
  for (const auto& c : codes) {
    EXPECT_EQ(deck::RebarGradeName(c.code), CString(c.name)) << c.code;
    EXPECT_EQ(deck::RebarYieldOfCode(c.code), c.yield) << c.code;
  }

  DataModel model;
  deck::EnsureRebarMaterial(0, model);
  EXPECT_TRUE(model.m_mapMaterial.empty());
  deck::EnsureRebarMaterial(5, model);
  const DmMaterial& added = model.m_mapMaterial.at(CString(L"CRB550"));
  EXPECT_EQ(added.kind, 3);
  EXPECT_EQ(added.steelStrength, 5);
  EXPECT_EQ(added.id, 0);
  model.m_mapMaterial.at(CString(L"CRB550")).id = 9;
  deck::EnsureRebarMaterial(5, model);
  EXPECT_EQ(model.m_mapMaterial.at(CString(L"CRB550")).id, 9);  // an existing material stays

  EXPECT_FALSE(deck::HasBarUserMaterial(model));
  model.m_mapMaterial[CString(L"UC25")].name = L"UC25";
  EXPECT_TRUE(deck::HasBarUserMaterial(model));
  model.m_mapMaterial.erase(CString(L"UC25"));
  model.m_mapMaterial[CString(L"C25-1DElem")].name = L"C25-1DElem";
  EXPECT_TRUE(deck::HasBarUserMaterial(model));
}

TEST(AbaqusMaterialCards, SteelWithoutSourcedStrengthsIsReportedNotGuessed) {
  DataModel model = EveryMaterialKind();
  model.m_nAnalysisKind = 1;
  DmMaterial q500 = Material(L"Q500_1", 2, 0, 500, 206000, 0.3f, 1);
  model.m_mapMaterial.emplace(q500.name, q500);
  const Written written = WriteMaterialFile(model);
  EXPECT_FALSE(written.result);
  const std::size_t from = written.text.find("NAME=Q500_1");
  ASSERT_NE(from, std::string::npos);
  EXPECT_EQ(written.text.substr(from, written.text.find("*MATERIAL", from) - from),
            "NAME=Q500_1\r\n*Density\r\n7.8e-09,\r\n*DAMPING, Alpha=0.500000, Beta = 0.001000\r\n");
}

// A project whose design results hold wmass.out with the text given (UTF-8 here, code page 936 in
// the file); lumped node masses of 2000 and 3000 kg.
struct WmassProject {
  kvqtest::TempFolder folder{true};
  DataModel model = EveryMaterialKind();
  explicit WmassProject(const char* wmass) {
    model.m_nAbaqusVersion = 0;
    model.m_strProjectFolder = folder.path().wstring().c_str();
    model.m_mapNodeMass = {{1000001, 2000.0f}, {1000002, 3000.0f}};
    if (wmass != nullptr) {
      std::filesystem::create_directories(folder.path() / "设计结果");
      kvqtest::WriteBytes(folder.path() / "设计结果" / "wmass.out", kvqtest::mgt::EncodeCp936(wmass));
    }
  }
};

TEST(AbaqusMaterialCards, AlphaRaisedForTheLumpedMasses) {
  const struct {
    const char* wmass;
    double alpha;
  } cases[] = {
      {"质量统计\n结构总质量 (t):   10.0\n", 0.5 * 10000 / 5000},  // M = 10 t, Σ = 5000 kg
      {"结构总质量 (t):5\n", 0.5},                                // M = Σ: M − Σ = 0 leaves alpha
      {"质量统计\n\n各层质量\n", 0.0},                             // no total: M = 0 gives 0
  };
  for (const auto& c : cases) {
    WmassProject project(c.wmass);
    double alpha = -1;
    ASSERT_TRUE(deck::CardMassDamping(project.model, alpha)) << c.wmass;
    EXPECT_DOUBLE_EQ(alpha, c.alpha) << c.wmass;
    // The cards carry it, the model keeps its own, so a second writing gives the same file.
    const std::string first = WriteMaterialFile(project.model).text;
    EXPECT_EQ(project.model.m_dMassDamping, 0.5);
    EXPECT_EQ(WriteMaterialFile(project.model).text, first);
    char damping[64];
    std::snprintf(damping, sizeof damping, "*DAMPING, Alpha=%f, Beta", c.alpha);
    EXPECT_NE(first.find(damping), std::string::npos) << damping;
  }
}

TEST(AbaqusMaterialCards, MissingMassResultsStopTheFile) {
  WmassProject project(nullptr);
  kvqhost::ClearMessageBoxes();
  const Written written = WriteMaterialFile(project.model);
  EXPECT_FALSE(written.result);
  EXPECT_EQ(written.text, "");
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"打开wmass.out文件出错，请先完成上部结构计算与设计！");
  EXPECT_EQ(project.model.m_dMassDamping, 0.5);
}

}  // namespace
