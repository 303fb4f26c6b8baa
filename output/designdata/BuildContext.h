#pragma once
// What the steps of building the design data share: the record set and the data store it is built
// from, the rules that decide which members take part (stairs, envelope design), the tower data of
// the floors and the host floor each natural floor stands on.
#include "output/designdata/CToQelmData.h"
#include "output/designdata/FoundOnce.h"

#include "coefficients/Coefficients.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <optional>
#include <utility>
#include <vector>

class CPDataSS;
class CPObj;
class CPMat;
namespace StructureTowerInfo {
struct STow;
}

namespace kvq::output {

class BuildContext {
 public:
  // Reads the analysis parameters, the design-control key and the floor table once.
  BuildContext(CToQelmData& set, CPDataSS& store);

  CToQelmData& set;
  CPDataSS& store;

  // Stair rule: with "考虑楼梯本身计算" = 0 members without a host entity are left out.
  bool LeftOut(const CPObj& member) const;
  // Envelope rule: every member takes part when parameter 1501 is on and the envelope set is
  // empty; otherwise the (standard floor, host number) pairs of the set.
  bool TakesPartInEnvelope(const CPObj& member) const;
  // Whether any member may take part in the envelope: false spares finding the members to ask.
  bool AnyTakesPartInEnvelope() const { return envelopeAll_ || !envelopeSetEmpty_; }

  // The standard floor of a natural floor; 0 outside the floor table.
  int StandardFloor(int floor) const {
    return floor >= 1 && floor <= static_cast<int>(standardFloors_.size()) ? standardFloors_[floor - 1] : 0;
  }
  // The tower data's record of a tower on a natural floor; null when it has none. Found once for
  // each (floor, tower): nothing changes the tower data while the design data is built.
  const StructureTowerInfo::STow* Tower(int floor, int tower) const;
  // The record set's tower floor of (floor, tower); null when the tower data made none. Found once
  // for each (floor, tower), after the tower floors are built.
  DsdTowerFloor* TowerRecord(int floor, int tower) const;
  // The live-load coefficients of the members of a natural floor, found when a member of the floor
  // first needs them (nothing changes a coefficient while the design data is built).
  const kvq::coefficients::FloorLiveLoadCoefficients& LiveLoadCoefficients(int floor) const;

  bool qt3dRun = false;
  int basementFloors = 0;  // analysis parameter 104
  int zoneFloors = 0;      // analysis parameter 105 minus parameter 106
  // The default seismic-grade parameters already reported as holding no grade code.
  std::set<int> reportedGradeParameters;
  // The grid lines, with their paired lines, of the beams with a host entity whose definitions mark
  // them coupling beams: noted by the bar records, which read every beam's definition, for the wall
  // records (nothing writes definitions while the design data is built).
  std::set<int32_t> couplingBeamLines;
  // The rebar codes (main, stirrup) a standard floor's layer data gives a kind of member, by
  // (kind, standard floor), found when a member first needs them (MemberRebarCodes).
  mutable FoundOnce<std::pair<int, int>, std::pair<int32_t, int32_t>> floorRebarCodes;
  // The concrete grade a standard floor's layer data (or the kind's analysis parameter) gives a
  // kind of member, by (kind, standard floor), found when a member first needs it.
  mutable FoundOnce<std::pair<int, int>, float> floorConcreteGrades;
  // The project's default seismic grade of each kind of default (ProjectSeismicGrade), by its
  // place in ProjectGrade, found when a member first needs it.
  std::array<std::optional<int32_t>, 4> projectSeismicGrades;
  // The detailing grade the codes derive from a seismic grade on a natural floor, by (floor,
  // grade), found when a member first needs it.
  FoundOnce<std::pair<int, int32_t>, int32_t> defaultDetailingGrades;
  // The top basement floor (0 without basement floors) and the tower each node of a basement
  // floor takes from the enclosures of the towers above (FindBasementNodeTowers).
  int basementTop = 0;
  std::map<int32_t, int32_t> basementNodeTowers;

 private:
  mutable FoundOnce<int, kvq::coefficients::FloorLiveLoadCoefficients> liveLoadCoefficients_;
  mutable FoundOnce<std::pair<int, int>, const StructureTowerInfo::STow*> towers_;
  mutable FoundOnce<std::pair<int, int>, DsdTowerFloor*> towerRecords_;
  bool envelopeAll_ = false;
  bool envelopeSetEmpty_ = false;  // then no member is looked up in it
  bool keepMembersWithoutHost_ = true;
  std::vector<int32_t> standardFloors_;  // index natural floor - 1
};

// Material kind as the design records carry it: 1 concrete, 2 steel, 3 steel-concrete, 4; for any
// other kind the material's own kind code. 0 without a material.
int32_t DesignMaterialKind(const CPMat* material);
int32_t ConcreteGradeOf(const CPMat* material);
int32_t SteelGradeOf(const CPMat* material);

// The numbered sub-regions of a wall panel or slab, in index order, from the pipeline's numbers.
std::vector<DsdIdList> SubRegionsOf(const CToQelmData& set, int32_t member);
// Whether the member has any: SubRegionsOf not empty, without making the list.
bool HasSubRegions(const CToQelmData& set, int32_t member);

// Adds the record of id, which the map does not hold yet, and answers it. The records mostly come
// in ascending ids, so the map's end is tried first as the place.
template <class RecordMap, class Record>
Record& AddedRecord(RecordMap& records, int32_t id, Record&& record) {
  return records.emplace_hint(records.end(), id, std::move(record))->second;
}
// The same with a record made in its place as its type makes one, for the caller to fill.
template <class RecordMap>
typename RecordMap::mapped_type& AddedRecord(RecordMap& records, int32_t id) {
  return records.try_emplace(records.end(), id)->second;
}

// A member record of a basement floor takes the tower all its nodes took; it keeps its base tower
// when a node took none or they disagree.
template <class Record, class Nodes>
void AssignBasementTower(const BuildContext& context, Record& record, const Nodes& nodes) {
  if (record.Floor < 1 || record.Floor > context.basementTop) return;
  int32_t common = 0;
  bool first = true;
  for (const int32_t node : nodes) {
    const auto found = context.basementNodeTowers.find(node);
    if (found == context.basementNodeTowers.end() || (!first && common != found->second)) return;
    common = found->second;
    first = false;
  }
  if (!first) record.BaseTower = common;
}
template <class Record>
void AssignBasementTower(const BuildContext& context, Record& record, std::initializer_list<int32_t> nodes) {
  AssignBasementTower<Record, std::initializer_list<int32_t>>(context, record, nodes);
}

// Whether a beam definition's coupling-beam entry marks a coupling beam.
inline bool MarksCouplingBeam(int32_t couplingBeamEntry) { return couplingBeamEntry == 1 || couplingBeamEntry == -1; }

// Millimetres to metres.
inline float Metres(float millimetres) { return millimetres * 0.001f; }

}  // namespace kvq::output
