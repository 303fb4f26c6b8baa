// The member panel's pages: what each row shows of a record and what a changed row stores.
#include "SpecViewFixture.h"
#include "ThreeSegmentLine.h"
#include "resources/StringTable.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/SpecSetters.h"
#include "specdef/dialogs/MemberPageRows.h"
#include "specdef/dialogs/MemberPages.h"

using namespace SpecialDefine;

namespace memberpagestest {

class MemberPages : public SpecViewTest {
 protected:
  void SetUp() override { Open(specdeftest::ThreeSegmentLine().document); }
};

template <class S>
MemberPage PageOf(const S& record, void (*build)(const S&, MemberPage&)) {
  MemberPage page;
  build(record, page);
  return page;
}

const PropGridRowEx* FindRow(const MemberPage& page, const wchar_t* name) {
  for (const PropGridRowEx& row : page)
    if (row.name == name) return &row;
  return nullptr;
}

CString Shown(const MemberPage& page, const wchar_t* name) {
  const PropGridRowEx* row = FindRow(page, name);
  return row ? row->value.AsText() : CString(L"<no row>");
}

COleVariant Text(const wchar_t* text) { return COleVariant(text); }

TEST_F(MemberPages, RowCountsFollowTheGradesAndTheWallsOpeningBeam) {
  SBeam beam;
  EXPECT_EQ(PageOf(beam, BuildBeamPage).size(), 18u) << "no concrete grade (0), no steel grade";
  beam.concreteGrade = -30.0f;
  EXPECT_EQ(PageOf(beam, BuildBeamPage).size(), 19u);
  beam.steelGrade = 80202;
  const MemberPage full = PageOf(beam, BuildBeamPage);
  ASSERT_EQ(full.size(), 20u);
  EXPECT_EQ(full.front().name, L"不调幅梁");
  EXPECT_EQ(full[10].name, L"刚度系数");
  EXPECT_EQ(full.back().name, L"钢号");
  EXPECT_EQ(Shown(full, L"钢号"), L"Q345");
  EXPECT_EQ(PageOf(SColumn(), BuildColumnPage).size(), 15u);
  EXPECT_EQ(PageOf(SBrace(), BuildBracePage).size(), 11u);

  SWall wall;
  EXPECT_EQ(PageOf(wall, BuildWallPage).size(), 18u) << "a wall carries an opening beam by default";
  wall.hasOpeningBeam = 0;
  const MemberPage closed = PageOf(wall, BuildWallPage);
  EXPECT_EQ(closed.size(), 15u);
  for (const wchar_t* hidden : {L"连梁分缝", L"连梁配筋", L"连梁刚度折减"}) EXPECT_EQ(FindRow(closed, hidden), nullptr);
}

TEST_F(MemberPages, GradeRowsShowMagnitudesAndAreLeftOutBelowTheirThresholds) {
  struct Case {
    float concrete;
    bool hasRow;
  };
  for (const Case& c : {Case{-30.0f, true}, Case{0.0f, false}, Case{1.0f, false}, Case{-1.0f, false}}) {
    SColumn column;
    column.concreteGrade = c.concrete;
    const MemberPage page = PageOf(column, BuildColumnPage);
    const PropGridRowEx* row = FindRow(page, L"混凝土等级");
    ASSERT_EQ(row != nullptr, c.hasRow) << c.concrete;
    if (row) {
      EXPECT_EQ(row->value.vt, VT_R4);
      EXPECT_EQ(row->value.fltVal, 30.0f);
    }
  }
  SBrace brace;
  brace.seismicGrade = -70103;
  EXPECT_EQ(Shown(PageOf(brace, BuildBracePage), L"抗震等级"), L"二级");
  brace.seismicGrade = 70107;
  EXPECT_EQ(Shown(PageOf(brace, BuildBracePage), L"抗震等级"), L"");
  ASSERT_TRUE(WriteBackBraceRow(brace, L"受力模式", Text(L"单拉杆")));
  EXPECT_EQ(brace.seismicGrade, 70107) << "another row leaves the unknown grade";
  ASSERT_TRUE(WriteBackBraceRow(brace, L"抗震等级", Text(L"四级")));
  EXPECT_EQ(brace.seismicGrade, 70105);
}

// A steel grade the page's list lacks keeps its own name, is offered besides the list and stays
// when chosen again.
TEST_F(MemberPages, ASteelGradeOutsideThePagesListKeepsItsName) {
  struct Case {
    std::int32_t code;
    const wchar_t* shown;
    std::int32_t chosenAgain;  // a name of the page's table gives its code; another keeps the code
  };
  for (const Case& c : {Case{80253, L"S355", 80253}, Case{80230, L"80230", 80230}, Case{-80215, L"Q355", 80215}}) {
    SBeam beam;
    beam.steelGrade = c.code;
    const MemberPage page = PageOf(beam, BuildBeamPage);
    const PropGridRowEx* row = FindRow(page, L"钢号");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value.AsText(), c.shown);
    EXPECT_EQ(row->options.Right(static_cast<int>(wcslen(c.shown)) + 1), CString(L",") + c.shown);
    ASSERT_TRUE(WriteBackBeamRow(beam, L"钢号", row->value));
    EXPECT_EQ(beam.steelGrade, c.chosenAgain);
  }
  SBeam beam;
  beam.steelGrade = 80253;
  WriteBackBeamRow(beam, L"钢号", Text(L"Q390GJ"));
  EXPECT_EQ(beam.steelGrade, 80212);
  EXPECT_EQ(Shown(PageOf(SBeam(), BuildBeamPage), L"钢号"), L"<no row>") << "code 0: no steel row";
}

TEST_F(MemberPages, YesNoRowsStoreTheStateChosenOnceAndForAll) {
  SBeam beam;
  beam.civilDefence = -2;
  EXPECT_EQ(Shown(PageOf(beam, BuildBeamPage), L"人防"), L"否");
  for (int pass = 0; pass < 2; ++pass) {
    WriteBackBeamRow(beam, L"人防", Text(L"是"));
    EXPECT_EQ(beam.civilDefence, 1) << pass;
  }
  EXPECT_EQ(Shown(PageOf(beam, BuildBeamPage), L"人防"), L"是");
  WriteBackBeamRow(beam, L"人防", Text(L"否"));
  EXPECT_EQ(beam.civilDefence, 2);

  SColumn column;
  column.cornerColumn = -1;
  EXPECT_EQ(Shown(PageOf(column, BuildColumnPage), L"角柱"), L"是");
  WriteBackColumnRow(column, L"角柱", Text(L"否"));
  EXPECT_EQ(column.cornerColumn, 2);
  column.transferColumn = -1;
  WriteBackColumnRow(column, L"转换柱", Text(L"否"));
  EXPECT_EQ(column.transferColumn, 0);

  SBrace brace;
  brace.verticalSeismic = 5;  // neither yes nor no stated: shows "否"
  EXPECT_EQ(Shown(PageOf(brace, BuildBracePage), L"竖向地震"), L"否");
  WriteBackBraceRow(brace, L"竖向地震", Text(L"是"));
  EXPECT_EQ(brace.verticalSeismic, 1);
}

TEST_F(MemberPages, SwitchRowsMoveTheirDependentDefaultsOnlyWhenTheStateChanges) {
  specdeftest::SetFloatParameters({{501, 0.85f}});
  SBeam beam;  // redistribution -2 ("否"), factor -1.0
  beam.redistributionFactor = -0.9f;
  EXPECT_EQ(Shown(PageOf(beam, BuildBeamPage), L"不调幅梁"), L"否");
  WriteBackBeamRow(beam, L"不调幅梁", Text(L"是"));
  EXPECT_EQ(beam.noRedistribution, 1);
  EXPECT_EQ(beam.redistributionFactor, -1.0f);
  WriteBackBeamRow(beam, L"不调幅梁", Text(L"是"));
  EXPECT_EQ(beam.noRedistribution, 1) << "chosen again: no flip back";
  WriteBackBeamRow(beam, L"不调幅梁", Text(L"否"));
  EXPECT_EQ(beam.noRedistribution, 2);
  EXPECT_EQ(beam.redistributionFactor, -0.85f);

  SWall wall;
  wall.wallKind = -2;
  EXPECT_EQ(Shown(PageOf(wall, BuildWallPage), L"临空墙"), L"是");
  EXPECT_EQ(Shown(PageOf(wall, BuildWallPage), L"地下室外墙"), L"否");
  WriteBackWallRow(wall, L"临空墙", Text(L"否"));
  EXPECT_EQ(wall.wallKind, 0);
  WriteBackWallRow(wall, L"临空墙", Text(L"是"));
  EXPECT_EQ(wall.wallKind, 2);

  wall.steelGrade = 0;
  WriteBackWallRow(wall, L"防屈曲钢板墙", Text(L"是"));
  EXPECT_EQ(wall.bucklingRestrainedPlate, 0) << "no steel grade: no plate";
  wall.steelGrade = 80201;
  WriteBackWallRow(wall, L"防屈曲钢板墙", Text(L"是"));
  EXPECT_EQ(wall.bucklingRestrainedPlate, 1);
}

TEST_F(MemberPages, ChoiceRowsStoreTheirCodes) {
  struct EndCase {
    std::int32_t code;
    const wchar_t* shown;
  };
  for (const EndCase& c : {EndCase{11, L"铰接"}, EndCase{12, L"固接"}, EndCase{-2, L"滑动"}, EndCase{21, L"铰接"}}) {
    SBeam beam;
    beam.leftEndRestraint = c.code;
    EXPECT_EQ(Shown(PageOf(beam, BuildBeamPage), L"左端约束"), c.shown) << c.code;
  }
  SBeam beam;
  WriteBackBeamRow(beam, L"右端约束", Text(L"滑动"));
  EXPECT_EQ(beam.rightEndRestraint, 2);
  WriteBackBeamRow(beam, L"右端约束", Text(L"固接"));
  EXPECT_EQ(beam.rightEndRestraint, 3) << "the stated fixed end";
  SColumn column;
  WriteBackColumnRow(column, L"下端约束", Text(L"铰接"));
  EXPECT_EQ(column.bottomEndRestraint, 1);
  WriteBackColumnRow(column, L"下端约束", Text(L"固接"));
  EXPECT_EQ(column.bottomEndRestraint, 2);

  struct ModeCase {
    const wchar_t* chosen;
    std::int32_t stored;
  };
  for (const ModeCase& c : {ModeCase{L"单压杆", 2}, ModeCase{L"单拉杆", 1}, ModeCase{L"一般构件", 0}}) {
    SBrace brace;
    brace.forceMode = 1;
    WriteBackBraceRow(brace, L"受力模式", Text(c.chosen));
    EXPECT_EQ(brace.forceMode, c.stored) << kvq::WideToUtf8(c.chosen);
  }
  struct TypeCase {
    std::int32_t stored;
    const wchar_t* shown;
    const wchar_t* chosen;
    std::int32_t code;
  };
  for (const TypeCase& c : {TypeCase{-3, L"耗能构件", L"关键构件", 1}, TypeCase{-2, L"普通竖向构件", L"耗能构件", 3},
                            TypeCase{7, L"耗能构件", L"普通竖向构件", 2}}) {
    SWall wall;
    wall.performanceTypeBeam = c.stored;
    EXPECT_EQ(Shown(PageOf(wall, BuildWallPage), L"性能设计类型"), c.shown);
    WriteBackWallRow(wall, L"性能设计类型", Text(c.chosen));
    EXPECT_EQ(wall.performanceTypeBeam, c.code);
    EXPECT_EQ(wall.performanceTypeLeft, -3) << "the wall columns' types stay";
  }
}

TEST_F(MemberPages, FloatAndIntegerRowsStoreWhatWasEntered) {
  SBeam beam;
  const MemberPage page = PageOf(beam, BuildBeamPage);
  const PropGridRowEx* stiffness = FindRow(page, L"刚度系数");
  ASSERT_NE(stiffness, nullptr);
  EXPECT_EQ(stiffness->value.fltVal, 1.0f) << "the default -1.0 shown as its magnitude";
  WriteBackBeamRow(beam, L"刚度系数", COleVariant(1.5f));
  EXPECT_EQ(beam.stiffnessFactor, 1.5f);
  WriteBackBeamRow(beam, L"连梁分缝", Text(L"2"));
  EXPECT_EQ(beam.couplingSlits, 2);
  SColumn column;
  column.concreteGrade = 30.0f;
  WriteBackColumnRow(column, L"混凝土等级", Text(L"45"));
  EXPECT_EQ(column.concreteGrade, 45.0f);
  WriteBackColumnRow(column, L"混凝土等级", COleVariant(33.0f));
  EXPECT_EQ(column.concreteGrade, 33.0f);
  WriteBackColumnRow(column, L"轴压比限值增减量", COleVariant(-0.05f));
  EXPECT_EQ(column.axialRatioLimitDelta, -0.05f) << "a negative entry is stored as it is";
  EXPECT_FALSE(WriteBackColumnRow(column, L"刚度系数", COleVariant(2.0f))) << "no such column row";
}

TEST_F(MemberPages, TheReinforcementFormChosenMakesACouplingBeamAndStays) {
  SBeam beam;
  beam.couplingBeam = 0;
  EXPECT_EQ(Shown(PageOf(beam, BuildBeamPage), L"连梁配筋"), L"普通配筋");
  for (int pass = 0; pass < 2; ++pass) {
    WriteBackBeamRow(beam, L"连梁配筋", Text(L"对角暗撑"));
    EXPECT_EQ(beam.couplingRebarForm, 2) << pass;
    EXPECT_EQ(beam.couplingBeam, 1) << pass;
  }
  WriteBackBeamRow(beam, L"连梁配筋", Text(L"普通配筋"));
  EXPECT_EQ(beam.couplingRebarForm, 0);
  EXPECT_EQ(beam.couplingBeam, 1);

  SWall wall;
  wall.openingBeamSlits = 2;
  WriteBackWallRow(wall, L"连梁配筋", Text(L"交叉配筋"));
  EXPECT_EQ(wall.openingBeamRebarForm, 1);
  EXPECT_EQ(wall.openingBeamSlits, 0);
}

// The pages in English: every row is named and described in English, every choice shown is one of
// the row's own options (nothing appended for a text the options lack), and English choices are read
// back into the same codes.
TEST_F(MemberPages, EnglishPagesShowAndReadTheirOwnTexts) {
  SBeam beam;
  beam.concreteGrade = -30.0f;
  beam.steelGrade = 80202;
  beam.couplingRebarForm = 2;
  SColumn column;
  column.concreteGrade = -30.0f;
  column.seismicGrade = -70101;
  SBrace brace;
  brace.forceMode = 2;
  SWall wall;
  const auto bothLanguages = [](auto build) {
    kvq::res::SetUiLanguage(kvq::res::kLanguageEnglish);
    const MemberPage english = build();
    kvq::res::SetUiLanguage(kvq::res::kLanguageChinese);
    return std::make_pair(build(), english);
  };
  const std::pair<MemberPage, MemberPage> pages[] = {
      bothLanguages([&] { return PageOf(beam, BuildBeamPage); }),
      bothLanguages([&] { return PageOf(column, BuildColumnPage); }),
      bothLanguages([&] { return PageOf(brace, BuildBracePage); }),
      bothLanguages([&] { return PageOf(wall, BuildWallPage); }),
  };
  for (const auto& [chinese, english] : pages) {
    ASSERT_EQ(english.size(), chinese.size());
    for (size_t i = 0; i < english.size(); ++i) {
      const PropGridRowEx& row = english[i];
      EXPECT_NE(row.name, chinese[i].name) << kvq::WideToUtf8(row.name.GetString());
      EXPECT_NE(row.description, chinese[i].description) << kvq::WideToUtf8(row.name.GetString());
      EXPECT_EQ(kvq::specdef::SplitOptions(row.options).size(), kvq::specdef::SplitOptions(chinese[i].options).size())
          << kvq::WideToUtf8(row.name.GetString()) << ": " << kvq::WideToUtf8(row.options.GetString());
    }
  }
  const MemberPage& englishBeam = pages[0].second;
  EXPECT_EQ(englishBeam.front().name, L"No-redistribution beam");
  EXPECT_EQ(englishBeam.front().value.AsText(), L"No");
  EXPECT_EQ(englishBeam.front().options, L"Yes,No");
  EXPECT_EQ(Shown(englishBeam, L"Coupling-beam reinforcement"), L"Diagonal concealed strut");
  EXPECT_EQ(Shown(pages[1].second, L"Seismic grade"), L"Special grade one");
  EXPECT_EQ(Shown(pages[2].second, L"Force mode"), L"Compression only");

  kvq::res::SetUiLanguage(kvq::res::kLanguageEnglish);
  const bool read = WriteBackBeamRow(beam, L"Right end restraint", Text(L"Sliding")) &&
                    WriteBackBeamRow(beam, L"Civil air defence", Text(L"Yes")) &&
                    WriteBackColumnRow(column, L"Seismic grade", Text(L"Grade four")) &&
                    WriteBackBraceRow(brace, L"Force mode", Text(L"Tension only")) &&
                    WriteBackWallRow(wall, L"Performance design type", Text(L"Key member"));
  const bool chineseNameRead = WriteBackBeamRow(beam, L"右端约束", Text(L"铰接"));
  kvq::res::SetUiLanguage(kvq::res::kLanguageChinese);
  ASSERT_TRUE(read);
  EXPECT_FALSE(chineseNameRead) << "rows are found by the name the page shows";
  EXPECT_EQ(beam.rightEndRestraint, kvq::specdef::kSlidingBeamEnd);
  EXPECT_EQ(beam.civilDefence, 1);
  EXPECT_EQ(column.seismicGrade, 70105);
  EXPECT_EQ(brace.forceMode, 1);
  EXPECT_EQ(wall.performanceTypeBeam, 1);
}

// The one-click rules the commands apply.
TEST_F(MemberPages, OneClickRulesFlipTheirFields) {
  SWall wall;
  wall.hasOpeningBeam = 0;
  wall.openingBeamSlits = 2;
  kvq::specdef::SetWallLinkRebar(wall, 2);
  EXPECT_EQ(wall.openingBeamRebarForm, 0) << "no opening beam: nothing";
  wall.hasOpeningBeam = 1;
  kvq::specdef::SetWallLinkRebar(wall, 2);
  EXPECT_EQ(wall.openingBeamRebarForm, 2);
  EXPECT_EQ(wall.openingBeamSlits, 0);
  CString text;
  EXPECT_EQ(wall.OpeningBeamRebarFormText(text), 1);
  EXPECT_EQ(text, L"对角暗撑");
  kvq::specdef::SetWallLinkRebar(wall, 2);
  EXPECT_EQ(wall.openingBeamRebarForm, 0) << "the same form again takes it off";
  EXPECT_EQ(wall.OpeningBeamRebarFormText(text), 0);
  EXPECT_EQ(text, L"");

  struct AirDefenceCase {
    std::int32_t before, after;
  };
  for (const AirDefenceCase& c : {AirDefenceCase{0, 1}, AirDefenceCase{2, 1}, AirDefenceCase{1, 2},
                                  AirDefenceCase{-1, 2}, AirDefenceCase{-2, 2}}) {
    SBrace brace;
    brace.civilDefence = c.before;
    kvq::specdef::ToggleBraceAirDefence(brace);
    EXPECT_EQ(brace.civilDefence, c.after) << c.before;
  }
  SWall raid;
  kvq::specdef::ToggleAirRaidWall(raid);
  EXPECT_EQ(raid.wallKind, 2);
  raid.wallKind = -2;
  kvq::specdef::ToggleAirRaidWall(raid);
  EXPECT_EQ(raid.wallKind, 0);
}

}  // namespace memberpagestest
