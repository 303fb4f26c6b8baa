// The wall-column commands: short-leg walls, coupled walls and the wall columns' importance
// factor, performance design type and performance level. A wall column belongs to a chain of
// collinear walls; picking any part of a chain changes the matching wall column of every wall of
// the chain.
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/Selection.h"
#include "resources/StringTable.h"
#include "resources/strings/FloorCopyStringIds.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "services/PropertyPanel.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/SpecDefStore.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/EnteredSetters.h"
#include "specdef/commands/MemberRoutines.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/dialogs/SpecPanels.h"
#include "specdef/picks/WallPartPicks.h"
#include "specdef/view/ViewSupport.h"

#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace kvq::specdef;
using SpecialDefine::SWall;

namespace {

enum WallColumnOperation { kShortPier = 1, kCoupledWall = 2, kImportance = 3, kPerformanceType = 4, kLevel = 5 };

// The one row of the property panel of the operations that type their value.
CString PanelRowName(int operation) {
  return LoadResString(operation == kImportance ? kStrCopyImportance : kStrPerformanceTypeRow);
}

std::int32_t WallHostId(int number) {
  const kvqhost::HostWall* wall = NumberedRecord(Relations().walls, number);
  return wall ? wall->id : 0;
}

// The two wall columns' fields of a property, by the end code of a chain entry.
template <class T>
struct ColumnFields {
  T SWall::*first;
  T SWall::*second;
  T SWall::*At(int endCode) const { return endCode == kSecondEndPart ? second : first; }
};

// A change reaches the wall column of the entry's part: the second one for a second-end part;
// otherwise the first one, and the second too when the wall has no opening (it is one wall column).
template <class SetColumn>
void ApplyByEndCode(SWall& wall, int endCode, SetColumn set) {
  if (endCode != kSecondEndPart) {
    set(wall, kFirstEndPart);
    if (wall.hasOpeningBeam) return;
  }
  set(wall, kSecondEndPart);
}

// What one pick applies: the value is decided once a chain from the wall of its first picked part
// (and the panels), then given to the wall columns of every entry of the chain.
class WallColumnChange {
 public:
  explicit WallColumnChange(int operation) : operation_(operation) {
    if (operation_ == kLevel) level_ = PanelLevelCode();
  }

  // Decides the chain's value from the picked entry; false when the panel holds no value.
  bool Decide(const SWall& wall, int endCode) {
    switch (operation_) {
      case kShortPier: value_ = YesNoFlipped(wall.*kShortPiers.At(endCode)); return true;
      case kCoupledWall: value_ = Switched(wall.*kCoupledWalls.At(endCode)); return true;
      case kImportance: return PanelValue(factor_);
      case kPerformanceType: return PanelValue(value_);
      default: value_ = level_; return true;
    }
  }

  void Apply(SWall& wall, int endCode) const {
    ApplyByEndCode(wall, endCode, [this](SWall& w, int column) {
      switch (operation_) {
        case kShortPier: w.*kShortPiers.At(column) = value_; break;
        case kCoupledWall: w.*kCoupledWalls.At(column) = value_; break;
        case kImportance: w.*kImportances.At(column) = factor_; break;
        case kPerformanceType:
          StorePerformanceType(value_, w.*kTypes.At(column), w.*kImportances.At(column));
          break;
        default: w.*kLevels.At(column) = value_; break;
      }
    });
  }

 private:
  static constexpr ColumnFields<std::int32_t> kShortPiers{&SWall::shortPierLeft, &SWall::shortPierRight};
  static constexpr ColumnFields<std::int32_t> kCoupledWalls{&SWall::dualLimbLeft, &SWall::dualLimbRight};
  static constexpr ColumnFields<float> kImportances{&SWall::importanceLeft, &SWall::importanceRight};
  static constexpr ColumnFields<std::int32_t> kTypes{&SWall::performanceTypeLeft, &SWall::performanceTypeRight};
  static constexpr ColumnFields<std::int32_t> kLevels{&SWall::performanceLevelLeft, &SWall::performanceLevelRight};

  // The panel's row, as the engineer left it.
  template <class T>
  bool PanelValue(T& value) const {
    PropValueMap values;
    GetPropertyPanel()->m_dlg.GetPropertyValues(values);
    const auto found = values.find(PanelRowName(operation_));
    return found != values.end() && StoreEnteredValue(found->second, value);
  }

  int operation_;
  std::int32_t level_ = 0;
  std::int32_t value_ = 0;
  float factor_ = 0.0f;
};

// Changes every chain of the current floor that holds a picked part; the host ids of the walls
// written, in the order written.
std::vector<std::int32_t> ChangePickedChains(int operation, const std::set<WallPart>& picked) {
  WallColumnChange change(operation);
  std::vector<std::int32_t> written;
  for (const auto& [number, chain] : GetSpecDefStore()->wallChains.chains) {
    const auto hit = std::find_if(chain.entries.begin(), chain.entries.end(), [&picked](const WallChainEntry& e) {
      return picked.contains({WallHostId(e.wall), e.endCode});
    });
    if (hit == chain.entries.end()) continue;
    SWall decider;
    GetSWall(WallHostId(hit->wall), decider);
    if (!change.Decide(decider, hit->endCode)) continue;
    for (const WallChainEntry& entry : chain.entries) {
      const std::int32_t id = WallHostId(entry.wall);
      SWall wall;
      GetSWall(id, wall);
      change.Apply(wall, entry.endCode);
      PutSWall(id, wall);
      written.push_back(id);
    }
  }
  return written;
}

// The walls written move to the layers their records call for.
void ApplyWallLayers(const std::vector<std::int32_t>& walls) {
  for (std::int32_t id : walls) {
    hoxSelection entities;
    entities.SetFilter(hxcQotarCompare(kWallKind, id));
    GraphicFunc::FilterEntities(entities);
    ApplySpecLayers(entities);
  }
}

void ShowWallColumnPanel(int operation) {
  if (operation == kImportance) {
    FillPropertyPanel({{PanelRowName(operation), COleVariant(1.0f), L""}});
    ShowPropertyPanel();
  } else if (operation == kPerformanceType) {
    FillPropertyPanel(
        {{PanelRowName(operation), COleVariant(0), LoadResString(kStrPerformanceTypeRowDescription)}});
    ShowPropertyPanel();
  } else if (operation == kLevel) {
    ShowPerLvlPanel();
  }
}

// The wall-column commands act in the plan view only; elsewhere the refusal (none: 0) is printed.
bool InPlanView(unsigned int refusal) {
  if (CurrentSpecDrawMode() == kPlanMode) return true;
  if (refusal != 0) CommandFunc::RefPrint(LoadResString(refusal), 1);
  return false;
}

void WallColumnCommand(int operation, SpecLabelOp<SWall> label, bool planOnly, unsigned int refusal) {
  EnterSpecView();
  if (planOnly && !InPlanView(refusal)) return;
  InstallKindRedraw<SWall>(std::move(label));
  WallDualShortSet(operation);
}

}  // namespace

// A pick of nothing that the host still reports as picked (result 0) is handled like any other:
// no chain changes, and the walls are redrawn.
void WallDualShortSet(int operation) {
  ShowWallColumnPanel(operation);
  PickWallPartsUntilEnd([operation](const std::set<WallPart>& picked) {
    const std::vector<std::int32_t> written = ChangePickedChains(operation, picked);
    GraphicFunc::OpenCurrentDB(1);
    if (operation == kShortPier || operation == kCoupledWall)
      ApplyWallLayers(written);
    else if (SpecKindRedraw)
      SpecKindRedraw();
    GraphicFunc::CloseCurrentDB();
  });
  ClosePropertyPanel();
  if (operation == kLevel) ClosePerLvlPanel();
}

void OnCmdSPECWALL_SHORT() { WallColumnCommand(kShortPier, {}, true, kStrShortPierOnlyInPlan); }
void OnCmdSPECWALL_DUAL() { WallColumnCommand(kCoupledWall, {}, true, kStrCoupledWallOnlyInPlan); }
void OnCmdSPECETA_WC() {
  WallColumnCommand(kImportance, &WallColumnImportanceText, true, kStrWallColumnFactorOnlyInPlan);
}
void OnCmdSPECPB_WC() { WallColumnCommand(kPerformanceType, &SWall::PierPerformanceTypeText, true, 0); }
void OnCmdSPECPLVL_WC() { WallColumnCommand(kLevel, &SWall::PierPerformanceLevelText, false, 0); }
