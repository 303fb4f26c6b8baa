// The section step of the extraction: parameter lists, categories and names, the plates of rolled
// shapes, and the properties, with the moduli checked against hand sums.
#include "ExportFixture.h"
#include "building/SteelShapeTable.h"
#include "export/common/ExportExtraction.h"
#include "geometry/SteelShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

geSect ShapeOf(int kind, std::initializer_list<int> values) {
  geSect shape;
  std::array<int, geSect::kValueCount> v{};
  std::copy(values.begin(), values.end(), v.begin());
  shape.SetShapeValue(kind, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  return shape;
}

geSect Rolled(const wchar_t* name) {
  const int block[geShape::kBlockSize] = {};
  return geSect(*geShape::CreateBy26Sect(26, block, name), name);
}

void ExpectClose(double got, double want, const char* what, int id) {
  EXPECT_NEAR(got, want, std::fabs(want) * 1e-6 + 1e-9) << what << " of section " << id;
}

class ExtractSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override { geSetSteelShapeTables(kvqhost::DefaultSteelShapes(), nullptr); }
  ExportFixture fixture;
};

// Moduli by hand: a 400 × 600 rectangle b h²/6 and b h²/4; a T (web 10 × 190 under a 100 × 10
// flange, centroid 70.517 below the top) Ic / 129.483 and, about the axis 55 below the top that
// halves its 2900 mm², 1000 × 50 + 450 × 22.5 + 1450 × 72.5; a 600 circle π d³/32 and d³/6; a 300
// pipe of bore 280 π (d⁴ − bore⁴)/(32 d) and (d³ − bore³)/6.
TEST_F(ExtractSectionsTest, ParameterListsNamesAndModuli) {
  fixture.AddSection(1, ShapeOf(kShapeRect, {400, 600}));
  fixture.AddSection(2, ShapeOf(kShapeT, {10, 200, 100, 10}));
  fixture.AddSection(3, ShapeOf(kShapeCircle, {600}));
  fixture.AddSection(4, ShapeOf(kShapePipe, {300, 280}));
  ExportModel model;
  ExtractSections(fixture.Store(), model);
  struct Case {
    int id;
    std::vector<float> dims;
    const wchar_t* name;
    double wc, wc2, wp, wp2;
  };
  const Case cases[] = {
      {1, {1, 400, 600, 0, 0}, L"矩形400X600", 2.4e7, 1.6e7, 3.6e7, 2.4e7},
      {2, {29, 10, 200, 100, 10, 0, 0}, L"T形10X200X100X10", 94807.146027519, 16983.333333333, 165250, 29750},
      {3, {3, 600, 0, 0}, L"圆形600", 21205750.411731, 21205750.411731, 3.6e7, 3.6e7},
      {4, {8, 300, 280, 0, 0}, L"圆管300X280", 639261.745128, 639261.745128, 841333.333333, 841333.333333},
  };
  ASSERT_EQ(model.sections.size(), 4u);  // the fixture's beam section 1 among them, replaced
  for (const Case& c : cases) {
    const ExportSection& s = model.sections.at(c.id);
    EXPECT_EQ(s.id, c.id);
    EXPECT_EQ(s.dims, c.dims) << c.id;
    EXPECT_EQ(s.category, 0) << c.id;
    EXPECT_EQ(s.steelShapeCode, 0) << c.id;
    ExpectClose(s.wc, c.wc, "wc", c.id);
    ExpectClose(s.wc2, c.wc2, "wc2", c.id);
    ExpectClose(s.wp, c.wp, "wp", c.id);
    ExpectClose(s.wp2, c.wp2, "wp2", c.id);
  }
  EXPECT_EQ(model.sections.at(1).name, cases[0].name);
  EXPECT_EQ(model.sections.at(3).name, cases[2].name);
  // The rectangle's remaining properties: area, inertias, principal inertias, radii √(I / A), shear
  // area A / 1.2 and a centroid at the outline's origin.
  const ExportSection& rect = model.sections.at(1);
  EXPECT_FLOAT_EQ(rect.ac, 240000.0f);
  EXPECT_FLOAT_EQ(rect.ic, 7.2e9f);
  EXPECT_FLOAT_EQ(rect.ic2, 3.2e9f);
  ExpectClose(rect.icMain[0], 7.2e9, "i1", 1);
  ExpectClose(rect.icMain[1], 3.2e9, "i2", 1);
  EXPECT_EQ(rect.icMain[2], 0.0);
  ExpectClose(rect.radius, 173.205080757, "radius", 1);
  ExpectClose(rect.radius2, 115.470053838, "radius2", 1);
  ExpectClose(rect.areaShear, 200000, "areaShear", 1);
  EXPECT_NEAR(rect.baryCenterX, 0.0, 1e-9);
  EXPECT_NEAR(rect.baryCenterY, 0.0, 1e-9);
}

// Rolled shapes carry the library's name and their plates in entries 1 to 6 of 13; an encased
// section is category 1; a thin-walled kind is named by its kind; a section without area has no
// radius of gyration.
TEST_F(ExtractSectionsTest, RolledShapesEncasedSteelAndThinWalledKinds) {
  fixture.AddSection(1, Rolled(L"HW200x200"));
  fixture.AddSection(2, Rolled(L"L100x10"));
  fixture.AddSection(3, Rolled(L"[20a"));
  fixture.AddSection(4, Rolled(L"TN200x200"));
  fixture.AddSection(5, ShapeOf(kShapeRectEncasedI, {400, 600, 10, 300, 200, 16}));
  fixture.AddSection(6, ShapeOf(303, {100, 50, 20, 2}));
  ExportModel model;
  ExtractSections(fixture.Store(), model);
  struct Case {
    int id, category, steelShapeCode;
    const wchar_t* name;
    std::vector<float> plates;  // entries 1 to 6
  };
  const Case cases[] = {
      {1, 2, 2, L"HW200x200", {8, 200, 200, 12, 200, 12}},
      {2, 2, 28, L"L100x10", {10, 100, 90, 10, 0, 0}},
      {3, 2, 5, L"[20a", {7, 200, 66, 11, 66, 11}},
      {4, 2, 29, L"TN200x200", {13, 200, 187, 8, 0, 0}},
  };
  for (const Case& c : cases) {
    const ExportSection& s = model.sections.at(c.id);
    EXPECT_EQ(s.shapeType, 26) << c.id;
    EXPECT_EQ(s.category, c.category) << c.id;
    EXPECT_EQ(s.steelShapeCode, c.steelShapeCode) << c.id;
    EXPECT_EQ(s.name, c.name) << c.id;
    ASSERT_EQ(s.dims.size(), 13u) << c.id;
    EXPECT_EQ(s.dims[0], 0.0f);
    EXPECT_EQ(std::vector<float>(s.dims.begin() + 1, s.dims.begin() + 7), c.plates) << c.id;
    EXPECT_GT(s.wp, s.wc) << c.id;  // a plastic modulus exceeds the elastic one
  }
  EXPECT_EQ(model.sections.at(5).category, 1);
  const ExportSection& thin = model.sections.at(6);
  EXPECT_EQ(thin.category, 2);
  EXPECT_EQ(thin.name, L"薄壁型钢");
  EXPECT_EQ(thin.ac, 0.0f);
  EXPECT_EQ(thin.radius, 0.0);
  EXPECT_FALSE(std::isnan(thin.radius2));
}

}  // namespace
