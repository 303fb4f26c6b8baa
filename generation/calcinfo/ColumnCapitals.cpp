// Column capitals and feet in slab shells: the slabs that meet a column with a capital at its top
// node, or a foot at its bottom node, get the capital's or foot's concrete as extra thickness of
// their mesh faces near the column. Then the slab-edge haunches do the same along slab edges.
#include "building/KvqMembers.h"
#include "generation/calcinfo/ColumnHeadShapes.h"
#include "generation/calcinfo/SlabThickening.h"
#include "generation/driver/CPProcSS.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/HostFloor.h"
#include "model/Slab.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

using kvq::model::SelectHostFloor;

namespace kvq::gen {
namespace {

constexpr int32_t kStrictlyInside = 1;

// A face of a capital's slab takes the capital when a point of it lies strictly inside an outline,
// or every point lies in or on one; with no outline at all every face takes it.
bool FaceUnderCapital(const kvq::model::MeshFace& face, const std::vector<int32_t>& relation1,
                      const std::vector<int32_t>& relation2) {
  bool everyPointIn = true;
  for (int k = 0; k < face.pointCount; ++k) {
    const std::size_t at = static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1);
    if (at >= relation1.size()) return false;
    if (relation1[at] == kStrictlyInside || relation2[at] == kStrictlyInside) return true;
    everyPointIn = everyPointIn && (relation1[at] != 0 || relation2[at] != 0);
  }
  return everyPointIn;
}

class ColumnHeadThickening {
 public:
  explicit ColumnHeadThickening(CPDataSS& store) : store_(store) {}

  void Run() {
    int capitals = 0, feet = 0;
    kvqGeColCapDefCount(&capitals);
    kvqGetColFootDef(&feet);
    if (capitals == 0 && feet == 0) return;
    RegisterColumns();
    PairSlabs();
    for (const auto& [node, columnId] : columnAt_) {
      const CPCL& column = *store_.columns.Find(columnId);
      if (SelectHostFloor(column.floor) == 0) continue;
      if (column.NodeI() == node)
        ApplyCapital(column);
      else
        ApplyFoot(column);
    }
  }

 private:
  // Every column with a foot under its bottom node and with a capital under its top node; a later
  // column takes a node over from an earlier one. The capital of one host column is looked up once
  // per floor, for the first of its pieces. A column's floor is made current before its host
  // number is asked about.
  void RegisterColumns() {
    std::set<std::pair<int32_t, int32_t>> capitalQueried;  // (floor, host column)
    for (const auto& [id, column] : store_.columns) {
      if (column.numberOnFloor <= 0 || SelectHostFloor(column.floor) == 0) continue;
      ColumnFoot foot;
      if (ReadColumnFoot(column.numberOnFloor, foot)) columnAt_[column.NodeJ()] = id;
      if (column.hostEntityId == 0 || capitalQueried.count({column.floor, column.hostEntityId}) != 0) continue;
      if (ReadColumnCapital(column.numberOnFloor).Kind() == 0) continue;
      columnAt_[column.NodeI()] = id;
      capitalQueried.insert({column.floor, column.hostEntityId});
    }
  }

  // The slabs whose boundary holds a registered node: at a column's top node they carry its
  // capital, at its bottom node its foot.
  void PairSlabs() {
    for (const auto& [id, slab] : store_.slabs) {
      if (slab.boundary.empty()) continue;
      std::vector<int32_t> nodes;
      slab.BoundaryNodeSet(nodes);
      for (const int32_t node : nodes) {
        const auto entry = columnAt_.find(node);
        if (entry == columnAt_.end()) continue;
        const bool top = store_.columns.Find(entry->second)->NodeI() == node;
        (top ? capitalSlabs_ : footSlabs_).emplace(entry->second, id);
      }
    }
  }

  // The meshed slabs paired with a column, and the plan positions of their mesh points.
  template <class Apply>
  void ForEachSlab(const std::multimap<int32_t, int32_t>& pairs, const CPCL& column, Apply apply) {
    const auto [from, to] = pairs.equal_range(column.id);
    for (auto pair = from; pair != to; ++pair) {
      CPSB& slab = *store_.slabs.Find(pair->second);
      if (!slab.mesh) continue;
      std::vector<Point3f> points;
      slab.MeshPointCoords(points);
      apply(*slab.mesh, points);
    }
  }

  // A face under the capital becomes at least as thick as the capital's mean depth over its points.
  void ApplyCapital(const CPCL& column) {
    const ColumnCapital capital = ReadColumnCapital(column.numberOnFloor);
    const Point3f top = store_.GetNodeCoord(column.NodeI());
    const SectionSize size = SectionSizeOf(column);
    const bool anyOutline = !capital.layer1.Empty() || !capital.layer2.Empty();
    ForEachSlab(capitalSlabs_, column, [&](CPSup& mesh, const std::vector<Point3f>& points) {
      std::vector<int32_t> relation1(points.size()), relation2(points.size());
      std::vector<float> depths(points.size());
      for (std::size_t k = 0; k < points.size(); ++k) {
        relation1[k] = capital.layer1.Relation(points[k].x, points[k].y);
        relation2[k] = capital.layer2.Relation(points[k].x, points[k].y);
        const ColumnAxesPoint local = ToColumnAxes(points[k].x, points[k].y, top, column.angle);
        depths[k] = static_cast<float>(CapitalDepthAt(capital, local, relation1[k], relation2[k], size.b, size.h));
      }
      for (kvq::model::MeshFace& face : mesh.faces) {
        const std::optional<double> mean = MeanOverFace(face, depths);
        if (!mean || (anyOutline && !FaceUnderCapital(face, relation1, relation2))) continue;
        face.faceValue = std::max(face.faceValue, WholeThickness(*mean));
      }
    });
  }

  // A face with a core point of the foot adds the foot's mean depth over its points.
  void ApplyFoot(const CPCL& column) {
    ColumnFoot foot;
    if (!ReadColumnFoot(column.numberOnFloor, foot)) return;
    const Point3f bottom = store_.GetNodeCoord(column.NodeJ());
    const SectionSize size = SectionSizeOf(column);
    ForEachSlab(footSlabs_, column, [&](CPSup& mesh, const std::vector<Point3f>& points) {
      std::vector<float> depths(points.size());
      std::vector<bool> core(points.size());
      for (std::size_t k = 0; k < points.size(); ++k) {
        const FootPoint at =
            FootDepthAt(foot, ToColumnAxes(points[k].x, points[k].y, bottom, column.angle), size.b, size.h);
        depths[k] = static_cast<float>(at.depth);
        core[k] = at.core;
      }
      for (kvq::model::MeshFace& face : mesh.faces) {
        const std::optional<double> mean = MeanOverFace(face, depths);
        if (!mean) continue;
        bool hasCore = false;
        for (int k = 0; k < face.pointCount; ++k) hasCore = hasCore || core[face.points[k] - 1];
        if (hasCore) face.faceValue = WholeThickness(face.faceValue + *mean);
      }
    });
  }

  CPDataSS& store_;
  std::map<int32_t, int32_t> columnAt_;           // node → column with its capital or foot there
  std::multimap<int32_t, int32_t> capitalSlabs_;  // column → slab at its top node
  std::multimap<int32_t, int32_t> footSlabs_;     // column → slab at its bottom node
};

}  // namespace

void ThickenAtColumnHeads(CPDataSS& store) { ColumnHeadThickening(store).Run(); }

}  // namespace kvq::gen

void CPProcSS::GenColumnCapitals() {
  kvq::gen::ThickenAtColumnHeads(*data);
  kvq::gen::ThickenAlongSlabEdgeHaunches(*data);
}
