// Inclined wall panels without an opening are meshed as plane polygons by the host's slab mesher,
// in the panel's plane (u along the panel from bottom-i, v up the panel): the nodes that level-topped
// neighbours left on shared grid lines are taken over, other grid lines are divided here. The faces
// are final; the boundary points carry mesher numbers, which the driver replaces by model nodes.
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/PolygonWallParts.h"
#include "generation/meshing/VornMesh.h"
#include "geometry/PolygonMesher.h"
#include "geometry/SectionMesher.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/PlateStoreAccess.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

#include <algorithm>
#include <cmath>
#include <limits>

using kvq::gen::PanelNodes;
using kvq::gen::PlaneXY;
using kvq::model::Axis3f;
using kvq::model::Length;
using kvq::model::operator-;
using kvq::model::MeshPoint;
using SMeshOutJD = CPVornMesh::SMeshOutJD;

namespace {

constexpr float kInclinedStretchRounding = 0.7001f;
constexpr float kOpeningTouch = 49.0f;     // an opening this close to its start or bottom touches it
constexpr float kOpeningFarTouch = 50.0f;  // the same at its top and end

Point3f Position(const SMeshOutJD& node) { return {node.x, node.y, node.z}; }

// True when the wall's opening reaches its edge of the given code.
bool OpeningTouchesEdge(const CPWA& wall, int32_t code) {
  if (!wall.HasOpening()) return false;
  switch (code) {
    case CPVornMesh::kStartSide: return wall.openingStart <= kOpeningTouch;
    case CPVornMesh::kBottomEdge: return wall.openingSill <= kOpeningTouch;
    case CPVornMesh::kTopEdge:
      return std::fabs(static_cast<float>(wall.openingSill + wall.openingHeight) - WallHeightSpan(wall)) <
             kOpeningFarTouch;
    case CPVornMesh::kEndSide:
      return std::fabs(static_cast<float>(wall.openingStart + wall.openingWidth) - wall.PlanLength()) <
             kOpeningFarTouch;
    default: return false;
  }
}

}  // namespace

bool CPVornMesh::MeshSizeUsable() {
  if (m_fMeshSize > 0.0f) return true;
  if (!m_bBadSizeReported) LogError(LoadResString(kStrWallMeshSizeInvalid), static_cast<double>(m_fMeshSize));
  m_bBadSizeReported = true;
  return false;
}

void CPVornMesh::MeshInclinedWall(CPWA& wall) {
  using namespace kvq::model;
  if (!MeshSizeUsable()) return;
  const bool opening = wall.openingWidth >= 2 && wall.openingHeight > 1;
  if (opening || wall.ArcCentreNode() != 0) {
    MeshWallPolygon(wall);
    return;
  }
  const CPDataSS& store = *m_pData;
  wall.mesh = std::make_shared<CPSup>();
  PanelNodes panel(*this, wall);

  // Edges in a round from bottom-i: bottom, end side, top, start side.
  struct EdgeWalk {
    int32_t code;
    int32_t firstCorner;
  };
  const EdgeWalk walks[] = {{kBottomEdge, kBottomI}, {kEndSide, kBottomJ}, {kTopEdge, kTopJ}, {kStartSide, kTopI}};
  std::vector<int32_t> sequence;
  for (const EdgeWalk& walk : walks) {
    std::vector<int32_t> lines;
    wall.EdgeGridLines(walk.code, lines);
    std::vector<int32_t> edgeList;
    for (int32_t lineId : lines) {
      const CPWG* line = store.FindGridLine(lineId);
      if (line == nullptr) continue;
      const SWGMeshJD* onLine = m_mapWGMeshJD.Find(lineId);
      int32_t source = 0;
      if (onLine != nullptr) {
        for (const auto& [otherId, otherCode] : onLine->walls) {
          const CPWA* other = PlateOf(otherId);
          if (otherId == wall.id || other == nullptr || OpeningTouchesEdge(*other, otherCode)) continue;
          source = otherId;
          break;
        }
      }
      if (source != 0) {
        std::vector<int32_t> taken;
        for (int32_t number : onLine->nodes) {
          const SMeshOutJD& node = m_mapMeshJD.at(number);
          if (node.spWallType && node.spWallType->count(source) != 0) taken.push_back(number);
        }
        for (int32_t number : taken) {
          panel.Join(number, JD_EDGE, walk.code, lineId);
          edgeList.push_back(number);
        }
        continue;
      }
      const int32_t extra = walk.code == kStartSide || walk.code == kEndSide ? 1 : 0;
      const int32_t n =
          std::max(1, static_cast<int32_t>(std::floor(line->Length(0) / m_fMeshSize + kInclinedStretchRounding)) + extra);
      const CPJD* centre = line->arcCentre != 0 ? store.FindNode(line->arcCentre) : nullptr;
      const Point3f a = store.GetNodeCoord(line->nodeI), b = store.GetNodeCoord(line->nodeJ);
      for (int32_t j = 0; j <= n; ++j) {
        SMeshOutJD candidate;
        EdgePointAt(a, b, static_cast<float>(j) / static_cast<float>(n), centre, candidate);
        candidate.eType = j == 0 || j == n ? JD_CORNER : JD_EDGE;
        int32_t recordOn = lineId;
        if (j == 0 || j == n) {
          const int32_t endNode = j == 0 ? line->nodeI : line->nodeJ;
          recordOn = 0;
          for (int32_t other : lines)
            if (const CPWG* g = store.FindGridLine(other);
                g != nullptr && (g->nodeI == endNode || g->nodeJ == endNode)) {
              recordOn = other;
              break;
            }
        }
        edgeList.push_back(panel.Register(candidate, walk.code, recordOn));
      }
    }
    const Point3f first = store.GetNodeCoord(wall.corners[static_cast<std::size_t>(walk.firstCorner)]);
    std::stable_sort(edgeList.begin(), edgeList.end(), [&](int32_t p, int32_t q) {
      return Length(Position(m_mapMeshJD.at(p)) - first) < Length(Position(m_mapMeshJD.at(q)) - first);
    });
    for (int32_t number : edgeList)
      if (std::find(sequence.begin(), sequence.end(), number) == sequence.end()) sequence.push_back(number);
  }

  // Plane coordinates from bottom-i.
  const Point3f corner = store.GetNodeCoord(wall.corners[kBottomI]);
  Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  wall.LocalAxes(x, y, normal, deviation);
  const Point3f topI = store.GetNodeCoord(wall.corners[kTopI]), topJ = store.GetNodeCoord(wall.corners[kTopJ]);
  const bool alongY = std::fabs(topJ.y - topI.y) > std::fabs(topJ.x - topI.x);
  const float sense = (alongY ? topJ.y - topI.y : topJ.x - topI.x) < 0.0f ? -1.0f : 1.0f;
  std::vector<PlaneXY> loop;
  for (int32_t number : sequence) {
    const Point3f d = Position(m_mapMeshJD.at(number)) - corner;
    PlaneXY p;
    if (wall.HasOffset()) {
      p.u = x[0] * d.x + x[1] * d.y + x[2] * d.z;
      p.v = y[0] * d.x + y[1] * d.y + y[2] * d.z;
    } else {
      const float side = (alongY ? d.y : d.x) < 0.0f ? -1.0f : 1.0f;
      p.u = sense * side * std::hypot(d.x, d.y);
      p.v = d.z;
    }
    loop.push_back(p);
  }
  if (kvq::gen::PlaneSignedArea(loop) > 0) {
    std::reverse(loop.begin(), loop.end());
    std::reverse(sequence.begin(), sequence.end());
  }
  std::vector<double> u, v;
  double size = 0.0;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    MeshPoint point;
    point.nodeId = sequence[k];
    point.x = static_cast<float>(loop[k].u);
    point.y = static_cast<float>(loop[k].v);
    wall.mesh->points.push_back(point);
    u.push_back(loop[k].u);
    v.push_back(loop[k].v);
    size = std::max(size, kvq::gen::PlaneDistance(loop[k], loop[(k + 1) % loop.size()]));
  }
  PolygonMesh result;
  if (geoloubanwanggezcx_c(100000, 10000).Compute(size, u, v, SlabMeshRoom(static_cast<int>(loop.size())), result) !=
          PolygonMeshStatus::kDone ||
      result.PointCount() > std::numeric_limits<int16_t>::max()) {
    kvq::gen::WarnPanelNotMeshed(wall);
    return;
  }
  kvq::gen::TakeMesherResult(result, *wall.mesh);
}
