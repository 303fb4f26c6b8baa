#pragma once
// The multi-tower description of the open project: per natural floor the towers standing on it
// with their enclosures, links to the tower floors above and below, grades, storey height and
// flags; the joints of each tower; per-tower parameter overrides; shielding areas, construction
// order, envelope members, split areas and the marks of what the engineer edited by hand. It is
// kept in section "DOTA" of the project's named-section file.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace kvq::tower {

// Plan points in mm.
struct PlanPoint {
  float x = 0;
  float y = 0;
};
using Polygon = std::vector<PlanPoint>;

// A tower floor named from another: natural floor and tower number.
struct TowerLink {
  std::int32_t floor = 0;
  std::int32_t tower = 0;
};

// A per-tower parameter item: its value, and whether the engineer set it (0: it follows the
// global analysis parameter).
template <class T>
struct ParaItem {
  T value{};
  std::int32_t user = 0;
};

}  // namespace kvq::tower

namespace StructureTowerInfo {

// One tower on one natural floor.
struct STow {
  std::int32_t nFlr = 0;
  std::int32_t nTow = 0;
  std::int32_t nUserTow = 0;  // the hand-drawn outline the analysis matched; not stored
  kvq::tower::Polygon vPoly;
  std::vector<kvq::tower::TowerLink> vUpTow;
  std::vector<kvq::tower::TowerLink> vDownTow;
  // Grades: negative derived by default, positive set by the engineer.
  float fColumnC = 0, fBeamC = 0, fWallC = 0, fSlabC = 0, fBraceC = 0;
  std::int32_t nSteel = 0;
  std::int32_t nTowH = 0;  // storey height, mm
  float fBaseZ = 0;        // bottom elevation of a spatial floor, m
  std::uint8_t bJQ = 0, bDBJQ = 0, bGDC = 0, bYBZ = 0;
  std::array<std::int32_t, 8> nRebar{};
  float fWallRho = 0;
  std::array<std::int32_t, 5> nKZ{};
  std::array<std::int32_t, 5> nKZGZ{};
  std::array<std::int32_t, 4> nSteelKZ{};
  std::array<std::int32_t, 4> nSteelKZGZ{};
};

// Per-tower overrides of analysis parameters; wind items per segment 1 to 3.
struct STowPara {
  using IntItem = kvq::tower::ParaItem<std::int32_t>;
  using FloatItem = kvq::tower::ParaItem<float>;
  using Segments = std::array<FloatItem, 3>;
  IntItem StructSys;
  FloatItem DampRatio;
  IntItem WindSegCount;
  std::array<IntItem, 3> WindSegTopFlr;
  Segments WindXUp, WindXBack, WindXSide, WindXShield;
  Segments WindYUp, WindYBack, WindYSide, WindYShield;
  FloatItem PeriodX, PeriodY;
  IntItem V02SegCount;
  FloatItem V02BaseShear, V02VfmaxFactor;
  kvq::tower::ParaItem<std::array<std::int32_t, 20>> V02SegStart, V02SegEnd;
  IntItem TransferFlr;
};

class CPTowPre {
 public:
  using FloorKey = std::pair<std::int32_t, std::int32_t>;  // (floor, tower or member)

  std::int32_t m_nTowCount = 0;                                   // the analysis's numbering counter; not stored
  std::vector<std::map<std::int32_t, STow>> m_vFlrTow;            // per natural floor
  std::vector<std::map<std::int32_t, std::int32_t>> m_vFlrJDTow;  // joint to tower, per natural floor
  std::map<FloorKey, std::int32_t> m_mapUserSet;                  // (floor id, tower) to marks
  std::map<FloorKey, std::int32_t> m_mapTowMerge;                 // (natural floor, tower) to tower
  std::map<std::int32_t, STowPara> m_mapTowPara;
  std::array<std::int32_t, 4> m_SGCXStamp{};                            // valid, floor count, parameters 635 and 105
  std::map<std::int32_t, std::vector<kvq::tower::Polygon>> m_mapShade;  // by natural floor
  std::map<FloorKey, std::int32_t> m_mapSGCX;                           // (floor id, member) to step
  std::set<FloorKey> m_setEnvGJ;                                        // (floor id, member)
  std::map<FloorKey, kvq::tower::Polygon> m_mapSplitArea;               // (floor id, tower)
  // Whether the object is the project's tower data (read from the project, or built by the
  // analysis): only such an object is saved, so that an empty one never replaces a stored section.
  bool m_bProjectData = false;

  // Null when the floor is out of the floor entries or has no such tower.
  STow* FindSTow(int floor, int tower);
  const STow* FindSTow(int floor, int tower) const;
  void CollectTowerNumbers(std::set<std::int32_t>& towers) const;
  void MarkUserSet(const STow& tower, int bits);
  // Empties the towers, joints, marks, shielding, parameters, envelope and split areas.
  void ClearTowerData();
  // Floor 0: every floor's shielding.
  void ClearShade(int floor);
  void SetSGCXStamp(int on);
  int IsSGCXStampCurrent() const;
  // Adds to the counter the tower floor and, along every path of links down, the tower floors
  // below it. Links to tower floors that do not exist are skipped (nothing is made for them), and
  // a link back to a tower floor of the path being followed (a cycle) ends that path.
  void CountTowerFloorsBelow(const STow& tower, int& counter) const;
  // Bottom and top elevation of a tower floor, m: 1, or 0 with the outputs untouched.
  int TowerElevationRange(int floor, int tower, float& bottom, float& top) const;

  // The tower property 3D view into the open drawing: an item of 0 or more is selected in the
  // floor property panel first, one below 0 keeps the panel's selection.
  void Draw3D(int item);

  // Section "DOTA". LoadTowerData answers 1 when it read the section, 0 when there was none or it
  // was refused (the object unchanged).
  void SaveTowerData() const;
  int LoadTowerData();
  // Every parameter item not set by the engineer from the current analysis parameters; the
  // parameters of towers on no floor are dropped.
  void RefreshTowerParaDefaults();
  // The defaults of one tower floor of natural floor F: storey height, materials, rebar grades,
  // wall ratio, strengthened storey, and the bottom strengthened region (set, not cleared, except
  // under building codes 1 and 2). Reads the host's current floor: F's standard floor must be
  // current.
  void SetFloorTowerDefaults(int floor, STow& tower);
  // Every tower floor's defaults, then the constrained edge members and the seismic grades; the
  // host's current floor changes.
  void RefreshFloorDefaults();
  // The seismic and constructional grades of a tower floor that the engineer did not set.
  void SetDefaultSeismicGrades(int floor, STow& tower);
  // Asks first; then throws away the storey flags, rebar and seismic grades and the wall ratio of
  // every tower floor, recomputes the defaults and forgets which of them the engineer had set.
  // Answers whether it reset.
  bool ResetFloorProps();
  void AutoTowerAnalysis();
  // Recomputes the construction step of every natural floor (analysis parameter 602), clears the
  // hand-made order stamp and saves the parameter store; the members' hand-set steps stay.
  void GenBuildOrder();
};

// Exported queries; none of them changes the tower data.
STow* GetSTow(int floor, int tower);
int GetFzTower(int floor, int* towers);
int GetJDTower(int floor, int joint);
STowPara* GetSTowPara(int tower);
int GetTowerQ(int floor, int tower, float& bottom, float& top);

// Life cycle.
void Init();
void Load();
void OnEnterModule();
void OnQuitModule();
void Quit();

}  // namespace StructureTowerInfo

namespace BuildOrder {
// The construction step the engineer set by hand for a member, by the host's floor id and the
// member's host id; 0 when it has none. Never adds an entry.
int CompOrder(int floorId, int memberId);
}  // namespace BuildOrder

namespace kvq::tower {
// Whether the tower data object exists (asking GetTowerData would make one).
bool TowerDataExists();
// Whether the project's stored section "DOTA" is older than the rebar and seismic grades (false
// when there is none).
bool StoredTowerDataLacksGrades();
}  // namespace kvq::tower

// The tower data, made empty on first use; FreeTowerData destroys it without saving.
StructureTowerInfo::CPTowPre* GetTowerData();
void FreeTowerData();
// Whether (floor key, member number) is in the envelope member set of the tower data.
bool IsEnvelopeMember(int floorKey, int member);
void MultiTowerTest();
// The shared area of two polygons relative to the smaller; 0 when they share 100 mm² or less.
float PolygonOverlapRatio(const kvq::tower::Polygon& a, const kvq::tower::Polygon& b);
