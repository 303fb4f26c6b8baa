// A column modelled in solids: its cross-section meshed and placed at node i and node j, and its
// loads moved onto the nodes of its solid.
#include "building/WepModel.h"
#include "model/AnalysisHost.h"
#include "model/CPLoad.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/solid/SectionOutline.h"
#include "model/solid/SolidFaceLoads.h"
#include "model/solid/SupSolid.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include "geometry/GePlane.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include "services/Pi.h"

using namespace kvq::model;

namespace {

using kvq::kPi;

// The circular section: the mesher's element corners merged into section points.
bool MeshCircle(double size, double diameter, const Point3f& start, const Point3f& end, const CString& member,
                SolidSectionMesh& out) {
  std::vector<CircleMeshElement> elements;
  SectionMeshStatus status = Yuanzhuwghf(size, 0.5 * diameter, elements);
  if (status != SectionMeshStatus::kDone) {
    if (status == SectionMeshStatus::kTooLarge)
      LogError(LoadResString(kStrSectionMeshTooLarge), member.GetString(), SectionMeshLimits::kNodes,
               SectionMeshLimits::kElements);
    else
      LogError(LoadResString(kStrSectionMeshFailed), member.GetString());
    return false;
  }
  std::vector<gePoint2d> points;
  std::vector<std::vector<int32_t>> numbered;
  for (const CircleMeshElement& element : elements) {
    std::vector<int32_t> numbers;
    for (std::size_t k = 0; k < element.x.size(); ++k) {
      auto same = std::find_if(points.begin(), points.end(), [&](const gePoint2d& p) {
        return std::fabs(p.x - element.x[k]) <= 0.001 && std::fabs(p.y - element.y[k]) <= 0.001;
      });
      if (same == points.end()) {
        points.emplace_back(element.x[k], element.y[k]);
        numbers.push_back(static_cast<int32_t>(points.size()));
      } else {
        numbers.push_back(static_cast<int32_t>(same - points.begin()) + 1);
      }
    }
    numbered.push_back(std::move(numbers));
  }
  for (const gePoint2d& p : points) {
    out.endNodes.push_back({static_cast<float>(p.x + end.x), static_cast<float>(p.y + end.y), end.z});
    out.startNodes.push_back({static_cast<float>(p.x + start.x), static_cast<float>(p.y + start.y), start.z});
  }
  for (const auto& numbers : numbered) out.startElements.push_back(ReversedElement(numbers));
  out.endElements = out.startElements;
  std::vector<int32_t> boundary;
  for (std::size_t k = 0; k < out.startNodes.size(); ++k) {
    double dx = out.startNodes[k].x - start.x, dy = out.startNodes[k].y - start.y;
    if (std::fabs(std::hypot(dx, dy) - 0.5 * diameter) < 1) boundary.push_back(static_cast<int32_t>(k + 1));
  }
  auto angle = [&](int32_t number) {
    return geVector2d(out.startNodes[number - 1].x - start.x, out.startNodes[number - 1].y - start.y).Direction();
  };
  std::stable_sort(boundary.begin(), boundary.end(), [&](int32_t a, int32_t b) { return angle(a) < angle(b); });
  for (std::size_t k = 0; k < boundary.size(); ++k)
    out.outlineSides.push_back({boundary[k], boundary[(k + 1) % boundary.size()]});
  return true;
}

}  // namespace

int32_t CPCL::MeshSolid(SolidSectionMesh& out, const NodeMemberTable&) {
  if (numberOnFloor == 0 || CurrentAnalysisData == nullptr || section == nullptr) return 0;
  wepModelFloor* hostFloor = wepProjectInfo::Instance().FloorAt(floor - 1);
  if (hostFloor == nullptr) return 0;
  hostFloor->Prepare(16);
  const wepColSeg* segment = hostFloor->ColSegAt(numberOnFloor - 1);
  if (segment == nullptr) return 0;
  const CPDataSS& store = *CurrentAnalysisData;
  const CPJD* top = store.FindNode(NodeI());
  const CPJD* bottom = store.FindNode(NodeJ());
  if (top == nullptr || bottom == nullptr) return 0;
  const wepPoint2d anchor = segment->PointAnchor();
  out = SolidSectionMesh{};
  out.startPoint = {static_cast<float>(anchor.x), static_cast<float>(anchor.y), top->z};
  out.endPoint = {static_cast<float>(anchor.x), static_cast<float>(anchor.y), bottom->z};
  float size = 0;
  if (!ReadSolidElementSize(size)) return 0;
  const geSect* sect = GetMemberSect(*section);
  if (sect == nullptr) return 0;
  CString description;
  Describe(description);
  if (sect->IsCircle()) return MeshCircle(size, sect->B(), out.startPoint, out.endPoint, description, out) ? 1 : 0;

  if (!sect->IsRect()) LogWarning(LoadResString(kStrSolidColumnNotRectangular), description.GetString());
  std::vector<gePolygon2d> rings = sect->Shape().Outline(0.0);
  if (rings.empty()) return 0;
  const std::vector<gePoint2d>& corners = rings.front().Points();
  std::vector<int> sideOfEdge(corners.size());
  std::iota(sideOfEdge.begin(), sideOfEdge.end(), 0);
  MeshedSection meshed;
  if (!MeshDividedOutline(DivideOutline(corners, sideOfEdge, static_cast<int>(corners.size()), size), description,
                          meshed))
    return 0;
  Axis3f axis1{}, axis2{}, axis3{};
  GetLocalAxes(axis1, axis2, axis3);
  auto place = [&](const Point3f& at, const gePoint2d& p) {
    gePlane3d plane = gePlane3d::FromAxes(gePoint3d(at.x, at.y, at.z), geVector3d(axis3[0], axis3[1], axis3[2]),
                                          geVector3d(axis2[0], axis2[1], axis2[2]));
    gePoint3d world = plane.Pt2WCS(gePoint3d(p.x, p.y, 0));
    return Point3f{static_cast<float>(world.x), static_cast<float>(world.y), static_cast<float>(world.z)};
  };
  double scale = 1, shift = 0;
  if (sect->IsVariH()) {
    const double h1 = std::trunc(sect->H()), h2 = std::trunc(sect->H2());
    LayerProperty vertical;
    if (h1 != 0) scale = h2 / h1;
    if (AnalysisHost().GetLayerProperty(hostEntityId, L"Vertical", vertical) && vertical.typeCode == 3 &&
        !vertical.values.empty())
      shift = (h2 - h1) * vertical.values[0] * 0.5;
  }
  // A variable-height section is scaled at the start face only.
  PlaceMeshedSection(
      meshed, [&](const gePoint2d& p) { return place(out.startPoint, gePoint2d(p.x, p.y * scale + shift)); },
      [&](const gePoint2d& p) { return place(out.endPoint, p); }, out);
  return 1;
}

void CPCL::DistributeLoadsToSolid() {
  CPDataSS* store = CurrentAnalysisData;
  if (!solid || store == nullptr) return;
  std::set<int32_t> topSet;
  CollectFaceNodesOfKey(*solid, kSolidStartFace, topSet);
  const std::vector<int32_t> top(topSet.begin(), topSet.end());
  const float n = static_cast<float>(top.size());
  CPJD* nodeI = store->FindNode(NodeI());
  if (!top.empty() && nodeI != nullptr) {
    if (nodeI->masterCode != 0)
      for (int32_t id : top)
        if (CPJD* node = store->FindNode(id)) node->masterCode = 1;
    std::vector<CaseLoad<CPLoadJD>> moved;
    moved.swap(nodeI->loads);
    for (const CaseLoad<CPLoadJD>& pair : moved) {
      if (pair.load == nullptr) continue;
      CPLoadJD copy = *pair.load;
      if (pair.loadCase != 8 && pair.loadCase != 9)
        for (float& component : copy.components) component /= n;
      ApplyNodalLoad(-pair.loadCase, copy, top);
    }
  }
  const geSect* sect = section ? GetMemberSect(*section) : nullptr;
  const SolidLine memberAxis{store->GetNodeCoord(NodeI()), store->GetNodeCoord(NodeJ())};
  const SolidLine solidLine{solid->startPoint, solid->endPoint};
  for (const CaseLoad<CPLoadLn>& pair : lineLoads) {
    if (pair.load == nullptr) continue;
    const CPLoadLn& load = *pair.load;
    const float value = load.UsedPoints() > 0 ? load.points[0][1] : 0.0f;
    if ((load.distribution == kConcentratedForce && load.direction == 1) || load.distribution == kConcentratedMoment) {
      if (top.empty()) {
        LogWarning(LoadResString(kStrSolidWithoutTopFace), DescriptionHead(*this).GetString(), pair.loadCase);
        continue;
      }
      CPLoadJD nodal;
      nodal.origin = kLoadMovedToSolidNodes;
      if (load.distribution == kConcentratedForce) {
        nodal.components[2] = -value / n;
      } else {
        double theta = (angle + (load.direction == 3 ? 90.0 : 0.0)) * kPi / 180.0;
        nodal.components[3] = static_cast<float>(value * std::sin(theta));
        nodal.components[4] = static_cast<float>(value * std::cos(theta));
      }
      ApplyNodalLoad(-pair.loadCase, nodal, top);
      continue;
    }
    const bool across = load.direction == 2;
    const float loadedWidth = sect ? static_cast<float>(across ? sect->B() : sect->H()) : 0.0f;
    LoadedFaceGroup group = LoadedFaceGroupOf(*solid, across ? kSolidFirstSide : kSolidFirstSide + 1, store->nodes);
    DistributeLineLoadOnSolidFaces(*this, pair.loadCase, load, group, memberAxis, solidLine, loadedWidth * 0.001f);
  }
}
