#pragma once
// The progress window of an interactive ABAQUS export: a position of 0 to 100 and the text of the
// part being read or written. It keeps what it was told, in order.
#include "mfc/CString.h"

#include <utility>
#include <vector>

class InterFacePb {
 public:
  void SetProgress(int position, const CString& text) { m_vecSteps.emplace_back(position, text); }

  std::vector<std::pair<int, CString>> m_vecSteps;
};
