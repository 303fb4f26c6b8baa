#pragma once
// The floors of a dialog's list with check boxes: each floor listed as "N层" with the floor kept as
// its item data, ticked by a click on its text, the whole list ticked or cleared at once, the ticked
// floors read back in list order. The dialog makes it one of its controls (Create), so that the
// host's script reaches its items by number too.
#include "mfc/CheckListBox.h"

#include <string>
#include <vector>

namespace kvq::services {

class FloorTickList : public CCheckListBox {
 public:
  // Lists the floors in the given order, nothing ticked.
  void Fill(const std::vector<int>& floors);
  // Toggles the item of that text; false when the list has none.
  bool Click(const std::wstring& text);
  void TickAll(bool tick);
  std::vector<int> Ticked() const;
};

}  // namespace kvq::services
