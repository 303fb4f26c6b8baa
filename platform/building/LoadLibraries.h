#pragma once
// The host's libraries of loads from earlier calculations: transferred loads, structural loads and
// equivalent beam loads, and the joint lengths of members. They answer what the project gives in its
// model document ("libraries", docs/building-model.md); a project that gives none has none, except
// for the loads transferred from the rooms onto beams and walls, which the load-transfer library
// computes from the building model when the project brings no transfer results. The geometric
// answers (transfer lengths, load areas, floors above a joint) come from the building model.
// Floors are natural floors unless said otherwise; per-joint and per-wall arrays are indexed by the
// host number - 1 on the floor's standard floor.
#include "building/FloorLoadTransfer.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class StructModelTransLoad {
 public:
  static void ClearPlaneResultMem();
  // For every joint of natural floor n: the number of natural floors above it that have a joint at
  // the same plan position, without a gap. Storeys of one standard floor differ in it.
  static int kvqJDUpFlrNums(int n, std::vector<std::int32_t>& upFloors);
  // The lengths inside the joints at the two ends of beam (kind 12) or wall (kind 1) `number` of
  // standard floor n, mm; 1 when the project gives them, else 0 with both 0.
  static int GetGJKJLen(int n, int kind, int number, double* lengthI, double* lengthJ);
  // The load area of room `room` of standard floor n, mm2: the plan area its edges enclose (its
  // outline's when they do not close a loop).
  static double GetFBLoadArea(int n, int room);
  // The load-transfer length of a beam (12) or wall (1) of standard floor n, mm.
  static double GetTLLen(int n, int kind, int number);
  // The plan points (mm) of the two ends of beam (kind 12) or wall (kind 1) `number` of standard
  // floor n: its grid line's joints moved square to the line by the member's lateral offset (a
  // beam's offset, a wall's eccentricity), a positive one to the left seen from joint i to joint j.
  // 0, with the points left as they were, for a member the floor does not have.
  static int JDEccCoord(int n, int kind, int number, double* xi, double* yi, double* xj, double* yj);
  // Transferred loads of member `id` on the floor: records (type, r1..r4, source room) and the
  // load case of each; the records of a coded kind (0, 10 or 102) without cases.
  static int GetPlaneTransLoad(int floor, int id, std::vector<std::int32_t>& cases,
                               std::vector<std::array<float, 6>>& records);
  static int GetPlaneTransLoad(int code, int floor, int id, std::vector<std::array<float, 6>>& records);
  // Transferred loads at the floor's joints (parts A and B) and walls (start and end, parts A and
  // B), and those handed on to the base; each array sized to the floor's joints or walls.
  static int GetLoadPoint(int floor, std::vector<float>& jointA, std::vector<float>& jointB);
  static int GetLoadWall(int floor, std::vector<float>& startA, std::vector<float>& startB, std::vector<float>& endA,
                         std::vector<float>& endB);
  static int GetLoadToBase(int floor, std::vector<float>& jointA, std::vector<float>& jointB,
                           std::vector<float>& wallStartA, std::vector<float>& wallEndA, std::vector<float>& wallStartB,
                           std::vector<float>& wallEndB);
};

// The library's floor-load transfer over the whole building, for the check report: computed only
// when the project brings no transfer results of its own.
struct FloorLoadTransferSummary {
  bool computed = false;
  kvqhost::FloorLoadTransferSettings settings;
  // Load case (kvqhost::kAirDefenceTransferCode: air defence) → totals over every natural floor, kN.
  std::map<std::int32_t, kvqhost::TransferCaseTotal> totals;
  // (standard floor, room entity id) of the loaded rooms that nothing carries.
  std::vector<std::pair<std::int32_t, std::int32_t>> unsupportedRooms;
  bool selfWeightLeftOut = false;  // rooms went without their self-weight: no unit weight given
};
FloorLoadTransferSummary kvqGetFloorLoadTransferSummary();

// The same loads, by the calls of the library's own saved results (the file drevo.sav).
int kvqGetLoadPoint(int floor, std::vector<float>& jointA, std::vector<float>& jointB);
int kvqGetLoadWall(int floor, std::vector<float>& startA, std::vector<float>& startB, std::vector<float>& endA,
                   std::vector<float>& endB);

// The structural-load library. Member and joint loads come per member of the floor in its order:
// ids, the number of records of each (at most 5 for members, 6 for joints) and where they start.
class MxldStructLoad {
 public:
  // 1 when the project gives the library's results.
  static int ReadDKLoad(const std::wstring& folder, const std::wstring& name);
  static void ReleaseDKLoad();
  // Walls and beams under load case 1 or 2: records of type, r1..r4.
  static int GetWallLoad(int floor, int loadCase, std::vector<std::int32_t>& ids, std::vector<std::int32_t>& counts,
                         std::vector<std::int32_t>& offsets, std::vector<std::array<float, 5>>& records);
  static int GetBeamLoad(int floor, int loadCase, std::vector<std::int32_t>& ids, std::vector<std::int32_t>& counts,
                         std::vector<std::int32_t>& offsets, std::vector<std::array<float, 5>>& records);
  // Joints, loads of a kind 1..6: records of six values.
  static int GetNodeLoad(int floor, int kind, std::vector<std::int32_t>& ids, std::vector<std::int32_t>& counts,
                         std::vector<std::int32_t>& offsets, std::vector<std::array<float, 6>>& records);
  // Storey shears while *floor is loaded: *floor receives the floor they belong to (0: none); per
  // tower of the list, four wind and four seismic values (zeros for a tower the library has not).
  static int GetFloorV(int* floor, const std::vector<std::int32_t>& towers, std::vector<std::array<float, 4>>& wind,
                       std::vector<std::array<float, 4>>& seismic);
  // The beam forces of a floor (building/BeamForces.h).
  static constexpr int kCapacity = 12000;
  // Fills a and b (room for kCapacity values each) with the floor's two force lists, entry n - 1
  // for beam n; returns how many entries were written (0 when the floor has none).
  static int GetBeamForce(int floor, float* a, float* b);
};

// The result library's equivalent beam loads, by floor table number and beam-segment id.
class RslDb {
 public:
  // 1 when the project gives equivalent loads.
  static int LoadRslEqualLoadRst(const std::wstring& folder);
  static int GetRslEqualLoadBeamSegIds(int floorTableNo, std::vector<std::int32_t>& ids);
  static int GetRslEqualLoadByBeamSeg(int floorTableNo, int id, std::vector<std::array<double, 6>>& records);
  static void UnLoadRslEqualLoadRst();
};
