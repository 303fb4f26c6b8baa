// The automatic live-load reduction: per natural floor, the reduction coefficients of beams by their
// tributary areas, of columns and walls by the floors above them, of the members around rooms by
// the rooms' types, the gravity coefficient 0.8 around archive rooms, and the beams' factors of the
// host's custom live cases. Automatic values are negative; the engineer's (positive) stay.
#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "building/WepModel.h"
#include "coefficients/Coefficients.h"
#include "coefficients/HostGaps.h"
#include "coefficients/LiveLoadRules.h"
#include "host/HostApp.h"
#include "mfc/CString.h"
#include "services/NaturalFloors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

using namespace LiveLoadReduce;

namespace {

// The computation reads the project's parameters once into Settings, then makes each natural
// floor's standard floor the host's current one and hands it to a FloorRun. Run gathers the
// tributary areas first, applies the room or beam rule, then the rule by floors above, and last
// the custom case factors. The order matters, because later rules read what earlier ones left in
// areas_ and roomResults_. The room rules collect factors in maps, since several rooms may touch
// one member, and write them at the end; the other rules write straight to the store. Reduction
// and case factors are held back wherever a positive value is stored.
constexpr int kWall = 1, kColumn = 11, kBeam = 12;
constexpr int kIntProperty = 3;
constexpr int kRoomsPreparation = 1280, kBeamsPreparation = 4096;
constexpr int kArchiveRooms[] = {6100, 6200};
constexpr float kArchiveGravity = 0.8f;

// A snapshot of the analysis parameters and custom live cases, read once per computation and
// shared unchanged by the runs of all floors. The numbers beside the fields are parameter numbers.
struct Settings {
  int family = 0;
  bool storeyRuleFamily0 = false;  // 401
  int beamOption = 0;              // 405
  bool areaRuleFamily1 = false;    // 406
  bool storeyRuleFamily1 = false;  // 407
  double lowerLimit = 0;           // 408
  bool roomRules = false;          // 409
  double psi0 = 0;                 // 904
  std::optional<FloorsAboveTable> table;
  std::map<int, std::pair<double, double>> cases;  // custom live case id → (f1, f2)

  // Options 40504 and 40505 give fixed factors whatever the area, so on their own they need
  // neither areas nor floor objects.
  bool NeedsAreas() const { return beamOption == 40502 || beamOption == 40503 || family == 1 || roomRules; }
  // The custom cases read the slabs beside the beams from the floor objects as well.
  bool NeedsFloorObjects() const { return NeedsAreas() || !cases.empty(); }
};

int IntParameter(int n) { return kvqGetPvel(n)->Int(); }

// This also writes to the store: the name of each accepted case goes into caseNames, from which
// the commands build their case list.
Settings ReadSettings(CVornLLReduce& store) {
  Settings s;
  s.family = QGetBuildingCodeType();
  s.storeyRuleFamily0 = IntParameter(401) != 0;
  s.beamOption = IntParameter(405);
  s.areaRuleFamily1 = IntParameter(406) != 0;
  s.storeyRuleFamily1 = IntParameter(407) != 0;
  s.lowerLimit = kvqGetPvel(408)->Float();
  s.roomRules = IntParameter(409) != 0;
  s.psi0 = kvqGetPvel(904)->Float();
  // The rules dereference the table without a test. They reach it only in family 0 under 401 or
  // under 409, so this condition must stay at least as wide as theirs.
  if (s.storeyRuleFamily0 || s.roomRules) s.table.emplace(kvqGetPvelFloatTable(404));
  int count = 0;
  kvqGetLoadGkCnt(&count);
  for (int k = 1; k <= count; ++k) {
    CString name;
    int code = 0, kind = 0;
    double f1 = 0, f2 = 0;
    if (kvqGetLoadGkEx2(k, &name, nullptr, &code, nullptr, &kind, nullptr, &f1, &f2) == 0) continue;
    // Other kinds, and cases whose first factor is practically zero, stay out of the map; if it
    // ends up empty, Run leaves the case factors alone.
    if ((kind == 1 || kind == 2) && f1 > 1e-5) {
      s.cases[code] = {f1, f2};
      store.caseNames[code] = name.GetString();
    }
  }
  return s;
}

// One natural floor's run: the host's current floor tables, its floor object and what the rules
// gather.
class FloorRun {
 public:
  // The run keeps references to the store, the settings and the host's shared floor tables. It is
  // valid only while the host's current floor is the one belonging to this natural floor.
  FloorRun(CVornLLReduce& store, const Settings& settings, int natural, wepModelFloor* floor)
      : store_(store), s_(settings), n_(natural), floor_(floor), host_(*Get()) {}

  // Where the chosen rule does not apply, automatic values from an earlier computation are
  // removed, so that switching a parameter off does not leave old factors behind. A family 0 floor
  // with nothing above it (up <= 0) loses its automatic beam factors in this way.
  void Run() {
    std::vector<std::int32_t> above;
    const int up = StructModelRelationExport::RelUpFlr(n_, above);
    if (s_.NeedsAreas()) FindTributaryAreas();
    if (s_.family == 0 && s_.roomRules && up > 0) {
      ApplyRoomRules();
    } else if (s_.family == 0) {
      if (s_.beamOption == 40501 || up <= 0) RemoveAutomatic(host_.beams);
      else ApplyBeamAreaRule();
    } else if (s_.family == 1 && s_.areaRuleFamily1 && up > 0) {
      ApplyBeamAreaRule();
    } else {
      RemoveAutomatic(host_.beams);
    }
    // This has to follow the room rules: the members they decided are in roomResults_ and are
    // skipped here.
    if ((s_.family == 0 && s_.storeyRuleFamily0) || (s_.family == 1 && s_.storeyRuleFamily1)) {
      ApplyFloorsAboveRule();
    } else if (!s_.roomRules) {
      // With the room rules on, this removal is left out, as it would erase the factors
      // ApplyRoomRules has just stored for columns and walls.
      RemoveAutomatic(host_.columns);
      RemoveAutomatic(host_.walls);
    }
    if (!s_.cases.empty()) ApplyCaseFactors();
  }

 private:
  int Standard() const { return kvq::services::NaturalFloorStandard(n_); }

  // The engineer's value of a member, when there is one.
  bool EngineerSet(std::int32_t id) const {
    float value = 0;
    return store_.GetReduceCoef(n_, 0, id, &value) != 0 && value > 0;
  }

  template <class Records>
  void RemoveAutomatic(const Records& records) {
    // The sign tells the two sources apart: -0.9 is an automatic value and goes, 0.9 is the
    // engineer's and stays.
    for (const auto& record : records) {
      float value = 0;
      if (store_.GetReduceCoef(n_, 0, record.id, &value) != 0 && value < 0) store_.RemoveReduceCoef(n_, 0, record.id);
    }
  }

  // Members of a kind on a grid line (kind 11: standing on a joint), numbers from 1; the answer is
  // sized from the floor's count of them.
  std::vector<int> MembersAt(int kind, int n, std::size_t most) const {
    std::vector<int> numbers(std::max<std::size_t>(most, 1));
    int count = 0;
    kvqGetJJWGJEx(kind, n, &count, numbers.data(), static_cast<int>(numbers.size()));
    // The reported count is held within the buffer, so a larger or negative answer cannot make the
    // list longer than what was provided for.
    numbers.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(numbers.size()))));
    return numbers;
  }

  // The area of the code-0 transferred loads of a member of the floor on a length, m2.
  double TransferredArea(std::int32_t id, double length) const {
    std::vector<std::array<float, 6>> records;
    StructModelTransLoad::GetPlaneTransLoad(0, n_, id, records);
    double area = 0;
    for (const auto& record : records) area += RecordArea(record, length);
    return area;
  }

  // Gives every beam segment the area of its whole span, because the thresholds apply to the span
  // and not to the pieces that joints cut it into. Two segments of 12 and 18 m2 both get 30, which
  // passes the limit of 25 that neither reaches alone.
  void FindTributaryAreas() {
    areas_.assign(host_.beams.size() + 1, 0.0);
    if (floor_ == nullptr) return;
    floor_->Prepare(kBeamsPreparation);
    for (int c = 0; c < floor_->NumCntBeam(); ++c) {
      const wepCntBeam* beam = floor_->CntBeamAt(c);
      for (int p = 0; p < beam->NumSpan(); ++p) {
        const wepBeamSpan* span = beam->SpanAt(p);
        double spanArea = 0;
        std::vector<std::size_t> spanBeams;
        for (int k = span->IndexSegStart(); k <= span->IndexSegEnd(); ++k) {
          const wepBeamSeg* segment = beam->SegAt(k);
          if (segment == nullptr) continue;
          const std::size_t b = static_cast<std::size_t>(segment->index) + 1;
          if (b >= areas_.size()) continue;
          // The length is asked by standard floor and beam number, while the transferred loads are
          // asked by natural floor and member id.
          const double length = StructModelTransLoad::GetTLLen(Standard(), kBeam, static_cast<int>(b));
          double area = TransferredArea(host_.beams[b - 1].id, length);
          // Where a wall stands on the beam's grid line, the load may be recorded on either
          // member. The larger area is taken, not the sum, so the same load is not counted twice.
          if (const int wall = kvqGetJJWGJ(kWall, host_.beams[b - 1].grid); wall > 0)
            area = std::max(area, TransferredArea(host_.walls[static_cast<std::size_t>(wall - 1)].id, length));
          spanArea += area;
          spanBeams.push_back(b);
        }
        for (std::size_t b : spanBeams) areas_[b] = spanArea;
      }
    }
  }

  double Area(std::size_t beamNumber) const { return beamNumber < areas_.size() ? areas_[beamNumber] : 0.0; }

  // Without a known area, a beam counts as 0 m2 and gets 1.0 from the area rules. The fixed
  // options ignore the area, and family 1 uses the continuous area factor in place of thresholds.
  void ApplyBeamAreaRule() {
    for (std::size_t i = 0; i < host_.beams.size(); ++i) {
      const std::int32_t id = host_.beams[i].id;
      if (EngineerSet(id)) continue;
      const double a = Area(i + 1);
      double alpha = 1.0;
      if (s_.family == 1) {
        alpha = AreaFactor(a, s_.psi0, s_.lowerLimit);
      } else if (s_.beamOption == 40504) {
        alpha = 0.6;
      } else if (s_.beamOption == 40505) {
        alpha = 0.8;
      } else if ((s_.beamOption == 40502 && a > 25) || (s_.beamOption == 40503 && a > 50)) {
        alpha = 0.9;
      }
      // A factor of 1.0 is stored too, as -1.0, so a beam below the threshold holds an explicit
      // automatic value.
      if (alpha > 0.001) store_.SetReduceCoef(n_, kBeam, id, static_cast<float>(-alpha));
    }
  }

  // Floors above joint j (from 1); a joint the counts do not reach has none.
  int Above(std::int32_t joint) const {
    return joint >= 1 && static_cast<std::size_t>(joint) <= upCounts_.size() ? upCounts_[joint - 1] : 0;
  }

  // The counts of this storey: storeys of one standard floor have different floors above them.
  bool ReadUpCounts() { return StructModelTransLoad::kvqJDUpFlrNums(n_, upCounts_) > 0; }

  // The two ends of a wall can have different numbers of floors above them; the smaller one
  // governs, which gives the weaker reduction.
  int WallAbove(int wall) const { return std::min(Above(host_.WallJointI(wall)), Above(host_.WallJointJ(wall))); }

  // If the host has no counts for this storey, nothing is changed. Otherwise columns take the
  // count of their joint and walls that of their lower end.
  void ApplyFloorsAboveRule() {
    if (!ReadUpCounts()) return;
    auto apply = [&](std::int32_t id, int kind, int count) {
      if (roomResults_.contains(id) || EngineerSet(id)) return;
      double alpha = 0;
      if (s_.family == 0) {
        alpha = s_.table->At(count);
      } else if (count > 2) {
        // The storey formula is used from three floors up: with psi0 = 0.7 and 5 floors above, the
        // factor is (2 + 3 * 0.7) / 5 = 0.82.
        alpha = StoreyFactor(count, s_.psi0);
      } else {
        float current = 0;
        store_.GetReduceCoef(n_, kind, id, &current);
        alpha = current;
      }
      if (alpha > 0.001) store_.SetReduceCoef(n_, kind, id, static_cast<float>(-alpha));
    };
    for (const kvqhost::HostColumn& column : host_.columns) apply(column.id, kColumn, Above(column.joint));
    for (std::size_t w = 0; w < host_.walls.size(); ++w)
      apply(host_.walls[w].id, kWall, WallAbove(static_cast<int>(w + 1)));
  }

  void MarkGravity(std::int32_t id, int roomType) {
    const bool archive = std::find(std::begin(kArchiveRooms), std::end(kArchiveRooms), roomType) != std::end(kArchiveRooms);
    int& flag = gravity_[id];
    // A new entry starts at 0. An archive room turns it to 1, any other room to -1, and -1 is
    // final, so the result does not depend on the order of the rooms.
    flag = archive && flag != -1 ? 1 : -1;
  }

  // Keeps the largest factor, that is the weakest reduction, among the rooms around a member: 0.6
  // from one room and 0.8 from another give 0.8. The first value is raised to at least 0, so a
  // negative stored value cannot enter the comparison.
  void Merge(std::int32_t id, double value) {
    auto [at, added] = roomResults_.try_emplace(id, value);
    if (!added) at->second = std::max(at->second, value);
    else at->second = std::max(0.0, value);
  }

  struct Room {
    const wepSlab* slab;
    int type;
    int reductionClass;
    SlabSpan span;
  };

  // Applies one room to the members on one of its edges. Beams come first because their largest
  // factor, kmax, is what class 2 passes on to the walls and columns of the same edge. Gravity is
  // marked before any test for an engineer's value, as that test concerns the reduction alone.
  void ApplyRoomToGrid(const Room& room, int grid) {
    double kmax = 0;
    const int k = room.reductionClass;
    const double classThree = room.span.oneWay ? 0.5 : 0.8;
    for (int b : MembersAt(kBeam, grid, host_.beams.size())) {
      const std::int32_t id = host_.beams[static_cast<std::size_t>(b - 1)].id;
      MarkGravity(id, room.type);
      const wepBeamSeg* segment = floor_->BeamSegAt(b - 1);
      if (segment == nullptr) {
        kvq::coefficients::NoteMissingHostAnswer(n_, id);
        continue;
      }
      if (EngineerSet(id)) continue;
      // A segment on this grid line may border other slabs only; it then takes no factor from this
      // room.
      if (segment->SlabBeside(wepBeamSeg::kLeft) != room.slab && segment->SlabBeside(wepBeamSeg::kRight) != room.slab)
        continue;
      double beta = 1.0;
      const double a = Area(static_cast<std::size_t>(b));
      // A beam with 30 m2 gets 0.9 in a class 1 room but stays at 1.0 in a class 2 room, where the
      // limit is 50.
      if (k == 1 && a > 25) beta = 0.9;
      if (k == 2 && a > 50) beta = 0.9;
      if (k == 3) {
        const wepGridSeg& line = segment->Grid();
        // In a one-way slab, beams parallel to the short side get 0.6 and the others 0.8; beside a
        // two-way slab each gets 0.8.
        const bool alongShort = room.span.oneWay && ParallelTo(line.start.x, line.start.y, line.end.x, line.end.y,
                                                               room.span.shortX, room.span.shortY);
        beta = alongShort ? 0.6 : 0.8;
      }
      Merge(id, beta);
      kmax = std::max(kmax, beta);
    }
    for (int w : MembersAt(kWall, grid, host_.walls.size())) {
      const std::int32_t id = host_.walls[static_cast<std::size_t>(w - 1)].id;
      MarkGravity(id, room.type);
      if (EngineerSet(id)) continue;
      // For class 2, kmax is still 0 when no beam on this edge was rated; the wall then takes 1.0,
      // meaning no reduction.
      const double omega = k == 1 ? s_.table->At(WallAbove(w)) : k == 2 ? (kmax < 0.001 ? 1.0 : kmax) : k == 3 ? classThree : 1.0;
      Merge(id, omega);
    }
    const kvqhost::HostGrid& line = host_.grids[static_cast<std::size_t>(grid - 1)];
    // A corner joint belongs to two edges of the room, so its columns are visited from both, and
    // Merge keeps the larger result.
    for (std::int32_t joint : {line.jointI, line.jointJ}) {
      for (int c : MembersAt(kColumn, joint, host_.columns.size())) {
        const std::int32_t id = host_.columns[static_cast<std::size_t>(c - 1)].id;
        MarkGravity(id, room.type);
        if (EngineerSet(id)) continue;
        float current = 0;
        store_.GetReduceCoef(n_, kColumn, id, &current);
        const double gamma = k == 1 ? s_.table->At(Above(joint)) : k == 2 ? kmax : k == 3 ? classThree : current;
        Merge(id, gamma);
      }
    }
  }

  // Rates each room, spreads the result over its edges and writes only after the last room, when
  // the maxima and the archive flags are final. The counts are read first because class 1 walls
  // and columns look up their factor by floors above.
  void ApplyRoomRules() {
    ReadUpCounts();
    // Old automatic values go before the rooms are rated, so a column or wall that no room touches
    // any more does not keep one.
    RemoveAutomatic(host_.columns);
    RemoveAutomatic(host_.walls);
    roomResults_.clear();
    gravity_.clear();
    if (floor_ == nullptr) return;
    floor_->Prepare(kRoomsPreparation);
    for (int r = 0; r < host_.roomCount; ++r) {
      const wepSlab* slab = floor_->SlabAt(r);
      if (slab == nullptr) continue;
      int type = 0, value = 0, count = 0;
      double number = 0;
      if (kvqGetLayerProperty(slab->HostId(), L"roomtype", &type, &value, &number, &count) == 0 || type != kIntProperty)
        continue;
      Room room{slab, value, RoomReductionClass(value), {}};
      // Only class 3 depends on how the slab spans; for the other classes the span keeps its
      // default.
      if (room.reductionClass == 3) room.span = SpanOfSlab(*slab);
      int edgeCount = 0;
      std::vector<std::int32_t> grids;
      host_.RoomEdges(r + 1, edgeCount, grids);
      // ApplyRoomToGrid indexes the grid table without a check, so numbers outside it are dropped
      // here.
      for (std::int32_t grid : grids)
        if (grid >= 1 && static_cast<std::size_t>(grid) <= host_.grids.size()) ApplyRoomToGrid(room, grid);
    }
    for (const auto& [id, value] : roomResults_) store_.SetReduceCoef(n_, 0, id, static_cast<float>(-value));
    for (const auto& [id, flag] : gravity_)
      if (flag == 1) store_.SetGravCoef(n_, 0, id, -kArchiveGravity);
  }

  static SlabSpan SpanOfSlab(const wepSlab& slab) {
    std::vector<double> x, y;
    for (const kvqhost::Point3& p : slab.outline) x.push_back(p.x), y.push_back(p.y);
    return SpanOf(x, y);
  }

  // Whether the custom cases' first factor applies to a beam segment: it runs along the short side of
  // a one-way rectangular slab beside it, and no slab beside it spans two ways.
  bool AlongShortSideOfOneWaySlab(const wepBeamSeg& segment) const {
    bool alongShort = false;
    for (int side : {wepBeamSeg::kLeft, wepBeamSeg::kRight}) {
      const wepSlab* slab = segment.SlabBeside(side);
      if (slab == nullptr) continue;
      const SlabSpan span = SpanOfSlab(*slab);
      // A slab that is not a rectangle, or whose short side has practically no length, has no say
      // in the choice.
      if (!span.rectangle || std::hypot(span.shortX, span.shortY) <= 0.001) continue;
      if (!span.oneWay) return false;
      const wepGridSeg& line = segment.Grid();
      alongShort = ParallelTo(line.start.x, line.start.y, line.end.x, line.end.y, span.shortX, span.shortY);
    }
    return alongShort;
  }

  // Relies on beam segment i of the floor object being beam i of the host's table, and stops at
  // the shorter of the two lists.
  void ApplyCaseFactors() {
    if (floor_ == nullptr) return;
    for (int i = 0; i < floor_->NumBeamSeg() && static_cast<std::size_t>(i) < host_.beams.size(); ++i) {
      const wepBeamSeg* segment = floor_->BeamSegAt(i);
      const std::int32_t id = host_.beams[static_cast<std::size_t>(i)].id;
      const bool firstFactor = AlongShortSideOfOneWaySlab(*segment);
      for (const auto& [caseId, factors] : s_.cases) {
        float current = 0;
        // A positive factor was set by the engineer for this very case and stays; the other cases
        // of the same beam are still filled in.
        if (GetCaseCoef(&store_, caseId, n_, kBeam, id, &current) != 0 && current > 0) continue;
        store_.SetCaseCoef(caseId, n_, kBeam, id, static_cast<float>(-(firstFactor ? factors.first : factors.second)));
      }
    }
  }

  CVornLLReduce& store_;
  const Settings& s_;
  const int n_;
  // Null when no rule needs floor objects or the host has none for this floor. The area, room and
  // case steps each test it before use.
  wepModelFloor* floor_;
  ModelRelationData& host_;
  std::vector<double> areas_;            // by beam number (from 1), m2
  std::vector<std::int32_t> upCounts_;   // by joint number - 1
  // By member id, positive factors until they are stored negated. It stays empty when the room
  // rules did not run, so the rule by floors above then skips nobody on its account.
  std::map<std::int32_t, double> roomResults_;
  std::map<std::int32_t, int> gravity_;  // 1: only archive rooms around it
};

}  // namespace

namespace LiveLoadReduce {

void ComputeLiveLoadReduction(CVornLLReduce* store) {
  const Settings settings = ReadSettings(*store);
  wepProjectInfo& project = wepProjectInfo::Instance();
  if (settings.NeedsFloorObjects()) project.LoadProjectInfo();
  for (int n = 1; n <= kvq::services::NaturalFloorCount(); ++n) {
    // The host holds one current floor at a time and FloorRun reads its tables in place, so this
    // switch must come before the run.
    Get()->ReadFlr(kvq::services::NaturalFloorStandard(n));
    wepModelFloor* floor = settings.NeedsFloorObjects() ? project.FloorAt(n - 1) : nullptr;
    // The run still goes ahead without the floor object: rules that need only the host's tables
    // work as usual, areas stay 0, and no room or case factors are set.
    if (settings.NeedsFloorObjects() && floor == nullptr) kvq::coefficients::NoteMissingHostFloor(n);
    FloorRun(*store, settings, n, floor).Run();
  }
}

}  // namespace LiveLoadReduce
