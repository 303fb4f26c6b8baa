#pragma once
// The pipeline's caches of the host's load libraries: loads an earlier calculation produced,
// read floor by floor while the structure is loaded and looked up by host number or id when the
// floor's members and joints collect their loads.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kvq::gen {

// A member load of the structural-load library: its load case and the host record (type code,
// r1 … r4) with its distances in metres.
struct StructMemberLoad {
  int32_t loadCase = 0;
  std::array<float, 5> record{};
};

// A joint load of the structural-load library: its load case and P, Mx, My, Fx, Fy, Mz.
struct StructJointLoad {
  int32_t loadCase = 0;
  std::array<float, 6> record{};
};

// An equivalent beam load: kind code, direction code, position 1, value 1, position 2, value 2.
using EquivalentLoadRecord = std::array<float, 6>;

}  // namespace kvq::gen

// Loads handed down from upper structures, for the floor being loaded: per host joint its parts A
// and B, per host wall the parts A and B at its start and end (index = host number - 1). Analysis
// parameters 652 and 653 weight the parts A and B.
class TransferredLoadCache {
 public:
  // The combined load at host joint `joint` (from 1) into target; an index outside the floor's
  // joints leaves target unchanged.
  void ColumnTransferredLoad(int joint, float& target) const;
  // The start and end values of host wall `wall` (from 1), with the share of the loads of its end
  // joints that carry no column; an index outside the floor's walls leaves both unchanged.
  void WallTransferredLoads(int wall, float& start, float& end) const;

  std::vector<float> jointA, jointB;
  std::vector<float> wallStartA, wallEndA, wallStartB, wallEndB;
  float weightA = 0.0f;  // analysis parameter 652
  float weightB = 0.0f;  // analysis parameter 653
  // Whether the project folder holds the load-transfer library's saved results: looked for once
  // as each floor starts loading, asked by every member of the floor that collects its loads.
  bool fromLoadFile = false;

 private:
  float JointLoad(int joint) const;
};

// Loads of the structural-load library, by host id, for the floor being loaded. The library's
// results are opened once per pipeline and released with the cache.
class StructLoadCache {
 public:
  template <class Record>
  using Lists = std::map<int32_t, std::shared_ptr<std::vector<Record>>>;

  StructLoadCache() = default;
  StructLoadCache(const StructLoadCache&) = delete;
  StructLoadCache& operator=(const StructLoadCache&) = delete;
  ~StructLoadCache();

  // The list stored for a host id, or null.
  const std::vector<kvq::gen::StructMemberLoad>* FindWallLoads(int32_t id) const;
  const std::vector<kvq::gen::StructMemberLoad>* FindBeamLoads(int32_t id) const;
  const std::vector<kvq::gen::StructJointLoad>* FindNodeLoads(int32_t id) const;

  int loaded = 0;  // 1 once the library's results were read
  Lists<kvq::gen::StructMemberLoad> wallLoads;
  Lists<kvq::gen::StructMemberLoad> beamLoads;
  Lists<kvq::gen::StructJointLoad> jointLoads;
};

// Equivalent beam-segment loads of the result library, by host beam id, for the floor being loaded.
// The library's results are opened once per pipeline and released with the cache.
class EquivBeamLoadCache {
 public:
  EquivBeamLoadCache() = default;
  EquivBeamLoadCache(const EquivBeamLoadCache&) = delete;
  EquivBeamLoadCache& operator=(const EquivBeamLoadCache&) = delete;
  ~EquivBeamLoadCache();

  int loaded = 0;
  std::map<int32_t, std::vector<kvq::gen::EquivalentLoadRecord>> segments;
};
