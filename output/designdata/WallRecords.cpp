// The design records of coupling beams formed in walls.
#include "output/designdata/AnalysisParameters.h"
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"
#include "output/designdata/FloorBuckets.h"
#include "output/designdata/MemberRules.h"
#include "output/designdata/WallFacts.h"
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
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kvq::output {

namespace {

class CouplingBeamBuilder {
 public:
  CouplingBeamBuilder(BuildContext& context, WallFactsTable& wallFacts)
      : context_(context),
        set_(context.set),
        store_(context.store),
        wallBeamsByFloor_(SortByFloor(context.store.wallBeams, context.set.FloorCount,
                                      [this](const WallBeamRecord& source) { return FloorOf(CarryingWall(source)); })),
        wallFacts_(wallFacts) {}

  void WallBeams(int floor) {
    std::vector<int32_t> merged;
    for (const auto& [id, entry] : wallBeamsByFloor_[static_cast<std::size_t>(floor)]) {
      const WallBeamRecord& source = *entry;
      const CPWA* wall = CarryingWall(source);
      if (SkippedInQt3d(context_, *wall) || context_.LeftOut(*wall)) continue;
      if (source.sourceKey != 0) {
        merged.push_back(id);
        continue;
      }
      DsdWallBeam& record = AddedRecord(set_.WallBeamMap, id, CouplingBeamRecord(id, source, *wall));
      record.SeqNo = static_cast<int32_t>(set_.FloorGroups[floor - 1].WallBeams.size()) + 1;
      set_.FloorGroups[floor - 1].WallBeams.push_back(id);
      if (context_.TakesPartInEnvelope(*wall)) set_.EnvWallBeams.insert(id);
    }
    for (const int32_t id : merged) Merge(id, store_.wallBeams.at(id));
    // A merged record carries its main record's values, with its own length.
    for (const int32_t id : merged) {
      const int32_t main = store_.wallBeams.at(id).sourceKey;
      const auto found = set_.WallBeamMap.find(main);
      if (found == set_.WallBeamMap.end()) continue;
      DsdWallBeam& record = set_.WallBeamMap[id];
      const float length = record.Length;
      record = found->second;
      record.Id = id;
      record.Length = length;
      record.MergeCount = -main;
      record.Merged = {};
    }
  }

 private:
  // The first wall the coupling beam lies in: the record lists the walls above the band first, then
  // the wall below it; a lintel without a wall above lies in the wall below.
  const CPWA* CarryingWall(const WallBeamRecord& source) const {
    if (source.firstWalls.count > 0) return store_.walls.Find(source.firstWalls.ids[0]);
    if (source.secondWalls.count > 0) return store_.walls.Find(source.secondWalls.ids[0]);
    return nullptr;
  }
  static int FloorOf(const CPWA* wall) { return wall == nullptr ? -1 : wall->floor; }

  // A record merged into a main record: its own length and the main's id; the main counts it.
  void Merge(int32_t id, const WallBeamRecord& source) {
    DsdWallBeam& record = set_.WallBeamMap[id];
    record.Id = id;
    record.Length = Metres(source.height);
    record.MergeCount = -source.sourceKey;
    const auto main = set_.WallBeamMap.find(source.sourceKey);
    if (main == set_.WallBeamMap.end()) return;
    DsdWallBeam& into = main->second;
    // The main record lists at most nine; a record beyond them stays merged but is not listed.
    if (into.MergeCount >= DsdWallBeam::kMergedCapacity) {
      LogWarning(LoadResString(kStrDesignDataMergedBeamsFull), into.Id, DsdWallBeam::kMergedCapacity, id);
      return;
    }
    into.Merged[into.MergeCount++] = id;
  }

  DsdWallBeam CouplingBeamRecord(int32_t id, const WallBeamRecord& source, const CPWA& wall) {
    const WallFacts& facts = wallFacts_.Of(wall);
    const SpecialDefine::SWall& definition = *facts.definition;
    const StructureTowerInfo::STow* tower = facts.tower;

    DsdWallBeam record;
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
    const auto listed = [](const kvq::model::WallIdList& list) {
      return static_cast<std::size_t>(std::clamp(list.count, 0, kvq::model::WallIdList::kCapacity));
    };
    record.Walls.reserve(listed(source.firstWalls) + listed(source.secondWalls));
    for (const kvq::model::WallIdList* list : {&source.firstWalls, &source.secondWalls})
      for (int i = 0; i < list->count && i < kvq::model::WallIdList::kCapacity; ++i)
        record.Walls.push_back(list->ids[i]);
    record.WallCount = static_cast<int32_t>(record.Walls.size());
    record.SteelGrade = SteelGradeOf(wall.material);
    if (record.SteelGrade == 0 && definition.reserved24 != 0 && tower != nullptr) record.SteelGrade = tower->nSteel;
    record.Attr156 = wall.auxInt1;
    const MemberExtras& extras = facts.extras;
    record.LiveReduce = extras.liveReduce;
    record.LiveGrav = extras.liveGrav;
    record.SpecB = std::fabs(definition.importanceBeam);
    for (const int32_t wallId : record.Walls)
      if (const CPWA* support = store_.walls.Find(wallId); support != nullptr && support->thickness != 0) {
        record.Thickness = Metres(static_cast<float>(support->thickness));
        break;
      }
    for (int i = 0; i < source.firstWalls.count && i < kvq::model::WallIdList::kCapacity; ++i)
      if (const CPWA* in = store_.walls.Find(source.firstWalls.ids[i])) {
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
    record.Case8Load = extras.case8Load;
    record.Case9Load = extras.case9Load;
    record.Case40Load = extras.case40Load;
    return record;
  }

  BuildContext& context_;
  CToQelmData& set_;
  const CPDataSS& store_;
  const FloorBuckets<WallBeamRecord> wallBeamsByFloor_;
  WallFactsTable& wallFacts_;
};

}  // namespace

void BuildWallBeams(BuildContext& context, WallFactsTable& wallFacts) {
  CouplingBeamBuilder builder(context, wallFacts);
  for (int floor = 1; floor <= context.set.FloorCount; ++floor) builder.WallBeams(floor);
}

}  // namespace kvq::output
