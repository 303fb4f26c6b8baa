// The tower plan view of one natural floor: every tower's enclosure with a circle and its number,
// the tower of every joint, the shielding areas and the split-area outlines, over the host's own
// plan of the floor.
#include "tower/Tower.h"

#include "building/ModelRelationData.h"
#include "building/PlanDrawing.h"
#include "geometry/GePolygon.h"
#include "host/Color.h"
#include "host/GraphicFunc.h"
#include "host/Layer.h"
#include "host/XData.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"

#include <string>

using StructureTowerInfo::CPTowPre;

namespace kvq::tower {

namespace {

constexpr wchar_t kInfoLayer[] = L"VORN_TOWERINFO";
constexpr wchar_t kShadeLayer[] = L"VORN_TOWERSHADE";
constexpr wchar_t kSplitLayer[] = L"VORN_TOWERSPOLY";
constexpr wchar_t kSplitXData[] = L"VORN_TOWERSPOLY";
constexpr int kPlanRender = 1;
constexpr double kTowerCircleRadius = 4000;
constexpr double kTowerNumberHeight = 2700;
constexpr double kJointTowerHeight = 175;
constexpr int kMiddleCentre = 33;

struct ViewLayer {
  const wchar_t* name;
  hoxColor colour;
};

// Each layer made when the drawing lacks it, else emptied.
void PrepareLayers() {
  const ViewLayer layers[] = {
      {kInfoLayer, hoxColor(240, 240, 240)}, {kShadeLayer, hoxColor::ColorCFG[4]}, {kSplitLayer, hoxColor::ColorCFG[13]}};
  for (const ViewLayer& row : layers) {
    hoxLayer layer;
    if (GraphicFunc::GetLayerByName(row.name, layer) == 0) {
      GraphicFunc::DelEntitiesOnLayer(row.name);
      continue;
    }
    layer.SetName(row.name);
    layer.SetColor(row.colour);
    GraphicFunc::SetLayer(layer, 1);
  }
}

std::vector<gePoint2d> PointsOf(const Polygon& polygon) {
  std::vector<gePoint2d> points;
  for (const PlanPoint& p : polygon) points.emplace_back(p.x, p.y);
  return points;
}

hoxEntityId AddClosedOutline(const Polygon& polygon) {
  hoxEntityId id = 0;
  GraphicFunc::AddPolyCurve2d(PointsOf(polygon), {}, true, &id);
  return id;
}

void DrawTowers(const std::map<std::int32_t, StructureTowerInfo::STow>& towers) {
  GraphicFunc::SetCurrentLayer(kInfoLayer);
  for (const auto& [number, tower] : towers) {
    const std::vector<gePoint2d> points = PointsOf(tower.vPoly);
    if (points.empty()) continue;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const gePoint2d& a = points[i];
      const gePoint2d& b = points[(i + 1) % points.size()];
      GraphicFunc::AddLine2d(a.x, a.y, b.x, b.y);
    }
    const gePoint2d centre = gePolygon2d(points).BaryCenter();
    GraphicFunc::AddCircle2d(centre.x, centre.y, kTowerCircleRadius);
    GraphicFunc::AddText(std::to_wstring(number).c_str(), centre, nullptr, kMiddleCentre, kTowerNumberHeight);
  }
}

// The tower of every joint of the floor; a joint without one shows 0 and gets an entry of tower 0.
void DrawJointTowers(CPTowPre& data, int floor) {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  host.ReadFlr(services::NaturalFloorStandard(floor));
  if (data.m_vFlrJDTow.size() < data.m_vFlrTow.size()) data.m_vFlrJDTow.resize(data.m_vFlrTow.size());
  auto& joints = data.m_vFlrJDTow[static_cast<std::size_t>(floor) - 1];
  for (const kvqhost::HostJoint& joint : host.joints) {
    const std::int32_t tower = joints.try_emplace(joint.id, 0).first->second;
    GraphicFunc::AddText(std::to_wstring(tower).c_str(), gePoint2d(joint.x, joint.y), nullptr, kMiddleCentre,
                         kJointTowerHeight);
  }
}

void DrawShade(const CPTowPre& data, int floor) {
  GraphicFunc::SetCurrentLayer(kShadeLayer);
  auto shade = data.m_mapShade.find(floor);
  if (shade == data.m_mapShade.end()) return;
  for (const Polygon& polygon : shade->second) AddClosedOutline(polygon);
}

void DrawSplitAreas(const CPTowPre& data, int floor) {
  GraphicFunc::SetCurrentLayer(kSplitLayer);
  const std::int32_t identifier = services::NaturalFloorId(floor);
  for (const auto& [key, polygon] : data.m_mapSplitArea) {
    if (key.first != identifier) continue;
    const hoxEntityId id = AddClosedOutline(polygon);
    GraphicFunc::SetXDatasetAt(id, kSplitXData, hoxXDataArray{hoxXData(key.first), hoxXData(key.second)});
  }
}

}  // namespace

void DrawTowerPlan(CPTowPre& data, int floor) {
  if (floor < 1 || static_cast<std::size_t>(floor) > data.m_vFlrTow.size()) return;
  GraphicFunc::SetQ3dRendMode(kPlanRender);
  GraphicFunc::OpenCurrentDB(1);
  PrepareLayers();
  DrawTowers(data.m_vFlrTow[static_cast<std::size_t>(floor) - 1]);
  DrawJointTowers(data, floor);
  DrawShade(data, floor);
  DrawSplitAreas(data, floor);
  GraphicFunc::CloseCurrentDB();
}

}  // namespace kvq::tower

void OnCmdTOWER_PLAN() {
  StructureTowerInfo::OnEnterModule();
  const int floor = CPModuleInterface::GetCurFloor();
  if (floor <= 0) return;
  GraphicFunc::ClearCurrentMdl();
  kvq::tower::DrawTowerPlan(*GetTowerData(), floor);
  GraphicFunc::OpenCurrentDB(1);
  DrawPlanRaw(floor);
  GraphicFunc::CloseCurrentDB();
  Get()->ReloadSectsAndFlr();
  CPModuleInterface::SetRedrawFunc(OnCmdTOWER_PLAN);
}
