// The room shape-factor command: the rooms picked by a click or a window on the current floor take
// the two factors of the panel (the positive and the negative side of the chosen wind axis).
#include "wind/Wind.h"

#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/ModuleInterface.h"
#include "services/RoomPickFinder.h"
#include "wind/WindDataEdits.h"

namespace {

constexpr int kRoomKind = 65;
constexpr int kXDirection = 1;

std::vector<PropGridRow> FactorRows(int direction) {
  const bool x = direction == kXDirection;
  return {{LoadResString(x ? kStrWindRoomMuPlusX : kStrWindRoomMuPlusY), COleVariant(0.0f), L""},
          {LoadResString(x ? kStrWindRoomMuMinusX : kStrWindRoomMuMinusY), COleVariant(0.0f), L""}};
}

// The value of the row whose name begins with the sign; 0 without one.
float RowBySign(const PropValueMap& values, wchar_t sign) {
  for (const auto& [name, value] : values)
    if (name.GetLength() > 0 && name[0] == sign) return value.fltVal;
  return 0.0f;
}

void ApplyToRoom(hoxXDataDict& dict, PropValueMap& values) {
  const hoxXDataArray* identity = dict.GetXDataset(kQotarSet);
  if (identity == nullptr || identity->size() < 2 || identity->at(0).I32() != kRoomKind) return;
  kvq::wind::SetRoomMu(*GetSpecialWind(), CPModuleInterface::GetCurFloor(), identity->at(1).I32(),
                       RowBySign(values, L'+'), RowBySign(values, L'-'));
}

}  // namespace

void OnCmdWIND_ROOMMU() {
  EnterWindView();
  CPModuleInterface::PickAtPoint(kRoomKind, FactorRows(GetSpecialWind()->DisplayDirection), RoomPickFinder, ApplyToRoom,
                                 RedrawWindView, L"");
}
