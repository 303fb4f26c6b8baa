#pragma once
// The floors of a dialog's list with check boxes: each floor listed as "N层", ticked by a click on
// its text, the whole list ticked or cleared at once, the ticked floors read back in list order.
#include "mfc/CString.h"

#include <string>
#include <vector>

namespace kvq::services {

class FloorTickList {
 public:
  // Lists the floors in the given order, nothing ticked.
  void Fill(const std::vector<int>& floors);
  // Toggles the item of that text; false when the list has none.
  bool Click(const std::wstring& text);
  void TickAll(bool tick);
  std::vector<int> Ticked() const;

 private:
  struct Item {
    int floor = 0;
    CString text;
    bool ticked = false;
  };
  std::vector<Item> items_;
};

}  // namespace kvq::services
