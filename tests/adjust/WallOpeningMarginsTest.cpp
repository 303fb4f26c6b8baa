// Wall openings after the adjustment: widened to the wall's ends and edges over narrow strips,
// clamped into the wall, measured again from a moved top-i corner, removed when too small.
#include "JointAdjustFixture.h"

using namespace jointadjusttest;

namespace {

constexpr int32_t kOpeningTopI = 1000001, kOpeningTopJ = 1000002, kOpeningBottomI = 1, kOpeningBottomJ = 2;
constexpr int32_t kOpeningWall = 1000101;

struct OpeningFields {
  int start, sill, width, height;
  bool operator==(const OpeningFields&) const = default;
};

void PrintTo(const OpeningFields& o, std::ostream* out) {
  *out << "{" << o.start << ", " << o.sill << ", " << o.width << ", " << o.height << "}";
}

class OpeningMarginsTest : public JointAdjustTest {
 public:
  // A wall 6000 long and 3000 high with the opening.
  CPWA& WallWith(OpeningFields o) {
    AddNode(kOpeningTopI, 0, 0, 3000);
    AddNode(kOpeningTopJ, 6000, 0, 3000);
    AddNode(kOpeningBottomI, 0, 0, 0);
    AddNode(kOpeningBottomJ, 6000, 0, 0);
    CPWA& wall = AddWall(kOpeningWall, {kOpeningBottomI, kOpeningBottomJ, kOpeningTopJ, kOpeningTopI}, 0);
    wall.openingStart = static_cast<int16_t>(o.start);
    wall.openingSill = static_cast<int16_t>(o.sill);
    wall.openingWidth = static_cast<int16_t>(o.width);
    wall.openingHeight = static_cast<int16_t>(o.height);
    return wall;
  }
  OpeningFields Opening() {
    const CPWA& w = *Store().walls.Find(kOpeningWall);
    return {w.openingStart, w.openingSill, w.openingWidth, w.openingHeight};
  }
};

TEST_F(OpeningMarginsTest, StripsUpToTheMarginAreTakenIntoTheOpeningAndSmallOpeningsGo) {
  const struct {
    const char* what;
    OpeningFields before, after;
  } cases[] = {
      {"150 from the end: widened to the end", {150, 900, 1000, 1200}, {0, 900, 1150, 1200}},
      {"200 from the end: kept", {200, 900, 1000, 1200}, {200, 900, 1000, 1200}},
      {"180 from the end: widened (the margin is inclusive)", {180, 900, 1000, 1200}, {0, 900, 1180, 1200}},
      {"ends 150 short of the far end: reaches it", {4000, 900, 1850, 1200}, {4000, 900, 2000, 1200}},
      {"runs past the far end: clamped", {5500, 900, 1000, 1200}, {5500, 900, 500, 1200}},
      {"sill 100: down to the bottom", {1000, 100, 1000, 1200}, {1000, 0, 1000, 1300}},
      {"150 below the top: up to the top", {1000, 900, 1000, 1950}, {1000, 900, 1000, 2100}},
      {"higher than the wall: clamped", {1000, 900, 1000, 2500}, {1000, 900, 1000, 2100}},
      {"51 wide: kept", {1000, 900, 51, 1200}, {1000, 900, 51, 1200}},
      {"50 wide: removed", {1000, 900, 50, 1200}, {0, 0, 0, 0}},
      {"50 high: removed", {1000, 900, 1000, 50}, {0, 0, 0, 0}},
      {"no opening: untouched", {1000, 900, 1, 1200}, {1000, 900, 1, 1200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WallWith(c.before);
    pipeline.TrimWallOpeningMargins();
    EXPECT_EQ(Opening(), c.after);
  }
}

TEST_F(OpeningMarginsTest, TheMarginIsTheEngineersKey) {
  SetKeys({L"墙洞边距忽略=300"});
  WallWith({250, 900, 1000, 1200});
  pipeline.TrimWallOpeningMargins();
  EXPECT_EQ(Opening(), (OpeningFields{0, 900, 1250, 1200}));
}

TEST_F(OpeningMarginsTest, AMovedTopICornerMeasuresTheOpeningAgainOnTheMovedWall) {
  // The wall grew 200 at its top-i end: the opening keeps its place, 1200 from the new corner.
  WallWith({1000, 900, 1000, 1200});
  Store().adjustedCoords[kOpeningTopI] = {-200.0f, 0.0f, 3000.0f};
  pipeline.TrimWallOpeningMargins();
  EXPECT_EQ(Opening(), (OpeningFields{1200, 900, 1000, 1200}));

  // The wall lost 300 at its top-i end, past the opening's start: the part beyond is cut off.
  WallWith({100, 900, 1000, 1200});
  Store().adjustedCoords[kOpeningTopI] = {300.0f, 0.0f, 3000.0f};
  pipeline.TrimWallOpeningMargins();
  EXPECT_EQ(Opening(), (OpeningFields{0, 900, 800, 1200}));

  // A corner moved by less than 1 mm leaves the measured start alone; the opening is only fitted
  // to the wall, which is now 0.5 shorter.
  WallWith({1000, 900, 5000, 1200});
  Store().adjustedCoords[kOpeningTopI] = {0.5f, 0.0f, 3000.0f};
  pipeline.TrimWallOpeningMargins();
  EXPECT_EQ(Opening(), (OpeningFields{1000, 900, 4999, 1200}));
}

}  // namespace
