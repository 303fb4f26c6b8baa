// The design records of coupling beams formed in walls: each beam is placed in its floor's group when
// the stream is made, and its record is made when the writer takes it.
#include "output/designdata/AnalysisParameters.h"
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"
#include "output/designdata/MemberRules.h"
#include "output/designdata/WallRules.h"

#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace kvq::output {

namespace {

// The lists a coupling beam record owns.
constexpr std::array kWallBeamLists{&DsdWallBeam::Nodes, &DsdWallBeam::Walls};

// The coupling beams in id order. Every floor's beams are placed when the stream is made, floor by
// floor: a beam whose wall is not left out is listed in its floor's group (its place there is its
// sequence number) and, when its wall takes part, in the envelope set, its wall's facts found; then
// the merged beams (of another record's key) are counted by their main records, floor by floor.
// Each record is made when the writer takes it, with the tower of a basement beam.
class CouplingBeamStream final : public RecordStream<DsdWallBeam> {
 public:
  CouplingBeamStream(BuildContext& context, WallFactsTable& wallFacts)
      : context_(context), store_(context.store), wallFacts_(wallFacts) {
    std::vector<int32_t> merged;
    beams_.reserve(store_.wallBeams.size());
    for (const Carried& beam : ByFloor(context.set.FloorCount)) Place(beam, merged);
    // The floors come mostly in id order, and their beams with them.
    const auto byId = [](const Placed& a, const Placed& b) { return a.id < b.id; };
    if (!std::is_sorted(beams_.begin(), beams_.end(), byId)) std::sort(beams_.begin(), beams_.end(), byId);
    for (const int32_t id : merged) Merge(*Find(id));
  }

  std::size_t Count() override { return beams_.size(); }

  DsdWallBeam* Next(int32_t& id) override {
    if (next_ == beams_.size()) return nullptr;
    const Placed& beam = beams_[next_++];
    ResetKeepingLists(record_, kWallBeamLists);
    if (beam.mergedInto == 0) {
      FillMain(beam, record_);
    } else if (beam.carriesMain) {
      // A merged record carries its main record's values, with its own length.
      FillMain(*Find(beam.mergedInto), record_);
      record_.Id = beam.id;
      record_.Length = Metres(beam.source->height);
      record_.MergeCount = -beam.mergedInto;
      record_.Merged = {};
    } else {
      record_.Id = beam.id;
      record_.Length = Metres(beam.source->height);
      record_.MergeCount = -beam.mergedInto;
    }
    AssignWallBeamBasementTower(context_, record_);
    id = beam.id;
    return &record_;
  }

 private:
  struct Placed {
    int32_t id = 0;
    int floor = 0;
    int32_t seqNo = 0;
    // A main record: how many merged records it lists, and where in mergedLists_ they are (-1:
    // none; few mains list any).
    int32_t mergeCount = 0;
    int32_t mergedList = -1;
    // A merged record: its main record's key, and whether it carries the main's values (the main
    // was placed on its floor or one before).
    int32_t mergedInto = 0;
    bool carriesMain = false;
    const WallBeamRecord* source = nullptr;
    const CPWA* wall = nullptr;
    const WallFacts* facts = nullptr;
  };
  using MergedList = std::array<int32_t, DsdWallBeam::kMergedCapacity>;

  // The first wall the coupling beam lies in: the record lists the walls above the band first, then
  // the wall below it; a lintel without a wall above lies in the wall below.
  const CPWA* CarryingWall(const WallBeamRecord& source) const {
    const int32_t* key = CarryingWallKey(source);
    return key == nullptr ? nullptr : store_.walls.Find(*key);
  }
  // Its key in the store; null when the record lists no wall.
  static const int32_t* CarryingWallKey(const WallBeamRecord& source) {
    if (source.firstWalls.count > 0) return &source.firstWalls.ids[0];
    if (source.secondWalls.count > 0) return &source.secondWalls.ids[0];
    return nullptr;
  }
  // A coupling beam with the wall it lies in, whose floor is the beam's.
  struct Carried {
    int32_t id;
    const WallBeamRecord* source;
    const CPWA* wall;
  };

  // The beams whose carrying wall lies on a floor built, floor by floor and in id order on each,
  // each carrying wall looked up once.
  std::vector<Carried> ByFloor(int floorCount) const {
    std::vector<Carried> beams;
    beams.reserve(store_.wallBeams.size());
    for (const auto& [id, source] : store_.wallBeams) {
      const CPWA* wall = CarryingWall(source);
      if (wall != nullptr && wall->floor >= 1 && wall->floor <= floorCount) beams.push_back({id, &source, wall});
    }
    // The beams come mostly floor by floor already.
    const auto byFloor = [](const Carried& a, const Carried& b) { return a.wall->floor < b.wall->floor; };
    if (!std::is_sorted(beams.begin(), beams.end(), byFloor)) std::stable_sort(beams.begin(), beams.end(), byFloor);
    return beams;
  }

  void Place(const Carried& beam, std::vector<int32_t>& merged) {
    const auto& [id, source, wall] = beam;
    if (SkippedInQt3d(context_, *wall) || context_.LeftOut(*wall)) return;
    const int floor = wall->floor;
    if (source->sourceKey != 0) {
      merged.push_back(id);
      beams_.push_back({.id = id, .floor = floor, .mergedInto = source->sourceKey, .source = source});
      return;
    }
    CToQelmData& set = context_.set;
    std::vector<int32_t>& group = set.FloorGroups[static_cast<std::size_t>(floor - 1)].WallBeams;
    group.push_back(id);
    beams_.push_back({.id = id,
                      .floor = floor,
                      .seqNo = static_cast<int32_t>(group.size()),
                      .source = source,
                      .wall = wall,
                      .facts = &wallFacts_.Of(*wall)});
    if (context_.TakesPartInEnvelope(*wall)) set.EnvWallBeams.insert(id);
  }

  // The placed beam of the id; null when none is.
  Placed* Find(int32_t id) {
    const auto at = std::lower_bound(beams_.begin(), beams_.end(), id,
                                     [](const Placed& placed, int32_t key) { return placed.id < key; });
    return at != beams_.end() && at->id == id ? &*at : nullptr;
  }

  // A merged record is listed by its main record when the main was placed on its floor or one
  // before; the main lists at most nine, and a record beyond them stays merged but is not listed.
  void Merge(Placed& beam) {
    Placed* into = Find(beam.mergedInto);
    if (into == nullptr || into->mergedInto != 0 || into->floor > beam.floor) return;
    beam.carriesMain = true;
    if (into->mergeCount >= DsdWallBeam::kMergedCapacity) {
      LogWarning(LoadResString(kStrDesignDataMergedBeamsFull), into->id, DsdWallBeam::kMergedCapacity, beam.id);
      return;
    }
    if (into->mergedList < 0) {
      into->mergedList = static_cast<int32_t>(mergedLists_.size());
      mergedLists_.emplace_back();
    }
    mergedLists_[static_cast<std::size_t>(into->mergedList)][static_cast<std::size_t>(into->mergeCount++)] = beam.id;
  }

  void FillMain(const Placed& beam, DsdWallBeam& record) {
    FillCouplingBeam(beam.id, *beam.source, *beam.wall, *beam.facts, record);
    record.SeqNo = beam.seqNo;
    record.MergeCount = beam.mergeCount;
    if (beam.mergedList >= 0) record.Merged = mergedLists_[static_cast<std::size_t>(beam.mergedList)];
  }

  // Fills the record of a main coupling beam lying in the wall (CarryingWall), made as its type makes
  // one but for the storage of its lists.
  void FillCouplingBeam(int32_t id, const WallBeamRecord& source, const CPWA& wall, const WallFacts& facts,
                        DsdWallBeam& record) {
    const SpecialDefine::SWall& definition = *facts.definition;
    const StructureTowerInfo::STow* tower = facts.tower;

    record.Id = id;
    record.Floor = wall.floor;
    record.Tower = wall.tower;
    record.Length = Metres(source.height);
    record.Depth = Metres(source.value);
    record.Value28 = source.factor;
    record.MatKind = DesignMaterialKind(wall.material);
    record.ConcGrade = ConcreteGradeOf(wall.material);
    record.FloorConcGrade = FloorConcreteGrade(context_, wall.floor, kBeamKind);
    const RebarCodes codes = MemberRebarCodes(context_, kBeamKind, wall, tower, facts.rebarLevel);
    record.MainRebar = codes.main;
    record.StirrupRebar = codes.stirrup;
    record.SeisGrade = facts.grades.grade;
    record.SeisGrade2 = facts.grades.detailing;
    record.Nodes = source.nodes;
    record.NodeCount = static_cast<int32_t>(record.Nodes.size());
    record.WallFloorNo = wall.numberOnFloor;
    FillArcCentre(store_, facts.arcCentre, record);
    record.SpecA = definition.openingBeamRebarForm;
    // The list keeps its storage from record to record.
    for (const kvq::model::WallIdList* list : {&source.firstWalls, &source.secondWalls})
      for (int i = 0; i < list->count && i < kvq::model::WallIdList::kCapacity; ++i)
        record.Walls.push_back(list->ids[i]);
    record.WallCount = static_cast<int32_t>(record.Walls.size());
    record.SteelGrade = SteelGradeOf(wall.material);
    if (record.SteelGrade == 0 && definition.reserved24 != 0 && tower != nullptr) record.SteelGrade = tower->nSteel;
    record.Attr156 = wall.auxInt1;
    FillCoefficientsAndCaseLoads(facts.extras, record);
    record.SpecB = std::fabs(definition.importanceBeam);
    // The walls listed first are mostly the wall the beam lies in, which is at hand.
    const int32_t carryingKey = *CarryingWallKey(source);
    const auto wallOf = [&](int32_t key) { return key == carryingKey ? &wall : store_.walls.Find(key); };
    for (const int32_t wallId : record.Walls)
      if (const CPWA* support = wallOf(wallId); support != nullptr && support->thickness != 0) {
        record.Thickness = Metres(static_cast<float>(support->thickness));
        break;
      }
    for (int i = 0; i < source.firstWalls.count && i < kvq::model::WallIdList::kCapacity; ++i)
      if (const CPWA* in = wallOf(source.firstWalls.ids[i])) {
        const float clear = WallHeightSpan(*in) - in->auxFloat1 - in->auxFloat2;
        if (clear != 0.0f) {
          record.ClearHeight = Metres(clear);
          break;
        }
      }
    record.SpecC = IsOne(definition.civilDefence);
    record.SpecD = std::abs(definition.performanceTypeBeam);
    record.BothSides = source.firstWalls.count > 0 && source.secondWalls.count > 0 ? 1 : 0;
    record.SpecE = definition.reserved24;
    record.SpecF = definition.verticalSeismic;
    FillDigitClasses(definition.performanceLevelBeam, record);
  }

  BuildContext& context_;
  const CPDataSS& store_;
  WallFactsTable& wallFacts_;
  std::vector<Placed> beams_;  // in id order once placed
  std::vector<MergedList> mergedLists_;
  std::size_t next_ = 0;
  DsdWallBeam record_;
};

}  // namespace

std::unique_ptr<RecordStream<DsdWallBeam>> WallBeamRecordsOf(BuildContext& context, WallFactsTable& wallFacts) {
  return std::make_unique<CouplingBeamStream>(context, wallFacts);
}

void BuildWallBeams(BuildContext& context, WallFactsTable& wallFacts) {
  Keep(*WallBeamRecordsOf(context, wallFacts), context.set.WallBeamMap);
}

}  // namespace kvq::output
