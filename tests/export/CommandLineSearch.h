#pragma once
// Whether a line printed on the host's command line holds a piece of text.
#include "host/CommandFunc.h"

#include <string>

namespace exporttest {

inline bool CommandLineHolds(const std::wstring& part) {
  for (const std::wstring& line : kvqhost::CommandLineLines())
    if (line.find(part) != std::wstring::npos) return true;
  return false;
}

}  // namespace exporttest
