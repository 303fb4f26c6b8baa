// Wall panels cut around their openings and arcs replaced by chords: the pieces a panel gives for
// openings near its edges, and chord vertices that follow the arc from its start to its end.
#include "CommandLineSearch.h"
#include "export/common/ExportAreaGeometry.h"
#include "export/common/ExportGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace kvq::exporter;

constexpr double kDegree = 3.141592653589793 / 180.0;

// A panel along x from 0 to 6000, 3000 high, 200 thick, material 7, with an opening given by its
// start, width, sill and height (width 0: no opening).
ExportArea PanelWithOpening(int start, int width, int sill, int height) {
  ExportArea panel;
  panel.id = 31;
  panel.thickness = 200;
  panel.materialId = 7;
  panel.planLength = 6000;
  panel.cornerXyz = {0, 0, 0, 6000, 0, 0, 6000, 0, 3000, 0, 0, 3000};
  panel.hasOpening = width > 0 ? 1 : 0;
  panel.openingStart = start;
  panel.openingWidth = width;
  panel.openingSill = sill;
  panel.openingHeight = height;
  panel.openingStartPoint = {static_cast<float>(start), 0};
  panel.openingEndPoint = {static_cast<float>(start + width), 0};
  return panel;
}

// A piece of such a panel as the rectangle x0..x1 by z0..z1.
struct Rect {
  float x0, x1, z0, z1;
  bool operator==(const Rect&) const = default;
};

std::vector<Rect> Rects(const std::vector<ExportArea>& pieces) {
  std::vector<Rect> rects;
  for (const ExportArea& piece : pieces) {
    const auto& c = piece.cornerXyz;
    // Corners in the panel's order: bottom start, bottom end, top end, top start.
    EXPECT_TRUE(c[0] == c[9] && c[3] == c[6] && c[2] == c[5] && c[8] == c[11]) << "not a rectangle in order";
    EXPECT_TRUE(c[1] == 0 && c[4] == 0 && c[7] == 0 && c[10] == 0);
    EXPECT_EQ(piece.thickness, 200);
    EXPECT_EQ(piece.materialId, 7);
    EXPECT_EQ(piece.hasOpening, 0);
    rects.push_back({c[0], c[3], c[2], c[8]});
  }
  return rects;
}

bool Overlap(const Rect& a, const Rect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1; }

TEST(SplitAroundOpening, CutsPiersAndSpandrelsAndTakesNarrowStripsIntoTheOpening) {
  const struct {
    const char* name;
    ExportArea panel;
    std::vector<Rect> piers, spandrels;
  } cases[] = {
      {"opening 99 wide: the panel whole", PanelWithOpening(1500, 99, 900, 1500), {}, {}},
      {"opening 150 from the start: no left pier",
       PanelWithOpening(150, 1200, 900, 1500),
       {{1350, 6000, 0, 3000}},
       {{150, 1350, 0, 900}, {150, 1350, 2400, 3000}}},
      {"opening 180 from the start: a left pier 180 wide",
       PanelWithOpening(180, 1200, 900, 1500),
       {{0, 180, 0, 3000}, {1380, 6000, 0, 3000}},
       {{180, 1380, 0, 900}, {180, 1380, 2400, 3000}}},
      {"179 to the end: the opening widened to the end",
       PanelWithOpening(4621, 1200, 900, 1500),
       {{0, 4621, 0, 3000}},
       {{4621, 5821, 0, 900}, {4621, 5821, 2400, 3000}}},
      {"180 to the end: a right pier 180 wide",
       PanelWithOpening(4620, 1200, 900, 1500),
       {{0, 4620, 0, 3000}, {5820, 6000, 0, 3000}},
       {{4620, 5820, 0, 900}, {4620, 5820, 2400, 3000}}},
      {"sill 0: no lower spandrel",
       PanelWithOpening(1500, 1200, 0, 2100),
       {{0, 1500, 0, 3000}, {2700, 6000, 0, 3000}},
       {{1500, 2700, 2100, 3000}}},
      {"100 below the top: the sill raised to 1000, no upper spandrel",
       PanelWithOpening(1500, 1200, 900, 2000),
       {{0, 1500, 0, 3000}, {2700, 6000, 0, 3000}},
       {{1500, 2700, 0, 1000}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<ExportArea> piers{ExportArea{}}, spandrels{ExportArea{}};
    SplitAroundOpening(row.panel, piers, spandrels);
    if (row.piers.empty()) {
      ASSERT_EQ(piers.size(), 1u);
      EXPECT_EQ(piers[0], row.panel);
      EXPECT_TRUE(spandrels.empty());
      continue;
    }
    const std::vector<Rect> gotPiers = Rects(piers), gotSpandrels = Rects(spandrels);
    EXPECT_EQ(gotPiers, row.piers);
    EXPECT_EQ(gotSpandrels, row.spandrels);
    std::vector<Rect> all = gotPiers;
    all.insert(all.end(), gotSpandrels.begin(), gotSpandrels.end());
    for (std::size_t a = 0; a < all.size(); ++a) {
      EXPECT_TRUE(all[a].x0 >= 0 && all[a].x1 <= 6000 && all[a].z0 >= 0 && all[a].z1 <= 3000) << "piece " << a;
      EXPECT_TRUE(all[a].x0 < all[a].x1 && all[a].z0 < all[a].z1) << "piece " << a;
      for (std::size_t b = a + 1; b < all.size(); ++b) EXPECT_FALSE(Overlap(all[a], all[b])) << a << " and " << b;
    }
  }
}

TEST(SplitAroundOpening, LeavesThePanelAsItWas) {
  const ExportArea panel = PanelWithOpening(150, 1200, 900, 2000);
  ExportArea copy = panel;
  std::vector<ExportArea> piers, spandrels;
  SplitAroundOpening(copy, piers, spandrels);
  EXPECT_EQ(copy, panel);
  ExportArea none = PanelWithOpening(0, 0, 0, 0);
  SplitAroundOpening(none, piers, spandrels);
  ASSERT_EQ(piers.size(), 1u);
  EXPECT_EQ(piers[0], none);
  EXPECT_TRUE(spandrels.empty());
}

PlanPoint OnCircle(double radius, double degrees) {
  return {static_cast<float>(radius * std::cos(degrees * kDegree)), static_cast<float>(radius * std::sin(degrees * kDegree))};
}

double AngleOf(const PlanPoint& p) { return std::atan2(double{p.y}, double{p.x}) / kDegree; }

TEST(ArcChordVertices, FollowTheArcFromItsStartToItsEndEitherWayRound) {
  // Radius 10000: 62 trial points 5.806° apart, from 0°. The arc from -30° to +30° crosses 0° and
  // holds the points -29.03° to 29.03°: eleven, so twelve chords.
  ASSERT_EQ(ArcBarTrialCount(10000), 62);
  ASSERT_EQ(ArcBarTrialCount(4242), 26);
  const PlanPoint centre{0, 0};
  const struct {
    const char* name;
    double from, to;
    std::size_t vertices;
  } cases[] = {
      {"counter-clockwise across 0°", -30, 30, 13},
      {"clockwise across 0°", 30, -30, 13},
      // The trial point at 0° lies 35 mm before the start and the one at 11.61° 36 mm beyond the end:
      // both pass over, so the chords are 0.2° to 5.81° and 5.81° to 11.4°.
      {"trial points within 50 of the ends", 0.2, 11.4, 3},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const PlanPoint start = OnCircle(10000, row.from), end = OnCircle(10000, row.to);
    const std::vector<PlanPoint> vertices = ArcChordVertices(start, end, centre, 10000, 62, 50);
    ASSERT_EQ(vertices.size(), row.vertices);
    EXPECT_EQ(vertices.front(), start);
    EXPECT_EQ(vertices.back(), end);
    const double sense = row.to > row.from ? 1 : -1;
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
      EXPECT_NEAR(std::hypot(vertices[k].x, vertices[k].y), 10000, 1.0) << k;
      EXPECT_GT(sense * (AngleOf(vertices[k + 1]) - AngleOf(vertices[k])), 0.0) << "vertex " << k << " out of order";
      EXPECT_GE(PointPlanDistance(vertices[k], vertices[k + 1]), 50) << k;
    }
  }
  // An arc shorter than a chord is one chord.
  const auto tiny = ArcChordVertices(OnCircle(10000, 1), OnCircle(10000, 1.2), centre, 10000, 62, 50);
  EXPECT_EQ(tiny.size(), 2u);
}

TEST(DiscretiseArcBar, ReplacesAQuarterCircleBySevenChordsJoinedEndToEnd) {
  // Ends (0, 0) and (6000, 0) about (3000, -3000): a quarter circle of radius 4242 over the top,
  // clockwise from 135° to 45°; 26 trial points 13.85° apart, six of them on it.
  ExportBar bar;
  bar.id = 2000010;
  bar.nodeI = 2000001;
  bar.nodeJ = 2000002;
  bar.arcCentreNode = 2000010;
  bar.nodeIXyz = {0, 0, 6000};
  bar.nodeJXyz = {6000, 0, 6000};
  bar.arcCentreXyz = {3000, -3000, 6000};
  std::vector<ExportBar> chords;
  DiscretiseArcBar(bar, chords);
  ASSERT_EQ(chords.size(), 7u);
  EXPECT_EQ(chords.front().nodeIXyz, bar.nodeIXyz);
  EXPECT_EQ(chords.back().nodeJXyz, bar.nodeJXyz);
  for (std::size_t k = 0; k < chords.size(); ++k) {
    const ExportBar& chord = chords[k];
    EXPECT_EQ(chord.fromArc, 1);
    EXPECT_EQ(chord.id, bar.id);
    EXPECT_EQ(chord.nodeI, bar.nodeI);
    EXPECT_EQ(chord.nodeJ, bar.nodeJ);
    EXPECT_EQ(chord.nodeIXyz[2], 6000);
    EXPECT_EQ(chord.nodeJXyz[2], 6000);
    EXPECT_GT(chord.nodeJXyz[0], chord.nodeIXyz[0]) << "chord " << k << " runs backwards";
    EXPECT_GE(chord.nodeIXyz[1], 0);
    if (k + 1 < chords.size()) {
      EXPECT_EQ(chord.nodeJXyz, chords[k + 1].nodeIXyz) << "gap after chord " << k;
    }
  }
  // The middle vertex is the trial point at 96.92° (7 steps of 13.846°): x = 3000 + 4242 cos 96.92°.
  EXPECT_NEAR(chords[3].nodeIXyz[0], 3000 + 4242 * std::cos(7 * 360.0 / 26 * kDegree), 0.05);
}

// An arc wall of radius 10000 about node 5 at the origin, from -30° to +30° (or back), 3000 high,
// with a distributed dead load and, when asked, an opening between two angles.
struct ArcWallCase {
  ExportModel model;
  ExportArea wall;
  ArcWallCase(double from, double to) {
    model.nodes[5].id = 5;
    wall.id = 2000031;
    wall.areaKind = 0;
    wall.thickness = 250;
    wall.materialId = 1;
    wall.arcCentreNode = 5;
    const PlanPoint s = OnCircle(10000, from), e = OnCircle(10000, to);
    wall.cornerXyz = {s.x, s.y, 3000, e.x, e.y, 3000, e.x, e.y, 6000, s.x, s.y, 6000};
    ExportMemberLoad spread;
    spread.distribution = 2;
    spread.direction = 4;
    spread.pointCount = 2;
    spread.points[0] = {0, -5};
    spread.points[1] = {10472, -5};
    wall.memberLoads = {spread};
  }
  void Opening(double from, double to) {
    wall.hasOpening = 1;
    wall.openingSill = 900;
    wall.openingHeight = 1500;
    wall.openingStartPoint = OnCircle(10000, from);
    wall.openingEndPoint = OnCircle(10000, to);
  }
};

TEST(DiscretiseArcWall, TrialCountsAndAHalfChordOfZero) {
  const struct {
    int radius;
    double halfChord;
    int trials;
  } cases[] = {{4000, 500, 24}, {4999, 0, 24}, {10000, 500, 62}, {5000, 1000, 15}, {10000, 0, 0}, {10000, -5, 0}};
  for (const auto& c : cases) EXPECT_EQ(ArcWallTrialCount(c.radius, c.halfChord), c.trials) << c.radius << " " << c.halfChord;

  ArcWallCase arc(-30, 30);
  std::vector<ExportArea> chords;
  DiscretiseArcWall(arc.model, arc.wall, chords, 0);
  EXPECT_TRUE(chords.empty());
  EXPECT_TRUE(exporttest::CommandLineHolds(L"弧墙2000031的半弦长0不大于0"));
}

TEST(DiscretiseArcWall, ChordPanelsJoinEndToEndAndCarryTheWallsLoads) {
  // As for the arc across 0° above: twelve chords, each about 1012 long between the trial points.
  for (const auto& [from, to] : {std::pair{-30.0, 30.0}, std::pair{30.0, -30.0}}) {
    SCOPED_TRACE(from);
    ArcWallCase arc(from, to);
    ExportMemberLoad point;
    point.distribution = 0;
    point.direction = 4;
    point.pointCount = 1;
    // 32° along the arc from its start (at 2° or -2°): 5585 mm.
    point.points[0] = {5585.05f, -30};
    arc.wall.memberLoads.push_back(point);
    std::vector<ExportArea> chords;
    DiscretiseArcWall(arc.model, arc.wall, chords, 500);
    ASSERT_EQ(chords.size(), 12u);
    int pointLoads = 0;
    for (std::size_t k = 0; k < chords.size(); ++k) {
      const ExportArea& chord = chords[k];
      EXPECT_EQ(chord.id, 2000031);
      EXPECT_EQ(chord.thickness, 250);
      EXPECT_EQ(chord.fromArc, 1);
      EXPECT_EQ(chord.arcCentreNode, 0);
      EXPECT_EQ(chord.hasOpening, 0);
      const auto& c = chord.cornerXyz;
      EXPECT_TRUE(c[2] == 3000 && c[5] == 3000 && c[8] == 6000 && c[11] == 6000);
      EXPECT_EQ(chord.planLength, PointPlanDistance({c[0], c[1]}, {c[3], c[4]}));
      if (k + 1 < chords.size()) {
        EXPECT_TRUE(c[3] == chords[k + 1].cornerXyz[0] && c[4] == chords[k + 1].cornerXyz[1]) << "gap after " << k;
      }
      ASSERT_GE(chord.memberLoads.size(), 1u);
      EXPECT_EQ(chord.memberLoads[0].points[0].position, 0);
      EXPECT_EQ(chord.memberLoads[0].points[1].position, static_cast<float>(chord.planLength));
      if (chord.memberLoads.size() == 2) {
        ++pointLoads;
        // On the chord from 0° to ±5.81°, 349 from its start.
        EXPECT_EQ(k, 6u);
        EXPECT_NEAR(chord.memberLoads[1].points[0].position, 349, 1);
      }
    }
    EXPECT_EQ(pointLoads, 1);
    EXPECT_NEAR(chords.front().cornerXyz[0], OnCircle(10000, from).x, 0.01);
    EXPECT_NEAR(chords.back().cornerXyz[4], OnCircle(10000, to).y, 0.01);
  }
}

TEST(DiscretiseArcWall, ChordsTakeTheirShareOfTheOpening) {
  // The opening from -10° to 10°: the chord from -11.61° starts without opening for 281 of its
  // 1012; the two chords about 0° are all opening; the chord to 11.61° has 731 of opening from its
  // start; 3486 of opening in all, whichever way the wall runs.
  ArcWallCase arc(-30, 30);
  arc.Opening(-10, 10);
  std::vector<ExportArea> chords;
  DiscretiseArcWall(arc.model, arc.wall, chords, 500);
  ASSERT_EQ(chords.size(), 12u);
  const struct {
    std::size_t chord;
    int start, width;
  } open[] = {{4, 281, 731}, {5, 0, 1012}, {6, 0, 1012}, {7, 0, 731}};
  for (std::size_t k = 0; k < chords.size(); ++k) {
    const auto* row = std::find_if(std::begin(open), std::end(open), [k](const auto& r) { return r.chord == k; });
    if (row == std::end(open)) {
      EXPECT_EQ(chords[k].hasOpening, 0) << k;
      continue;
    }
    EXPECT_EQ(chords[k].hasOpening, 1) << k;
    EXPECT_NEAR(chords[k].openingStart, row->start, 1) << k;
    EXPECT_NEAR(chords[k].openingWidth, row->width, 1) << k;
    EXPECT_EQ(chords[k].openingSill, 900);
    EXPECT_EQ(chords[k].openingHeight, 1500);
    EXPECT_NEAR(PointPlanDistance(chords[k].openingStartPoint, chords[k].openingEndPoint), row->width, 1) << k;
  }
  ArcWallCase back(30, -30);
  back.Opening(10, -10);
  chords.clear();
  DiscretiseArcWall(back.model, back.wall, chords, 500);
  int total = 0;
  for (const ExportArea& chord : chords)
    if (chord.hasOpening) total += chord.openingWidth;
  EXPECT_NEAR(total, 3486, 4);

  // An opening from 1° to 4° lies within the chord from 0° to 5.81°: it holds it whole, 174 from
  // its start and 523 wide; no other chord has an opening.
  ArcWallCase small(-30, 30);
  small.Opening(1, 4);
  chords.clear();
  DiscretiseArcWall(small.model, small.wall, chords, 500);
  ASSERT_EQ(chords.size(), 12u);
  for (std::size_t k = 0; k < chords.size(); ++k) {
    EXPECT_EQ(chords[k].hasOpening, k == 6 ? 1 : 0) << k;
  }
  EXPECT_NEAR(chords[6].openingStart, 174, 1);
  EXPECT_NEAR(chords[6].openingWidth, 523, 1);
}

TEST(SubdivideAreaPolygon, ElementsOfTheAreasOwnNodeIds) {
  // An L of six nodes, ids 101 to 106: the two quadrilaterals the splitter gives an L.
  ExportModel model;
  const float xy[][2] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  std::vector<int> ids;
  for (int k = 0; k < 6; ++k) {
    ExportNode& node = model.nodes[101 + k];
    node.id = 101 + k;
    node.x = xy[k][0];
    node.y = xy[k][1];
    ids.push_back(node.id);
  }
  std::vector<std::vector<int>> elements{{1}};
  ASSERT_TRUE(SubdivideAreaPolygon(model, ids, elements));
  EXPECT_EQ(elements, (std::vector<std::vector<int>>{{102, 103, 104, 101}, {101, 104, 105, 106}}));
  EXPECT_EQ(model.nodes.size(), 6u);

  // A node the model lacks, or an outline without area: nothing, and it is told.
  ids.push_back(999);
  EXPECT_FALSE(SubdivideAreaPolygon(model, ids, elements));
  EXPECT_TRUE(elements.empty());
  EXPECT_EQ(model.nodes.count(999), 0u);
  EXPECT_TRUE(exporttest::CommandLineHolds(L"999"));
  EXPECT_FALSE(SubdivideAreaPolygon(model, {101, 102, 102}, elements));
  EXPECT_TRUE(exporttest::CommandLineHolds(L"3个节点（自节点101起）围成的多边形无法划分"));
}

}  // namespace
