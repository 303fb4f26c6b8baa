#include "geometry/GeSect.h"
#include "geometry/SectionFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectRelative(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6) << what;
}

struct ShapeCase {
  const char* name;
  int kind;
  std::array<int, 6> values;
  double area, ic, ic2, jc;
};

// Expected values worked out by hand: rectangles added and subtracted for the outlines, the
// circle formulas, the rectangle torsion series, Bredt for the box.
const ShapeCase kShapes[] = {
    {"rectangle 300x600",
     kShapeRect,
     {300, 600},
     180000.0,
     300.0 * 600 * 600 * 600 / 12,
     600.0 * 300 * 300 * 300 / 12,
     3707859375.0},
    {"circle 500", kShapeCircle, {500}, 196349.54084936206, 3067961575.771282, 3067961575.771282, 6135923151.542564},
    {"I 400 high, flanges 200x16, web 10",
     kShapeI,
     {10, 400, 200, 16, 200, 16},
     10080.0,
     277596160.0,
     21364000.0,
     639174.9740478313},
    {"box 300x500, walls 20",
     kShapeBox,
     {300, 500, 20, 20, 20, 20},
     30400.0,
     12192640000.0 / 12,
     5415040000.0 / 12,
     950703157.8947369},
    {"pipe 300, bore 260",
     kShapePipe,
     {300, 260},
     17592.91886010284,
     173290250.77201298,
     173290250.77201298,
     346580501.54402596},
};

TEST(SectionProperties, ShapesAgainstHandValues) {
  for (const auto& c : kShapes) {
    geSect sect;
    sect.SetShapeValue(c.kind, c.values[0], c.values[1], c.values[2], c.values[3], c.values[4], c.values[5]);
    SCOPED_TRACE(c.name);
    ExpectRelative(sect.Ac(), c.area, "area");
    ExpectRelative(sect.Ic(), c.ic, "Ic");
    ExpectRelative(sect.Ic2(), c.ic2, "Ic2");
    ExpectRelative(sect.Jc(), c.jc, "Jc");
  }
}

TEST(SectionProperties, UnsymmetricShapesTakeTheirOwnCentroid) {
  // T: flange 200x20 on a web 10 wide, 300 high. Centroid 70.6349… above the bottom.
  geSect t;
  t.SetShapeValue(kShapeT, 10, 300, 200, 20);
  const double area = 200.0 * 20 + 280.0 * 10;
  const double yc = (200.0 * 20 * 290 + 280.0 * 10 * 140) / area;
  const double ic = 200.0 * 20 * 20 * 20 / 12 + 4000 * (290 - yc) * (290 - yc) + 10.0 * 280 * 280 * 280 / 12 +
                    2800 * (140 - yc) * (140 - yc);
  ExpectRelative(t.Ac(), area, "T area");
  ExpectRelative(t.Ic(), ic, "T Ic");
  // The inverted T has the same properties.
  geSect inverted;
  inverted.SetShapeValue(kShapeT, 10, -300, 200, 20);
  ExpectRelative(inverted.Ic(), ic, "inverted T Ic");

  // Equal-leg angle 100x100x10: area 1900, Ixx = Iyy about the centroid.
  geSect angle;
  angle.SetShapeValue(kShapeAngle, 10, 100, 100, 10);
  const double c = (100.0 * 10 * 5 + 90.0 * 10 * 55) / 1900;
  const double ix = 100.0 * 1000 / 12 + 1000 * (5 - c) * (5 - c) + 10.0 * 90 * 90 * 90 / 12 + 900 * (55 - c) * (55 - c);
  ExpectRelative(angle.Ac(), 1900, "angle area");
  ExpectRelative(angle.Ic(), ix, "angle Ixx");
  ExpectRelative(angle.Ic2(), ix, "angle Iyy");

  geSect channel;  // web 10 x 200, flanges reaching 65 beyond the web, 12 thick
  channel.SetShapeValue(kShapeChannel, 10, 200, 65, 12, 65, 12);
  ExpectRelative(channel.Ac(), 2 * 75.0 * 12 + 176.0 * 10, "channel area");
  ExpectRelative(channel.Ic(), (75.0 * 200 * 200 * 200 - 65.0 * 176 * 176 * 176) / 12, "channel Ic");

  geSect cross;
  cross.SetShapeValue(kShapeCross, 400, 400, 100, 100);
  ExpectRelative(cross.Ac(), 400.0 * 100 * 2 - 100 * 100, "cross area");
  ExpectRelative(cross.Ic(), (100.0 * 400 * 400 * 400 + 300.0 * 100 * 100 * 100) / 12, "cross Ic");
}

TEST(SectionProperties, CompositeSectionsCarryTheirSteelPart) {
  geSect encasedI;  // concrete 600x800 around an I: web 12, 500 high, flanges 300x20
  encasedI.SetShapeValue(kShapeRectEncasedI, 600, 800, 12, 500, 300, 20);
  ExpectRelative(encasedI.Ac(), 480000.0, "gross area");
  ASSERT_NE(encasedI.EncasedSteel(), nullptr);
  ExpectRelative(encasedI.EncasedSteel()->A(), 2 * 300.0 * 20 + 460.0 * 12, "steel area");
  EXPECT_DOUBLE_EQ(encasedI.EncasedSteel()->Hw(), 460.0);

  geSect ringCore;  // concrete circle 800 around a pipe 500 x 16: core diameter 468
  ringCore.SetShapeValue(kShapeCircleEncasedPipe, 800, 500, 16);
  ASSERT_NE(ringCore.EncasedSteel(), nullptr);
  EXPECT_DOUBLE_EQ(ringCore.EncasedSteel()->Hw(), 468.0);
  ExpectRelative(ringCore.EncasedSteel()->A(), std::acos(-1.0) / 4 * (500.0 * 500 - 468.0 * 468), "pipe area");
  EXPECT_TRUE(ringCore.IsCircle());

  geSect plain;
  plain.SetShapeValue(kShapeRect, 300, 300);
  EXPECT_EQ(plain.EncasedSteel(), nullptr);
}

TEST(SectionProperties, CustomOutlineAndInvalidShapes) {
  auto custom = std::make_shared<geCustomShape>(
      std::vector<gePolygon2d>{gePolygon2d({{0, 0}, {200, 0}, {200, 400}, {0, 400}})}, 1.96);
  geSect sect(geShape::Custom(custom));
  ExpectRelative(sect.Ac(), 80000.0, "custom area");
  ExpectRelative(sect.Ic(), 200.0 * 400 * 400 * 400 / 12, "custom Ic");
  EXPECT_DOUBLE_EQ(sect.CustomShape()->Gpm(), 1.96);
  EXPECT_DOUBLE_EQ(sect.H(), 400.0);

  // Flanges thicker than the height, a bore larger than the pipe, an unknown kind: no properties.
  for (auto [kind, v1, v2, v3, v4] :
       {std::array<int, 5>{kShapeI, 10, 30, 200, 16}, std::array<int, 5>{kShapePipe, 300, 320, 0, 0},
        std::array<int, 5>{777, 300, 300, 0, 0}}) {
    geSect bad;
    bad.SetShapeValue(kind, v1, v2, v3, v4, v3, v4);
    EXPECT_EQ(bad.Ac(), 0.0) << kind;
    EXPECT_EQ(bad.Jc(), 0.0) << kind;
    EXPECT_TRUE(bad.Outline().empty()) << kind;
  }
}

// Kinds 4 (regular polygon: sides, circumscribed diameter) and 11 (trapezoid: core, height, flanges
// top left, top right, bottom left, bottom right) against their closed forms: a polygon of n sides
// within D has the area n D² sin(2π / n) / 8 and one second moment about every axis (the square
// a⁴ / 12, the hexagon 5√3 r⁴ / 16, the triangle √3 a⁴ / 96 of its edge a); a trapezoid of widths a and b
// and height h has (a + b) h / 2 and h³ (a² + 4ab + b²) / (36 (a + b)) about its level axis, and,
// symmetric, h (a + b)(a² + b²) / 48 about its upright one. An edge of the polygon lies level.
TEST(SectionProperties, ARegularPolygonAndATrapezoidAgainstTheirClosedForms) {
  const struct Case {
    const char* name;
    int kind;
    std::array<int, 6> values;
    double area, ic, ic2, b, h;
  } cases[] = {
      {"square in 1000", 4, {4, 1000}, 500000.0, 2.5e11 / 12, 2.5e11 / 12, 707.1067811865474, 707.1067811865474},
      {"hexagon in 1000", 4, {6, 1000}, 649519.052838329, 33829117335.32963, 33829117335.32963, 1000.0,
       866.0254037844386},
      {"triangle in 1000", 4, {3, 1000}, 324759.5264191645, 10148735200.598886, 10148735200.598886, 866.0254037844386,
       750.0},
      {"trapezoid 500 over 340, 600 high", 11, {300, 600, 100, 100, 20, 20}, 252000.0, 7468571428.571428, 3838800000.0,
       500.0, 600.0},
      {"trapezoid 450 over 330, 600 high, leaning", 11, {300, 600, 100, 50, 20, 10}, 234000.0, 6964615384.615385, -1,
       450.0, 600.0},
  };
  for (const Case& c : cases) {
    geSect sect;
    sect.SetShapeValue(c.kind, c.values[0], c.values[1], c.values[2], c.values[3], c.values[4], c.values[5]);
    SCOPED_TRACE(c.name);
    ExpectRelative(sect.Ac(), c.area, "area");
    ExpectRelative(sect.Ic(), c.ic, "Ic");
    if (c.ic2 >= 0) ExpectRelative(sect.Ic2(), c.ic2, "Ic2");
    ExpectRelative(sect.B(), c.b, "B");
    ExpectRelative(sect.H(), c.h, "H");
    EXPECT_GT(sect.Jc(), 0.0);
  }
  // Fewer than 3 sides, a diameter of 0, more sides than a circle needs, a flange narrower than
  // nothing: no properties.
  for (auto [kind, v1, v2, v3, v4] :
       {std::array<int, 5>{4, 2, 1000, 0, 0}, std::array<int, 5>{4, 6, 0, 0, 0}, std::array<int, 5>{4, 1001, 1000, 0, 0},
        std::array<int, 5>{11, 300, 600, -400, 0}}) {
    geSect bad;
    bad.SetShapeValue(kind, v1, v2, v3, v4, v3, v4);
    EXPECT_EQ(bad.Ac(), 0.0) << kind << " " << v1;
    EXPECT_EQ(bad.Jc(), 0.0) << kind << " " << v1;
    EXPECT_TRUE(bad.Outline().empty()) << kind << " " << v1;
  }
}

TEST(SectionProperties, ARectanglesAreaIsItsOutlinesBitForBit) {
  // Sides whose halves and products round; a drawn rectangle outline under a rectangle kind takes
  // the outline's sums, not the kind's values.
  for (const geShape& shape :
       {geShape(kShapeRect, {300.1, 599.7}), geShape(kShapeRect, {0.3, 1e7 / 3}),
        geShape(kShapeRectEncasedI, {333.3, 777.7, 10, 300, 200, 12}),
        geShape(kShapeRectEncasedBox, {650.9, 250.3, 200, 100, 10, 10}),
        geShape(kShapeRectEncasedPipe, {700.1, 700.3, 400.7, 12.1}), geShape(kShapeVariableRect, {400.1, 600.3, 900.7}),
        geShape::FromOutline(
            kShapeRect, std::make_shared<geCustomShape>(
                            std::vector<gePolygon2d>{gePolygon2d({{0, 0}, {0.3, 0}, {0.3, 0.7}, {0, 0.7}})}, 0.0))}) {
    SCOPED_TRACE(shape.Kind());
    EXPECT_GT(shape.Ac(), 0.0);
    EXPECT_EQ(shape.Ac(), geSection::PropertiesOfRings(shape.Outline()).area);
  }
  EXPECT_EQ(geShape(kShapeVariableRect, {400, 600, 900}).Ac(), 240000.0) << "the first end's height";
}

TEST(SectionProperties, VariableHeightSwapsAndInterpolates) {
  geColSect sect;
  sect.SetShapeValue(kShapeVariableRect, 400, 600, 900);
  EXPECT_TRUE(sect.IsVariH());
  EXPECT_DOUBLE_EQ(sect.H1(), 600.0);
  EXPECT_DOUBLE_EQ(sect.H2(), 900.0);
  EXPECT_DOUBLE_EQ(sect.Boundary(0.5)[0].RectBound().Height(), 750.0);
  const double first = sect.H();
  sect.SetH(sect.H2());
  sect.SetH2(first);
  EXPECT_DOUBLE_EQ(sect.H(), 900.0);
  EXPECT_DOUBLE_EQ(sect.H2(), 600.0);

  // A constant section keeps its height through the same exchange.
  geColSect rect;
  rect.SetShapeValue(kShapeRect, 400, 600);
  const double h = rect.H();
  rect.SetH(rect.H2());
  rect.SetH2(h);
  EXPECT_DOUBLE_EQ(rect.H(), 600.0);
}

}  // namespace

namespace {

TEST(SectionAxes, ASymmetricSectionHasItsOwnAxesAndAnEqualAngleTheDiagonals) {
  double i1 = 0, i2 = 0, angle = 1;
  const geSect rect(geShape(kShapeRect, {300, 600}));
  rect.IcMain(i1, i2, angle);
  EXPECT_EQ(angle, 0.0);
  EXPECT_EQ(i1, rect.Ic());
  EXPECT_EQ(i2, rect.Ic2());
  // An equal-leg angle 100×100×10: about its centroid (28.684, 28.684 from the corner) the product of
  // inertia is 497500 − 1900 · 28.684² = −1065789.5 mm⁴, so the principal moments lie that far either
  // side of the common moment.
  const geSect angleSection(geShape(kShapeAngle, {10, 100, 100, 10}));
  angleSection.IcMain(i1, i2, angle);
  EXPECT_NEAR(angle, 0.7853981633974483, 1e-12);
  EXPECT_NEAR(i1 - i2, 2 * 1065789.47, 1.0);
  EXPECT_NEAR(i1 + i2, angleSection.Ic() + angleSection.Ic2(), 1e-3);
  // The centroid from the bounding-box centre.
  EXPECT_NEAR(angleSection.BaryCenterX(), 28.684210526 - 50, 1e-6);
  EXPECT_NEAR(angleSection.BaryCenterY(), 28.684210526 - 50, 1e-6);
}

TEST(SectionAxes, ShearAreasByShape) {
  struct Case {
    const char* name;
    geShape shape;
    double alongHeight, alongWidth;
  } const cases[] = {
      {"rectangle", geShape(kShapeRect, {300, 600}), 180000 / 1.2, 180000 / 1.2},
      {"I: the web, 5/6 of the flanges", geShape(kShapeI, {10, 400, 200, 16, 150, 20}), 4000, 5.0 / 6 * 6200},
      {"box: side walls, top and bottom", geShape(kShapeBox, {300, 500, 20, 30, 20, 10}), 20000, 12000},
      {"pipe: half its area", geShape(kShapePipe, {200, 180}), 2984.513020910303, 2984.513020910303},
  };
  for (const Case& c : cases) {
    const geSect section(c.shape);
    EXPECT_NEAR(section.AreaShear(), c.alongHeight, 1e-6) << c.name;
    EXPECT_NEAR(section.AreaShear2(), c.alongWidth, 1e-6) << c.name;
  }
}

TEST(SectionAxes, StationsOfAVariableSectionAndTheWidthOfACopy) {
  const geSect variable(geShape(kShapeVariableRect, {200, 400, 600}));
  EXPECT_EQ(variable.Ac(0.0), 80000.0);
  EXPECT_EQ(variable.Ac(0.25), 90000.0);
  EXPECT_EQ(variable.Ac(1.0), 120000.0);
  EXPECT_NEAR(variable.Jc(0.5), geSect(geShape(kShapeRect, {200, 500})).Jc(), 1e-6);
  const geSect constant(geShape(kShapeRect, {200, 400}));
  EXPECT_EQ(constant.Ac(0.7), constant.Ac());

  geSect wider(geShape(kShapeI, {10, 400, 200, 16, 200, 16}));
  wider.SetB(300);
  EXPECT_EQ(wider.B(), 300.0);
  geSect round(geShape(kShapeCircle, {500}));
  round.SetB(300);
  EXPECT_EQ(round.B(), 500.0);
}

}  // namespace
