// The tower property commands: the engineer picks tower floors in the tower property view and
// switches a storey flag of each, or writes the value typed into the property panel into each.
// Every change is marked as the engineer's, so that the analysis and the defaults keep it.
#include "tower/TowerPropertyCommands.h"

#include "tower/Tower.h"
#include "tower/TowerPropertyView.h"
#include "tower/UserEditMarks.h"

#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/ModuleInterface.h"
#include "specrecords/SpecialDefinitions.h"

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace StructureTowerInfo {

namespace {

// The tower floor an entity of the view stands for; null without the set or the tower floor.
STow* PickedTowerFloor(const hoxXDataDict& xdata) {
  const hoxXDataArray* key = xdata.GetXDataset(kTower3dSet);
  if (key == nullptr || key->size() < 2) return nullptr;
  return GetTowerData()->FindSTow(key->at(0).I32(), key->at(1).I32());
}

COleVariant DefaultOf(float value) { return COleVariant(value); }
COleVariant DefaultOf(std::int32_t value) { return COleVariant(static_cast<int>(value)); }

}  // namespace

// Flips one storey flag of each picked tower floor.
class CSetLocal {
 public:
  explicit CSetLocal(std::uint8_t STow::*flag) : flag_(flag) {}
  void Apply(hoxXDataDict& xdata, PropValueMap&) const {
    STow* tower = PickedTowerFloor(xdata);
    if (tower == nullptr) return;
    tower->*flag_ = tower->*flag_ == 1 ? 0 : 1;
    GetTowerData()->MarkUserSet(*tower, kvq::tower::kMarkStoreyFlags);
  }

 private:
  std::uint8_t STow::*flag_;
};

// Writes the panel's value of one row into a field of each picked tower floor.
template <class T>
class CSpecDefSetPropDo1 {
 public:
  CSpecDefSetPropDo1(T STow::*field, CString name) : field_(field), name_(std::move(name)) {}
  void Apply(hoxXDataDict& xdata, PropValueMap& values) const {
    STow* tower = PickedTowerFloor(xdata);
    if (tower == nullptr) return;
    const auto found = values.find(name_);
    if (found == values.end()) return;
    const COleVariant& value = found->second;
    if (value.vt == VT_R4) {
      tower->*field_ = static_cast<T>(value.fltVal);
      GetTowerData()->MarkUserSet(*tower, kvq::tower::kMarkGrades);
    } else if (value.vt == VT_I4) {
      if (name_ == LoadResString(kStrTowerRowSteel)) {
        tower->*field_ = static_cast<T>(SteelGradeCodeFromValue(static_cast<T>(value.lVal)));
        GetTowerData()->MarkUserSet(*tower, kvq::tower::kMarkGrades);
        return;
      }
      tower->*field_ = static_cast<T>(value.lVal);
      if (name_ == LoadResString(kStrTowerRowHeight))
        GetTowerData()->MarkUserSet(*tower, kvq::tower::kMarkStoreyHeight);
    }
  }

 private:
  T STow::*field_;
  CString name_;
};

void SetTowProp(std::uint8_t STow::*flag, const CString& prompt) {
  CommandFunc::SetPreSelect(1);
  const CSetLocal setter(flag);
  CPModuleInterface::PickPlanEntitiesOnceNoPanel(
      0, [&setter](hoxXDataDict& xdata, PropValueMap& values) { setter.Apply(xdata, values); }, prompt);
}

template <class T>
void SetTowValue(const CString& name, T defaultValue, const CString& description, T STow::*field,
                 const CString& prompt) {
  const CSpecDefSetPropDo1<T> setter(field, name);
  CPModuleInterface::PickPlanEntitiesOnceOneProp(
      0, name, DefaultOf(defaultValue), description,
      [&setter](hoxXDataDict& xdata, PropValueMap& values) { setter.Apply(xdata, values); }, prompt);
}

template void SetTowValue<std::int32_t>(const CString&, std::int32_t, const CString&, std::int32_t STow::*,
                                        const CString&);

}  // namespace StructureTowerInfo

namespace {

using StructureTowerInfo::SetTowProp;
using StructureTowerInfo::SetTowValue;

void FlagCommand(int item, std::uint8_t STow::*flag, unsigned int prompt) {
  StructureTowerInfo::ShowTowerPropertyView(item);
  SetTowProp(flag, LoadResString(prompt));
  StructureTowerInfo::Draw3D();
}

constexpr int kInformationItem = 10;

template <class T>
void ValueCommand(unsigned int name, T defaultValue, T STow::*field, unsigned int prompt) {
  StructureTowerInfo::ShowTowerPropertyView(kInformationItem);
  SetTowValue<T>(LoadResString(name), defaultValue, CString(), field, LoadResString(prompt));
  StructureTowerInfo::Draw3D();
}

}  // namespace

void OnCmdTOWER_TOWJQ() { FlagCommand(4, &STow::bJQ, kStrTowerPickJQ); }
void OnCmdTOWER_TOWDBJQ() { FlagCommand(3, &STow::bDBJQ, kStrTowerPickDBJQ); }
void OnCmdTOWER_TOWGDC() { FlagCommand(8, &STow::bGDC, kStrTowerPickGDC); }
void OnCmdTOWER_TOWYBZ() { FlagCommand(11, &STow::bYBZ, kStrTowerPickYBZ); }

void OnCmdTOWER_TOWCOLUMNC() { ValueCommand(kStrTowerRowColumnC, 30.0f, &STow::fColumnC, kStrTowerPickColumnC); }
void OnCmdTOWER_TOWBEAMC() { ValueCommand(kStrTowerRowBeamC, 25.0f, &STow::fBeamC, kStrTowerPickBeamC); }
void OnCmdTOWER_TOWWALLC() { ValueCommand(kStrTowerRowWallC, 30.0f, &STow::fWallC, kStrTowerPickWallC); }
void OnCmdTOWER_TOWSLABC() { ValueCommand(kStrTowerRowSlabC, 25.0f, &STow::fSlabC, kStrTowerPickSlabC); }
void OnCmdTOWER_TOWBRACEC() { ValueCommand(kStrTowerRowBraceC, 30.0f, &STow::fBraceC, kStrTowerPickBraceC); }
void OnCmdTOWER_TOWSTEEL() { ValueCommand<std::int32_t>(kStrTowerRowSteel, 235, &STow::nSteel, kStrTowerPickSteel); }
void OnCmdTOWER_TOWH() { ValueCommand<std::int32_t>(kStrTowerRowHeight, 3300, &STow::nTowH, kStrTowerRowHeight); }
