#pragma once
// What the 3D floor drawing reads of the host floor that is current: the height a floor selector
// gives, records by number, and vector arithmetic in single precision.
#include "building/HostRecords.h"
#include "specdef/view3d/View3D.h"

#include <optional>
#include <vector>
#include "building/MemberKinds.h"

namespace kvq::specdef {

// The natural floor (1-based) a floor selector places the floor at, and its storey height H (mm).
struct FloorLevel {
  int naturalFloor = 0;
  int height = 0;
};
std::optional<FloorLevel> ResolveFloorSelector(int selector);

// Record n (1-based) of a table of the current floor; null out of range.
template <class Record>
const Record* RecordOf(const std::vector<Record>& records, int n) {
  return n >= 1 && static_cast<size_t>(n) <= records.size() ? &records[static_cast<size_t>(n) - 1] : nullptr;
}

// The centre joint of the grid line's axis when that is an arc axis whose centre the floor has; 0
// otherwise.
int ArcCentreJoint(const kvqhost::HostGrid& grid);

// Single-precision vectors of three.
struct Vec3 {
  float x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(float s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// Scaled to length 1; a vector without length stays as it is.
Vec3 Normalized(Vec3 v);

// Corner k (0 to 3) of a wall panel.
inline Vec3 CornerOf(const WallQuad3D& quad, int k) {
  return {quad.Corner(k)[0], quad.Corner(k)[1], quad.Corner(k)[2]};
}

// Axis k (1, 2 or 3) of a frame, and the frame of three axes.
Vec3 AxisOf(const MemberFrame& frame, int k);
void SetFrame(MemberFrame& frame, Vec3 a1, Vec3 a2, Vec3 a3);

}  // namespace kvq::specdef
