// What the tower methods of the automatic floor wind share: the wind directions, the joints that
// take node loads, the checked load tables of a case on a floor and the library's face forces.
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/Invariant.h"
#include "wind/FloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindLog.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

constexpr int kExtraDirectionCountParameter = 216;
constexpr int kExtraDirectionsParameter = 217;
constexpr int kLibraryComponentsParameter = 235;
constexpr int kWindwardAndLeeward = 23501;  // components 0 and 1 (2 asked, not used)
constexpr int kWindwardOnly = 23502;        // component 4

template <class Load>
std::map<std::int32_t, Load>* FloorLoads(CaseFloorLoads<Load>& table, int caseId, int floor) {
  auto loads = table.find(caseId);
  const bool present = loads != table.end() && floor >= 1 && static_cast<std::size_t>(floor) <= loads->second.size();
  if (!KVQ_VERIFY(present, kStrWindCaseFloorMissing, caseId, floor)) return nullptr;
  return &loads->second[static_cast<std::size_t>(floor) - 1];
}

}  // namespace

std::vector<float> WindDirectionList(float planAngle, const std::vector<float>& extras) {
  std::vector<float> directions;
  for (float principal : {0.0f, 180.0f, 90.0f, 270.0f}) directions.push_back(principal + planAngle);
  for (float a : extras) {
    float reduced = a - 360.0f * std::trunc(a / 360.0f);
    if (reduced < 0) reduced += 360.0f;
    directions.push_back(reduced);
  }
  return directions;
}

std::vector<float> ProjectWindDirections() {
  const int count = AnalysisInt(kExtraDirectionCountParameter);
  const std::vector<float>& table = kvqGetPvelFloatTable(kExtraDirectionsParameter);
  std::vector<float> extras;
  for (int i = 1; i <= count; ++i)
    extras.push_back(static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)] : 0.0f);
  return WindDirectionList(AnalysisFloat(kPlanAngleParameter), extras);
}

std::set<int> UpperJointIds() {
  const ModelRelationData& host = *Get();
  std::set<int> ids;
  auto addJoint = [&](int joint) {
    if (joint >= 1 && static_cast<std::size_t>(joint) <= host.joints.size()) ids.insert(JointRecord(joint).id);
  };
  auto addGrid = [&](int grid) {
    if (grid < 1 || static_cast<std::size_t>(grid) > host.grids.size()) return;
    addJoint(host.grids[static_cast<std::size_t>(grid) - 1].jointI);
    addJoint(host.grids[static_cast<std::size_t>(grid) - 1].jointJ);
  };
  for (const kvqhost::HostBeam& beam : host.beams) addGrid(beam.grid);
  for (const kvqhost::HostWall& wall : host.walls) addGrid(wall.grid);
  for (const kvqhost::HostColumn& column : host.columns) addJoint(column.joint);
  for (const kvqhost::HostBrace& brace : host.braces) {
    if (brace.heightI > brace.heightJ) addJoint(brace.jointI);
    if (brace.heightJ > brace.heightI) addJoint(brace.jointJ);
  }
  return ids;
}

std::vector<int> LoadedJointIds(const std::vector<int>& joints, const std::set<int>& upper) {
  std::vector<int> ids;
  for (int joint : joints)
    if (upper.contains(JointRecord(joint).id)) ids.push_back(JointRecord(joint).id);
  return ids;
}

std::map<std::int32_t, NodeLoad>* FloorNodeLoads(SpecialWindData& data, int caseId, int floor) {
  return FloorLoads(data.NodeLoads, caseId, floor);
}

std::map<std::int32_t, MemberLoad>* FloorMemberLoads(SpecialWindData& data, int caseId, int floor) {
  return FloorLoads(data.MemberLoads, caseId, floor);
}

bool NodeOverridden(const SpecialWindData& data, int caseId, int floor, int node) {
  return data.NodeLoadOverrides.contains({floor, node, caseId});
}

std::vector<std::array<double, 4>> LibraryFaceForces(const WindForceLibrary& library, const TallStructureFactors& factors,
                                                     const std::vector<float>& widths, const std::vector<float>& depths,
                                                     std::size_t directionCount) {
  std::vector<std::array<double, 4>> faces(directionCount, std::array<double, 4>{});
  const int components = AnalysisInt(kLibraryComponentsParameter);
  const double h = factors.storeyHeight;  // mm
  for (std::size_t k = 0; k < std::min<std::size_t>(4, directionCount); ++k) {
    WindForceQuery query;
    query.direction = static_cast<int>(k) + 1;
    query.z = static_cast<float>(factors.z * 0.001);
    query.width = static_cast<float>(DirectionEntry(widths, k) * 0.001);
    query.height = static_cast<float>(factors.towerHeight * 0.001);
    query.depth = static_cast<float>(DirectionEntry(depths, k) * 0.001);
    auto pressure = [&](int component) {
      query.component = component;
      return static_cast<double>(library.Pressure(query));
    };
    const double b = query.width;  // m
    if (components == kWindwardAndLeeward) {
      const double windward = pressure(0), leeward = pressure(1);
      pressure(2);
      faces[k][0] = h * windward * 0.001 * b;
      faces[k][2] = h * leeward * 0.001 * b;
    } else if (components == kWindwardOnly) {
      faces[k][0] = h * pressure(4) * 0.001 * b;
    }
  }
  return faces;
}

void LogFaceForces(const std::vector<float>& directions, const std::vector<float>& widths,
                   const std::vector<std::array<double, 4>>& faces, const TallStructureFactors* crossWind) {
  WriteWindLogText(LoadResString(kStrWindLogForces));
  for (std::size_t k = 0; k < directions.size(); ++k) {
    WriteWindLog(LoadResString(kStrWindLogDirectionWidth), directions[k], DirectionEntry(widths, k) * 0.001);
    WriteWindLog(L"  %10sF           %g", L"", faces[k][0] - faces[k][2]);
  }
  if (crossWind == nullptr) return;
  WriteWindLog(L"  %-22s%g", LoadResString(kStrWindLogCrossX).GetString(), crossWind->crossX);
  WriteWindLog(L"  %-22s%g", LoadResString(kStrWindLogCrossY).GetString(), crossWind->crossY);
  WriteWindLog(L"  %-22s%g", LoadResString(kStrWindLogTorsionX).GetString(), crossWind->torsionX);
  WriteWindLog(L"  %-22s%g", LoadResString(kStrWindLogTorsionY).GetString(), crossWind->torsionY);
}

}  // namespace kvq::wind
