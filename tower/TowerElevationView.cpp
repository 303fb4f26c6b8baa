// TOWER_ELEV: a schematic elevation of the tower data. Each tower floor is a circle labelled
// "floor-tower", towers 1000 mm apart across, elevations at a quarter of their size upwards, each
// lifted by a fifth of its storey height (at least 300); a line joins each tower floor to each one
// listed above it.
#include "tower/Tower.h"
#include "tower/TowerElevationView.h"

#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"

#include <algorithm>
#include <string>

using StructureTowerInfo::CPTowPre;

namespace kvq::tower {

namespace {

constexpr int kPlanRender = 1;
constexpr double kNodeRadius = 200;
constexpr int kMiddleCentre = 33;

}  // namespace

// In single precision: h the tower floor's storey height (else the floor's), z its bottom
// elevation in m (else the floor's).
gePoint2d TowerNodePosition(const CPTowPre& data, int floor, int tower) {
  const StructureTowerInfo::STow* record = data.FindSTow(floor, tower);
  const float height = static_cast<float>(record ? record->nTowH : services::NaturalFloorHeight(floor));
  float bottom = 0, top = 0;
  if (data.TowerElevationRange(floor, tower, bottom, top) == 0)
    bottom = static_cast<float>(services::NaturalFloorBase(floor));
  const float x = static_cast<float>(tower - 1) * 1000.0f;
  const float y = bottom * 1000.0f * 0.25f + std::max(height / 5.0f, 300.0f);
  return gePoint2d(x, y);
}

void DrawTowerNode(const CPTowPre& data, double radius, int floor, int tower) {
  const gePoint2d at = TowerNodePosition(data, floor, tower);
  GraphicFunc::AddCircle2d(at.x, at.y, radius);
  const std::wstring text = std::to_wstring(floor) + L"-" + std::to_wstring(tower);
  GraphicFunc::AddText(text.c_str(), at, nullptr, kMiddleCentre, radius / 1.2, 0);
}

void DrawTowerElevation(const CPTowPre& data) {
  GraphicFunc::SetQ3dRendMode(kPlanRender);
  for (std::size_t index = 0; index < data.m_vFlrTow.size(); ++index) {
    const int floor = static_cast<int>(index) + 1;
    for (const auto& [tower, record] : data.m_vFlrTow[index]) {
      DrawTowerNode(data, kNodeRadius, floor, tower);
      const gePoint2d from = TowerNodePosition(data, floor, tower);
      for (const TowerLink& link : record.vUpTow) {
        const gePoint2d to = TowerNodePosition(data, link.floor, link.tower);
        GraphicFunc::AddLine2d(from.x, from.y + kNodeRadius, to.x, to.y - kNodeRadius);
      }
    }
  }
}

}  // namespace kvq::tower

void OnCmdTOWER_ELEV() {
  StructureTowerInfo::OnEnterModule();
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  kvq::tower::DrawTowerElevation(*GetTowerData());
  GraphicFunc::CloseCurrentDB();
  CommandFunc::Zoome();
  CPModuleInterface::SetRedrawFunc([] {});
}
