#pragma once
// The texts a dialog filled its grid cells with, so that OK takes back only the cells the engineer
// changed: a value shown rounded ("0.88" for 0.8765), or a code without a text, stays as it was
// when its cell is left alone.
#include "mfc/GridCtrl.h"

#include <map>
#include <string>
#include <utility>

namespace kvq::tower {

class FilledCells {
 public:
  explicit FilledCells(CGridCtrl& grid) : grid_(grid) {}
  void Set(int row, int column, const std::wstring& text) {
    grid_.SetItemText(row, column, text.c_str());
    filled_[{row, column}] = text;
  }
  // A cell never filled counts as changed.
  bool Edited(int row, int column) const {
    const auto filled = filled_.find({row, column});
    return filled == filled_.end() || grid_.GetItemText(row, column).GetString() != filled->second;
  }

 private:
  CGridCtrl& grid_;
  std::map<std::pair<int, int>, std::wstring> filled_;
};

}  // namespace kvq::tower
