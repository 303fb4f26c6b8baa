// Shell beams meet their columns at one top corner of the panel, although the column's section
// covers part of the panel: the panel's bottom-edge nodes inside the column's plan outline are tied
// to that corner by rigid links. Then the beams under meshed slabs are lowered (BeamDrops.cpp).
#include "building/WepModel.h"
#include "generation/Generation.h"
#include "generation/calcinfo/BeamDrops.h"
#include "generation/driver/CPProcSS.h"
#include "geometry/GePolygon.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace kvq::model;

namespace {

// How far (mm) the panel's top line must reach into the column before anything is tied, and how
// far beyond that reach a bottom-edge node is still taken as under the column.
constexpr double kLeastReach = 50.0;
constexpr double kReachMargin = 100.0;

gePoint2d PlanPoint(const CPDataSS& store, int32_t node) {
  const Point3f p = store.GetNodeCoord(node);
  return {p.x, p.y};
}

double PlanDistance(const gePoint2d& a, const gePoint2d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The plan outline of the column's host segment; empty when the host has none.
gePolygon2d ColumnOutline(const CPCL& column) {
  wepModelFloor* floor = wepProjectInfo::Instance().FloorAt(column.floor - 1);
  const wepColSeg* segment = floor != nullptr ? floor->ColSegAt(column.numberOnFloor - 1) : nullptr;
  return segment != nullptr ? segment->Outline(1.0) : gePolygon2d();
}

// Ties node j to corner w: not when j is already one of w's partners in the node-pair table (its
// partner, or the second node when w lies between two); a corner tied to j lets go first, so that
// the two never name each other.
void Tie(CPDataSS& store, int32_t j, int32_t w) {
  if (const auto pair = store.nodeCouplings.find(w);
      pair != store.nodeCouplings.end() && (pair->second.partnerNode == j || pair->second.flags == j))
    return;
  CPJD* slave = store.FindNode(j);
  CPJD* corner = store.FindNode(w);
  if (slave == nullptr || corner == nullptr) return;
  if (corner->replacementNode == j) corner->replacementNode = 0;
  slave->replacementNode = w;
}

class ShellBeamColumnTies {
 public:
  ShellBeamColumnTies(CPDataSS& store, bool ignoreSolids) : store_(store), ignoreSolids_(ignoreSolids) {}

  void Run() {
    for (const auto& [id, beam] : store_.beams)
      if (beam.shellWall && beam.shellWall->mesh) TiePanel(beam, *beam.shellWall);
  }

 private:
  void TiePanel(const CPBE& beam, const CPWA& panel) {
    const int32_t topI = panel.corners[kTopI], topJ = panel.corners[kTopJ];
    const geLine2d topLine(PlanPoint(store_, topI), PlanPoint(store_, topJ));
    std::vector<int32_t> bottom;
    panel.EdgeNodes(kBottomEdge, bottom);
    const std::map<int32_t, const CPCL*>& columnTops = ColumnTops();
    for (const int32_t w : {topI, topJ}) {
      const auto found = columnTops.find(w);
      if (found == columnTops.end()) continue;
      const CPCL& column = *found->second;
      if (!ignoreSolids_ && beam.SolidElementFlag() != 0 && column.SolidElementFlag() != 0) continue;
      const gePolygon2d outline = ColumnOutline(column);
      if (outline.GetCount() == 0) continue;
      TieUnderColumn(w, topLine, outline, bottom);
    }
  }

  void TieUnderColumn(int32_t w, const geLine2d& topLine, const gePolygon2d& outline,
                      const std::vector<int32_t>& bottom) {
    std::vector<gePoint2d> crossings;
    outline.IntersectWithLine(topLine, crossings);
    const gePoint2d corner = PlanPoint(store_, w);
    if (crossings.empty() && outline.PtIn(topLine.Point1()) && outline.PtIn(topLine.Point2())) {
      for (const int32_t j : bottom)
        if (j != w) Tie(store_, j, w);
      return;
    }
    double reach = 0.0;
    for (const gePoint2d& p : crossings) reach = std::max(reach, PlanDistance(corner, p));
    if (reach <= kLeastReach) return;
    for (const int32_t j : bottom)
      if (j != w && PlanDistance(corner, PlanPoint(store_, j)) <= reach + kReachMargin) Tie(store_, j, w);
  }

  // A column's top node → the last column standing there, read at the first meshed panel: most
  // buildings have none, and a walk of every column to find their tops would be spent for nothing.
  const std::map<int32_t, const CPCL*>& ColumnTops() {
    if (!columnTops_) {
      std::map<int32_t, const CPCL*>& tops = columnTops_.emplace();
      for (const auto& [id, column] : store_.columns) tops[column.NodeI()] = &column;
    }
    return *columnTops_;
  }

  CPDataSS& store_;
  const bool ignoreSolids_;
  std::optional<std::map<int32_t, const CPCL*>> columnTops_;
};

}  // namespace

void CPProcSS::SetShellBeamLinksAndBeamDrops() {
  ShellBeamColumnTies(*data, options.ignoreSolidElements).Run();
  kvq::gen::LowerBeamsUnderSlabs(*data, options.elasticSlabs);
}
