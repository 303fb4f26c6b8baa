// The tower property 3D view: the blocks of the tower floors, their colours and labels, and the
// hover tip; the view is drawn again from the floor property panel with the item it was asked for.
#include "tower/TowerPropertyView.h"

#include "tower/BuildOrderRules.h"
#include "tower/Tower.h"
#include "tower/UserEditMarks.h"

#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {

namespace {

constexpr int k3dRender = 2;
constexpr int kStructureTypeParameter = 101;
constexpr int kAnnexTopParameter = 104;
constexpr int kTransferFloorParameter = 105;
constexpr int kBasementCountParameter = 106;
constexpr int kFixedFloorParameter = 108;
constexpr int kWeakCountParameter = 509;
constexpr int kWeakFloorsParameter = 510;
constexpr int kBottomFrameTopParameter = 1110;
constexpr int kExtrudeStyle = 30;
constexpr int kMiddleCentre = 33;
constexpr double kLabelHeight = 600;
constexpr double kLabelWidthFactor = 0.7;
constexpr double kLabelBelowEnclosure = 100;  // mm in front of the block's lowest y

int Parameter(int n) { return kvqGetPvel(n)->Int(); }

// Element n of an integer-list parameter; 0 past its end.
int ListElement(int parameter, int n) {
  const std::vector<std::int32_t>& list = kvqGetPvelIntTable(parameter);
  return n >= 0 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)] : 0;
}

bool IsWeakFloor(int floor) {
  const int count = Parameter(kWeakCountParameter);
  for (int n = 1; n <= count; ++n)
    if (ListElement(kWeakFloorsParameter, n) == floor) return true;
  return false;
}

// Even steps (mod 24) take indexed colours 10, 20, ... 120, odd ones 140, 150, ... 250.
hoxColor BuildOrderColour(int floor) {
  const int step = ListElement(kFloorStepsParameter, floor) % 24;
  const int index = 10 * (step / 2 + 1 + 13 * (step % 2 != 0));
  if (index < 0 || index >= hoxColor::kIndexedCount) return hoxColor::ColorCFG[8];
  return hoxColor::ColorACI[static_cast<std::size_t>(index)];
}

// The colour a display item gives every block (before the item's own rule).
hoxColor BaseColour(DisplayItem item, const TowerFloorKey& key) {
  if (item == DisplayItem::kTowers || item == DisplayItem::kInformation) return TowerColour(key.tower);
  if (item == DisplayItem::kBuildOrder) return BuildOrderColour(key.floor);
  return hoxColor::ColorCFG[8];
}

// The configured colour of the item's rule when the tower floor meets it; 0 when it does not.
int RuleColour(DisplayItem item, const TowerFloorKey& key, const STow& tower) {
  const int floor = key.floor;
  switch (item) {
    case DisplayItem::kAnnex:
      return floor <= Parameter(kAnnexTopParameter) ? 11 : 0;
    case DisplayItem::kBasement:
      return floor <= Parameter(kBasementCountParameter) ? 6 : 0;
    case DisplayItem::kBottomStrengthened:
      return tower.bDBJQ ? 5 : 0;
    case DisplayItem::kBottomFrame:
      return floor <= Parameter(kBottomFrameTopParameter) ? 5 : 0;
    case DisplayItem::kConstrainedEdge:
      return tower.bYBZ ? 3 : 0;
    case DisplayItem::kStrengthened:
      return tower.bJQ ? 4 : 0;
    case DisplayItem::kTransfer:
      return floor == Parameter(kTransferFloorParameter) ? 9 : 0;
    case DisplayItem::kWeak:
      return IsWeakFloor(floor) ? 12 : 0;
    case DisplayItem::kFixed:
      return floor == Parameter(kFixedFloorParameter) ? 15 : 0;
    case DisplayItem::kTransition:
      return tower.bGDC ? 2 : 0;
    default:
      return 0;
  }
}

CString Format(unsigned int id, auto... values) {
  CString text;
  text.Format(LoadResString(id), values...);
  return text;
}

std::vector<gePoint2d> ProfileOf(const Polygon& polygon) {
  std::vector<gePoint2d> points;
  for (const PlanPoint& p : polygon) points.emplace_back(p.x, p.y);
  return points;
}

// Upright just in front of the block's lowest y, at mid-height, reading along +x.
void AddLabel(const CPTowPre& data, const TowerFloorKey& key, const STow& tower, bool information, double bottom,
              double top) {
  const auto mark = data.m_mapUserSet.find({services::NaturalFloorId(key.floor), key.tower});
  const int bits = mark == data.m_mapUserSet.end() ? 0 : mark->second;
  GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[(bits & (kMarkGrades | kMarkStoreyHeight)) ? 15 : 7]);
  double sumX = 0, lowestY = tower.vPoly.front().y;
  for (const PlanPoint& p : tower.vPoly) {
    sumX += p.x;
    lowestY = std::min<double>(lowestY, p.y);
  }
  const gePoint3d at(sumX / static_cast<double>(tower.vPoly.size()), lowestY - kLabelBelowEnclosure,
                     (bottom + top) * 500);
  GraphicFunc::AddText(TowerLabelText(information, key, tower), at, nullptr, kMiddleCentre, kLabelHeight, 0,
                       kLabelWidthFactor, geVector3d(0, -1, 0), geVector3d(1, 0, 0));
}

bool ItemDrawsLabels(int item) { return item == 3 || item == 4 || item == 8 || item == 11; }

void BuildTip(hoxXDataDict& xdata, CString& tip) { tip = TowerTipText(*GetTowerData(), xdata); }

}  // namespace

hoxColor TowerColour(int tower) {
  const int turn = ((tower - 1) % 15 + 15) % 15;
  return hoxColor::ColorCFG[1 + turn];
}

hoxColor BlockColour(DisplayItem item, const TowerFloorKey& key, const STow& tower) {
  const int rule = RuleColour(item, key, tower);
  return rule != 0 ? hoxColor::ColorCFG[rule] : BaseColour(item, key);
}

CString TowerSteelText(int code) { return SteelGradeShortText(code); }

CString TowerLabelText(bool information, const TowerFloorKey& key, const STow& tower) {
  if (!information) return Format(kStrTowerLabelShort, key.tower, key.floor);
  return Format(kStrTowerLabelInfo, key.tower, key.floor, std::fabs(tower.fBeamC), std::fabs(tower.fColumnC),
                std::fabs(tower.fWallC), std::fabs(tower.fSlabC), std::fabs(tower.fBraceC),
                TowerSteelText(tower.nSteel).GetString(), tower.nTowH * 0.001);
}

CString TowerTipText(const CPTowPre& data, const hoxXDataDict& xdata) {
  const hoxXDataArray* key = xdata.GetXDataset(kTower3dSet);
  if (key == nullptr || key->size() < 2) return CString();
  const STow* tower = data.FindSTow(key->at(0).I32(), key->at(1).I32());
  if (tower == nullptr) return CString();
  CString tip = Format(kStrTowerTipHead, key->at(0).I32(), key->at(1).I32(), tower->nTowH);
  tip += Format(kStrTowerTipGrades, std::fabs(tower->fBeamC), std::fabs(tower->fColumnC), std::fabs(tower->fWallC),
                std::fabs(tower->fSlabC), std::fabs(tower->fBraceC), TowerSteelText(tower->nSteel).GetString());
  if (tower->bJQ) tip += LoadResString(kStrTowerTipJQ);
  if (tower->bDBJQ) tip += LoadResString(kStrTowerTipDBJQ);
  if (tower->bGDC) tip += LoadResString(kStrTowerTipGDC);
  if (tower->bYBZ) tip += LoadResString(kStrTowerTipYBZ);
  return tip;
}

}  // namespace kvq::tower

void CPTowPre::Draw3D(int item) {
  using namespace kvq::tower;
  if (GraphicFunc::GetQ3dRendMode() != k3dRender) {
    GraphicFunc::SetQ3dRendMode(k3dRender);
    CommandFunc::RunCommand(L"trfview");
  }
  hoxXDataDict& overrides = GraphicFunc::GetOverrideXDataDict();
  overrides.clear();

  CDlgTowPropDisp& panel = GetTowPropDispPanel()->m_dlg;
  const int structure = Parameter(kStructureTypeParameter);
  panel.SetButtonSet(structure == 10111 || structure == 10112 ? 2 : 1);
  // The one tower data object is drawn, whichever object it is when the engineer clicks.
  panel.m_redraw = [item] { GetTowerData()->Draw3D(item); };
  ShowTowPropDispPanel();
  if (item >= 0) panel.SelectItem(item);
  const DisplayItem shown = panel.SelectedItem();
  const bool labels = shown == DisplayItem::kInformation || ItemDrawsLabels(item);

  GraphicFunc::OpenCurrentDB(1);
  for (std::size_t index = 0; index < m_vFlrTow.size(); ++index) {
    for (const auto& [number, tower] : m_vFlrTow[index]) {
      if (tower.vPoly.empty()) continue;
      const TowerFloorKey key{static_cast<int>(index) + 1, number};
      float bottom = 0, top = 0;
      TowerElevationRange(key.floor, key.tower, bottom, top);
      GraphicFunc::SetOverrideColor(BlockColour(shown, key, tower));
      overrides.SetXDataset(kTower3dSet, hoxXDataArray{hoxXData(key.floor), hoxXData(key.tower)});
      GraphicFunc::AddExtrude(ProfileOf(tower.vPoly), gePoint2d(0, 0), bottom * 1000.0, top * 1000.0, kExtrudeStyle);
      if (labels) AddLabel(*this, key, tower, shown == DisplayItem::kInformation, bottom, top);
    }
  }
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetTipFunc(BuildTip);
  GraphicFunc::ClearOverrideColor();
  // Entities drawn later by others are no tower floors.
  overrides.RemoveXDataset(kTower3dSet);
}

namespace StructureTowerInfo {

void ShowTowerPropertyView(int item) {
  OnEnterModule();
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  GetTowerData()->Draw3D(item);
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc([] {});
}

void Draw3D() { ShowTowerPropertyView(-1); }

}  // namespace StructureTowerInfo
