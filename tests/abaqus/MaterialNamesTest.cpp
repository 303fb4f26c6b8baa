// Names that tie ABAQUS elements to sections and materials: grade texts, yields, concrete names,
// thickness groups, section keys and element sets.
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/MaterialNames.h"
#include "export/abaqus/model/SectionKeys.h"
#include "model/CPMat.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::abaqus;

TEST(AbaqusMaterialNames, SteelGradeTextsAndYields) {
  struct Case {
    int code;
    const wchar_t* text;
    int yield;
  };
  const Case cases[] = {
      {80201, L"235", 235}, {80202, L"345", 345},   {80209, L"690", 690},
      {80211, L"345GJ", 355},  // the GJ grade yields 355, not 345
      {80210, L"235", 0},      // not a listed code: default text, no yield
      {345, L"235", 345},      // a yield given directly keeps it, the text stays the default
      {449, L"235", 449},   {450, L"235", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SteelGradeName(c.code), CString(c.text)) << c.code;
    EXPECT_EQ(SteelYieldOfCode(c.code), c.yield) << c.code;
  }
}

TEST(AbaqusMaterialNames, RebarGradesAndConcreteNames) {
  EXPECT_EQ(RebarGradeName(1), CString(L"HPB300"));
  EXPECT_EQ(RebarGradeName(3), CString(L"HRB400"));
  EXPECT_EQ(RebarGradeName(5), CString(L"HRB550"));
  EXPECT_EQ(RebarGradeName(6), CString(L"HPB235"));
  EXPECT_EQ(RebarGradeName(0), CString(L"HPB300"));
  // Halves round away from zero, as the names of C32.5 must read C33 everywhere.
  EXPECT_EQ(ConcreteName(32.5f), CString(L"C33"));
  EXPECT_EQ(ConcreteName(32.4f), CString(L"C32"));
  EXPECT_EQ(ConcreteName(30), CString(L"C30"));
}

TEST(AbaqusMaterialNames, SectionMaterialsByKind) {
  CPMat material;
  material.id = 9;
  material.concreteGrade = 30;
  material.steelGrade = 80202;
  material.kind = CPMat::kSteelConcrete;
  SectionMaterialNames names = SectionMaterialsOf(material);
  EXPECT_EQ(names.concrete, CString(L"C30"));
  EXPECT_EQ(names.steel, CString(L"Q345_CONSTL"));
  material.concreteGrade = 0;
  material.kind = CPMat::kSteel;
  names = SectionMaterialsOf(material);
  EXPECT_TRUE(names.concrete.IsEmpty());
  EXPECT_EQ(names.steel, CString(L"Q345"));
  material.kind = CPMat::kFixedModulus;
  EXPECT_EQ(SectionMaterialsOf(material).concrete, CString(L"C105"));
  material.kind = CPMat::kUserDefined;
  EXPECT_EQ(SectionMaterialsOf(material).concrete, CString(L"M9"));
  material.kind = 0;
  material.steelGrade = 0;
  EXPECT_TRUE(SectionMaterialsOf(material).concrete.IsEmpty());  // no grade: no material
}

TEST(AbaqusMaterialNames, SteelThicknessGroups) {
  struct Case {
    int grade;
    float thickness;
    int group;
  };
  const Case cases[] = {
      {355, 50.0f, 1},  {355, 50.05f, 2},  {345, 100.0f, 5}, {345, 16.0f, 1},  {345, 16.05f, 2},
      {500, 80.0f, 4},  {390, 100.0f, 4},  {690, 63.0f, 3},  {420, 63.05f, 4}, {235, 60.0f, 3},
      {235, 100.0f, 4}, {235, 100.05f, 5}, {0, 40.0f, 2},
  };
  for (const Case& c : cases) {
    CString suffix;
    EXPECT_EQ(SteelThicknessGroup(c.grade, c.thickness, suffix), c.group) << c.grade << " " << c.thickness;
    CString expected;
    expected.Format(L"_%d", c.group);
    EXPECT_EQ(suffix, expected);
  }
}

TEST(AbaqusMaterialNames, GoverningPlateThicknessBySectionType) {
  struct Case {
    int type;
    std::array<float, 6> d;
    float thickness;
  };
  const Case cases[] = {
      {kSectionRect, {300, 500, 0, 0, 0, 0}, 500},
      {kSectionI, {12, 200, 150, 16, 150, 14}, 16},
      {kSectionPipe, {400, 15, 0, 0, 0, 0}, 15},
      {kSectionBox, {400, 300, 20, 12, 25, 10}, 25},  // flanges thicker than webs
      {kSectionBox, {400, 300, 10, 12, 8, 30}, 30},   // webs as thick or thicker
      {kSectionL, {10, 100, 100, 0, 0, 12}, 12},
      {kSectionGeneralized, {99, 99, 99, 99, 99, 99}, 1},
  };
  for (const Case& c : cases) {
    DmSection section;
    section.sectionType = c.type;
    section.dimensions = c.d;
    EXPECT_EQ(GoverningPlateThickness(section), c.thickness) << c.type;
  }
}

TEST(AbaqusSectionKeys, LongShortAndShortElementKeys) {
  DmSection section;
  section.elementKind = 1;
  section.sectionType = kSectionRect;
  section.dimensions = {300, 600, 0, 0, 0, 0};
  SectionKeyParts parts{7, 2, {0.0, -0.005, 1.0}, 3, 4};
  EXPECT_EQ(LongSectionKey(parts, section), CString(L"7+2+0.00+-0.01+1.00+3+4+1+0+300.0+600.0+0.0+0.0+0.0+0.0"));
  EXPECT_EQ(DimensionsKey(section), CString(L"300.0x600.0x0.0x0.0x0.0x0.0"));
  EXPECT_EQ(StandardShapeKey(section), CString(L"300x600"));
  EXPECT_EQ(DirectionChoiceKey(section), CString(L"300.0+600.0+0.0+0.0+0.0+0.0"));
  section.sectionType = kSectionBox;
  section.dimensions = {400, 300, 20, 12, 25, 10};
  EXPECT_EQ(StandardShapeKey(section), CString(L"400x300x20x12x25x10"));
  section.sectionType = kSectionCirc;
  EXPECT_TRUE(StandardShapeKey(section).IsEmpty());

  struct Case {
    bool shortElement;
    int elementType;
    int shortBarB31;
    const wchar_t* key;
  };
  const Case cases[] = {
      {true, 2, 1, L"K_1"}, {true, 1, 1, L"K"}, {true, 2, 0, L"K"}, {false, 2, 1, L"K"}, {true, 3, 1, L"K_1"},
  };
  for (const Case& c : cases) {
    CString key = L"K";
    AddShortElementSuffix(key, c.shortElement, c.elementType, c.shortBarB31);
    EXPECT_EQ(key, CString(c.key));
  }
}

TEST(AbaqusSectionKeys, EqualKeysShareOneElementSet) {
  FeaInfoReader reader;
  const auto setOf = [&reader](const wchar_t* key, int kind, int type, int hostKind, int mode) {
    DmSection section;
    section.name = key;
    section.elementKind = kind;
    section.sectionType = type;
    return reader.ElementSetName(section, hostKind, mode);
  };
  EXPECT_EQ(setOf(L"a", 0, kSectionRect, 1, 0), CString(L"B-JX-1"));
  EXPECT_EQ(setOf(L"b", 0, kSectionRect, 1, 0), CString(L"B-JX-2"));
  EXPECT_EQ(setOf(L"a", 0, kSectionRect, 1, 0), CString(L"B-JX-1"));    // the same key, the same set
  EXPECT_EQ(setOf(L"c", 1, kSectionCirc, 3, 0), CString(L"C-YX-1"));    // one counter per section type
  EXPECT_EQ(setOf(L"d", 2, kSectionRect, 99, 0), CString(L"BR-DX-3"));  // shared by element kinds
  EXPECT_EQ(setOf(L"e", 3, kSectionI, 2, 0), CString(L"RIG-GZ-1"));

  DmSection named;
  named.name = L"300.0x600.0x0.0x0.0x0.0x0.0";
  named.elementKind = 1;
  EXPECT_EQ(reader.ElementSetName(named, 1, 1), CString(L"C-RECT-300.0x600.0x0.0x0.0x0.0x0.0"));
  EXPECT_EQ(named.name, named.elementSet);  // in named-set mode the key becomes the set's name
}

}  // namespace
