#include "generation/meshing/PolygonWallParts.h"

#include "geometry/PolygonMesher.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/SlabMeshStringIds.h"

#include <algorithm>
#include <cmath>

namespace kvq::gen {

double PlaneDistance(const PlaneXY& a, const PlaneXY& b) { return std::hypot(b.u - a.u, b.v - a.v); }

double PlaneSignedArea(const std::vector<PlaneXY>& loop) {
  double sum = 0.0;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const PlaneXY& a = loop[k];
    const PlaneXY& b = loop[(k + 1) % loop.size()];
    sum += a.u * b.v - b.u * a.v;
  }
  return sum / 2.0;
}

void TakeMesherResult(const PolygonMesh& result, CPSup& mesh) {
  std::vector<int16_t> number(static_cast<std::size_t>(result.PointCount()), 0);
  for (std::size_t j = 0; j < number.size(); ++j) {
    if (result.origin[j] != 0) {
      number[j] = static_cast<int16_t>(result.origin[j]);
      continue;
    }
    kvq::model::MeshPoint point;
    point.x = static_cast<float>(result.x[j]);
    point.y = static_cast<float>(result.y[j]);
    mesh.points.push_back(point);
    number[j] = static_cast<int16_t>(mesh.points.size());
  }
  for (const std::vector<int32_t>& element : result.elements) {
    kvq::model::MeshFace face;
    face.pointCount = static_cast<int16_t>(element.size());
    for (std::size_t k = 0; k < element.size(); ++k) face.points[k] = number[static_cast<std::size_t>(element[k] - 1)];
    mesh.faces.push_back(face);
  }
}

void WarnPanelNotMeshed(const CPWA& wall) {
  CString text;
  wall.Describe(text);
  LogWarning(LoadResString(kStrWallPolygonNotMeshed), text.GetString());
}

PanelNodes::PanelNodes(CPVornMesh& mesher, const CPWA& wall) : mesher_(mesher), wall_(wall) {
  mesher_.m_mapWallJD[wall.id];
}

int32_t PanelNodes::Register(const CPVornMesh::SMeshOutJD& candidate, int32_t code, int32_t gridLine) {
  const int32_t number = mesher_.AddMeshJD(candidate);
  Join(number, candidate.eType, code, gridLine);
  return number;
}

void PanelNodes::Join(int32_t number, CPVornMesh::EJDType kind, int32_t code, int32_t gridLine) {
  (*mesher_.m_mapMeshJD.at(number).spWallType)[wall_.id] = kind;
  std::vector<int32_t> lines;
  wall_.EdgeGridLines(code, lines);
  CPVornMesh::SWallEdgeJD& edge = mesher_.m_mapWallJD[wall_.id][code];
  edge.nGridLine = static_cast<int32_t>(lines.size());
  if (std::find(edge.vJD.begin(), edge.vJD.end(), number) == edge.vJD.end()) edge.vJD.push_back(number);
  if (gridLine == 0) return;
  CPVornMesh::SWGMeshJD& onLine = mesher_.m_mapWGMeshJD[gridLine];
  onLine.walls.insert({wall_.id, code});
  onLine.nodes.insert(number);
}

}  // namespace kvq::gen
