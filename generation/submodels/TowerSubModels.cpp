// Tower sub-models: with analysis parameter 625 set and two or more towers, the calculation model
// is cut into one model per tower, each with its share of the podium below (the members inside the
// tower's outline widened by the height under it), and each is written as a calculation of its own
// into a part folder. An earlier run's "$auto" goes first, so that a run without split towers
// leaves none.
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/submodels/PodiumPruning.h"
#include "generation/submodels/SubModels.h"
#include "generation/submodels/TowerSplit.h"
#include "geometry/GePolygon.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/SubModelStringIds.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int kSplitTowersParameter = 625;
constexpr double kRegionTolerance = 50.0;  // mm

using kvq::gen::PlanOutline;

std::vector<double> ToDoubles(const std::vector<float>& values) { return {values.begin(), values.end()}; }

// Hands the members of the main store to the tower sub-models they belong to.
class MemberAssignment {
 public:
  MemberAssignment(const CPDataSS& main, const kvq::gen::TowerSplit& split, kvq::gen::SubModelStores& stores)
      : main_(main), split_(split), stores_(stores) {
    for (const auto& [key, outline] : split.outlines)
      outlinePolygons_.emplace(key,
                               gePolygon2d(outline.Count(), ToDoubles(outline.x).data(), ToDoubles(outline.y).data()));
  }

  void Run() {
    for (const auto& [id, beam] : main_.beams)
      if (beam.gridLine != nullptr) Assign(beam, {beam.NodeI(), beam.NodeJ()}, &CPDataSS::beams);
    for (const auto& [id, column] : main_.columns)
      if (column.gridLine != nullptr) Assign(column, {column.NodeI()}, &CPDataSS::columns);
    for (const auto& [id, brace] : main_.braces)
      if (brace.gridLine != nullptr) Assign(brace, {brace.NodeI()}, &CPDataSS::braces);
    for (const auto& [id, wall] : main_.walls)
      Assign(wall, {wall.corners[kvq::model::kTopJ], wall.corners[kvq::model::kTopI]}, &CPDataSS::walls);
    std::vector<int32_t> corners;
    for (const auto& [id, slab] : main_.slabs) {
      if (!slab.HasNoHostEntity()) continue;
      slab.BoundaryNodeSet(corners);
      Assign(slab, corners, &CPDataSS::slabs);
    }
  }

 private:
  // The plan positions of the nodes in the node table; false when one is missing.
  bool PlanPoints(const std::vector<int32_t>& nodes, std::vector<gePoint2d>& points) const {
    points.clear();
    for (const int32_t id : nodes) {
      const CPJD* node = main_.FindNode(id);
      if (node == nullptr) return false;
      points.emplace_back(node->x, node->y);
    }
    return true;
  }

  static bool AllInside(const gePolygon2d& outline, const std::vector<gePoint2d>& points) {
    return std::all_of(points.begin(), points.end(), [&outline](const gePoint2d& p) { return outline.PtIn(p); });
  }

  static bool AllInRegion(const PlanOutline& region, const std::vector<gePoint2d>& points) {
    return std::all_of(points.begin(), points.end(), [&region](const gePoint2d& p) {
      return PointPolygonRelation(static_cast<float>(p.x), static_cast<float>(p.y), region.Count(), region.x.data(),
                                  region.y.data(), kRegionTolerance) != 0;
    });
  }

  template <class Member>
  void Assign(const Member& member, const std::vector<int32_t>& testNodes,
              kvq::model::ObjectTable<Member> CPDataSS::*table) {
    std::vector<gePoint2d> points;
    const bool placed = PlanPoints(testNodes, points);
    std::set<int> decided;
    const auto copyInto = [&](int w) { (kvq::gen::SubModelStore(stores_, w).*table).Put(member.id, member); };
    for (const auto& [key, outline] : outlinePolygons_) {
      if (key.first != member.floor) continue;
      decided.insert(key.second);
      if (placed && AllInside(outline, points)) copyInto(key.second);
    }
    const auto [first, last] = split_.towerFloors.equal_range({member.floor, member.tower});
    for (auto entry = first; entry != last; ++entry) {
      const int w = std::abs(entry->second);
      if (decided.contains(w)) continue;
      if (entry->second < 0) {
        copyInto(w);
        continue;
      }
      const auto region = split_.podiumRegions.find(w);
      if (placed && region != split_.podiumRegions.end() && AllInRegion(region->second, points)) copyInto(w);
    }
  }

  const CPDataSS& main_;
  const kvq::gen::TowerSplit& split_;
  kvq::gen::SubModelStores& stores_;
  std::map<std::pair<int, int>, gePolygon2d> outlinePolygons_;  // the tower outlines by (floor, W)
};

// A sub-model leaves the crane loads out, with one warning.
void DropCraneLoads(CPDataSS& store) {
  if (store.loads.craneLoads.empty()) return;
  LogWarning(LoadResString(kStrSubModelsWithoutCraneLoads));
  store.loads.craneLoads.clear();
}

}  // namespace

void CPProcSS::GenTowerSubModels() {
  ProjectFolders* folders = GetProjectFolders();
  folders->DeleteAutoFile();
  if (kvqGetPvel(kSplitTowersParameter)->Int() == 0) return;
  if (data->floorCount == 0 || !kvq::gen::HasSeveralTowers(data->floorCount)) {
    folders->DeleteAutoFile();
    return;
  }
  const kvq::gen::TowerSplit split = kvq::gen::SplitTowers(data->floorCount);
  for (auto& [id, section] : data->sections) GetMemberSectAc(section);

  kvq::gen::SubModelStores stores;
  for (const int w : split.SubModels()) kvq::gen::SubModelStore(stores, w);
  MemberAssignment(*data, split, stores).Run();
  for (auto& [w, store] : stores) {
    kvq::gen::CompleteSubModel(*data, *store);
    DropCraneLoads(*store);
  }
  for (auto& [w, store] : stores) {
    kvq::gen::PrunePodium(*store, w, split);
    kvq::gen::RemoveUnreferencedNodes(*store);
  }
  kvq::gen::WriteSubModels(*this, stores, split.towerFloors);
}
