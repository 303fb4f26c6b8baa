// The design records of design walls: each wall is placed in its floor's group when the stream is
// made, and its record is made when the writer takes it.
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"
#include "output/designdata/MemberRules.h"
#include "output/designdata/WallRules.h"

#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace kvq::output {

namespace {

// 1 when a boundary grid line of one of the walls is in the set. Most buildings mark no coupling
// beams: then no wall is looked up.
int32_t OnAnyLine(const CPDataSS& store, const std::vector<kvq::model::WallPiece>& pieces,
                  const std::set<int32_t>& lines) {
  if (lines.empty()) return 0;
  for (const kvq::model::WallPiece& piece : pieces)
    if (const CPWA* wall = store.walls.Find(piece.wallId))
      for (const int32_t line : wall->boundary)
        if (lines.count(line) != 0) return 1;
  return 0;
}

// The lists a design wall record owns.
constexpr std::array kWallLists{&DsdWall::List1, &DsdWall::List2, &DsdWall::PanelNo, &DsdWall::PanelWall,
                                &DsdWall::PanelSide};

// A basement wall takes the tower all the corner nodes of its panels took (a panel of no known
// wall gives a node no tower was given).
void AssignWallBasementTower(const BuildContext& context, DsdWall& record) {
  if (record.Floor < 1 || record.Floor > context.basementTop) return;
  std::vector<int32_t> nodes;
  for (const int32_t panel : record.PanelWall) AppendWallTowerNodes(context, panel, nodes);
  AssignBasementTower(context, record, nodes);
}

// The design walls in id order. A design wall whose first piece lies on a floor built, and whose
// wall is not left out, is listed in its floor's group (its place there is its sequence number)
// and, when one of its pieces takes part, in the envelope set, all when the stream is made.
class DesignWallStream final : public RecordStream<DsdWall> {
 public:
  DesignWallStream(BuildContext& context, WallFactsTable& wallFacts)
      : context_(context), store_(context.store), wallFacts_(wallFacts) {
    CToQelmData& set = context.set;
    placed_.reserve(store_.wallColumns.size());
    for (const auto& [id, source] : store_.wallColumns) {
      const CPWA* first = FirstPiece(source);
      if (first == nullptr || first->floor < 1 || first->floor > set.FloorCount) continue;
      if (SkippedInQt3d(context_, *first) || context_.LeftOut(*first)) continue;
      std::vector<int32_t>& group = set.FloorGroups[static_cast<std::size_t>(first->floor - 1)].Walls;
      group.push_back(id);
      placed_.push_back({id, &source, first, static_cast<int32_t>(group.size())});
      if (!context_.AnyTakesPartInEnvelope()) continue;
      for (const kvq::model::WallPiece& piece : source.wallPieces) {
        const CPWA* wall = store_.walls.Find(piece.wallId);
        if (wall != nullptr && context_.TakesPartInEnvelope(*wall)) {
          set.EnvWalls.insert(id);
          break;
        }
      }
    }
  }

  std::size_t Count() override { return placed_.size(); }

  DsdWall* Next(int32_t& id) override {
    if (next_ == placed_.size()) return nullptr;
    const Placed& wall = placed_[next_++];
    Fill(wall.id, *wall.source, *wall.first, record_);
    record_.SeqNo = wall.seqNo;
    AssignWallBasementTower(context_, record_);
    id = wall.id;
    return &record_;
  }

 private:
  struct Placed {
    int32_t id;
    const WallColumnRecord* source;
    const CPWA* first;
    int32_t seqNo;
  };

  // What a design wall takes from its floor alone.
  struct FloorValues {
    int floor = 0;
    bool basement = false;
    float wallConcreteGrade = 0.0f;
  };

  // The values of the floor, found again only when the floor changes: walls come floor by floor.
  const FloorValues& FloorValuesOf(int floor) {
    if (!floorValues_ || floorValues_->floor != floor)
      floorValues_ = FloorValues{floor, IsBasementFloor(floor) != 0, FloorWallConcreteGrade(context_, floor)};
    return *floorValues_;
  }

  // The wall of the design wall's first piece, null when it has none.
  const CPWA* FirstPiece(const WallColumnRecord& source) const {
    return source.wallPieces.empty() ? nullptr : store_.walls.Find(source.wallPieces.front().wallId);
  }

  void Fill(int32_t id, const WallColumnRecord& source, const CPWA& first, DsdWall& record) {
    const WallFacts& facts = wallFacts_.Of(first);
    const SpecialDefine::SWall& definition = *facts.definition;
    const StructureTowerInfo::STow* tower = facts.tower;
    // The end values of the side of the first panel, whose wall's definition is read. (A design
    // wall's id numbers its chain and names no wall.)
    const bool secondSide = source.wallPieces.front().pieceCode == 2;

    ResetKeepingLists(record, kWallLists);
    record.Id = id;
    record.Floor = first.floor;
    record.Tower = first.tower;
    record.Dim1 = Metres(source.values[0]);
    record.Dim2 = Metres(source.values[1]);
    record.Dim3 = Metres(source.values[2]);
    record.Dim4 = record.Dim3;
    if (Metres(source.multiStoreyHeight) >= 0.001f) record.Dim4 = Metres(source.multiStoreyHeight);
    record.MatKind = DesignMaterialKind(first.material);
    record.ConcGrade = ConcreteGradeOf(first.material);
    // The floor's wall levels (the tower's where it gives them): the first code takes the longitudinal
    // level, the second and third the stirrup (horizontal) level; the floor has no fourth wall level,
    // and that code stays the wall kind's default.
    const RebarCodes codes = MemberRebarCodes(context_, kWallKind, first, tower, facts.rebarLevel);
    record.MainRebar = codes.main;
    record.Rebar2 = record.Rebar3 = codes.stirrup;
    record.Rebar4 = defaultRebar4_;
    record.SpecF16 = std::fabs(definition.verticalRebarRatio);
    if (!(definition.verticalRebarRatio > 0.0f) && tower != nullptr) record.SpecF16 = std::fabs(tower->fWallRho);
    record.SpecNo = static_cast<float>(id % 1000000);
    record.SeisGrade = facts.grades.grade;
    record.SeisGrade2 = facts.grades.detailing;
    const FloorValues& floor = FloorValuesOf(first.floor);
    record.WallType = floor.basement ? std::abs(definition.wallKind) : 0;
    record.Attr64 = first.auxInt2;
    record.List1 = source.topNodes;
    record.List1Count = static_cast<int32_t>(record.List1.size());
    record.List2 = source.bottomNodes;
    record.List2Count = static_cast<int32_t>(record.List2.size());
    // The lists keep their storage from record to record: they grow only for the first records.
    const int32_t firstKey = source.wallPieces.front().wallId;
    for (const kvq::model::WallPiece& piece : source.wallPieces) {
      // The first piece's wall is at hand.
      const CPWA* wall = piece.wallId == firstKey ? &first : store_.walls.Find(piece.wallId);
      record.PanelNo.push_back(wall ? wall->numberOnFloor : 0);
      record.PanelWall.push_back(piece.wallId);
      // Side 0 is the whole wall, 1 and 2 its stretches before and after the opening.
      record.PanelSide.push_back(piece.pieceCode);
    }
    record.PanelCount = static_cast<int32_t>(record.PanelWall.size());
    record.HasList2Data = record.List2Count > 0 ? 1 : 0;
    record.FloorWallValue = floor.wallConcreteGrade;
    record.EdgeBeamFlag = OnAnyLine(store_, source.wallPieces, context_.couplingBeamLines);
    FillArcCentre(store_, facts.arcCentre, record);
    record.EndFlag = IsOne(secondSide ? definition.shortPierRight : definition.shortPierLeft);
    record.SteelGrade = SteelGradeOf(first.material);
    record.Attr164 = first.steelPlate;
    record.HasSubRegions = HasSubRegions(context_.set, first.id) ? 1 : 0;
    FillCoefficientsAndCaseLoads(facts.extras, record);
    record.EndFlag2 = IsOne(secondSide ? definition.dualLimbRight : definition.dualLimbLeft);
    record.EndValue = secondSide ? definition.importanceRight : definition.importanceLeft;
    record.SpecFlag = IsOne(definition.civilDefence);
    record.EndValue2 = secondSide ? definition.performanceTypeRight : definition.performanceTypeLeft;
    record.SpecG = definition.verticalSeismic;
    record.SpecH = definition.bucklingRestrainedPlate;
    FillDigitClasses(secondSide ? definition.performanceLevelRight : definition.performanceLevelLeft, record);
  }

  BuildContext& context_;
  const CPDataSS& store_;
  std::vector<Placed> placed_;
  std::size_t next_ = 0;
  WallFactsTable& wallFacts_;
  // The fourth rebar code, which no floor gives a wall: the wall kind's default.
  const int32_t defaultRebar4_ = RebarGradeCode(kWallKind, 0);
  std::optional<FloorValues> floorValues_;
  DsdWall record_;
};

}  // namespace

std::unique_ptr<RecordStream<DsdWall>> DesignWallRecordsOf(BuildContext& context, WallFactsTable& wallFacts) {
  return std::make_unique<DesignWallStream>(context, wallFacts);
}

void BuildDesignWalls(BuildContext& context, WallFactsTable& wallFacts) {
  Keep(*DesignWallRecordsOf(context, wallFacts), context.set.WallMap);
}

}  // namespace kvq::output
