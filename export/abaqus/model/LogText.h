#pragma once
// Lines of the export's run log taken from the string table, so that the log reads in the user's
// language.
#include "resources/StringTable.h"
#include "win/TextStream.h"

namespace kvq::abaqus {

// The text of textId, formatted with args when there are any, and a line break.
template <typename... Args>
void PrintTableLine(TextStream& out, unsigned int textId, Args... args) {
  const CString format = LoadResString(textId) + L"\n";
  if constexpr (sizeof...(Args) == 0)
    out.Print(L"%s", format.GetString());
  else
    out.Print(format.GetString(), args...);
}

}  // namespace kvq::abaqus
