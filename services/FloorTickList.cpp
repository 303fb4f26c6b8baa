#include "services/FloorTickList.h"

#include "resources/StringTable.h"
#include "resources/strings/FloorCopyStringIds.h"

namespace kvq::services {

void FloorTickList::Fill(const std::vector<int>& floors) {
  items_.clear();
  for (int floor : floors) {
    CString text;
    text.Format(LoadResString(kStrCopyFloorItem), floor);
    items_.push_back({floor, text, false});
  }
}

bool FloorTickList::Click(const std::wstring& text) {
  for (Item& item : items_)
    if (item.text.str() == text) {
      item.ticked = !item.ticked;
      return true;
    }
  return false;
}

void FloorTickList::TickAll(bool tick) {
  for (Item& item : items_) item.ticked = tick;
}

std::vector<int> FloorTickList::Ticked() const {
  std::vector<int> ticked;
  for (const Item& item : items_)
    if (item.ticked) ticked.push_back(item.floor);
  return ticked;
}

}  // namespace kvq::services
