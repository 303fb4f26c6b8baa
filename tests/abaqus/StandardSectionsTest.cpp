// The sections of bars of single-material host sections: shapes, dimensions, keys and sets.
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kvq::abaqus;

class AbaqusStandardSections : public ::testing::Test {
 protected:
  DmSection Make(std::array<int, 5> values, bool rigid = false, bool fibre = false, bool shortElement = false) {
    record.override = std::make_shared<geSect>();
    record.override->SetShapeValue(values[0], values[1], values[2], values[3], values[4]);
    record.id = 7;
    column.section = &record;
    material.kind = CPMat::kConcrete;
    material.concreteGrade = 30;
    material.id = 1;
    column.material = &material;
    DmSection section;
    section.elementKind = 1;
    reader.StandardSection(model, column, section, shortElement, rigid, fibre);
    return section;
  }
  DataModel model;
  FeaInfoReader reader;
  CPSect record;
  CPMat material;
  CPCL column;
};

TEST_F(AbaqusStandardSections, HostKindsAsSectionsWithTheirKeys) {
  model.m_nBeamLoadMode = 1;
  struct Case {
    std::array<int, 5> values;  // kind, p1 .. p4
    int type;
    std::array<float, 6> d;
    int lSubtype;
    const wchar_t* name;
  };
  const Case cases[] = {
      {{1, 400, 600, 0, 0}, kSectionRect, {400, 600}, 0, L"C-RECT-400x600"},
      {{8, 401, 370, 0, 0}, kSectionPipe, {401, 15}, 0, L"C-PIPE-"},
      {{3, 500, 0, 0, 0}, kSectionCirc, {500}, 0, L"C-CIRC-"},
      {{11, 300, 500, 200, 100}, kSectionTrapezoid, {300, 500, 0, 200, 0, 100}, 0, L"C-TRAPEZOID-"},
      {{29, 400, -600, 20, 30}, kSectionTAsI, {400, 600, 0, 0, 20, 30}, 0, L"C-I-"},
      {{29, 400, 600, 20, 30}, kSectionTAsI, {400, 600, 20, 30, 0, 0}, 0, L"C-I-"},
      // An L with p2 < 0 and p3 = 5: choice 1, d1 = p4, d2 = p3 + p1, d5 = |p2| - p4, d6 = p1.
      {{28, 200, -300, 5, 20}, kSectionL, {20, 205, 0, 0, 280, 200}, 1, L"C-L-20.0+205.0+0.0+0.0+280.0+200.0"},
      {{28, 200, -300, -250, 20}, kSectionL, {200, 300, 0, 0, 250, 20}, 2, L"C-L-200.0+300.0+0.0+0.0+250.0+20.0"},
      {{28, 200, 300, -250, 20}, kSectionL, {20, 450, 0, 0, 280, 200}, 3, L"C-L-20.0+450.0+0.0+0.0+280.0+200.0"},
      {{28, 200, 300, 250, 20}, kSectionL, {200, 300, 0, 0, 250, 20}, 0, L"C-L-200.0+300.0+0.0+0.0+250.0+20.0"},
  };
  for (const Case& c : cases) {
    const DmSection section = Make(c.values);
    EXPECT_EQ(section.sectionType, c.type) << c.values[0];
    EXPECT_EQ(section.shapeCode, c.values[0]);
    EXPECT_EQ(section.dimensions, c.d) << c.values[0];
    EXPECT_EQ(section.lSubtype, c.lSubtype) << c.values[0];
    EXPECT_EQ(section.name, CString(c.name)) << c.values[0];
    EXPECT_EQ(section.concreteMaterial, CString(L"C30"));
  }
}

TEST_F(AbaqusStandardSections, LongKeysRigidMembersFibreAnglesAndSectionsWithoutValues) {
  DmSection section = Make({1, 400, 600, 0, 0});
  // A column's third axis at angle 0 is global x.
  EXPECT_EQ(section.name, CString(L"7+1+1.00+0.00+0.00+0+0+1+0+400.0+600.0+0.0+0.0+0.0+0.0"));
  EXPECT_EQ(section.elementSet, CString(L"C-JX-1"));
  EXPECT_EQ(Make({1, 400, 600, 0, 0}).elementSet, CString(L"C-JX-1"));  // one key, one set
  model.m_nBeamElemType = 2;
  model.m_bShortBarB31 = 1;
  EXPECT_EQ(Make({1, 400, 600, 0, 0}, false, false, true).name,
            CString(L"7+1+1.00+0.00+0.00+0+0+1+0+400.0+600.0+0.0+0.0+0.0+0.0_1"));

  const DmSection rigid = Make({1, 400, 600, 0, 0}, true);
  EXPECT_EQ(rigid.concreteMaterial, CString(L"C100"));
  EXPECT_EQ(rigid.steelMaterial, CString(L"C100"));

  model.m_nAnalysisKind = 5;
  const DmSection fibre = Make({28, 200, -300, 5, 20}, false, true);
  EXPECT_EQ(fibre.dimensions, (std::array<float, 6>{200, -300, 0, 0, 5, 20}));
  EXPECT_EQ(fibre.lSubtype, 0);

  const DmSection none = Make({1, 0, 0, 0, 0});
  EXPECT_EQ(none.dimensions, (std::array<float, 6>{100, 100, 0, 0, 0, 0}));
  EXPECT_EQ(none.sectionType, kSectionRect);
}

}  // namespace
