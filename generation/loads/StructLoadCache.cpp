// The structural-load library's member, joint and storey-shear loads of a floor, kept by host id.
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loads/LoadCaches.h"
#include "generation/loads/LoadRegistry.h"
#include "services/Invariant.h"
#include "resources/strings/LoadsStringIds.h"
#include "tower/Tower.h"

#include <cstddef>
#include <map>
#include <set>

using kvq::gen::StructJointLoad;
using kvq::gen::StructMemberLoad;

namespace {

constexpr int kMemberRecordsPerId = 5;
constexpr int kJointRecordsPerId = 6;
// Library wind cases and the cases of their opposite direction.
constexpr int32_t kWindXCase = 101, kWindXOppositeCase = 102;
constexpr int32_t kWindYCase = 103, kWindYOppositeCase = 104;
constexpr int32_t kSeismicXCase = 10, kSeismicYCase = 11;
constexpr int kFx = 3, kFy = 4;  // places in a joint record (P, Mx, My, Fx, Fy, Mz)

template <class Record>
void Append(StructLoadCache::Lists<Record>& lists, int32_t id, const Record& record) {
  auto& list = lists[id];
  if (!list) list = std::make_shared<std::vector<Record>>();
  list->push_back(record);
}

// Calls visit(id, record) for every record the library gave, member by member. The counts and
// offsets are the library's: records they place outside what it returned are reported and left out.
template <class Record, class Visit>
void ForEachRecord(int floor, int limit, const std::vector<int32_t>& ids, const std::vector<int32_t>& counts,
                   const std::vector<int32_t>& offsets, const std::vector<Record>& records, Visit visit) {
  for (std::size_t k = 0; k < ids.size() && k < counts.size() && k < offsets.size(); ++k) {
    const int32_t count = counts[k], offset = offsets[k];
    const bool fits = count >= 0 && count <= limit && offset >= 0 &&
                      static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) <= records.size();
    if (!KVQ_VERIFY(fits, kStrLibraryRecordsOutOfRange, ids[k], floor)) continue;
    for (int32_t r = 0; r < count; ++r) visit(ids[k], records[static_cast<std::size_t>(offset + r)]);
  }
}

// Distances of a library member record turned from millimetres into metres.
std::array<float, 5> InMetres(std::array<float, 5> record) {
  switch (static_cast<int>(record[0])) {
    case 2:
    case 3:
    case 4:
    case 6: record[2] *= 0.001f; break;
    case 10:
      record[2] *= 0.001f;
      record[3] *= 0.001f;
      break;
    case 11:
      record[3] *= 0.001f;
      record[4] *= 0.001f;
      break;
    default: break;
  }
  return record;
}

using MemberQuery = int (*)(int, int, std::vector<int32_t>&, std::vector<int32_t>&, std::vector<int32_t>&,
                            std::vector<std::array<float, 5>>&);

void ReadMemberLoads(int floor, MemberQuery query, StructLoadCache::Lists<StructMemberLoad>& lists) {
  for (int32_t loadCase : {kvq::gen::kDeadCase, kvq::gen::kLiveCase}) {
    std::vector<int32_t> ids, counts, offsets;
    std::vector<std::array<float, 5>> records;
    query(floor, loadCase, ids, counts, offsets, records);
    ForEachRecord(floor, kMemberRecordsPerId, ids, counts, offsets, records,
                  [&](int32_t id, const std::array<float, 5>& record) {
                    Append(lists, id, StructMemberLoad{loadCase, InMetres(record)});
                  });
  }
}

std::array<float, 6> Negated(std::array<float, 6> record) {
  for (float& value : record) value = -value;
  return record;
}

void ReadJointLoads(int floor, StructLoadCache::Lists<StructJointLoad>& lists) {
  const std::pair<int, int32_t> kindCases[] = {{1, kvq::gen::kDeadCase}, {2, kvq::gen::kLiveCase}, {3, kSeismicXCase},
                                               {4, kSeismicYCase},       {5, kWindXCase},          {6, kWindYCase}};
  for (auto [kind, loadCase] : kindCases) {
    std::vector<int32_t> ids, counts, offsets;
    std::vector<std::array<float, 6>> records;
    MxldStructLoad::GetNodeLoad(floor, kind, ids, counts, offsets, records);
    ForEachRecord(floor, kJointRecordsPerId, ids, counts, offsets, records,
                  [&, loadCase = loadCase](int32_t id, const std::array<float, 6>& record) {
                    Append(lists, id, StructJointLoad{loadCase, record});
                    if (loadCase == kWindXCase) Append(lists, id, StructJointLoad{kWindXOppositeCase, Negated(record)});
                    if (loadCase == kWindYCase) Append(lists, id, StructJointLoad{kWindYOppositeCase, Negated(record)});
                  });
  }
}

// The host joint ids of each tower of the floor: both end joints of every wall and beam, under the
// tower of its first joint, and the joint of every column.
std::map<int, std::set<int32_t>> TowerJoints(int floor) {
  const ModelRelationData* host = Get();
  std::map<int, std::set<int32_t>> towers;
  auto jointId = [host](int32_t joint) {
    return joint >= 1 && static_cast<std::size_t>(joint) <= host->joints.size()
               ? host->joints[static_cast<std::size_t>(joint - 1)].id
               : 0;
  };
  auto addPair = [&](int32_t first, int32_t second) {
    if (jointId(first) == 0) return;
    auto& joints = towers[StructureTowerInfo::GetJDTower(floor, jointId(first))];
    joints.insert(jointId(first));
    if (jointId(second) != 0) joints.insert(jointId(second));
  };
  for (int w = 1; w <= static_cast<int>(host->walls.size()); ++w) addPair(host->WallJointI(w), host->WallJointJ(w));
  for (int b = 1; b <= static_cast<int>(host->beams.size()); ++b) addPair(host->BeamJointI(b), host->BeamJointJ(b));
  for (const kvqhost::HostColumn& column : host->columns)
    if (const int32_t id = jointId(column.joint); id != 0) towers[StructureTowerInfo::GetJDTower(floor, id)].insert(id);
  return towers;
}

// The storey shears of the floor (or of the floor above, as the library says) shared among the
// joints of each tower.
void ReadStoreyShears(int floor, StructLoadCache::Lists<StructJointLoad>& lists) {
  const std::map<int, std::set<int32_t>> towers = TowerJoints(floor);
  std::vector<int32_t> towerList;
  for (const auto& [tower, joints] : towers) towerList.push_back(tower);
  std::vector<std::array<float, 4>> wind, seismic;
  int shearFloor = floor;
  MxldStructLoad::GetFloorV(&shearFloor, towerList, wind, seismic);
  if (shearFloor != floor && shearFloor != floor + 1) return;
  const std::size_t first = shearFloor == floor ? 0 : 2;
  for (std::size_t t = 0; t < towerList.size() && t < wind.size() && t < seismic.size(); ++t) {
    const std::set<int32_t>& joints = towers.at(towerList[t]);
    const float share = 1.0f / static_cast<float>(joints.size());
    const float values[4] = {seismic[t][first], seismic[t][first + 1], wind[t][first], wind[t][first + 1]};
    for (int32_t id : joints) {
      auto add = [&](int32_t loadCase, int place, float value) {
        StructJointLoad load{loadCase, {}};
        load.record[static_cast<std::size_t>(place)] = value;
        Append(lists, id, load);
      };
      add(kSeismicXCase, kFx, values[0] * share);
      add(kSeismicYCase, kFy, values[1] * share);
      add(kWindXCase, kFx, values[2] * share);
      add(kWindXOppositeCase, kFx, -values[2] * share);
      add(kWindYCase, kFy, values[3] * share);
      add(kWindYOppositeCase, kFy, -values[3] * share);
    }
  }
}

template <class Record>
const std::vector<Record>* Find(const StructLoadCache::Lists<Record>& lists, int32_t id) {
  const auto found = lists.find(id);
  return found == lists.end() || !found->second ? nullptr : found->second.get();
}

}  // namespace

void ReadStructLoads(CPProcSS& pipeline, int floor) {
  StructLoadCache& cache = pipeline.structLoadCache;
  if (cache.loaded == 0) {
    MxldStructLoad::ReadDKLoad(kvq::gen::WorkingFolderForLibraries(), L"");
    cache.loaded = 1;
  }
  // The lists hold the floor being loaded: host ids repeat on the natural floors of one standard
  // floor, and a floor's members must not collect the records of the floors below.
  cache.wallLoads.clear();
  cache.beamLoads.clear();
  cache.jointLoads.clear();
  ReadMemberLoads(floor, &MxldStructLoad::GetWallLoad, cache.wallLoads);
  ReadMemberLoads(floor, &MxldStructLoad::GetBeamLoad, cache.beamLoads);
  ReadJointLoads(floor, cache.jointLoads);
  ReadStoreyShears(floor, cache.jointLoads);
}

StructLoadCache::~StructLoadCache() {
  if (loaded != 0) MxldStructLoad::ReleaseDKLoad();
}

const std::vector<StructMemberLoad>* StructLoadCache::FindWallLoads(int32_t id) const { return Find(wallLoads, id); }
const std::vector<StructMemberLoad>* StructLoadCache::FindBeamLoads(int32_t id) const { return Find(beamLoads, id); }
const std::vector<StructJointLoad>* StructLoadCache::FindNodeLoads(int32_t id) const { return Find(jointLoads, id); }
