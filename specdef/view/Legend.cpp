// The legend of the definition view: a title and three columns of rows, each a text and a sample
// in the colour of its layer, below the members of the floor.
#include "specdef/view/ViewSupport.h"

#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecViewStringIds.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace kvq::specdef;

namespace {

// Draws the legend from the table kRows, one text and one sample for each row. DrawSpecLegend gets
// the plan extent from MemberJointsBox, centres the title below it and walks the table once, with
// a running row count for each column. The text and sample of a row take their colour from the
// current layer or the override colour, which is drawing state shared between calls, so it is set
// before a row is drawn and the override is cleared after it. DrawSample chooses the shape.
enum class Sample { kBeamBar = 1, kColumnSquare, kSlab, kWall, kEndMark };

// The column indexes both kColumnX and the row counters in DrawSpecLegend, so it has to stay
// within 0 to 2.
struct LegendRow {
  int column;
  unsigned int text;
  const wchar_t* layer;
  Sample sample;
  // Drawn on "VORN_SPEC_DEFAULT" in this configured colour instead of on its layer (-1: its layer).
  int overrideColour = -1;
};

// Rows of one column appear from top to bottom in table order. Where a row gives an override
// colour, its layer name is not used for drawing.
const LegendRow kRows[] = {
    {0, kStrLegendRedistributedBeam, L"VORN_SPECBE_TF", Sample::kBeamBar},
    {0, kStrLegendCouplingBeam, L"VORN_SPECBE_LIAN", Sample::kBeamBar},
    {0, kStrLegendWallTransferBeam, L"VORN_SPECBE_WAZH", Sample::kBeamBar},
    {0, kStrLegendOtherTransferBeam, L"VORN_SPECBE_NWAZH", Sample::kBeamBar},
    {0, kStrLegendDissipativeBeam, L"VORN_SPECBE_HAONENG", Sample::kBeamBar},
    {0, kStrLegendPortalBeam, L"VORN_SPECBE_MENGANG", Sample::kBeamBar},
    {1, kStrLegendCornerColumn, L"VORN_SPECCL_JIAO", Sample::kColumnSquare},
    {1, kStrLegendTransferColumn, L"VORN_SPECCL_KUANGZHI", Sample::kColumnSquare},
    {1, kStrLegendPortalColumn, L"VORN_SPECCL_MENGANG", Sample::kColumnSquare},
    {1, kStrLegendRigidSlab, kLayerSlabRigid, Sample::kSlab, 15},
    {1, kStrLegendElasticSlab3, kLayerSlabElastic3, Sample::kSlab, 15},
    {1, kStrLegendElasticSlab6, kLayerSlabElastic6, Sample::kSlab, 13},
    {1, kStrLegendElasticMembrane, kLayerSlabMembrane, Sample::kSlab, 14},
    {1, kStrLegendSolidSlab, kLayerSlabSolid, Sample::kSlab},
    {2, kStrLegendBasementWall, L"VORN_SPECWA_OUT", Sample::kWall},
    {2, kStrLegendExposedWall, L"VORN_SPECWA_LINKONG", Sample::kWall},
    {2, kStrLegendShortPierWall, L"VORN_SPECWA_SHORT", Sample::kWall},
    {2, kStrLegendDualLimbWall, L"VORN_SPECWA_DUAL", Sample::kWall},
    {2, kStrLegendHingedEnd, L"VORN_SPEC_HINGESAMPLE", Sample::kEndMark},
    {2, kStrLegendSlidingEnd, L"VORN_SPECBE_WAZH", Sample::kEndMark},
};

// Offsets from the centre of the plan extent. They leave room for the samples: a beam bar in the
// first column ends at -4400 + 2950 = -1450, left of the second column's start at -600.
constexpr double kColumnX[] = {-4400, -600, 2200};
constexpr double kTitleBelow = 5000;
constexpr double kFirstRowBelow = 300;
constexpr double kRowPitch = 335;
constexpr double kTitleHeight = 400;
constexpr double kRowHeight = 200;
constexpr double kSlabTextHeight = 100;
constexpr double kWidthFactor = 0.7;
constexpr int kTitleAlignment = 17;
constexpr int kRowAlignment = 48;
constexpr int kSlabTextAlignment = 33;

struct PlanBox {
  double minX, maxX, minY;
};

// The plan extent of the joints the floor's members use; none when they use none.
std::optional<PlanBox> MemberJointsBox() {
  const ModelRelationData& floor = ViewFloor();
  std::vector<int> used;
  // A joint shared by several members is listed more than once, which does no harm because only
  // minima and maxima are taken.
  for (const auto& column : floor.columns) used.push_back(column.joint);
  auto addGrid = [&](int g) {
    if (const kvqhost::HostGrid* grid = RecordOf(floor.grids, g)) {
      used.push_back(grid->jointI);
      used.push_back(grid->jointJ);
    }
  };
  for (const auto& beam : floor.beams) addGrid(beam.grid);
  for (const auto& wall : floor.walls) addGrid(wall.grid);
  for (const auto& brace : floor.braces) {
    used.push_back(brace.jointI);
    used.push_back(brace.jointJ);
  }
  std::optional<PlanBox> box;
  for (int n : used) {
    const kvqhost::HostJoint* joint = RecordOf(floor.joints, n);
    if (!joint) continue;
    // The first joint found seeds the box, so no artificial start values can leak into the extent;
    // if no joint is found the result stays empty.
    if (!box) box = PlanBox{joint->x, joint->x, joint->y};
    box->minX = std::min(box->minX, joint->x);
    box->maxX = std::max(box->maxX, joint->x);
    box->minY = std::min(box->minY, joint->y);
  }
  return box;
}

void DrawSample(const LegendRow& row, double x, double y) {
  // The samples are all centred 150 below the row's y. The tallest reach from y - 10 to y - 290, a
  // height of 280, so a row pitch of 335 leaves 55 between neighbours.
  switch (row.sample) {
    case Sample::kBeamBar:
      GraphicFunc::AddHatch(L"SOLID", 0.0002, 257,
                            {{x + 2250, y - 160}, {x + 2950, y - 160}, {x + 2950, y - 140}, {x + 2250, y - 140}});
      break;
    case Sample::kColumnSquare:
      GraphicFunc::AddPolyCurve2d({{x + 1500, y - 10}, {x + 1800, y - 10}, {x + 1800, y - 290}, {x + 1500, y - 290}},
                                  {}, true);
      break;
    case Sample::kSlab: {
      GraphicFunc::AddCircle2d(x + 1650, y - 150, 140);
      // The slab rows share one sample shape, so the label inside the circle is told apart by the
      // row's text id.
      const CString label =
          LoadResString(row.text == kStrLegendRigidSlab ? kStrLegendSlabNumber : kStrLegendSlabThickness);
      GraphicFunc::AddText(label, gePoint2d(x + 1650, y - 150), nullptr, kSlabTextAlignment, kSlabTextHeight, 0,
                           kWidthFactor);
      break;
    }
    case Sample::kWall:
      GraphicFunc::AddLine2d(x + 1650, y - 30, x + 2350, y - 30);
      GraphicFunc::AddLine2d(x + 1650, y - 270, x + 2350, y - 270);
      break;
    case Sample::kEndMark: GraphicFunc::AddCircle2d(x + 1950, y - 150, 100); break;
  }
}

}  // namespace

void DrawSpecLegend() {
  const std::optional<PlanBox> box = MemberJointsBox();
  // Without an extent there is nothing to place the legend against, and not even the title is
  // drawn.
  if (!box) return;
  const double cx = (box->minX + box->maxX) / 2;
  const double ty = box->minY - kTitleBelow;
  GraphicFunc::SetCurrentLayer(kLayerDefault);
  GraphicFunc::AddText(LoadResString(kStrLegendTitle), gePoint2d(cx, ty), nullptr, kTitleAlignment, kTitleHeight, 0,
                       kWidthFactor);
  int rowOfColumn[3] = {};
  for (const LegendRow& row : kRows) {
    const double x = cx + kColumnX[row.column];
    // With minY at 0 the title is at -5000, the first row of each column at -5300 and the second
    // at -5635. The increment comes after the use, so counting starts at 0.
    const double y = ty - kFirstRowBelow - kRowPitch * rowOfColumn[row.column]++;
    if (row.overrideColour >= 0) {
      GraphicFunc::SetCurrentLayer(kLayerDefault);
      GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[row.overrideColour]);
    } else {
      GraphicFunc::SetCurrentLayer(row.layer);
    }
    GraphicFunc::AddText(LoadResString(row.text), gePoint2d(x, y), nullptr, kRowAlignment, kRowHeight, 0, kWidthFactor);
    DrawSample(row, x, y);
    // Without this the colour of the membrane row would carry over to the solid slab row after it,
    // which relies on its layer's colour.
    GraphicFunc::ClearOverrideColor();
  }
}
