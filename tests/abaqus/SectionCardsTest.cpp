// The sections file: the data line of every beam section type at both length units, the beam,
// truss and wall shell sections by analysis kind and set mode, and the reports of sets without
// a section.
#include "DeckCardText.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

namespace {

using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using kvq::abaqus::DmSection;
using kvqtest::DeckLines;
using kvqtest::WriterInUnits;

DmSection Section(int type, std::array<float, 6> d, const wchar_t* elset = L"", const wchar_t* concrete = L"C30") {
  DmSection s;
  s.sectionType = type;
  s.dimensions = d;
  s.elementSet = elset;
  s.concreteMaterial = concrete;
  return s;
}

TEST(AbaqusSectionData, EveryTypeInMillimetresAndMetres) {
  struct Case {
    DmSection section;
    const wchar_t* mm;
    const wchar_t* m;
  };
  DmSection arbitrary = Section(5, {20, 500, 15, 30, 25, 40});
  arbitrary.offset = 10;
  DmSection general = Section(10, {});
  general.area = 12345.5;
  general.constants = {1e6, 2e6, 3e5};
  const Case cases[] = {
      {Section(0, {300, 600}), L"300.0000,600.0000", L"0.3000,0.6000"},
      {Section(1, {10, 400, 12, 14, 200, 250}), L"200.0000,400.0000,200.0000,12.0000,250.0000,14.0000,10.0000",
       L"0.2000,0.4000,0.2000,0.0120,0.2500,0.0140,0.0100"},
      {Section(9, {10, 400, 12, 14, 200, 250}), L"200.0000,400.0000,200.0000,12.0000,250.0000,14.0000,10.0000",
       L"0.2000,0.4000,0.2000,0.0120,0.2500,0.0140,0.0100"},
      {Section(2, {500}), L"250.0000", L"0.2500"},
      {Section(3, {400}), L"200.0000,173.2051", L"0.2000,0.1732"},
      {Section(4, {400, 600, 20, 25, 30, 35}), L"400.000000,600.000000,35.000000,20.000000,25.000000,30.000000",
       L"0.400000,0.600000,0.035000,0.020000,0.025000,0.030000"},
      {arbitrary, L"3,35.0000,235.0000,10.0000,235.0000,30.0000\n10.0000,-230.0000,20.0000\n45.0000,-230.0000,40.0000",
       L"3,0.0350,0.2350,0.0100,0.2350,0.0300\n0.0100,-0.2300,0.0200\n0.0450,-0.2300,0.0400"},
      {Section(6, {400, -15}), L"200.0000,15.0000", L"0.2000,0.0150"},
      {Section(7, {300, 500, 0, 100, 0, 50}), L"450.0000,500.0000,300.0000,250.0000", L"0.4500,0.5000,0.3000,0.2500"},
      {Section(8, {20, 200, 0, 0, -180, 15}), L"200.0000,200.0000,15.0000,20.0000", L"0.2000,0.2000,0.0150,0.0200"},
      {general, L"12345.5000,1000000.0000,0.,2000000.0000,300000.0000,0.,0.",
       L"12345.5000,1000000.0000,0.,2000000.0000,300000.0000,0.,0."},
      {Section(11, {300, 600}), L"", L""},
  };
  const AbaqusInpWriter mm = WriterInUnits(1);
  const AbaqusInpWriter m = WriterInUnits(0.001);
  for (const Case& c : cases) {
    EXPECT_EQ(std::wstring(mm.FormatSectionData(c.section).GetString()), c.mm) << c.section.sectionType;
    EXPECT_EQ(std::wstring(m.FormatSectionData(c.section).GetString()), c.m) << c.section.sectionType;
  }
}

// A concrete rectangle and a steel circle in per-section mode, walls of concrete and of steel plate.
DataModel SectionModel() {
  DataModel model;
  DmSection rect = Section(0, {300, 600}, L"B1_RECT");
  rect.area = 180000;
  rect.n1Direction = {0, 0, -1};
  DmSection circle = Section(2, {500}, L"B2_CIRC", L"");
  circle.steelMaterial = L"Q345";
  circle.n1Direction = {1, 0, 0};
  model.m_mapSection[L"S1"] = rect;
  model.m_mapSection[L"S2"] = circle;
  model.m_mapMaterial[L"C30"].elasticModulus = 30000;
  model.m_mapMaterial[L"C30"].poissonRatio = 0.2f;
  kvq::abaqus::DmShellElem wall;
  wall.material = L"C30";
  wall.thickness = 200;
  model.m_mapWallShellGroup[L"WC1+2+C30+200"] = {wall};
  wall.material = L"Q235";
  wall.thickness = 12;
  model.m_mapWallSteelShellGroup[L"WC1+2+Q235+12"] = {wall};
  return model;
}

TEST(AbaqusSections, ALinearDeckHasNoShearStiffnessAndTheWallShellsWithoutUndefinedControls) {
  DataModel model = SectionModel();
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001);
  EXPECT_EQ(kvqtest::WrittenPart([&](kvq::TextStream& out) { writer.WriteSections(out, model); }),
            DeckLines({"*BEAM SECTION, ELSET=B1_RECT,MATERIAL=C30,SECTION=RECT", "0.3000,0.6000", "0.000,0.000,-1.000",
                       "*BEAM SECTION, ELSET=B2_CIRC,MATERIAL=Q345,SECTION=CIRC", "0.2500", "1.000,0.000,0.000",
                       "*Shell section, Elset = WC1+2+C30+200, Material=C30", "0.200,5",
                       "*Shell section, Elset = WC1+2+Q235+12, Material=Q235", "0.012,5"}));
  // Where the deck defines the hourglass controls, the shells name them.
  writer.m_bSectionControlsDefined = true;
  const std::string withControls =
      kvqtest::WrittenPart([&](kvq::TextStream& out) { writer.WriteSections(out, model); });
  EXPECT_NE(withControls.find("*Shell section, Elset = WC1+2+C30+200, Material=C30,Controls=HGC\r\n"),
            std::string::npos);
}

// The concrete wall shells take their sections with rebar layers in the reinforcement file; the
// steel-plate layers, which no other file gives a section, keep theirs here.
TEST(AbaqusSections, OtherKindsGiveConcreteSectionsTheirShearStiffnessAndLeaveTheConcreteWallsToTheRebarFile) {
  // K = 0.85 / 1.2 × 0.5 × 30000 × (0.001 / 1e-6) × 180000 × 1e-6 = 1.9125e6.
  for (const auto& [kind, asSteel] : {std::pair{2, 0}, std::pair{0, 1}}) {
    DataModel model = SectionModel();
    model.m_nAnalysisKind = kind;
    model.m_bBarRebarAsSteel = asSteel;
    AbaqusInpWriter writer = WriterInUnits(0.001, 0.001);
    EXPECT_EQ(kvqtest::WrittenPart([&](kvq::TextStream& out) { writer.WriteSections(out, model); }),
              DeckLines({"*BEAM SECTION, ELSET=B1_RECT,MATERIAL=C30,SECTION=RECT", "0.3000,0.6000",
                         "0.000,0.000,-1.000", "*TRANSVERSE SHEAR STIFFNESS", "1.91E+06,1.91E+06",
                         "*BEAM SECTION, ELSET=B2_CIRC,MATERIAL=Q345,SECTION=CIRC", "0.2500", "1.000,0.000,0.000",
                         "*Shell section, Elset = WC1+2+Q235+12, Material=Q235", "0.012,5"}))
        << kind;
  }
}

TEST(AbaqusSections, NamedSetsTakeTheirGroupsSectionAndAGroupWithoutOneIsReported) {
  kvqtest::LogRecorder log;
  DataModel model = SectionModel();
  model.m_nBeamLoadMode = 1;
  model.m_mapSection[L"G.1"] = model.m_mapSection[L"S1"];
  model.m_mapSectionSetGroup[L"G.1"][L"B.1"] = 1;
  model.m_mapSectionSetGroup[L"G2"][L"B2"] = 1;
  model.m_mapWallShellGroup.clear();
  model.m_mapWallSteelShellGroup.clear();
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001);
  EXPECT_EQ(kvqtest::WrittenPart([&](kvq::TextStream& out) { writer.WriteSections(out, model); }),
            DeckLines({"*BEAM SECTION, ELSET=G_1,MATERIAL=C30,SECTION=RECT", "0.3000,0.6000"}));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"G2"), std::wstring::npos);
}

TEST(AbaqusSections, AGeneralSectionNamesItsSetAndCarriesItsModuli) {
  DataModel model;
  DmSection general = Section(10, {}, L"B3_GEN");
  general.area = 100;
  general.constants = {200, 300, 400};
  general.n1Direction = {0, 1, 0};
  model.m_mapSection[L"S3"] = general;
  model.m_mapMaterial[L"C30"].elasticModulus = 30000;
  model.m_mapMaterial[L"C30"].poissonRatio = 0.2f;
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001);
  // E = 30000 × 0.001 / 1e-6 = 3e7, G = 3e7 / 2.4 = 1.25e7.
  EXPECT_EQ(
      kvqtest::WrittenPart([&](kvq::TextStream& out) { writer.WriteSections(out, model); }),
      DeckLines({"*BEAM GENERAL SECTION, ELSET=B3_GEN, SECTION=GENERAL", "100.0000,200.0000,0.,300.0000,400.0000,0.,0.",
                 "0.000,1.000,0.000", "3.000000E+07,1.250000E+07"}));
}

TEST(AbaqusSections, TrussSectionsAreaInTheDeckUnitAfterTheBeamSections) {
  DataModel model;
  model.m_nHiddenColumnRebar = 1;
  model.m_nAnalysisKind = 2;
  DmSection truss = Section(2, {0.000244140625f}, L"", L"");  // 2^-12 m²
  truss.steelMaterial = L"HRB400";
  model.m_mapTrussSection[L"WCEMRBar-0_000244"] = truss;
  AbaqusInpWriter metres = WriterInUnits(0.001);
  metres.m_mapRebarTrussSection[L"R1"] = truss;
  EXPECT_EQ(kvqtest::WrittenPart([&](kvq::TextStream& out) { metres.WriteSections(out, model); }),
            DeckLines({"*SOLID SECTION, ELSET=WCEMRBar-0_000244,MATERIAL=HRB400", "0.000244",
                       "*SOLID SECTION, ELSET=R1,MATERIAL=HRB400", "0.000244"}));
  const AbaqusInpWriter millimetres = WriterInUnits(1);
  EXPECT_EQ(kvqtest::WrittenPart([&](kvq::TextStream& out) { millimetres.WriteSolidSections(out, model); }),
            DeckLines({"*SOLID SECTION, ELSET=WCEMRBar-0_000244,MATERIAL=HRB400", "244.140625"}));
}

}  // namespace
