#pragma once
// The special wind data of the project: the automatic wind loads of nodes and members per load
// case and natural floor, the loads the engineer typed over them, the room shape factors, the
// floors of the portal-frame rule, and the tower tables of the automatic calculation. The stored
// part is kept in section "SPWD" of the project's named-section file.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

// The tower wind tables (mm): per tower its base and top elevation; per (natural floor, tower) the
// widths seen by the two wind axes; per tower the mean of those widths.
using TowerElevationTable = std::map<std::int32_t, std::array<float, 2>>;
using TowerWidthTable = std::map<std::pair<std::int32_t, std::int32_t>, std::array<float, 2>>;
using TowerMeanWidthTable = std::map<std::int32_t, std::array<float, 2>>;

namespace kvq::wind {

// The case of the first wind direction; direction k (0-based) has case kFirstWindCase + k.
inline constexpr int kFirstWindCase = 101;

// Loads by load case, then natural floor (index floor - 1), then host node or member id.
template <class Load>
using CaseFloorLoads = std::map<std::int32_t, std::vector<std::map<std::int32_t, Load>>>;
using NodeLoad = std::array<float, 3>;    // Fx, Fy (kN), Mz (kN·m)
using MemberLoad = std::array<float, 3>;  // along local axes 1, 2, 3 (kN/m)
using NodeOverride = std::array<float, 6>;
// (natural floor, node id, case); (case, natural floor, member id); (floor id, room number).
using NodeOverrideKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
using MemberLoadKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
using RoomKey = std::pair<std::int32_t, std::int32_t>;

}  // namespace kvq::wind

class SpecialWindData {
 public:
  kvq::wind::CaseFloorLoads<kvq::wind::NodeLoad> NodeLoads;
  std::map<kvq::wind::NodeOverrideKey, kvq::wind::NodeOverride> NodeLoadOverrides;
  kvq::wind::CaseFloorLoads<kvq::wind::MemberLoad> MemberLoads;
  std::set<kvq::wind::MemberLoadKey> UserMemberLoadKeys;
  std::map<kvq::wind::RoomKey, std::array<float, 2>> RoomShapeFactors;  // positive, negative direction
  std::int32_t DisplayDirection = 2;                                    // 1 X, 2 Y
  std::set<std::int32_t> PortalFrameFloors;                             // floor ids
  std::int32_t PortalFrameFloorsBelow = 0;
  float BuildingBase = 0;    // mm
  float BuildingHeight = 0;  // mm
  TowerElevationTable TowerElevations;
  TowerWidthTable TowerWidths;
  TowerMeanWidthTable TowerMeanWidths;
  std::int32_t CalcMethod = 2;  // 1 windward outline, 2 node cloud, 3 spatial members
  // Whether the data was brought up to date from the project (a section read, or none there):
  // only such data is saved, so that data never loaded does not empty the stored section.
  bool fromProject = false;

  // For every (floor, id) of the key's list, adds a to the third and b to the second component of
  // the target's entry of the case, making the case and id entries where missing; a floor the
  // case's list does not reach is skipped.
  static void AccumulateFloorLoad(
      const std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>>& lists, int caseId, int key,
      float a, float b, kvq::wind::CaseFloorLoads<kvq::wind::MemberLoad>& target);
};

// The one special wind data, made empty on first use; FreeSpecialWind destroys it without saving.
SpecialWindData* GetSpecialWind();
void FreeSpecialWind();
// Empties the loads, overrides, user marks, room factors and portal floors; the direction becomes 2.
void ClearSpecialWind(SpecialWindData* data);
// Section "SPWD": a missing or damaged section leaves the data as it is.
void LoadWindData(SpecialWindData* data);
void SaveWindData(SpecialWindData* data);
// Makes the case lists of an automatic run, one list per natural floor, keeping the member loads of
// portal-frame floors and those the engineer set; rebuilds the data's tower tables.
void InitWindCases(SpecialWindData* data);
// Fills the tower tables from the host floors and the tower data.
void BuildTowerWindTables(float& base, float& height, TowerElevationTable& elevations, TowerWidthTable& widths,
                          TowerMeanWidthTable& meanWidths);
