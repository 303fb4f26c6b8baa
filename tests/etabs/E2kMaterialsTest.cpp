// The material properties of the .e2k file: both writers in both versions, each name once, the
// fixed placeholder lines, names of no known kind left out, and the reinforcement grades last.
#include "E2kWritten.h"
#include "building/Parameters.h"

#include <gtest/gtest.h>

namespace e2k_materials {

using kvq::etabs::EtabsMaterial;
using kvq::etabs::EtabsModel;

EtabsMaterial Material(const wchar_t* name, float strength, double density, float unitWeight, float e, float nu,
                       float fy = 0, float fu = 0) {
  EtabsMaterial m;
  m.name = name;
  m.strength = strength;
  m.density = density;
  m.unitWeight = unitWeight;
  m.e = e;
  m.nu = nu;
  m.fy = fy;
  m.fu = fu;
  return m;
}

class E2kMaterialsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(803, 78.5f);
    const int yields[] = {81101, 81102, 81103, 81104, 81105, 81106, 81107, 81108,
                          81109, 81152, 81153, 81154, 81175, 81176, 81177};
    for (int parameter : yields) kvqSetPvel(parameter, 400.0f);
    kvqSetPvel(81101, 210.0f);
    // The placeholders' records hold numbers that their fixed lines ignore.
    model.materials = {Material(L"VBEAM", 9, 9, 9, 9, 0.5f), Material(L"RIGID", 9, 9, 9, 9, 0.5f),
                       Material(L"C30", 30, 2.5, 25, 30000, 0.2f), Material(L"Q345", 345, 7.85, 78.5f, 206000, 0.3f, 345, 552),
                       Material(L"C30", 40, 2.4, 24, 32500, 0.2f), Material(L"UNKNOWN", 0, 7.85, 78.5f, 206000, 0.3f)};
  }
  // The material lines, the reinforcement grades cut off after their first line.
  std::string Materials(int version, bool withMass) {
    model.options.version = version;
    const std::string all =
        kvqtest::E2kWritten(model, withMass ? kvq::etabs::WriteMaterialsWithMass : kvq::etabs::WriteMaterialsWithoutMass);
    const std::size_t rebar = all.find("MATERIAL  \"HPB235\"");
    EXPECT_NE(rebar, std::string::npos);
    EXPECT_EQ(all.substr(rebar, 62), "MATERIAL  \"HPB235\"  TYPE \"Rebar\"    WEIGHTPERVOLUME 7.85e-05\r\n");
    return all.substr(0, rebar);
  }
  EtabsModel model;
};

TEST_F(E2kMaterialsTest, Etabs92WithoutMass) {
  EXPECT_EQ(Materials(0, false),
            "\r\n$ MATERIAL PROPERTIES\r\n"
            "MATERIAL  \"VBEAM\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 1  U 0  A 0\r\n"
            "MATERIAL  \"VBEAM\"  DESIGNTYPE \"OTHER\"\r\n"
            "MATERIAL  \"RIGID\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 2.8E+13  U 0  A 0\r\n"
            "MATERIAL  \"RIGID\"  DESIGNTYPE \"OTHER\"\r\n"
            "MATERIAL  \"C30\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 30000  U 0.20  A 9.99999974737875E-06\r\n"
            "MATERIAL  \"C30\"  DESIGNTYPE \"CONCRETE\" FY 235 FC 30 FYS 235\r\n"
            "MATERIAL  \"Q345\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 206000  U 0.30  A 1.20000004244503E-05\r\n"
            "MATERIAL  \"Q345\"  DESIGNTYPE \"STEEL\" FY 345 FU 552 PRICE .001\r\n");
}

TEST_F(E2kMaterialsTest, Etabs92WithMass) {
  EXPECT_EQ(Materials(0, true),
            "\r\n$ MATERIAL PROPERTIES\r\n"
            "MATERIAL  \"VBEAM\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 1  U 0  A 0\r\n"
            "MATERIAL  \"VBEAM\"  DESIGNTYPE \"OTHER\"\r\n"
            "MATERIAL  \"RIGID\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 2.8E+13  U 0  A 0\r\n"
            "MATERIAL  \"RIGID\"  DESIGNTYPE \"OTHER\"\r\n"
            "MATERIAL  \"C30\"  M 0.00000000250  W 0.00002500000  TYPE \"ISOTROPIC\"  E 30000  U 0.20  A "
            "9.99999974737875E-06\r\n"
            "MATERIAL  \"C30\"  DESIGNTYPE \"CONCRETE\" FY 235 FC 30 FYS 235\r\n"
            "MATERIAL  \"Q345\"  M 0.00000000785  W 0.00007850000  TYPE \"ISOTROPIC\"  E 206000  U 0.30  A "
            "1.20000004244503E-05\r\n"
            "MATERIAL  \"Q345\"  DESIGNTYPE \"STEEL\" FY 345 FU 552 PRICE .001\r\n");
}

TEST_F(E2kMaterialsTest, Etabs2013WithoutMass) {
  EXPECT_EQ(Materials(1, false),
            "\r\n$ MATERIAL PROPERTIES\r\n"
            "MATERIAL  \"VBEAM\"    TYPE \"OTHER\"    WEIGHTPERVOLUME 0\r\n"
            "MATERIAL  \"VBEAM\"    SYMTYPE \"Isotropic\"  E 1  U 0  A 0\r\n"
            "MATERIAL  \"VBEAM\"  DESIGNTYPE \"OTHER\" \r\n"
            "MATERIAL  \"RIGID\"    TYPE \"OTHER\"    WEIGHTPERVOLUME 0\r\n"
            "MATERIAL  \"RIGID\"    SYMTYPE \"Isotropic\"  E 2.8E+13  U 0  A 0\r\n"
            "MATERIAL  \"RIGID\"  DESIGNTYPE \"OTHER\" \r\n"
            "MATERIAL  \"C30\"  TYPE \"CONCRETE\" WEIGHTPERVOLUME  0\r\n"
            "MATERIAL  \"C30\"  SYMTYPE \"ISOTROPIC\"  E 30000  U 0.20  A 1.20000004244503E-05\r\n"
            "MATERIAL  \"C30\"  FC 30\r\n"
            "MATERIAL  \"Q345\"  TYPE \"STEEL\" WEIGHTPERVOLUME  0\r\n"
            "MATERIAL  \"Q345\"  SYMTYPE \"ISOTROPIC\"  E 206000  U 0.30  A 1.20000004244503E-05\r\n"
            "MATERIAL  \"Q345\"  FY 345  FU 552  FYE 385  FUE 616\r\n");
}

TEST_F(E2kMaterialsTest, Etabs2013WithMass) {
  const std::string written = Materials(1, true);
  EXPECT_NE(written.find("MATERIAL  \"C30\"  TYPE \"CONCRETE\" WEIGHTPERVOLUME  0.00002500000\r\n"
                         "MATERIAL  \"C30\"  SYMTYPE \"ISOTROPIC\"  E 30000  U 0.20  A 1.20000004244503E-05\r\n"
                         "MATERIAL  \"C30\"  FC 30\r\n"
                         "MATERIAL  \"Q345\"  TYPE \"STEEL\" WEIGHTPERVOLUME  0.00007850000\r\n"),
            std::string::npos)
      << written;
}

TEST_F(E2kMaterialsTest, SteelAndConcreteByTheFirstLetter) {
  model.materials = {Material(L"A36", 248.22f, 7.85, 78.5f, 200000, 0.3f, 248.22f, 399.91f),
                     Material(L"S355", 355, 7.85, 78.5f, 210000, 0.3f, 355, 568), Material(L"G20", 20, 2.5, 25, 25500, 0.2f)};
  EXPECT_EQ(Materials(0, false),
            "\r\n$ MATERIAL PROPERTIES\r\n"
            "MATERIAL  \"A36\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 200000  U 0.30  A 1.20000004244503E-05\r\n"
            "MATERIAL  \"A36\"  DESIGNTYPE \"STEEL\" FY 248 FU 400 PRICE .001\r\n"
            "MATERIAL  \"S355\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 210000  U 0.30  A 1.20000004244503E-05\r\n"
            "MATERIAL  \"S355\"  DESIGNTYPE \"STEEL\" FY 355 FU 568 PRICE .001\r\n"
            "MATERIAL  \"G20\"  M 0  W 0  TYPE \"ISOTROPIC\"  E 25500  U 0.20  A 9.99999974737875E-06\r\n"
            "MATERIAL  \"G20\"  DESIGNTYPE \"CONCRETE\" FY 235 FC 20 FYS 235\r\n");
}

TEST_F(E2kMaterialsTest, TheFifteenReinforcementGradesInTheirOrder) {
  model.materials.clear();
  const std::string written = kvqtest::E2kWritten(model, kvq::etabs::WriteRebarMaterials);
  const char* names[] = {"HPB235", "HPB300", "HRB335", "HRB400", "HRB500", "CRB550", "HTRB600", "HTRB630",
                         "CRB600H", "EUB400", "EUB500", "EUB600", "USG40", "USG60", "USG75"};
  std::size_t at = 0;
  for (const char* name : names) {
    const std::size_t found = written.find(std::string("MATERIAL  \"") + name + "\"  TYPE \"Rebar\"", at);
    ASSERT_NE(found, std::string::npos) << name;
    at = found;
  }
  // fy from its own parameter, fu = fy × the grade's factor: 210 × 1.4, 400 × 1.26, 400 × 1.333.
  EXPECT_NE(written.find("MATERIAL  \"HPB235\"  SYMTYPE \"Uniaxial\"  E 200000  A 1.20E-05\r\n"
                         "MATERIAL  \"HPB235\"  FY 210  FU 294\r\n"
                         "MATERIAL  \"HPB235\"  HYSTYPE \"Kinematic\"  SSTYPE \"Simple\"  STRAINATHARDENING 0.01 "
                         "STRAINATULTIMATE 0.1 FINALSLOPE -0.1 IOTENSION 0.01 LSTENSION 0.02 CPTENSION 0.05 "
                         "IOCOMPRESSION 0.005 LSCOMPRESSION 0.01 CPCOMPRESSION 0.02\r\n"),
            std::string::npos);
  EXPECT_NE(written.find("MATERIAL  \"HRB500\"  FY 400  FU 504\r\n"), std::string::npos);
  EXPECT_NE(written.find("MATERIAL  \"USG75\"  SYMTYPE \"Uniaxial\"  E 200000  A 1.17E-05\r\n"
                         "MATERIAL  \"USG75\"  FY 400  FU 533.2\r\n"
                         "MATERIAL  \"USG75\"  HYSTYPE \"Kinematic\"  SSTYPE \"Simple\"  STRAINATHARDENING 0.005 "
                         "STRAINATULTIMATE 0.06 "),
            std::string::npos);
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 60);
}

}  // namespace e2k_materials
