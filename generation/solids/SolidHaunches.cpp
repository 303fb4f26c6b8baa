// Thickenings the plain solids do not show: column capitals under solid slabs, column feet on them,
// haunches along slab edges and at beam ends. The solid's nodes below the slab's top face, or a
// beam's bottom nodes within the haunch, move down to new nodes (the old ones stay for the members
// that share them).
#include "building/BuildingModel.h"
#include "building/ModelRelationData.h"
#include "generation/calcinfo/ColumnHeadShapes.h"
#include "generation/calcinfo/SlabThickening.h"
#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidStepTables.h"
#include "geometry/GePolygon.h"
#include "model/AnalysisHost.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/HostFloor.h"
#include "model/Slab.h"
#include "model/solid/SupSolid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace kvq::model;

namespace kvq::gen {
namespace {

constexpr double kPiAsGiven = 3.1415927;

// An outline with fewer than three points encloses nothing, so an empty capital layer gives false
// before any polygon is built.
bool InPolygon(const std::vector<gePoint2d>& outline, const Point3f& p) {
  return outline.size() >= 3 && gePolygon2d(outline).PtIn({p.x, p.y}, xTol(0.01, 0.001));
}

// Pairs x and y by index over the length of x, so y must hold at least as many values.
std::vector<gePoint2d> PointsOf(const CapitalOutline& outline) {
  std::vector<gePoint2d> points;
  for (std::size_t k = 0; k < outline.x.size(); ++k) points.push_back({outline.x[k], outline.y[k]});
  return points;
}

// The set removes the repeats that neighbouring faces produce and leaves the ids ascending. Zero
// entries are unused corners and are dropped. The member must already have a solid; one without a
// start-face group gives an empty list.
std::vector<int32_t> TopNodes(const CPGJ& member) {
  const std::vector<SolidFace>* top = member.solid->FaceGroup(kSolidStartFace);
  std::set<int32_t> nodes;
  if (top)
    for (const SolidFace& face : *top)
      for (int32_t node : face)
        if (node != 0) nodes.insert(node);
  return {nodes.begin(), nodes.end()};
}

// Works in two stages for slabs: the capital, foot and edge passes only record depths in lowering_
// and slabs in changed_, then LowerSlabNodes moves the nodes once. Beams need no such record and
// are changed one at a time.
class HaunchBuilder {
 public:
  explicit HaunchBuilder(CPProcSS& pipeline) : store_(*pipeline.data) {}

  void Run() {
    CapitalsAndFeet();
    SlabEdgeHaunches();
    // Has to follow both collecting passes. They measure from the solids as first meshed, and a
    // node reached by several thickenings must have its final depth before the nodes under it are
    // spread.
    LowerSlabNodes();
    for (auto& [id, beam] : store_.beams)
      if (beam.solid) BeamHaunches(beam);
  }

 private:
  Point3f At(int32_t node) const { return store_.GetNodeCoord(node); }

  // A new solid node drop below node (an existing solid node there is reused); 0 when the floor
  // has no id left. It takes the node's floor, tower and kind, not its loads.
  int32_t NodeBelow(int32_t node, double drop) {
    // The counters are filled on the first call only, so a model without haunches skips the scan.
    // Later calls go on from the same counters, which keeps newly issued ids from clashing.
    if (counters_.empty()) {
      counters_.assign(std::max(kFloorCounterSlots, store_.floorCount + 1), 0);
      store_.MaxNodeIndexPerFloor(store_.nodes, counters_.data());
    }
    const CPJD* source = store_.FindNode(node);
    CPJD fresh;
    fresh.floor = source ? source->floor : node / kIdsPerFloor;
    fresh.tower = source ? source->tower : 0;
    fresh.kind = source ? source->kind : fresh.kind;
    Point3f p = At(node);
    p.z -= static_cast<float>(drop);
    fresh.SetPosition(p);
    // A floor outside the counter table gives 0 instead of indexing past its end. Callers treat 0
    // as "not lowered" and leave the old node in the solid.
    if (fresh.floor < 0 || static_cast<std::size_t>(fresh.floor) >= counters_.size()) return 0;
    const int32_t id = store_.FindOrAddSolidNode(fresh, counters_[fresh.floor]);
    return id == kUnsetId ? 0 : id;
  }

  void CapitalsAndFeet() {
    std::map<int32_t, CPCL*> columnAt;  // node → column with a capital (its node i) or a foot (its node j)
    std::set<std::pair<int32_t, int32_t>> handled;
    for (auto& [id, column] : store_.columns) {
      SelectHostFloor(column.floor);
      ColumnFoot foot;
      // Feet are read before the host test below, so every column piece with a foot is entered at
      // its own node j, even one without a host entity.
      if (ReadColumnFoot(column.numberOnFloor, foot)) columnAt[column.NodeJ()] = &column;
      // Several pieces can stem from one host column. Only the first piece met on a floor may
      // enter a capital; the rest would repeat it at their own nodes i.
      if (column.hostEntityId == 0 || !handled.insert({column.floor, column.hostEntityId}).second) continue;
      if (ReadColumnCapital(column.numberOnFloor).Kind() != 0) columnAt[column.NodeI()] = &column;
    }
    if (columnAt.empty()) return;

    std::multimap<int32_t, CPSB*> capitalSlabs, footSlabs;  // column id → slab
    for (auto& [id, slab] : store_.slabs) {
      if (!slab.solid) continue;
      std::vector<int32_t> boundary;
      // A slab is paired with a column only when the column's node is among the slab's boundary
      // nodes. One slab can be listed for several columns, and under both capitals and feet.
      slab.BoundaryNodeSet(boundary);
      for (int32_t node : boundary) {
        const auto entry = columnAt.find(node);
        if (entry == columnAt.end()) continue;
        (entry->second->NodeI() == node ? capitalSlabs : footSlabs).emplace(entry->second->id, &slab);
      }
    }
    for (const auto& [node, column] : columnAt) {
      SelectHostFloor(column->floor);
      if (column->NodeI() == node)
        Capital(*column, capitalSlabs.equal_range(column->id));
      else
        Foot(*column, footSlabs.equal_range(column->id));
    }
  }

  // Evaluates the capital at each top node of the slabs around node i. The point is turned into
  // the column's own axes for the depth formula, while the two layer outlines are tested with the
  // untransformed plan point.
  template <class Range>
  void Capital(const CPCL& column, Range slabs) {
    const Point3f centre = At(column.NodeI());
    const ColumnCapital capital = ReadColumnCapital(column.numberOnFloor);
    const std::vector<gePoint2d> inner = PointsOf(capital.layer1), outer = PointsOf(capital.layer2);
    const SectionSize size = SectionSizeOf(column);
    for (auto entry = slabs.first; entry != slabs.second; ++entry) {
      const std::vector<int32_t> top = TopNodes(*entry->second);
      if (!top.empty()) changed_.insert(entry->second->id);
      for (int32_t node : top) {
        const Point3f p = At(node);
        const double value = CapitalDepthAt(capital, ToColumnAxes(p.x, p.y, centre, column.angle),
                                            InPolygon(inner, p) ? 1 : 0, InPolygon(outer, p) ? 1 : 0, size.b, size.h);
        // Assigned, not added: a top node shared by two slabs at this column is visited once for
        // each and must still keep a single depth.
        if (value > 0) lowering_[node] = static_cast<float>(value);
      }
    }
  }

  // A foot lowers the top nodes of the slabs at the column's bottom node by its depth there.
  template <class Range>
  void Foot(const CPCL& column, Range slabs) {
    ColumnFoot foot;
    if (!ReadColumnFoot(column.numberOnFloor, foot)) return;
    const SectionSize size = SectionSizeOf(column);
    const Point3f centre = At(column.NodeJ());
    for (auto entry = slabs.first; entry != slabs.second; ++entry) {
      const std::vector<int32_t> top = TopNodes(*entry->second);
      if (!top.empty()) changed_.insert(entry->second->id);
      for (int32_t node : top) {
        const Point3f p = At(node);
        const double value = FootDepthAt(foot, ToColumnAxes(p.x, p.y, centre, column.angle), size.b, size.h).depth;
        if (value > 0) lowering_[node] += static_cast<float>(value);
      }
    }
  }

  void SlabEdgeHaunches() {
    for (auto& [id, slab] : store_.slabs) {
      // Slabs without a host entity are skipped unless they carry their own special value, and a
      // slab without a solid has no nodes to lower.
      if ((slab.hostEntityId == 0 && !slab.IsSpecSlabValueSet()) || !slab.solid) continue;
      if (slab.floor > 0) SelectHostFloor(slab.floor);
      if (slab.numberOnFloor > 0 && Get()->IsMidSlabNo(slab.numberOnFloor)) continue;
      const std::map<int32_t, SlabEdgeHaunchSize> edges = SlabEdgeHaunchTable(store_, slab);
      if (edges.empty()) continue;
      for (int32_t node : TopNodes(slab)) {
        double h = 0;
        for (const auto& [line, edge] : edges) {
          const CPWG* grid = store_.FindGridLine(line);
          if (!grid) continue;
          const CurveFoot foot = FootOn(*grid, At(node));
          // Where several edges reach a node, as at a corner, the deepest haunch counts and not
          // their sum.
          h = std::max(h, EdgeHaunchHeight(edge, foot.distance, foot.t, foot.length));
        }
        changed_.insert(id);
        // An edge haunch does not add to a depth already recorded: with 300 from a capital and 200
        // from the edge, the node keeps 300. A node no edge reaches still gets an entry, of depth
        // 0.
        lowering_[node] = std::max(lowering_[node], static_cast<float>(h));
      }
    }
  }

  struct CurveFoot {
    // t is not limited to 0..1; a value outside means that p projects beyond an end of the curve.
    // The distance is then measured to an end point.
    double distance = 0, t = 0, length = 0;
  };

  // The closest point of the grid line's curve (its arc about the centre node, else the segment)
  // to p in plan: distance, parameter (0 start, 1 end) and the curve's length.
  CurveFoot FootOn(const CPWG& grid, const Point3f& p) const {
    const Point3f a = At(grid.nodeI), b = At(grid.nodeJ);
    CurveFoot foot;
    if (grid.arcCentre != 0) {
      const Point3f c = At(grid.arcCentre);
      const double r = std::hypot(a.x - c.x, a.y - c.y);
      const double start = std::atan2(a.y - c.y, a.x - c.x);
      // The remainder folds the difference into half a turn either way, so an arc crossing the
      // jump of atan2 stays whole: from 170° to -170° the raw -340° becomes 20°. The sign gives
      // the direction, and it cancels in angle / sweep.
      double sweep = std::remainder(std::atan2(b.y - c.y, b.x - c.x) - start, 2 * kPiAsGiven);
      const double angle = std::remainder(std::atan2(p.y - c.y, p.x - c.x) - start, 2 * kPiAsGiven);
      foot.length = std::fabs(sweep) * r;
      foot.t = std::fabs(sweep) > 1e-12 ? angle / sweep : 0.0;
      foot.distance = std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r);
      if (foot.t < 0 || foot.t > 1) {
        const Point3f& end = foot.t < 0 ? a : b;
        foot.distance = std::hypot(p.x - end.x, p.y - end.y);
      }
      return foot;
    }
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    foot.length = std::sqrt(length2);
    foot.t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    // Only the distance uses the clamped value. For a segment from (0,0) to (1000,0) and p at
    // (1200,300), t is returned as 1.2 and the distance is hypot(200,300), about 361. A segment of
    // no length gives t = 0 and the distance to its start.
    const double t = std::clamp(foot.t, 0.0, 1.0);
    foot.distance = std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
    return foot;
  }

  // Each lowered top node takes the nodes under it (within 5 mm in plan) down in equal steps, the
  // lowest by the full depth.
  void LowerSlabNodes() {
    if (lowering_.empty()) return;
    std::set<int32_t> moved;
    for (int32_t id : changed_) {
      CPSB& slab = *store_.slabs.Find(id);
      std::map<int32_t, std::vector<std::pair<float, int32_t>>> stacks;
      // Each stack starts with its top node at depth 0, which the sort below relies on to keep it
      // first.
      for (int32_t node : TopNodes(slab))
        if (lowering_.count(node)) stacks[node] = {{0.0f, node}};
      std::set<int32_t> elementNodes;
      for (const SolidBrick& brick : slab.solid->bricks)
        for (int32_t node : brick)
          if (node != 0) elementNodes.insert(node);
      for (int32_t node : elementNodes) {
        const Point3f n = At(node);
        for (auto& [top, stack] : stacks) {
          const Point3f d = At(top);
          // Nodes are matched by plan position, not through the bricks, so the columns of nodes
          // must stand vertical to within 5 mm in x and in y. The break puts a node in one stack
          // only.
          if (top == node || std::fabs(d.x - n.x) >= 5 || std::fabs(d.y - n.y) >= 5) continue;
          stack.push_back({d.z - n.z, node});
          break;
        }
      }
      std::map<int32_t, int32_t> replaced;
      for (auto& [top, stack] : stacks) {
        std::stable_sort(stack.begin(), stack.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        const std::size_t m = stack.size();
        if (m < 2) continue;
        const float depth = lowering_[top];
        // Starts at 1 so that the top node, and with it the slab's upper face, stays where it is.
        // With depth 300 and four nodes in the stack, the three lower ones go down 100, 200 and
        // 300.
        for (std::size_t k = 1; k < m; ++k) {
          const int32_t node = stack[k].second;
          if (!moved.insert(node).second) continue;
          if (const int32_t lowered = NodeBelow(node, static_cast<float>(k) * depth / static_cast<float>(m - 1)))
            replaced[node] = lowered;
        }
      }
      Replace(*slab.solid, replaced);
    }
  }

  // Swaps each entry once and does not follow chains, which matters because NodeBelow may return a
  // node that is itself being replaced. With layers at 0, -100 and -200 and a depth of 200, the
  // middle node moves to the place of the lowest, while the lowest moves to -400. Bricks and faces
  // are changed together so that they keep naming the same nodes.
  static void Replace(CPSupSolid& solid, const std::map<int32_t, int32_t>& replaced) {
    if (replaced.empty()) return;
    auto swap = [&replaced](int32_t& node) {
      const auto to = replaced.find(node);
      if (to != replaced.end()) node = to->second;
    };
    for (SolidBrick& brick : solid.bricks) std::for_each(brick.begin(), brick.end(), swap);
    for (auto& [kind, list] : solid.faces)
      for (SolidFace& face : list) std::for_each(face.begin(), face.end(), swap);
  }

  // The haunch of one beam end from the host's two properties; none when neither is an array or
  // its length or depth is nothing.
  struct BeamEndHaunch {
    // endDepth applies at the beam's end and innerDepth where the haunch stops; BeamHaunches
    // interpolates between them.
    double length = 0, endDepth = 0, innerDepth = 0;
    bool present = false;
  };

  static BeamEndHaunch ReadBeamEnd(int32_t host, const wchar_t* haunchName, const wchar_t* spanName) {
    LayerProperty a, s;
    const bool hasA = AnalysisHost().GetLayerProperty(host, haunchName, a) && a.typeCode == kvqhost::kPropertyArray;
    const bool hasS = AnalysisHost().GetLayerProperty(host, spanName, s) && s.typeCode == kvqhost::kPropertyArray;
    if (!hasA && !hasS) return {};
    // A missing property or an array too short for the index reads as 0, which the steps below
    // take as "not given".
    auto value = [](const LayerProperty& p, bool has, std::size_t i) {
      return has && i < p.values.size() ? p.values[i] : 0.0;
    };
    double length = 0;
    // The shortest length given wins; zeros are passed over.
    for (double candidate : {value(a, hasA, 1), value(s, hasS, 1), value(s, hasS, 3)})
      if (candidate != 0 && (length == 0 || candidate < length)) length = candidate;
    // With no length given, the haunch runs far past the beam and the depth hardly tapers: on a
    // beam of 6000, the far end still gets about 94% of the way from innerDepth to endDepth.
    if (length == 0) length = 100000;
    BeamEndHaunch end{length, value(a, hasA, 2), value(a, hasA, 6), false};
    end.present = length >= 0.001 && (value(s, hasS, 2) + value(s, hasS, 4) >= 0.001 || end.endDepth >= 0.001);
    return end;
  }

  void BeamHaunches(CPBE& beam) {
    std::set<int32_t> bottom;
    CollectFaceNodesOfKey(*beam.solid, 4, bottom);
    const Point3f s = beam.solid->startPoint, e = beam.solid->endPoint;
    const double dx = e.x - s.x, dy = e.y - s.y;
    const double length = std::hypot(dx, dy);
    // A beam whose ends coincide in plan has no direction to project on, and the divisions by
    // length below would fail.
    if (bottom.empty() || length <= 0) return;
    std::map<int32_t, int32_t> replaced;
    for (int end = 0; end < 2; ++end) {
      const BeamEndHaunch haunch =
          ReadBeamEnd(beam.hostEntityId, end == 0 ? L"beamjy1" : L"beamjy2", end == 0 ? L"beamjy1sp" : L"beamjy2sp");
      if (!haunch.present) continue;
      // The haunch limit as a fraction of the beam, counted from the start for both ends: a haunch
      // of 1200 on a beam of 6000 gives 0.2 at end 0 and 0.8 at end 1.
      const double split = end == 0 ? haunch.length / length : 1 - haunch.length / length;
      for (int32_t node : bottom) {
        const Point3f p = At(node);
        const double t = ((p.x - s.x) * dx + (p.y - s.y) * dy) / (length * length);
        double r = 0;
        if (end == 0 && t < split && split > 0)
          r = (split - t) / split;
        else if (end == 1 && t > split && split < 1)
          r = (t - split) / (1 - split);
        else
          continue;
        // r is 1 at the beam's end and 0 at the haunch limit. With split 0.2, endDepth 300 and
        // innerDepth 0, a node at t = 0.1 has r = 0.5 and goes down 150. Both ends measure from
        // the original node, so where the haunches overlap, end 1 replaces the result of end 0
        // instead of adding to it.
        if (const int32_t lowered = NodeBelow(node, haunch.innerDepth + r * (haunch.endDepth - haunch.innerDepth)))
          replaced[node] = lowered;
      }
    }
    Replace(*beam.solid, replaced);
  }

  CPDataSS& store_;
  std::vector<int32_t> counters_;      // running numbers per floor of the new nodes
  std::map<int32_t, float> lowering_;  // top node of a slab → depth its column of nodes goes down
  std::set<int32_t> changed_;          // slabs whose top nodes were looked at
};

}  // namespace

// The builder lives for this one call, so no depths or counters carry over to another run.
// GenSolidElements calls it once the members have their solids and before ConnectSolids, which
// therefore meets the lowered nodes.
void ApplySolidHaunches(CPProcSS& pipeline) { HaunchBuilder(pipeline).Run(); }

}  // namespace kvq::gen
