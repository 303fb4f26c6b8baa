// The portal-frame wind of one floor: the floor's portal axes are found and ordered, the floors
// below that are computed with it are related column by column, the floor's portal cases are
// cleared, every axis is loaded, the nodes of the portal-frame floors are kept free of automatic
// node loads, and the portal cases are completed. The calculation goes to its own log file,
// "kvqwindforce_gf_<floor>.txt" in the project folder.
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/FloorModelData.h"
#include "services/NaturalFloors.h"
#include "win/Format.h"
#include "wind/FloorWind.h"
#include "wind/PortalFrame.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindFactors.h"
#include "wind/WindLog.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kvq::wind {

namespace {

constexpr int kWindPressureParameter = 202;
constexpr int kEnclosureParameter = 262;
constexpr int kEnclosureBase = 26200;
constexpr int kTransverseParameter = 263;
constexpr int kTransverseAlongX = 26302;
constexpr double kLeastEndZoneWidth = 1000;  // mm
constexpr double kLeastHeight = 10;          // m, μz is read no lower
constexpr int kPortalCases[] = {101, 102, 103, 104, 601, 602, 603, 604, 701, 702, 703, 704};
constexpr int kNodeCases[] = {101, 102, 103, 104};

// The floor's entries of the portal cases emptied; every case's list sized to the floor count.
void ClearFloorCases(SpecialWindData& data, int floor, int floors) {
  for (int c : kPortalCases) {
    auto& list = data.MemberLoads[c];
    if (list.size() != static_cast<std::size_t>(floors)) list.resize(static_cast<std::size_t>(floors));
    list[static_cast<std::size_t>(floor) - 1].clear();
  }
}

// Steps down n floors from the floor: each floor reached joins the portal-frame floors, and every
// column of the floor gets the marked portal or wind-resisting columns standing under it. What an
// earlier run put on those columns is taken off first, so that a rerun gives the same loads.
void RelateFloorsBelow(PortalFloorRun& run, int n) {
  const ModelRelationData& host = *Get();
  std::vector<std::int32_t> joints;
  for (const kvqhost::HostColumn& column : host.columns) joints.push_back(column.joint);
  int current = run.floor;
  for (int k = 1; k <= n; ++k) {
    std::vector<std::int32_t> below;
    if (StructModelRelationExport::RelDwFlr(current, below) == 0) break;
    const int lower = below.front();
    run.data.PortalFrameFloors.insert(kvq::services::NaturalFloorId(lower));
    run.floorsBelow.push_back(lower);
    CSMLayData layer;
    layer.LoadFloorModel(lower);
    for (std::size_t c = 0; c < joints.size(); ++c) {
      joints[c] = joints[c] == 0 ? 0 : StructModelRelationExport::JDMap(current, joints[c], lower);
      const std::int32_t column = joints[c] == 0 ? 0 : layer.ColumnOnJoint(joints[c]);
      if (column < 1 || static_cast<std::size_t>(column) > layer.hostColumns.size()) continue;
      const std::int32_t id = layer.hostColumns[static_cast<std::size_t>(column) - 1].id;
      if (IsPortalColumn(id) || IsWindResistingColumn(id)) run.lowerColumns[host.columns[c].id].push_back({lower, id});
    }
    run.withFloorsBelow = true;
    run.lowestBelowHeight = kvq::services::NaturalFloorHeight(lower);
    current = lower;
  }
  for (const auto& [column, list] : run.lowerColumns)
    for (const auto& [lower, id] : list)
      for (int c : kPortalCases) {
        auto& floors = run.data.MemberLoads[c];
        if (static_cast<std::size_t>(lower) <= floors.size()) floors[static_cast<std::size_t>(lower) - 1].erase(id);
      }
}

// Every node of the floors the run joined to the portal-frame floors (the floor and those computed
// with it) gets zero loads in the node cases, keyed by natural floor number as the engineer's node
// loads are. Floors of earlier runs got theirs in those runs and keep them: reading every portal
// floor's model again on each run would make a building of portal floors quadratic.
void ZeroPortalNodes(SpecialWindData& data, const PortalFloorRun& run) {
  std::vector<int> joined{run.floor};
  joined.insert(joined.end(), run.floorsBelow.begin(), run.floorsBelow.end());
  for (int n : joined) {
    CSMLayData layer;
    layer.LoadFloorModel(n);
    for (const kvqhost::HostJoint& joint : layer.hostJoints)
      for (int c : kNodeCases) data.NodeLoadOverrides[{n, joint.id, c}] = NodeOverride{};
  }
}

void LogFloorHeader(const PortalFloorRun& run, int category, double height, double transverseWidth) {
  WriteWindLog(LoadResString(kStrWindLogPortalHeading), run.floor);
  WriteWindLog(L"w0 = %g (kN/m2)", run.w0);
  WriteWindLog(LoadResString(kStrWindLogPortalRoughness), std::wstring(1, static_cast<wchar_t>(L'A' + category - 1)));
  WriteWindLog(L"H = %g (mm)", height);
  WriteWindLog(L"μz = %g", run.mu);
  WriteWindLog(LoadResString(kStrWindLogPortalShieldingX), run.shieldingX);
  WriteWindLog(LoadResString(kStrWindLogPortalShieldingY), run.shieldingY);
  WriteWindLog(LoadResString(kStrWindLogPortalLongitudinalWidth), run.longitudinalWidth);
  WriteWindLog(LoadResString(kStrWindLogPortalTransverseWidth), transverseWidth);
  WriteWindLog(L"a = %g (mm)", run.endZoneWidth);
}

std::wstring LogFileName(int floor) { return FormatWide(L"kvqwindforce_gf_%d.txt", floor); }

}  // namespace

void PortalFrameWind(SpecialWindData& data, int floor) {
  const int floors = kvq::services::NaturalFloorCount();
  const std::optional<int> category = TerrainCategory();
  if (floor < 1 || floor > floors || !category) return;
  const int standard = kvq::services::NaturalFloorStandard(floor);
  if (standard > 0) Get()->ReadFlr(standard);

  PortalFloorRun run{data};
  run.floor = floor;
  run.enclosure = AnalysisInt(kEnclosureParameter) - kEnclosureBase;
  run.transverseX = AnalysisInt(kTransverseParameter) == kTransverseAlongX;
  run.transverseAngle = run.transverseX ? 0.0 : 90.0;
  const WindSegment segment = AnalysisWindSegment(floor);
  run.shieldingX = segment.x.shielding;
  run.shieldingY = segment.y.shielding;
  const PortalLayout layout = PortalAxes(floor, run.transverseX ? PlanDirection{1, 0} : PlanDirection{0, 1});
  if (layout.axes.empty()) {
    CommandFunc::RefPrint(FormatWide(LoadResString(kStrWindNoPortalAxis).GetString(), floor).c_str(), 1);
    return;
  }
  data.PortalFrameFloors.insert(kvq::services::NaturalFloorId(floor));
  OpenWindLog(LogFileName(floor).c_str());
  RelateFloorsBelow(run, data.PortalFrameFloorsBelow);
  ClearFloorCases(data, floor, floors);

  run.w0 = AnalysisFloat(kWindPressureParameter);
  run.storeyHeight = kvq::services::NaturalFloorHeight(floor);
  const double height =
      (kvq::services::NaturalFloorBase(floor) - kvq::services::NaturalFloorBase(1)) * 1000 + run.storeyHeight;
  run.mu = HeightFactor2012(std::max(height / 1000, kLeastHeight), *category);
  const PortalAxis& first = layout.axes.front();
  run.longitudinalWidth = layout.axes.back().position - first.position;
  const double transverseWidth =
      first.firstColumnJoint != 0 ? JointDistance(first.firstColumnJoint, first.lastColumnJoint) : 0.0;
  const double least = std::min(run.longitudinalWidth, transverseWidth);
  run.endZoneWidth = std::max(std::min(0.2 * height, 0.1 * least), 0.04 * least);
  if (run.endZoneWidth <= kLeastEndZoneWidth) run.endZoneWidth = kLeastEndZoneWidth;
  LogFloorHeader(run, *category, height, transverseWidth);

  for (std::size_t i = 0; i < layout.axes.size(); ++i) PortalAxisLoads(run, layout, i);
  ZeroPortalNodes(data, run);
  CloseWindLog();
  CompletePortalCases(data);
}

}  // namespace kvq::wind
