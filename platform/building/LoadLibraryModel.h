#pragma once
// What the host's load libraries hold for a project: the results of earlier calculations that the
// project gives in its model document ("libraries", docs/building-model.md). Floors are natural
// floors unless named "floor table number"; members and joints are named by their entity ids.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace kvqhost {

// The lengths of a beam or wall inside the joints at its two ends, mm.
struct MemberJointLengths {
  std::int32_t member = 0;
  double endI = 0;
  double endJ = 0;
};

// A transferred load on a member: type, r1..r4 (mm), source room.
using TransferredRecord = std::array<float, 6>;

struct TransferredMemberLoad {
  std::int32_t floor = 0;
  std::int32_t member = 0;
  std::int32_t loadCase = 0;
  TransferredRecord record{};
};

// Transferred loads of the three coded kinds (0 composite beams, 10 air defence, 102 composite
// beams' second case).
struct CodedTransferredLoad {
  std::int32_t code = 0;
  std::int32_t floor = 0;
  std::int32_t member = 0;
  TransferredRecord record{};
};

// Transferred loads at a joint (parts A and B), and those handed to the base.
struct TransferredJointLoad {
  std::int32_t floor = 0;
  std::int32_t joint = 0;
  float a = 0, b = 0;
  float baseA = 0, baseB = 0;
};

// Transferred loads at the start and end of a wall, parts A and B, and those handed to the base.
struct TransferredWallLoad {
  std::int32_t floor = 0;
  std::int32_t wall = 0;
  float startA = 0, startB = 0, endA = 0, endB = 0;
  float baseStartA = 0, baseStartB = 0, baseEndA = 0, baseEndB = 0;
};

// Structural-library loads: of a wall or beam under load case 1 or 2 (type, r1..r4; at most five),
// of a joint of a kind 1..6 (six values; at most six).
constexpr std::size_t kStructuralMemberRecords = 5;
constexpr std::size_t kStructuralJointRecords = 6;
struct StructuralMemberLoad {
  std::int32_t floor = 0;
  std::int32_t member = 0;
  std::int32_t loadCase = 0;
  std::vector<std::array<float, 5>> records;
};
struct StructuralJointLoad {
  std::int32_t floor = 0;
  std::int32_t joint = 0;
  std::int32_t kind = 0;
  std::vector<std::array<float, 6>> records;
};
// Storey shears the structural library gives while floor is loaded: they belong to shearFloor;
// per tower four wind and four seismic values.
struct StoreyShear {
  std::int32_t floor = 0;
  std::int32_t shearFloor = 0;
  std::map<std::int32_t, std::pair<std::array<float, 4>, std::array<float, 4>>> towers;
};

// Equivalent loads of a beam segment (six values each), by floor table number.
struct EquivalentBeamLoad {
  std::int32_t floorTableNo = 0;
  std::int32_t segment = 0;
  std::vector<std::array<double, 6>> records;
};

// Loads of infill walls on a member (six values: type, r1..r4, room), and on a slab (a value over a
// quadrilateral footprint, x and y of four points), by floor table number.
struct InfillWallLoad {
  std::int32_t floorTableNo = 0;
  std::int32_t member = 0;
  std::vector<std::array<float, 6>> records;
};
struct InfillSlabLoad {
  std::int32_t floorTableNo = 0;
  std::int32_t room = 0;
  double value = 0;
  std::array<double, 8> footprint{};
};

struct LoadLibraryData {
  std::vector<MemberJointLengths> jointLengths;
  std::vector<TransferredMemberLoad> transferredLoads;
  std::vector<CodedTransferredLoad> codedTransferredLoads;
  std::vector<TransferredJointLoad> transferredJointLoads;
  std::vector<TransferredWallLoad> transferredWallLoads;
  bool hasStructuralLoads = false;  // the project gives the structural library's results
  std::vector<StructuralMemberLoad> structuralMemberLoads;
  std::vector<StructuralJointLoad> structuralJointLoads;
  std::vector<StoreyShear> storeyShears;
  bool hasEquivalentLoads = false;  // the project gives equivalent beam loads
  std::vector<EquivalentBeamLoad> equivalentBeamLoads;
  std::vector<InfillWallLoad> infillWallLoads;
  std::vector<InfillSlabLoad> infillSlabLoads;
};

}  // namespace kvqhost
