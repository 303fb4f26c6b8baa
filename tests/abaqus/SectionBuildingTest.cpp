// Sections of composite, variable and special host sections: their parts, elements and sharing.
#include "LogRecorder.h"
#include "RolledShapesFixture.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "mfc/MessageBox.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kvq::abaqus;

class AbaqusSectionBuilding : public ::testing::Test {
 protected:
  void SetUp() override {
    model.m_nNextElemId = 57;
    model.m_nBeamLoadMode = 1;
    material.kind = CPMat::kConcrete;
    material.concreteGrade = 30;
    column.material = &material;
    column.section = &record;
    bar.elementKind = 1;
    bar.floor = 2;
    bar.tower = 1;
    bar.memberNumber = 4;
    bar.rebarOwner = 9;
    bar.loads.resize(1);
  }
  void Build(std::array<int, 10> values, double area = 0) {
    record.override = std::make_shared<geSect>();
    record.override->SetShapeValue(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                                   values[7], values[8], values[9]);
    reader.BuildSection(model, {30, area, {}}, 3, column, bar, false, false);
  }
  const DmSection& SectionOf(int number) const { return model.m_mapSection.at(model.m_mapBarElem.at(number).section); }

  DataModel model;
  FeaInfoReader reader;
  CPMat material;
  CPSect record;
  CPCL column;
  DmBarElem bar;
};

TEST_F(AbaqusSectionBuilding, AFilledTubeIsASteelPipeReferringToItsConcreteCore) {
  Build({12, 400, 370});
  ASSERT_EQ(model.m_mapBarElem.size(), 2u);
  const DmBarElem& tube = model.m_mapBarElem.at(57);
  const DmBarElem& core = model.m_mapBarElem.at(58);
  EXPECT_EQ(SectionOf(57).sectionType, kSectionPipe);
  EXPECT_EQ(SectionOf(57).dimensions, (std::array<float, 6>{400, 15, 0, 0, 0, 0}));
  EXPECT_EQ(SectionOf(57).hasSteelPart, 1);
  EXPECT_EQ(tube.rebarOwner, 58);
  EXPECT_EQ(SectionOf(58).sectionType, kSectionCirc);
  EXPECT_EQ(SectionOf(58).dimensions[0], 370);
  EXPECT_EQ(SectionOf(58).hasSteelPart, 0);
  EXPECT_EQ(core.rebarOwner, 0);
  EXPECT_TRUE(SectionOf(57).concreteMaterial.IsEmpty());
  EXPECT_EQ(SectionOf(58).concreteMaterial, CString(L"C30"));
  // The loads stay with the first part.
  EXPECT_EQ(tube.loads.size(), 1u);
  EXPECT_TRUE(core.loads.empty());
  EXPECT_EQ(model.m_mapElemMember.size(), 2u);
}

TEST_F(AbaqusSectionBuilding, AnEncasedIThreeTimesTheLastOutsideTheIndexTurnedAndBack) {
  bar.angle = 10;
  Build({15, 600, 800, 300, 20, 500, 12});
  ASSERT_EQ(model.m_mapBarElem.size(), 3u);
  EXPECT_EQ(model.m_mapBarElem.at(57).angle, 10);
  EXPECT_EQ(model.m_mapBarElem.at(58).angle, 100);
  EXPECT_EQ(model.m_mapBarElem.at(59).angle, 10);
  EXPECT_EQ(model.m_mapBarElem.at(58).rebarOwner, 57);
  EXPECT_EQ(model.m_mapBarElem.at(59).rebarOwner, 57);
  EXPECT_EQ(model.m_mapBarElem.at(57).rebarOwner, 9);  // as passed in
  EXPECT_EQ(SectionOf(58).dimensions, (std::array<float, 6>{300, 500, 12, 20, 12, 20}));
  EXPECT_EQ(model.m_mapBarIndex[1][2][1][4].size(), 2u);  // the third element is not indexed
  EXPECT_TRUE(model.m_mapBarElem.at(59).loads.empty());
}

TEST_F(AbaqusSectionBuilding, ThinIsAreRectanglesWholeBoxesHaveNoRebarEqualSectionsShareTheirParts) {
  model.m_bBarRebarAsSteel = 1;
  // An encased I whose flange and web sum below 10 mm is a rectangle.
  Build({13, 600, 800, 300, 500, 4, 5});
  EXPECT_EQ(SectionOf(58).sectionType, kSectionRect);
  EXPECT_EQ(SectionOf(58).dimensions, (std::array<float, 6>{300, 500, 4, 5, 4, 5}));
  const std::size_t sections = model.m_mapSection.size();
  Build({13, 600, 800, 300, 500, 4, 5});
  EXPECT_EQ(model.m_mapSection.size(), sections);
  EXPECT_EQ(model.m_mapBarElem.size(), 4u);

  // A box as large as the rectangle: no equivalent steel however large the reinforcement.
  Build({14, 600, 800, 600, 800, 20, 20}, 5000);
  EXPECT_EQ(model.m_mapBarElem.size(), 6u);
  // A smaller box: the concrete part's reinforcement becomes an element between the two parts.
  Build({14, 600, 800, 400, 600, 20, 20}, 5000);
  EXPECT_EQ(model.m_mapBarElem.size(), 9u);
  EXPECT_EQ(model.m_mapBarElem.at(64).equivalentSteel, 1);
  EXPECT_EQ(model.m_mapBarElem.at(64).rebarOwner, 63);
  EXPECT_EQ(model.m_mapBarElem.at(65).rebarOwner, 63);
  // 5000 / (2 x (540 + 740)) = 1.953125.
  EXPECT_EQ(SectionOf(64).dimensions, (std::array<float, 6>{540, 740, 1.953125f, 1.953125f, 1.953125f, 1.953125f}));
}

TEST_F(AbaqusSectionBuilding, ASectionWithoutItsLateValuesIsA51SquareWithALogLine) {
  kvqtest::LogRecorder log;
  Build({101, 600, 800, 300, 20, 500, 12});
  ASSERT_EQ(model.m_mapBarElem.size(), 1u);
  EXPECT_EQ(SectionOf(57).dimensions, (std::array<float, 6>{51, 51, 0, 0, 0, 0}));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"101"), std::wstring::npos);
}

TEST_F(AbaqusSectionBuilding, AnUnknownKindIsA51SquareWithOneMessagePerRun) {
  kvqhost::ClearMessageBoxes();
  Build({99, 300, 300});
  Build({99, 300, 300});
  ASSERT_EQ(model.m_mapBarElem.size(), 2u);
  EXPECT_EQ(SectionOf(57).dimensions, (std::array<float, 6>{51, 51, 0, 0, 0, 0}));
  EXPECT_EQ(model.m_mapBarElem.at(57).rebarOwner, 9);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"工程中存在无法正确转换的截面，替换为51mm×51mm矩形截面!");
}

}  // namespace

namespace {

using namespace kvq::abaqus;

class AbaqusRolledSections : public kvqtest::RolledShapesFixture {
 protected:
  DmSection Built(const wchar_t* name) {
    CPSect record;
    record.override = std::make_shared<geSect>(kvqtest::TestSection(26, {}, name));
    CPMat steel;
    steel.kind = CPMat::kSteel;
    steel.steelGrade = 345;
    CPCL column;
    column.section = &record;
    column.material = &steel;
    DataModel model;
    model.m_nBeamLoadMode = 1;
    FeaInfoReader reader;
    DmBarElem bar;
    bar.elementKind = 1;
    reader.BuildSection(model, {30, 0, {}}, 3, column, bar, false, false);
    EXPECT_EQ(model.m_mapBarElem.size(), 1u);
    const DmBarElem& element = model.m_mapBarElem.begin()->second;
    EXPECT_EQ(element.rebarOwner, element.number);
    return model.m_mapSection.at(element.section);
  }
};

TEST_F(AbaqusRolledSections, RolledShapesByTheirOutlineValues) {
  struct Case {
    const wchar_t* name;
    int type;
    std::array<float, 6> d;
    int lSubtype;
  };
  // q1 height, q2 width, q3 web, q4 flange: an I (q3, q1, q2, q4, q2, q4), a tee (q3, q1, -, -, q2, q4)
  // at 180°, an angle (q3, q1, -, -, q2 - q3, q4) of subtype 1; an unknown name a 50 × 50 rectangle.
  const Case cases[] = {
      {L"HN300", kSectionI, {6.5f, 300, 150, 9, 150, 9}, 0},
      {L"T100", kSectionTAsI, {8, 100, 0, 0, 200, 12}, 0},
      {L"L100x10", kSectionL, {10, 100, 0, 0, 90, 10}, 1},
      {L"nothing", kSectionRect, {50, 50, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    const DmSection section = Built(c.name);
    EXPECT_EQ(section.sectionType, c.type) << CString(c.name).str();
    EXPECT_EQ(section.dimensions, c.d) << CString(c.name).str();
    EXPECT_EQ(section.lSubtype, c.lSubtype) << CString(c.name).str();
  }
}

}  // namespace

namespace {

using namespace kvq::abaqus;

TEST(AbaqusSectionValues, ARunningNumberAWallShellHoldsIsNeverWrittenOver) {
  DataModel model;
  model.m_nNextElemId = 1000001;
  model.m_mapWallShellElem[1000001].id = 1000001;
  FeaInfoReader reader;
  kvqtest::LogRecorder log;
  EXPECT_EQ(reader.TakeRunningNumber(model), 0);
  EXPECT_EQ(reader.TakeRunningNumber(model), 1000002);
  EXPECT_EQ(log.ErrorCount(), 1u);
  EXPECT_EQ(model.m_mapWallShellElem.size(), 1u);
}

}  // namespace
