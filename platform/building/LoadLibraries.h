#pragma once
// The host's libraries of loads from earlier calculations: transferred slab loads, structural
// loads and equivalent loads. This host runs no such calculation, so they hold no results: every
// query answers "none" (zero records). The geometric answers (lengths, load areas, floors above a
// joint) come from the building model.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class StructModelTransLoad {
 public:
  static void ClearPlaneResultMem();
  // For every joint of standard floor n: the number of natural floors above its first natural
  // floor that have a joint at the same plan position, without a gap.
  static int kvqJDUpFlrNums(int n, std::vector<std::int32_t>& upFloors);
  // The joint lengths at the two ends of a beam: none here (0).
  static int GetGJKJLen(int n, int kind, int number, double* lengthI, double* lengthJ);
  // The plan area of room `room` of standard floor n, mm2.
  static double GetFBLoadArea(int n, int room);
  // The load-transfer length of a beam (12) or wall (1) of standard floor n, mm.
  static double GetTLLen(int n, int kind, int number);
  // Transferred loads of a member (records of type, r1..r4, source room): none.
  static int GetPlaneTransLoad(int floor, int id, const std::vector<std::int32_t>& cases,
                               std::vector<std::array<float, 6>>& records);
  static int GetPlaneTransLoad(int code, int floor, int id, std::vector<std::array<float, 6>>& records);
  static int GetLoadPoint(int floor, int id, std::vector<std::array<float, 6>>& records);
  static int GetLoadWall(int floor, int id, std::vector<std::array<float, 6>>& records);
  static int GetLoadToBase(int floor, int id, std::vector<std::array<float, 6>>& records);
};

int kvqGetLoadPoint(int floor, int id, std::vector<std::array<float, 6>>& records);
int kvqGetLoadWall(int floor, int id, std::vector<std::array<float, 6>>& records);

class MxldStructLoad {
 public:
  // 1 when the folder holds structural-load results; never here.
  static int ReadDKLoad(const std::wstring& folder, const std::wstring& name);
  static void ReleaseDKLoad();
  static int GetBeamLoad(int floor, int id, std::vector<std::array<float, 5>>& records);
  static int GetWallLoad(int floor, int id, std::vector<std::array<float, 5>>& records);
  static int GetNodeLoad(int floor, int id, std::vector<std::array<float, 6>>& records);
  // Storey shears per tower: the floor they belong to (0: none), four values per tower each.
  static int GetFloorV(int* floor, const std::vector<std::int32_t>& towers, std::vector<std::array<float, 4>>& wind,
                       std::vector<std::array<float, 4>>& seismic);
};

class RslDb {
 public:
  static int LoadRslEqualLoadRst(const std::wstring& folder);
  static int GetRslEqualLoadBeamSegIds(std::vector<std::int32_t>& ids);
  static int GetRslEqualLoadByBeamSeg(int id, std::vector<std::array<double, 6>>& records);
  static void UnLoadRslEqualLoadRst();
};
