#include "building/LoadLibraries.h"

#include "building/HostState.h"
#include "building/ModelRelationExport.h"

#include <cmath>

using namespace kvqhost;

namespace {

template <class Record>
int None(std::vector<Record>& records) {
  records.clear();
  return 0;
}

// The first natural floor of standard floor n, 0 when no natural floor uses it.
int FirstNaturalOf(int n) {
  const auto& naturals = State().model.naturalFloors;
  for (std::size_t k = 0; k < naturals.size(); ++k)
    if (naturals[k].standardFloor == n) return static_cast<int>(k + 1);
  return 0;
}

double GridLength(const StandardFloor& floor, int grid) {
  if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size()) return 0;
  const HostGrid& g = floor.grids[grid - 1];
  const HostJoint& a = floor.joints[g.jointI - 1];
  const HostJoint& b = floor.joints[g.jointJ - 1];
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

void StructModelTransLoad::ClearPlaneResultMem() {}

int StructModelTransLoad::kvqJDUpFlrNums(int n, std::vector<std::int32_t>& upFloors) {
  upFloors.clear();
  const StandardFloor* floor = FloorAt(n);
  if (!floor) return 0;
  int first = FirstNaturalOf(n);
  for (std::size_t j = 1; j <= floor->joints.size(); ++j) {
    int count = 0, natural = first, joint = static_cast<int>(j);
    std::vector<std::int32_t> above;
    while (natural > 0 && StructModelRelationExport::RelUpFlr(natural, above) > 0) {
      int next = StructModelRelationExport::JDMap(natural, joint, above[0]);
      if (next == 0) break;
      ++count;
      natural = above[0];
      joint = next;
    }
    upFloors.push_back(count);
  }
  return static_cast<int>(upFloors.size());
}

int StructModelTransLoad::GetGJKJLen(int, int, int, double* lengthI, double* lengthJ) {
  if (lengthI) *lengthI = 0;
  if (lengthJ) *lengthJ = 0;
  return 0;
}

double StructModelTransLoad::GetFBLoadArea(int n, int room) {
  const StandardFloor* floor = FloorAt(n);
  if (!floor || room < 1 || static_cast<std::size_t>(room) > floor->rooms.size()) return 0;
  const auto& outline = floor->rooms[room - 1].outline;
  double twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point3& a = outline[i];
    const Point3& b = outline[(i + 1) % outline.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

double StructModelTransLoad::GetTLLen(int n, int kind, int number) {
  const StandardFloor* floor = FloorAt(n);
  if (!floor || number < 1) return 0;
  if (kind == 12 && static_cast<std::size_t>(number) <= floor->beams.size())
    return GridLength(*floor, floor->beams[number - 1].grid);
  if (kind == 1 && static_cast<std::size_t>(number) <= floor->walls.size())
    return GridLength(*floor, floor->walls[number - 1].grid);
  return 0;
}

int StructModelTransLoad::GetPlaneTransLoad(int, int, const std::vector<std::int32_t>&,
                                            std::vector<std::array<float, 6>>& records) {
  return None(records);
}
int StructModelTransLoad::GetPlaneTransLoad(int, int, int, std::vector<std::array<float, 6>>& records) {
  return None(records);
}
int StructModelTransLoad::GetLoadPoint(int, int, std::vector<std::array<float, 6>>& records) { return None(records); }
int StructModelTransLoad::GetLoadWall(int, int, std::vector<std::array<float, 6>>& records) { return None(records); }
int StructModelTransLoad::GetLoadToBase(int, int, std::vector<std::array<float, 6>>& records) { return None(records); }
int kvqGetLoadPoint(int, int, std::vector<std::array<float, 6>>& records) { return None(records); }
int kvqGetLoadWall(int, int, std::vector<std::array<float, 6>>& records) { return None(records); }

int MxldStructLoad::ReadDKLoad(const std::wstring&, const std::wstring&) { return 0; }
void MxldStructLoad::ReleaseDKLoad() {}
int MxldStructLoad::GetBeamLoad(int, int, std::vector<std::array<float, 5>>& records) { return None(records); }
int MxldStructLoad::GetWallLoad(int, int, std::vector<std::array<float, 5>>& records) { return None(records); }
int MxldStructLoad::GetNodeLoad(int, int, std::vector<std::array<float, 6>>& records) { return None(records); }

int MxldStructLoad::GetFloorV(int* floor, const std::vector<std::int32_t>&, std::vector<std::array<float, 4>>& wind,
                              std::vector<std::array<float, 4>>& seismic) {
  if (floor) *floor = 0;
  None(wind);
  return None(seismic);
}

int RslDb::LoadRslEqualLoadRst(const std::wstring&) { return 0; }
int RslDb::GetRslEqualLoadBeamSegIds(std::vector<std::int32_t>& ids) { return None(ids); }
int RslDb::GetRslEqualLoadByBeamSeg(int, std::vector<std::array<double, 6>>& records) { return None(records); }
void RslDb::UnLoadRslEqualLoadRst() {}
