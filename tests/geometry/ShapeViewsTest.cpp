// Views of section shapes as the plates of a family: the dimensions each view reads from a
// kind's values or from the rolled shape of the section tables, and the kinds it refuses.
#include "geometry/GeShapeViews.h"

#include "RolledShapesFixture.h"

#include <gtest/gtest.h>

namespace {

class ShapeViews : public kvqtest::RolledShapesFixture {};

using kvqtest::TestSection;

TEST_F(ShapeViews, HShapeWidthsAreTheOutstandsAndTheWebOrTheWebAloneWithoutAFlange) {
  const auto i = geHShapeOf(TestSection(2, {8, 400, 200, 0, 150, 10}));
  ASSERT_TRUE(i);
  EXPECT_EQ(i->h, 400.0);
  EXPECT_EQ(i->B1(), 8.0);  // no top flange: the web's width
  EXPECT_EQ(i->bottom.outstandLeft, 71.0);
  EXPECT_EQ(i->B2(), 150.0);  // 71 + 71 + 8

  const auto channel = geHShapeOf(TestSection(5, {9, 300, 80, 12, 70, 11}));
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->top.outstandLeft, 0.0);
  EXPECT_EQ(channel->B1(), 89.0);
  EXPECT_EQ(channel->B2(), 79.0);

  const auto rolled = geHShapeOf(TestSection(26, {}, L"[20a"));
  ASSERT_TRUE(rolled);
  EXPECT_EQ(rolled->top.outstandRight, 66.0);  // 73 - 7
  EXPECT_EQ(rolled->B1(), 73.0);
}

TEST_F(ShapeViews, BoxRingFlangedAndEncasedViews) {
  const auto box = geBoxShapeOf(TestSection(7, {300, 500, 20, 16, 22, 18}));
  ASSERT_TRUE(box);
  EXPECT_EQ(std::vector<double>({box->h, box->b, box->web, box->top, box->bottom}),
            std::vector<double>({500, 300, 20, 16, 18}));
  const auto tapered = geVariableBoxEnd(TestSection(23, {400, 800, 20, 16, 20, 18, 600}), 1);
  ASSERT_TRUE(tapered);
  EXPECT_EQ(tapered->h, 600.0);
  EXPECT_EQ(geVariableBoxEnd(TestSection(23, {400, 800, 20, 16, 20, 18, 600}), 0)->h, 800.0);

  EXPECT_EQ(geRingShapeOf(TestSection(8, {219, 199}))->Wall(), 10.0);
  EXPECT_EQ(geEncasedRingShapeOf(TestSection(12, {500, 12}))->inner, 476.0);
  EXPECT_EQ(geEncasedRingShapeOf(TestSection(104, {800, 400, 16}))->outer, 400.0);
  EXPECT_EQ(geEncasedBoxShapeOf(TestSection(14, {700, 700, 400, 380, 20, 25}))->h, 380.0);
  EXPECT_EQ(geEncasedHShapeOf(TestSection(103, {900, 12, 500, 250, 20}))->B1(), 250.0);

  const auto angle = geFlangedShapeOf(TestSection(28, {10, -125, 80, 8}));  // mirrored: same legs
  ASSERT_TRUE(angle);
  EXPECT_EQ(angle->h, 125.0);
  EXPECT_EQ(angle->B(), 80.0);
  EXPECT_EQ(angle->flange.outstandLeft, 0.0);
  const auto rolledAngle = geFlangedShapeOf(TestSection(26, {}, L"L100x10"));
  ASSERT_TRUE(rolledAngle);
  EXPECT_EQ(rolledAngle->B(), 100.0);
  EXPECT_EQ(rolledAngle->flange.thickness, 10.0);
  const auto tee = geFlangedShapeOf(TestSection(29, {10, 200, 150, 12}));
  ASSERT_TRUE(tee);
  EXPECT_EQ(tee->flange.outstandLeft, 70.0);
  EXPECT_EQ(tee->B(), 150.0);
}

TEST_F(ShapeViews, DoubleHFromTheEncasedCrossValuesOrTheRolledShapeTwice) {
  const auto encased = geDoubleHShapeOf(TestSection(101, {800, 800, 12, 500, 250, 20, 10, 400, 200, 16}));
  ASSERT_TRUE(encased);
  EXPECT_EQ(encased->first.h, 500.0);
  EXPECT_EQ(encased->second.h, 400.0);
  EXPECT_EQ(encased->second.B1(), 200.0);
  EXPECT_EQ(encased->second.tw, 10.0);
  const auto rolled = geDoubleHShapeOf(TestSection(10, {}, L"HN300"));
  ASSERT_TRUE(rolled);
  EXPECT_EQ(rolled->second.h, 300.0);
  EXPECT_FALSE(geDoubleHShapeOf(TestSection(10, {}, L"[20a")));  // a cross of channels is none
}

TEST_F(ShapeViews, AViewOfAnotherFamilyIsNone) {
  EXPECT_FALSE(geHShapeOf(TestSection(7, {300, 500, 20, 16, 20, 18})));
  EXPECT_FALSE(geBoxShapeOf(TestSection(2, {8, 400, 200, 13, 150, 10})));
  EXPECT_FALSE(geRingShapeOf(TestSection(26, {}, L"HN300")));
  EXPECT_FALSE(geFlangedShapeOf(TestSection(26, {}, L"[20a")));
  EXPECT_FALSE(geHShapeOf(TestSection(26, {}, L"not in the tables")));
  EXPECT_FALSE(geEncasedHShapeOf(TestSection(14, {700, 700, 400, 380, 20, 25})));
}

TEST_F(ShapeViews, CornerFlangesOfChannelsAnglesTeesAndZShapes) {
  struct Case {
    const char* what;
    geSect section;
    double h, b, web;
    std::array<std::array<double, 2>, 4> flanges;  // outstand, thickness: top left, top right, bottom left, bottom right
  };
  const Case cases[] = {
      {"channel", TestSection(5, {8, 200, 75, 11, 60, 10}), 200, 83, 8, {{{0, 0}, {75, 11}, {0, 0}, {60, 10}}}},
      {"angle", TestSection(28, {10, 100, 80, 8}), 100, 80, 10, {{{0, 0}, {0, 0}, {0, 0}, {70, 8}}}},
      {"angle reaching left", TestSection(28, {10, 100, -80, 8}), 100, 80, 10, {{{0, 0}, {0, 0}, {70, 8}, {0, 0}}}},
      {"angle upside down", TestSection(28, {10, -100, 80, 8}), 100, 80, 10, {{{0, 0}, {70, 8}, {0, 0}, {0, 0}}}},
      {"tee", TestSection(29, {12, 300, 200, 15}), 300, 200, 12, {{{94, 15}, {94, 15}, {0, 0}, {0, 0}}}},
      {"tee upside down", TestSection(29, {12, -300, 200, 15}), 300, 200, 12, {{{0, 0}, {0, 0}, {94, 15}, {94, 15}}}},
      {"Z", TestSection(22, {10, 300, 60, 12, 70, 14}), 300, 140, 10, {{{60, 12}, {0, 0}, {0, 0}, {70, 14}}}},
      {"rolled channel", TestSection(26, {}, L"[20a"), 200, 73, 7, {{{0, 0}, {66, 11}, {0, 0}, {66, 11}}}},
  };
  for (const Case& c : cases) {
    const auto view = geCornerFlangesOf(c.section);
    ASSERT_TRUE(view) << c.what;
    EXPECT_EQ(std::vector<double>({view->h, view->b, view->webThickness}), std::vector<double>({c.h, c.b, c.web}))
        << c.what;
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(view->flanges[k].outstand, c.flanges[k][0]) << c.what << " " << k;
      EXPECT_EQ(view->flanges[k].H2(c.h), c.flanges[k][1]) << c.what << " " << k;
    }
  }
  EXPECT_FALSE(geCornerFlangesOf(TestSection(26, {}, L"HN300")));
  EXPECT_FALSE(geCornerFlangesOf(TestSection(2, {8, 400, 200, 13, 150, 10})));
}

TEST_F(ShapeViews, PolygonTrapezoidCrossDoubleChannelFilledBoxAndEncasedCodes) {
  const auto hexagon = geISOPolyShapeOf(TestSection(4, {6, 1000}));
  ASSERT_TRUE(hexagon);
  EXPECT_EQ(hexagon->sides, 6);
  EXPECT_NEAR(hexagon->Edge(), 500.0, 1e-9);  // 1000 × sin 30°

  const auto trapezoid = geTrapezoidShapeOf(TestSection(11, {300, 600, 100, 50, 20, 10}));
  ASSERT_TRUE(trapezoid);
  EXPECT_EQ(std::vector<double>({trapezoid->h, trapezoid->core, trapezoid->e[0], trapezoid->e[3]}),
            std::vector<double>({600, 300, 100, 10}));

  // A 600 wide, 800 high cross of a 200 horizontal and a 250 vertical plate: reaches of 175 either
  // side, the horizontal plate 300 below the top.
  const auto cross = geXShapeOf(TestSection(6, {600, 800, 200, 250}));
  ASSERT_TRUE(cross);
  EXPECT_EQ(std::vector<double>({cross->h, cross->b, cross->t1, cross->t2, cross->e1, cross->e2, cross->e3}),
            std::vector<double>({800, 600, 250, 200, 175, 300, 175}));

  int block[geShape::kBlockSize] = {100};
  const geSect pair(*geShape::CreateBy26Sect(9, block, L"[20a"), L"[20a");
  const auto channels = geDoubleCShapeOf(pair);
  ASSERT_TRUE(channels);
  const geHShape& channel = channels->channel;
  EXPECT_EQ(std::vector<double>({channel.h, channel.tw, channel.top.thickness, channel.B1() - channel.tw,
                                 channels->spacing}),
            std::vector<double>({200, 7, 11, 66, 100}));
  EXPECT_NEAR(pair.B(), 100 + 2 * 73, 1e-9) << "the outline still makes the width";

  const auto tube = geFilledBoxShapeOf(TestSection(105, {400, 600, 20, 25}));
  ASSERT_TRUE(tube);
  EXPECT_EQ(std::vector<double>({tube->h, tube->b, tube->web, tube->top}), std::vector<double>({600, 400, 20, 25}));

  const std::pair<int, int> codes[] = {{13, 1}, {103, 1}, {15, 2}, {101, 2}, {14, 3}, {102, 4}, {104, 4}, {12, 0}, {1, 0}};
  for (const auto& [kind, code] : codes) EXPECT_EQ(geEncasedSteelCode(TestSection(kind, {600, 800})), code) << kind;
}

}  // namespace
