// The names of materials and sections, the rebar grade codes, and the steel grade strengths.
#include "export/common/ExportNaming.h"
#include "export/common/SteelGrades.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kvq::exporter;

ExportMaterial Material(int kind, int concrete, int steel) {
  ExportMaterial material;
  material.kind = kind;
  material.concreteGrade = concrete;
  material.steelStrength = steel;
  return material;
}

// The first entry of dims repeats the shape code in the cases below, and the name leaves it out.
ExportSection Section(int shape, std::vector<float> dims) {
  ExportSection section;
  section.shapeType = shape;
  section.dims = std::move(dims);
  return section;
}

TEST(ExportNaming, NamesAndCodes) {
  // Both sides are strings so that one table can hold every routine; the integer rebar codes go
  // through std::to_wstring.
  struct Case {
    std::wstring got;
    std::wstring want;
  };
  // With dims {1, 400, 600, 0, 0} the first and the last two entries are skipped, leaving 400X600;
  // with {1, 400, 600} nothing is left and the shape name stands alone, as it does for empty dims.
  // A material kind outside 0 to 2 gives an empty name. A rebar code of -8 becomes 8, but the
  // other negative codes here fall back to 3, among them the smallest int, which has no positive
  // counterpart.
  const Case cases[] = {
      {MaterialGradeName(Material(0, 30, 0)), L"C30"},
      {MaterialGradeName(Material(1, 0, 345)), L"Q345"},
      {MaterialGradeName(Material(2, 40, 390)), L"C40+Q390"},
      {MaterialGradeName(Material(3, 40, 390)), L""},
      {MaterialGradeName(Material(-1, 40, 390)), L""},
      // Codes without a name of their own are rectangles.
      {SectionShapeName(0), L"矩形"},
      {SectionShapeName(1), L"矩形"},
      {SectionShapeName(16), L"矩形"},
      {SectionShapeName(1000), L"矩形"},
      {SectionShapeName(-2), L"矩形"},
      {SectionShapeName(2), L"工字形"},
      {SectionShapeName(29), L"T形"},
      {SectionShapeName(99), L"自定义多边形"},
      {SectionShapeName(105), L"外圆内十字劲"},
      {SectionShapeName(302), L"外圆内十字劲"},
      {SectionShapeName(305), L"305截面"},
      {SectionShapeName(405), L"自定义截面"},
      // Dimensions from the second to the third-last parameter, rounded to whole numbers.
      {SectionNameFromShape(Section(1, {1, 400, 600, 0, 0})), L"矩形400X600"},
      {SectionNameFromShape(Section(2, {2, 300, 600, 10, 16, 0, 0})), L"工字形300X600X10X16"},
      {SectionNameFromShape(Section(3, {3, 599.7f, 0, 0})), L"圆形600"},
      {SectionNameFromShape(Section(1, {1, 400.5f, 250.4f, 0, 0})), L"矩形401X250"},
      {SectionNameFromShape(Section(1, {1, 400, 600})), L"矩形"},
      {SectionNameFromShape(Section(7, {})), L"箱形"},
      {std::to_wstring(NormaliseRebarGrade(-8)), L"8"},
      {std::to_wstring(NormaliseRebarGrade(1)), L"1"},
      {std::to_wstring(NormaliseRebarGrade(9)), L"3"},
      {std::to_wstring(NormaliseRebarGrade(0)), L"3"},
      {std::to_wstring(NormaliseRebarGrade(-3)), L"3"},
      {std::to_wstring(NormaliseRebarGrade(-2147483647 - 1)), L"3"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(SteelGrades, TableRowsAndTheRowOfAnyOtherGrade) {
  struct Case {
    int grade;
    SteelStrengths strengths;
  };
  // The last three rows are grades without an entry: 300 is not moved to a neighbouring grade, and
  // -345 does not lose its sign to match 345. All of them get 325, 260, 430, which differs from
  // the row of 235 only in its first value.
  const Case cases[] = {
      {235, {375, 260, 430}}, {345, {470, 380, 560}}, {390, {490, 430, 590}}, {420, {520, 460, 620}},
      {460, {550, 510, 660}}, {500, {610, 550, 700}}, {550, {670, 600, 750}}, {620, {710, 680, 820}},
      {690, {770, 750, 890}}, {300, {325, 260, 430}}, {0, {325, 260, 430}},   {-345, {325, 260, 430}},
  };
  // The grade is streamed so that a failure names its row.
  for (const Case& c : cases) EXPECT_EQ(SteelGradeStrengths(c.grade), c.strengths) << c.grade;
}

}  // namespace
