#pragma once
// The damping texts of the .mgt material lines.
#include <string>

namespace kvq::midas {

// The damping value and its comma that stand after "NO," in a material line; empty without damping.
struct MgtDampingTexts {
  std::wstring steel;
  std::wstring concrete;
  std::wstring mixed;  // steel-concrete and user materials
};

// Version 1 files only: one ratio for every material (analysis parameter 311, in per cent) or one
// per kind (the ratio table 330) as chosen by parameter 325; otherwise none.
MgtDampingTexts ReadMgtDampingTexts(int version);

}  // namespace kvq::midas
