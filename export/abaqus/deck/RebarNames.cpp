// The text helpers of the rebar writers: cutting set names into their parts, and taking a set off
// the lists of shell sets still without rebar layers.
#include "export/abaqus/deck/RebarOutput.h"

namespace kvq::abaqus::rebar {

void EraseName(DataModel& model, const CString& name, NoRebarSets sets) {
  auto& names = sets == NoRebarSets::kWallBeams ? model.m_mapWallBeamSetNoRebar : model.m_mapWallColumnSetNoRebar;
  names.erase(name);
}

int SplitQuoted(const CString& text, const CString& separator, std::vector<CString>& list) {
  const bool cuts = separator.GetLength() == 1;
  const wchar_t cut = cuts ? separator[0] : L'\0';
  bool quoted = false;
  CString piece;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (c == L'"') {
      quoted = !quoted;
    } else if (cuts && c == cut && !quoted) {
      if (!piece.IsEmpty()) list.push_back(piece);
      piece.Empty();
    } else {
      piece += c;
    }
  }
  if (!piece.IsEmpty()) list.push_back(piece);
  return static_cast<int>(list.size());
}

}  // namespace kvq::abaqus::rebar
