#include "services/FloorTickList.h"

#include "resources/StringTable.h"
#include "resources/strings/FloorCopyStringIds.h"

namespace kvq::services {

void FloorTickList::Fill(const std::vector<int>& floors) {
  ResetContent();
  for (int floor : floors) {
    CString text;
    text.Format(LoadResString(kStrCopyFloorItem), floor);
    SetItemData(AddString(text.GetString()), floor);
  }
}

bool FloorTickList::Click(const std::wstring& text) {
  for (int index = 0; index < GetCount(); ++index) {
    CString item;
    GetText(index, item);
    if (item.str() == text) {
      SetCheck(index, GetCheck(index) == 1 ? 0 : 1);
      return true;
    }
  }
  return false;
}

void FloorTickList::TickAll(bool tick) {
  for (int index = 0; index < GetCount(); ++index) SetCheck(index, tick ? 1 : 0);
}

std::vector<int> FloorTickList::Ticked() const {
  std::vector<int> ticked;
  for (int index = 0; index < GetCount(); ++index)
    if (GetCheck(index) == 1) ticked.push_back(static_cast<int>(GetItemData(index)));
  return ticked;
}

}  // namespace kvq::services
