#pragma once
// What a calculation diagram draws: the drawer, the overlay and construction-step views, the
// floors, twenty display switches and the load cases ticked in the switch panel. Commands copy the
// module's record, change the copy and store it back before a drawer runs.
#include <array>
#include <map>
#include <set>
#include <vector>

namespace kvq::diagrams {

// The display switches by position; each is 0 or 1 and stays an addressable int, since the panel
// hands a switch to the 3D drawer as a pointer into the module's record.
enum DiagramSwitch : int {
  kReserved0 = 0,
  kShowWallSurfaceLoads = 1,
  kShowSlabLoads = 2,
  kShowSections = 3,
  kShowNodeMass = 4,
  kShowEndRestraints = 5,
  kShowSupports = 6,
  kShowRigidSlabLinks = 7,
  kShowStrongRigidLinks = 8,
  kShowColumnLengthCoefs = 9,
  kShowSlabMesh = 10,
  kShowWallMesh = 11,
  kFillWallMesh = 12,
  kShowNodeIds = 13,
  kShowBeamIds = 14,
  kShowColumnIds = 15,
  kShowWallIds = 16,
  kShowBraceIds = 17,
  kShowLinkProps = 18,
  kShowMemberLoads = 19,
  kSwitchCount = 20,
};

// The drawer a view kind selects; any other value selects none.
inline constexpr int kViewPlan = 0;
inline constexpr int kView3DLine = 2;
inline constexpr int kViewSolid = 3;

// Keys of the load-case filter: the cases shown as wall out-of-plane loads and as member loads.
inline constexpr int kFilterWallSurfaceLoads = 1;
inline constexpr int kFilterMemberLoads = 12;

struct DiagramSettings {
  int viewKind = kViewPlan;
  // 0 normal; 1 everything goes to the grey layer (a background model); 2 a part in colour over it.
  int overlayMode = 0;
  // N while construction step N is drawn, -N once it was drawn, 0 outside that view.
  int constructionStep = 0;
  // Natural floors from 1; 0 is the ground level (only in the all-floors list of the 3D lines).
  std::vector<int> floors;
  // Both mesh switches start on, every other switch off.
  std::array<int, kSwitchCount> switches = StartSwitches();
  std::map<int, std::set<int>> loadCaseFilter;

  static constexpr std::array<int, kSwitchCount> StartSwitches() {
    std::array<int, kSwitchCount> start{};
    start[kShowSlabMesh] = 1;
    start[kShowWallMesh] = 1;
    return start;
  }
};

// The module's record, which drawers and the panel read.
DiagramSettings& ModuleDiagramSettings();

}  // namespace kvq::diagrams
