#pragma once
// What the default rules read besides the records: the host's current floor and its floor tables,
// the floor's grades, and the steps several rules share.
#include <cstdint>
#include <span>
#include <vector>

class ModelRelationData;
class wepModelFloor;
namespace kvqhost {
struct HostWall;
struct HostWallSect;
}  // namespace kvqhost

namespace kvq::specdef {

// Record `number` (1-based) of a host table, or null.
template <class T>
const T* NumberedRecord(const std::vector<T>& records, std::int32_t number) {
  return number >= 1 && static_cast<std::size_t>(number) <= records.size() ? &records[number - 1] : nullptr;
}

// The host's model-relation object, its project header read when no one has read it yet.
ModelRelationData& Relations();
int CurrentStandardFloor();
// The standard floor of each natural floor, natural floor 1 first.
std::span<const std::int32_t> StandardFloorsOfNaturals();
// The natural floors whose standard floor is s, ascending.
std::vector<int> NaturalFloorsOf(int s);
int FirstNaturalFloor(int s);  // 0 when none
// Whether some natural floor assembled from standard floor s is a basement floor.
bool HasBasementFloor(int s);
// What the definition rules have a floor model prepare: the continuous beams and what carries them.
inline constexpr int kFloorTopologyFlags = 8183;
// The floor model of natural floor n (the project's floors built when none are); null for a floor
// the project lacks.
wepModelFloor* NaturalFloorModel(int n);
// The floor model of the first natural floor of standard floor s; null when no natural floor uses s.
wepModelFloor* FloorModelOf(int s);
// The section of a wall of the current floor, or null.
const kvqhost::HostWallSect* WallSectionOf(const kvqhost::HostWall& wall);
// A wall whose section has code 37: the default pass and the wall chains leave it alone.
bool IsSkippedWall(const kvqhost::HostWall& wall);

// Grades of the current floor (its layer parameters): concrete grade numbers (30 for C30) and the
// steel grade code of the floor's steel grade value (0 when it is no grade).
enum class MemberGroup { kBeam, kWall, kColumn, kSlab, kBrace };
float FloorConcreteGrade(MemberGroup group);
// The same grade number cut to a whole number (305 stored gives 30).
float FloorConcreteGradeNumber(MemberGroup group);
int FloorSteelGradeCode();

// The absolute value of a stored code (any 32-bit value has one).
inline std::int64_t Magnitude(std::int32_t value) { return value < 0 ? -static_cast<std::int64_t>(value) : value; }

// A default seismic grade raised past special grade one (-70101) is held there.
std::int32_t HeldAtSpecialGradeOne(std::int32_t grade);
// Whether analysis parameter 345 lowers default grades on natural floor n: it lies below the
// basement and embedding levels.
bool LowersGradeBelowEmbedLevel(int n);
inline constexpr std::int32_t kGradeFourDefault = -70105;
inline constexpr std::int32_t kNonSeismicDefault = -70106;

// Under performance design (parameter 1601 = 160102): minus parameter 1604, 1605 or 1606 for a
// performance type of 1, 2 or 3 (any other type keeps `current`); otherwise -1.0.
float DefaultImportanceFactor(std::int32_t performanceType, float current);
// Whether a steel truss member's unset end restraints are hinged: the design-control key
// "腹杆自动设置铰接" is on, the member is a web member (role 2 or 5) of a space structure of kind
// 1, 2, 4 or 5. The key is read (and written back when missing) on every call.
bool HingesWebMemberEnds(std::int32_t trussMemberRole, std::int32_t spaceStructureKind);

}  // namespace kvq::specdef
