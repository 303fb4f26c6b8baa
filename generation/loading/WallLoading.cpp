// The walls of a floor: a panel between the wall's two joints with its bottom corners moved by the
// wall's side offset and end extensions, its opening, section values, material, loads and
// definitions. A short arc wall with a sloping top is levelled and reported.
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/MemberDefinitions.h"
#include "generation/loading/PipelineGeometry.h"
#include "generation/loading/WallPanels.h"
#include "generation/loading/WallSplit.h"
#include "model/AnalysisIds.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>
#include "building/MemberKinds.h"

namespace kvq::gen {

namespace {

constexpr int32_t kPlateSection = 11;         // takes the section value as its steel plate
constexpr int32_t kFacePlatesSection = 12;    // takes the negated section value
constexpr int32_t kSectionObjectPlate = 31;   // takes the negated value of the section object
constexpr int32_t kSlopingArcTop = 50;        // mm between the two top corners
constexpr float kShortArcWallMargin = 50.0f;  // mm beyond the wall length tolerance
constexpr int kArcTopLevelledCheck = 1021;

using kvqhost::HostJoint;
using kvqhost::HostWall;

// The plan displacement of the bottom corners of a wall with the offset flag: the wall line moved
// sideways by the offset code (radially on an arc; on a straight wall to the side the adjustment
// stage moves its top, whichever end it was drawn from), then each end along the line by its
// extension.
void BottomDisplacements(const HostWall& wall, int32_t centre, PanelRequest& request) {
  if (wall.offsetFlag == 0) return;
  const HostJoint& i = JointRecord(request.jointI);
  const HostJoint& j = JointRecord(request.jointJ);
  double xi = i.x, yi = i.y, xj = j.x, yj = j.y;
  const double direction = std::atan2(yj - yi, xj - xi);
  const double c = std::cos(direction), s = std::sin(direction);
  if (wall.offsetCode != 0) {
    const double side = static_cast<double>(wall.offsetCode) + wall.eccentricity;
    if (centre != 0)
      ExtendRadiallyD(xi, yi, xj, yj, JointRecord(centre).x, JointRecord(centre).y, side);
    else if (RunsLeftToRight(xi, yi, xj, yj))
      OffsetLineD(&xi, &yi, &xj, &yj, -side);
    else
      OffsetLineD(&xj, &yj, &xi, &yi, -side);
  }
  request.moveI[0] = xi - wall.extensionI * c - i.x;
  request.moveI[1] = yi - wall.extensionI * s - i.y;
  request.moveJ[0] = xj + wall.extensionJ * c - j.x;
  request.moveJ[1] = yj + wall.extensionJ * s - j.y;
}

// The steel plate a wall section carries: its value for kind 11, negated for kind 12 and for the
// section object of kind 31.
int32_t SteelPlateOf(const kvqhost::HostWallSect* section) {
  if (section == nullptr) return 0;
  if (section->type == kPlateSection) return section->value;
  if (section->type == kFacePlatesSection || section->type == kSectionObjectPlate) return -section->value;
  return 0;
}

// The openings the host places in a wall and the one its panel keeps: the first on the wall's own
// grid line, else the first.
struct HostOpenings {
  std::vector<HostOpeningPlace> places;
  std::size_t kept = 0;
};

HostOpenings HostOpeningsOf(int32_t number, int32_t grid) {
  WallOpeningInfo openings[kWallOpeningCapacity];
  int count = 0;
  kvqGetWallWndr(number, &count, openings);
  count = std::max(count, 0);
  const auto& records = Get()->openings;
  const auto onGrid = std::find_if(openings, openings + count, [&](const WallOpeningInfo& o) {
    return o.number >= 1 && static_cast<std::size_t>(o.number) <= records.size() &&
           records[static_cast<std::size_t>(o.number - 1)].grid == grid;
  });
  HostOpenings found;
  for (int k = 0; k < count; ++k)
    found.places.push_back({openings[k].position, openings[k].sill, openings[k].width, openings[k].height});
  found.kept = onGrid != openings + count ? static_cast<std::size_t>(onGrid - openings) : 0;
  return found;
}

// The openings of the wall large enough to be kept (not small, not narrow), as the wall places them.
std::vector<PanelOpening> LargeOpenings(const HostOpenings& openings, int32_t bottom, int32_t excess, double length) {
  std::vector<PanelOpening> large;
  for (const HostOpeningPlace& place : openings.places)
    if (const PanelOpening kept = KeptOpening(place, bottom, excess, length); kept.width != 0) large.push_back(kept);
  return large;
}

// The panels of a wall of several large openings, one opening each; nullopt for a wall of one
// opening or none, and when openings overlap along the wall.
std::optional<PanelLayout> SplitLayout(const std::vector<PanelOpening>& large, double length) {
  if (large.size() < 2) return std::nullopt;
  return LayOutPanels(large, static_cast<int32_t>(std::lround(length)));
}

// The shares of the wall's length between its cuts.
std::vector<double> CutShares(const PanelLayout& layout, double length) {
  std::vector<double> shares;
  for (const int32_t cut : layout.cuts) shares.push_back(cut / length);
  return shares;
}

std::vector<double> PanelShares(const std::vector<double>& cuts) {
  std::vector<double> shares;
  double previous = 0.0;
  for (const double cut : cuts) {
    shares.push_back(cut - previous);
    previous = cut;
  }
  shares.push_back(1.0 - previous);
  return shares;
}

// A wall whose large openings could not each get a panel keeps one opening: every other one is
// meshed solid, which changes the wall's weight and stiffness, so the report counts them in an
// error naming the wall; openings overlapping along the wall are a second error.
void ReportOpeningsLeftOut(const CPWA& wall, const std::vector<PanelOpening>& large, double length) {
  const bool keptIsLarge = wall.openingWidth != 0;
  const int leftOut = static_cast<int>(large.size()) - (keptIsLarge ? 1 : 0);
  if (leftOut == 0) return;
  CString text;
  wall.Describe(text);
  LogError(LoadResString(kStrWallOpeningsLeftOut).GetString(), leftOut, text.GetString());
  if (!LayOutPanels(large, static_cast<int32_t>(std::lround(length))))
    LogError(LoadResString(kStrWallOpeningsOverlapAlong).GetString(), text.GetString());
}

void DropStairRoomLoads(const FloorLoading& floor, CPWA& wall) {
  if (floor.stairRooms.empty()) return;
  for (auto& [line, loads] : wall.lineLoads)
    std::erase_if(loads, [&floor](const auto& entry) {
      return entry.load != nullptr && floor.stairRooms.contains(entry.load->sourceRoom % kIdsPerFloor);
    });
}

void ReportLevelledTop(const CPWA& wall) {
  CString text;
  LogWarning(LoadResString(kStrArcWallTopLevelled).GetString(), wall.Describe(text).GetString());
  AddWallCheckError(kArcTopLevelledCheck, wall);
}

void LoadWall(CPProcSS& pipeline, StructureLoading& run, int32_t number) {
  if (WallSkipped(number)) return;
  CPDataSS& store = *pipeline.data;
  FloorLoading& floor = run.current;
  const ModelRelationData* host = Get();
  const HostWall& record = host->walls[static_cast<std::size_t>(number - 1)];
  const kvqhost::HostGrid& grid = host->grids[static_cast<std::size_t>(record.grid - 1)];
  const JointTower& towerI = floor.jointTowers[static_cast<std::size_t>(grid.jointI - 1)];
  const JointTower& towerJ = floor.jointTowers[static_cast<std::size_t>(grid.jointJ - 1)];

  PanelRequest request;
  request.jointI = grid.jointI;
  request.jointJ = grid.jointJ;
  request.grid = record.grid;
  request.centre = ArcCentreJointOfWall(number);
  int topI = 0, topJ = 0;
  kvqGetGJHHAll(kWallKind, number, &topI, &topJ);
  request.topI = static_cast<float>(topI + towerI.top);
  request.topJ = static_cast<float>(topJ + towerJ.top);
  const double transferLength = floor.wallTransferLengths[static_cast<std::size_t>(number - 1)];
  const bool levelled = request.centre != 0 && std::abs(request.topI - request.topJ) > kSlopingArcTop &&
                        transferLength <= run.settings.wallLengthTolerance + kShortArcWallMargin;
  if (levelled) request.topJ = request.topI;
  request.bottomI = static_cast<float>(record.bottom + towerI.bottom);
  request.bottomJ = static_cast<float>(record.bottom + towerJ.bottom);
  BottomDisplacements(record, request.centre, request);
  request.floorBelow = floor.wallFloorsBelow[static_cast<std::size_t>(number - 1)];
  request.defineSupports = true;
  WallPanel panel;
  if (!BuildWallPanel(pipeline, run, request, panel)) return;

  CPWA wall;
  wall.id = FreeWallId(store, floor.floor, panel.topLine);
  wall.floor = floor.floor;
  wall.tower = towerI.tower;
  wall.numberOnFloor = number;
  wall.hostEntityId = record.id;
  const kvqhost::HostWallSect* section = host->WallSectObject(record.sect);
  wall.thickness = section != nullptr ? section->thickness : 0;
  wall.steelPlate = SteelPlateOf(section);
  wall.plateValue = static_cast<float>(record.eccentricity);
  wall.loadingValue = static_cast<float>(transferLength * 0.001);
  wall.upperFloor = std::min(floor.upFloorCounts[static_cast<std::size_t>(grid.jointI - 1)],
                             floor.upFloorCounts[static_cast<std::size_t>(grid.jointJ - 1)]);
  const CPWG* topLine = store.FindGridLine(panel.topLine);
  const double topLength = topLine->Length(0);
  const HostOpenings openings = HostOpeningsOf(number, record.grid);
  const int32_t excess = TowerStoreyExcess(run, grid.jointI);
  const std::vector<PanelOpening> large = LargeOpenings(openings, record.bottom, excess, topLength);
  // Openings lie along the wall in plan (on the arc of an arc wall): so do the cuts.
  const double planLength = topLine->Length(1);
  const std::optional<PanelLayout> layout = SplitLayout(large, planLength);
  const HostOpeningPlace first = openings.places.empty() ? HostOpeningPlace{} : openings.places[openings.kept];
  // A wall of one large opening keeps it, even when the host lists a smaller one first.
  const PanelOpening opening = layout            ? layout->openings.front()
                               : large.size() == 1 ? large.front()
                                                   : KeptOpening(first, record.bottom, excess, topLength);
  PlacePanel(panel, opening, wall);
  wall.shifted = record.offsetCode != 0 || record.extensionI != 0 || record.extensionJ != 0 ? 1 : 0;
  wall.offset = record.offsetCode;
  const int32_t column = StructModelRelationExport::JColumn(floor.floor, grid.jointI);
  if (column != 0 && column == StructModelRelationExport::JColumn(floor.floor, grid.jointJ))
    wall.hostValue = host->columns[static_cast<std::size_t>(std::abs(column) - 1)].id;

  CPWA& stored = *store.walls.Find(store.AddWall(wall));
  AssignElementMaterial(pipeline, stored);
  CollectMemberLoads(pipeline, stored);
  pipeline.ApplySpecialDefs(stored);
  AssignConstructionStep(pipeline, stored, floor.hostFloorId);
  MarkFloorLevelWall(pipeline, stored);
  floor.wallGridLines[static_cast<std::size_t>(number - 1)] = panel.topLine;
  DropStairRoomLoads(floor, stored);
  if (levelled) ReportLevelledTop(stored);
  if (layout) {
    const std::vector<double> cuts = CutShares(*layout, planLength);
    const std::vector<WallPanel> panels = CutWallPanel(pipeline, run, request, panel, cuts);
    if (!panels.empty() && ReplaceByPanels(pipeline, stored.id, panels, *layout, PanelShares(cuts))) return;
  }
  ReportOpeningsLeftOut(stored, large, planLength);
}

}  // namespace

void LoadFloorWalls(CPProcSS& pipeline, StructureLoading& run) {
  const int count = static_cast<int>(Get()->walls.size());
  for (int32_t number = 1; number <= count; ++number) LoadWall(pipeline, run, number);
}

}  // namespace kvq::gen
