// The section text of bar labels: sizes of rectangles and circles truncated after adding 0.001,
// the shape values of kinds 101 and 105, a rolled profile's name, and six values of the host's
// section record for every other kind, where only a member kind and section number that name a
// record give a label.
#include "building/HostModel.h"
#include "core/Utf8.h"
#include "diagrams/SectionLabel.h"
#include "geometry/GeSect.h"
#include "geometry/GeShape.h"
#include "model/Brace.h"
#include "model/CPSect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using kvq::diagrams::SectionLabelText;

namespace {

// Beam sections 1 (a rectangle) and 2 (a box whose record reads 5, 300, 500, 0, 20, 30 from its
// second word on); no column or brace sections.
class SectionLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel model;
    model.beamSections.resize(2);
    model.beamSections[0] = {kShapeRect, 6, 250, 500};
    kvqhost::HostSection& box = model.beamSections[1];
    box.type = kShapeBox;
    box.material = 5;
    box.b = 300;
    box.h = 500;
    box.dims[0] = 20;
    box.dims[1] = 30;
    box.dims[2] = 99;  // beyond the six values the label shows
    kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
  }

  // The label of a bar whose section record (member kind, number) resolves to the shape given.
  static std::string Label(int32_t memberKind, int32_t number, const geShape& shape, std::wstring name = {}) {
    CPSect record(memberKind, number);
    record.override = std::make_shared<geSect>(shape, std::move(name));
    CPBR bar;
    bar.section = &record;
    return kvq::WideToUtf8(SectionLabelText(bar));
  }
};

TEST_F(SectionLabelTest, EachKindHasItsLayout) {
  struct Case {
    const char* what;
    int32_t memberKind;
    int32_t number;
    geShape shape;
    std::wstring name;
    std::string label;
  };
  const Case cases[] = {
      {"rectangle: 599.9995 + 0.001 truncates to 600", CPSect::kBeam, 1, geShape(kShapeRect, {300, 599.9995}), L"",
       "矩形:300x600"},
      {"rectangle: 299.998 + 0.001 truncates to 299", CPSect::kColumn, 1, geShape(kShapeRect, {299.998, 600}), L"",
       "矩形:299x600"},
      {"circle: its diameter", CPSect::kBrace, 1, geShape(kShapeCircle, {500}), L"", "圆型:500"},
      {"rolled profile: its name alone", CPSect::kBeam, 1, geShape(26, {200, 400}), L"HN400x200", "HN400x200"},
      {"kind 101: values 1 to 10", CPSect::kColumn, 1, geShape(101, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), L"",
       "不对称十字劲:1*2*3*4*5*6*7*8*9*10"},
      {"kind 105: value 1, a 0, values 2 to 9", CPSect::kColumn, 1, geShape(105, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       L"", "外圆内十字劲:1*0*2*3*4*5*6*7*8*9"},
      {"a box: the host record's words 1 to 6", CPSect::kBeam, 2, geShape(kShapeBox, {1, 1, 1, 1}), L"",
       "箱形:5*300*500*0*20*30"},
      {"kind 24, named by the diagram only", CPSect::kBeam, 2, geShape(24, {1}), L"", "带盖板的截面:5*300*500*0*20*30"},
      {"a kind without a name", CPSect::kBeam, 2, geShape(77, {1}), L"", ":5*300*500*0*20*30"},
      {"host rule, section 3 beyond the two records", CPSect::kBeam, 3, geShape(kShapeBox, {1}), L"", ""},
      {"host rule, no column records", CPSect::kColumn, 1, geShape(kShapeBox, {1}), L"", ""},
      {"host rule, member kind 14", 14, 2, geShape(kShapeBox, {1}), L"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Label(c.memberKind, c.number, c.shape, c.name), c.label) << c.what;
}

// The store's generated sections (-1: a 300 x 600 beam rectangle) and exchanged records (-1002:
// record 2, a box of host beam section 2).
class GeneratedAndExchanged : public kvq::model::SectionStoreAccess {
 public:
  GeneratedAndExchanged() {
    box_.override = std::make_shared<geSect>(geShape(kShapeBox, {300, 500, 20, 30}));
    kvq::model::SetSectionStoreAccess(this);
  }
  ~GeneratedAndExchanged() override { kvq::model::SetSectionStoreAccess(nullptr); }
  CPSect& SectionRecord(int32_t id) override { return id == 2 ? box_ : empty_; }
  bool GeneratedSectionAt(int32_t n, kvq::model::GeneratedSection& entry) const override {
    if (n != 1) return false;
    entry = {600, 300, CPSect::kBeam};
    return true;
  }

 private:
  CPSect box_{CPSect::kBeam, 2};
  CPSect empty_;
};

// A generated rectangle keeps its sizes; a section number below 1 names no record of the host's
// table, so a box reached through exchanged record -1002 gives no label, nor does a generated
// number the store does not list (-3), section 0 or a bar without a section.
TEST_F(SectionLabelTest, NumbersOutsideTheHostTableAndMissingSectionsGiveNoLabel) {
  const GeneratedAndExchanged store;
  struct Case {
    int32_t number;
    std::string label;
  };
  for (const Case& c : {Case{-1, "矩形:300x600"}, Case{-1002, ""}, Case{-3, ""}, Case{0, ""}}) {
    CPSect record(CPSect::kBeam, c.number);
    CPBR bar;
    bar.section = &record;
    EXPECT_EQ(kvq::WideToUtf8(SectionLabelText(bar)), c.label) << c.number;
  }
  EXPECT_EQ(SectionLabelText(CPBR()), L"");
}

}  // namespace
