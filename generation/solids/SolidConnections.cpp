// Connecting the solids to the rest of the calculation model: the end faces of solid beams, the
// sides and bottoms of solid walls, the feet of solid columns and the edges of solid slabs are
// restrained to the solids they rest on; bar and shell nodes inside a solid are tied to its
// elements; base faces become supports; the members' loads move onto their solids; the elements of
// solid walls are handed to their wall beams and wall columns; and the ties that the solids replace
// are removed (the wall records: SolidWallRecords.cpp).
#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidStepTables.h"
#include "generation/solids/SolidTies.h"
#include "geometry/GePolygon.h"
#include "model/AnalysisHost.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace kvq::gen {
namespace {

using MemberPair = std::pair<int32_t, int32_t>;

// A plan outline of a member's solid, for finding what a node stands on.
struct SolidOutline {
  const CPGJ* member = nullptr;
  gePolygon2d polygon;
};

// The convex hull of the plan points of the nodes (counter-clockwise, from the lowest-left point).
gePolygon2d PlanHull(const CPDataSS& store, const std::set<int32_t>& nodes) {
  std::vector<gePoint2d> points;
  for (int32_t node : nodes) {
    const Point3f p = store.GetNodeCoord(node);
    points.push_back({p.x, p.y});
  }
  return geConvexHull(std::move(points));
}

class SolidConnector {
 public:
  SolidConnector(CPProcSS& pipeline, SolidStepTables& tables)
      : pipeline_(pipeline), store_(*pipeline.data), tables_(tables) {}

  void Run() {
    for (auto& [id, beam] : store_.beams)
      if (beam.solid) ConnectBeam(beam);
    CollectOutlines();
    for (auto& [id, wall] : store_.walls)
      if (wall.solid) ConnectWall(wall);
    for (auto& [id, column] : store_.columns)
      if (column.solid) ConnectColumn(column);
    for (auto& [id, slab] : store_.slabs)
      if (slab.solid) ConnectSlab(slab);
    for (auto& [id, wall] : store_.walls)
      if (!wall.solid) TieShellWall(wall);
    MoveLoads();
    for (auto& [id, wall] : store_.walls)
      if (wall.solid) HandSolidElementsToWallRecords(store_, wall);
    CleanUp();
  }

 private:
  const std::vector<CPGJ*>& MembersAt(int32_t node) const {
    static const std::vector<CPGJ*> kNone;
    const auto at = tables_.nodeMembers.find(node);
    return at == tables_.nodeMembers.end() ? kNone : at->second;
  }

  int32_t LinkNode(int32_t node) const {
    const CPJD* record = store_.FindNode(node);
    return record ? record->replacementNode : 0;
  }

  int32_t Match(const std::vector<SolidFace>* faces, const CPGJ* other, const std::set<int32_t>* kinds = nullptr,
                bool wide = false) {
    if (!faces || !other || !other->solid) return 0;
    return MatchFacesToSolid(store_, *faces, *other->solid, kinds, wide);
  }

  static MemberPair PairOf(const CPGJ& a, const CPGJ& b) { return {std::min(a.id, b.id), std::max(a.id, b.id)}; }

  // Matches the faces against each member at node other than self not yet matched with it; a pair
  // counts as matched once the last list of its kind succeeded.
  void MatchAtNode(const CPGJ& self, int32_t node, const std::vector<SolidFace>& faces, bool last,
                   bool withColumnFeet) {
    for (CPGJ* other : MembersAt(node)) {
      if (other == &self) continue;
      const MemberPair pair = PairOf(self, *other);
      if (matched_.count(pair)) continue;
      if (Match(&faces, other) && last) matched_.insert(pair);
      if (!withColumnFeet || KindCodeOf(*other) != kColumnTypeCode) continue;
      for (CPGJ* below : MembersAt(static_cast<const CPCL&>(*other).NodeJ()))
        if (below != other && KindCodeOf(*below) == kColumnTypeCode && below->floor == self.floor) Match(&faces, below);
    }
  }

  void ConnectBeam(CPBE& beam) {
    for (int32_t end = 0; end < 2; ++end) {
      const int32_t node = end == 0 ? beam.NodeI() : beam.NodeJ();
      TieNodeToSolid(store_, node, beam);
      if (!tables_.nodeMembers.count(node)) continue;
      const auto lists = beam.solid->faces.equal_range(end);
      for (auto list = lists.first; list != lists.second; ++list) {
        const bool last = std::next(list) == lists.second;
        MatchAtNode(beam, node, list->second, last, true);
        for (int32_t asideId : tables_.beamsAside) {
          const CPBE* aside = store_.beams.Find(asideId);
          if (!aside || (aside->NodeI() != node && aside->NodeJ() != node)) continue;
          MatchAtNode(beam, aside->NodeI() + aside->NodeJ() - node, list->second, last, false);
        }
        int32_t partner = LinkNode(node);
        if (partner == 0) {
          const auto bar = tables_.rigidBarPairs.find(node);
          if (bar != tables_.rigidBarPairs.end()) partner = bar->second;
        }
        if (partner != 0) MatchAtNode(beam, partner, list->second, last, false);
      }
      TieBeamLine(beam);
    }
    if (beam.specialKind != 0) {
      std::set<int32_t> top;
      CollectFaceNodesOfKey(*beam.solid, 2, top);
      outlines_[{kBeamTypeCode, beam.id}] = {&beam, PlanHull(store_, top)};
    }
  }

  // The nodes of the beam's own line or shell model inside its solid.
  void TieBeamLine(CPBE& beam) {
    if (beam.shellWall && beam.shellWall->mesh) {
      std::vector<int32_t> top;
      beam.shellWall->EdgeNodes(kTopEdge, top);
      for (int32_t node : top) TieNodeToSolid(store_, node, beam);
      return;
    }
    for (std::size_t k = 0; k + 1 < beam.segments.size(); ++k)
      if (beam.segments[k]) TieNodeToSolid(store_, beam.segments[k]->nodeJ, beam);
  }

  void CollectOutlines() {
    const int32_t floor = static_cast<int32_t>(AnalysisHost().ParameterValue(105));
    for (auto& [id, column] : store_.columns) {
      if (!column.solid || column.hostEntityId <= 0) continue;
      if (column.floor != floor) {
        SpecialDefine::SColumn definition;
        GetSColumn(column.hostEntityId, definition);
        if (std::abs(static_cast<int>(definition.transferColumn)) != 1) continue;
      }
      std::set<int32_t> nodes;
      CollectFaceNodesOfKey(*column.solid, kSolidStartFace, nodes);
      outlines_[{kColumnTypeCode, id}] = {&column, PlanHull(store_, nodes)};
    }
    for (auto& [id, wall] : store_.walls) {
      if (!wall.solid || wall.hostEntityId <= 0 || wall.floor != floor) continue;
      std::set<int32_t> nodes;
      CollectFaceNodesOfKey(*wall.solid, 2, nodes);
      outlines_[{kWallTypeCode, id}] = {&wall, PlanHull(store_, nodes)};
    }
  }

  // Matches faces against the members whose outline holds the node's plan point; onlyFloor limits
  // them to the node's floor, and members of floor 0 are skipped when requested.
  void MatchOutlinesAt(int32_t node, const std::vector<SolidFace>* faces, bool onlyNodeFloor) {
    const CPJD* record = store_.FindNode(node);
    const Point3f p = store_.GetNodeCoord(node);
    for (const auto& [key, outline] : outlines_) {
      if (onlyNodeFloor ? (!record || outline.member->floor != record->floor) : outline.member->floor == 0) continue;
      if (outline.polygon.PtIn({p.x, p.y}, xTol(50, 0.001))) Match(faces, outline.member);
    }
  }

  // Matches faces against the solid columns at node, or, when none stands there, against the
  // members that fit; result takes the outcome of the last match made. True when a column stood there.
  template <class Fallback>
  bool MatchColumnsElse(int32_t node, const CPGJ& self, const std::vector<SolidFace>* faces, int32_t& result,
                        Fallback fallback) {
    bool foundColumn = false;
    for (CPGJ* other : MembersAt(node))
      if (other != &self && KindCodeOf(*other) == kColumnTypeCode && other->solid) {
        foundColumn = true;
        result = Match(faces, other);
      }
    if (!foundColumn)
      for (CPGJ* other : MembersAt(node))
        if (other != &self && fallback(*other)) result = Match(faces, other);
    return foundColumn;
  }

  void ConnectWall(CPWA& wall) {
    std::vector<int32_t> nodes;
    wall.MeshNodeIds(nodes);
    for (int32_t node : nodes) TieNodeToSolid(store_, node, wall);

    const std::vector<SolidFace>* top = wall.solid->FaceGroup(2);
    const std::vector<SolidFace>* bottom = wall.solid->FaceGroup(4);
    std::vector<int32_t> lines;
    wall.EdgeGridLines(kTopEdge, lines);
    for (int32_t line : lines) Match(top, store_.beams.Find(line));

    auto isSolidBeam = [](const CPGJ& other) { return KindCodeOf(other) == kBeamTypeCode && other.solid; };
    std::array<int32_t, 2> cornerResults{};
    for (int c = 0; c < 2; ++c) {
      const int32_t corner = wall.corners[c == 0 ? kBottomI : kBottomJ];
      MatchColumnsElse(corner, wall, bottom, cornerResults[c], isSolidBeam);
      if (const int32_t link = LinkNode(corner)) MatchColumnsElse(link, wall, bottom, cornerResults[c], isSolidBeam);
    }

    wall.EdgeGridLines(kBottomEdge, lines);
    int32_t resting = 0;
    for (int32_t line : lines) {
      resting = MatchBottomOnLine(wall, bottom, line, resting);
    }
    if (resting != 1 && (cornerResults[0] == 0 || cornerResults[1] == 0)) {
      std::vector<int32_t> bottomNodes;
      wall.EdgeNodes(kBottomEdge, bottomNodes);
      for (int32_t node : bottomNodes) MatchOutlinesAt(node, bottom, true);
    }

    MatchWallEnds(wall);
    MakeBaseFace(wall);
  }

  // The wall's bottom against the solid walls and the beam on a bottom grid line (or its paired line).
  int32_t MatchBottomOnLine(const CPWA& wall, const std::vector<SolidFace>* bottom, int32_t line, int32_t result) {
    auto onLine = [&](int32_t id) {
      const auto walls = tables_.gridWalls.find(id);
      if (walls != tables_.gridWalls.end())
        for (CPWA* other : walls->second)
          if (other != &wall && other->solid) result = Match(bottom, other);
      const CPBE* beam = store_.beams.Find(id);
      if (beam && beam->solid) {
        result = Match(bottom, beam);
        return true;
      }
      return false;
    };
    if (onLine(line)) return result;
    const CPWG* grid = store_.FindGridLine(line);
    if (grid && grid->pairedLine != 0) onLine(grid->pairedLine);
    return result;
  }

  // The wall's end faces against the solid walls and columns on the grid lines of its sides.
  void MatchWallEnds(const CPWA& wall) {
    for (const auto& [kind, edge] : {std::pair{0, kSideIEdge}, std::pair{1, kSideJEdge}}) {
      std::vector<int32_t> lines;
      wall.EdgeGridLines(edge, lines);
      const auto lists = wall.solid->faces.equal_range(kind);
      for (auto list = lists.first; list != lists.second; ++list)
        for (int32_t line : lines) {
          const auto walls = tables_.gridWalls.find(line);
          if (walls != tables_.gridWalls.end())
            for (CPWA* other : walls->second) {
              if (other == &wall) continue;
              const MemberPair pair = PairOf(wall, *other);
              const bool arc = other->ArcCentreNode() != 0;
              if ((!arc && matched_.count(pair)) || !other->solid) continue;
              if (Match(&list->second, other, nullptr, arc)) matched_.insert(pair);
            }
          const CPWG* grid = store_.FindGridLine(line);
          for (int32_t id : {line, grid ? grid->pairedLine : 0}) {
            if (id == 0) continue;
            const auto columns = tables_.gridColumns.equal_range(id);
            for (auto column = columns.first; column != columns.second; ++column) Match(&list->second, column->second);
          }
        }
    }
  }

  // A wall standing on an unrestrained base corner is carried by its whole bottom face.
  void MakeBaseFace(const CPWA& wall) {
    const CPJD* bottomI = store_.FindNode(wall.corners[kBottomI]);
    const CPJD* bottomJ = store_.FindNode(wall.corners[kBottomJ]);
    const bool baseI = bottomI && bottomI->kind == kSupportNode;
    const bool baseJ = bottomJ && bottomJ->kind == kSupportNode;
    if (!baseI && !baseJ) return;
    const bool restrained =
        (baseI && store_.nodeConstraints.count(bottomI->id)) || (baseJ && store_.nodeConstraints.count(bottomJ->id));
    if (!restrained) MakeSupports(wall.solid->FaceGroup(4));
  }

  void MakeSupports(const std::vector<SolidFace>* faces) {
    if (!faces) return;
    for (const SolidFace& face : *faces)
      for (int32_t node : face)
        if (CPJD* record = node != 0 ? store_.FindNode(node) : nullptr) record->kind = kSupportNode;
  }

  void ConnectColumn(CPCL& column) {
    const int32_t top = column.NodeI(), foot = column.NodeJ();
    TieNodeToSolid(store_, top, column);
    TieNodeToSolid(store_, foot, column);
    const auto tie = tables_.columnTieNodes.find(column.id);
    if (tie != tables_.columnTieNodes.end()) TieNodeToSolid(store_, tie->second, column);

    const std::vector<SolidFace>* bottom = column.solid->FaceGroup(kSolidEndFace);
    auto isLower = [&](const CPGJ& other) { return other.floor < column.floor; };
    int32_t ignored = 0;
    const bool foundAtFoot = MatchColumnsElse(foot, column, bottom, ignored, isLower);
    if (const int32_t link = LinkNode(foot)) MatchColumnsElse(link, column, bottom, ignored, isLower);
    if (!foundAtFoot) MatchOutlinesAt(foot, bottom, false);

    const CPJD* footNode = store_.FindNode(foot);
    if (footNode && footNode->kind == kSupportNode && !store_.nodeConstraints.count(foot)) MakeSupports(bottom);
  }

  void ConnectSlab(CPSB& slab) {
    static const std::set<int32_t> kSides{3, 5};
    for (const auto& [kind, list] : slab.solid->faces) {
      if (kind < 2) continue;
      for (int32_t line : slab.boundary) {
        const CPBE* beam = store_.beams.Find(line);
        if (beam && beam->solid && Match(&list, beam, &kSides)) continue;
        const CPWA* wall = store_.walls.Find(line);
        if (wall && wall->solid && Match(&list, wall, &kSides)) continue;
        const CPWG* grid = store_.FindGridLine(line);
        if (!grid) continue;
        for (int32_t end : {grid->nodeI, grid->nodeJ})
          for (CPGJ* other : MembersAt(end))
            if (KindCodeOf(*other) == kColumnTypeCode) Match(&list, other);
      }
    }
  }

  const std::vector<int32_t>* LineNodes(int32_t line) const {
    const auto nodes = pipeline_.memberDivisionNodes.find(line);
    return nodes == pipeline_.memberDivisionNodes.end() ? nullptr : &nodes->second;
  }

  // The member stored under the paired line when there is one, else under the line itself; null
  // unless it has a solid.
  template <class Table>
  static const CPGJ* SolidUnder(const Table& table, const CPWG& grid) {
    const CPGJ* member = grid.pairedLine != 0 ? table.Find(grid.pairedLine) : nullptr;
    if (!member) member = table.Find(grid.id);
    return member && member->solid ? member : nullptr;
  }

  // A shell wall's nodes on a grid line it shares with a solid, and the bottom of a shell wall on
  // top of a solid column, are tied into that solid.
  void TieShellWall(const CPWA& wall) {
    for (int32_t line : wall.boundary) {
      const std::vector<int32_t>* nodes = LineNodes(line);
      const CPWG* grid = store_.FindGridLine(line);
      if (!nodes || !grid) continue;
      const CPGJ* solid = SolidUnder(store_.columns, *grid);
      if (!solid) solid = SolidUnder(store_.beams, *grid);
      if (!solid) solid = FirstSolidWall(line, grid->pairedLine);
      if (!solid) continue;
      for (int32_t node : *nodes) TieNodeToSolid(store_, node, *solid);
    }
    std::vector<int32_t> bottomLines;
    wall.EdgeGridLines(kBottomEdge, bottomLines);
    for (int32_t corner : {wall.corners[kBottomI], wall.corners[kBottomJ]})
      for (CPGJ* member : MembersAt(corner)) {
        if (KindCodeOf(*member) != kColumnTypeCode || static_cast<CPCL*>(member)->NodeI() != corner) continue;
        for (int32_t line : bottomLines) {
          const std::vector<int32_t>* nodes = LineNodes(line);
          if (!nodes) continue;
          for (int32_t node : *nodes) TieNodeToSolid(store_, node, *member);
          if (const CPWG* grid = store_.FindGridLine(line))
            for (int32_t end : {grid->nodeI, grid->nodeJ})
              if (end != corner) TieNodeToSolid(store_, end, *member);
        }
      }
  }

  const CPGJ* FirstSolidWall(int32_t line, int32_t paired) const {
    for (int32_t id : {line, paired}) {
      const auto walls = tables_.gridWalls.find(id);
      if (id != 0 && walls != tables_.gridWalls.end() && !walls->second.empty()) return walls->second.front();
    }
    return nullptr;
  }

  void MoveLoads() {
    auto move = [this](CPGJ& member) {
      member.DistributeLoadsToSolid();
      if (member.solid)
        for (const auto& [node, elements] : member.solid->nodeSets) linkedNodes_.insert(node);
    };
    for (auto& [id, beam] : store_.beams) move(beam);
    for (auto& [id, column] : store_.columns) move(column);
    for (auto& [id, wall] : store_.walls) move(wall);
    for (auto& [id, slab] : store_.slabs)
      if (slab.solid) slab.DistributeLoadsToSolid();
  }

  void CleanUp() {
    for (auto& [id, wall] : store_.walls) {
      if (!wall.solid) continue;
      std::vector<int32_t> nodes;
      wall.MeshNodeIds(nodes);
      for (int32_t node : nodes) store_.nodeCouplings.erase(node);
    }
    for (int32_t node : linkedNodes_) {
      if (CPJD* record = store_.FindNode(node); record && record->constructionStage > 0) record->constructionStage = 0;
      store_.nodeCouplings.erase(node);
    }
    DropMixedWallColumns(store_);
  }

  CPProcSS& pipeline_;
  CPDataSS& store_;
  SolidStepTables& tables_;
  std::set<MemberPair> matched_;
  std::map<std::pair<int32_t, int32_t>, SolidOutline> outlines_;
  std::set<int32_t> linkedNodes_;
};

}  // namespace

void ConnectSolids(CPProcSS& pipeline, SolidStepTables& tables) { SolidConnector(pipeline, tables).Run(); }

}  // namespace kvq::gen
