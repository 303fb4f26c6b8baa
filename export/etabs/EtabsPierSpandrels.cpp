// The piers and spandrels of the walls: their names from the store's wall-column and wall-beam
// tables, and their declarations in the .e2k file.
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"
#include "win/Format.h"

#include <set>
#include <string>

namespace kvq::etabs {

void ReadPierSpandrelNames(EtabsModel& model, const CPDataSS& store) {
  for (const auto& entry : store.wallColumns) model.pierNames.push_back(kvq::FormatWide(L"WC%d", entry.first));
  for (const auto& entry : store.wallBeams) model.pierNames.push_back(kvq::FormatWide(L"WB%d", entry.first));
}

void WritePierSpandrelNames(E2kOutput& out) {
  const EtabsModel& model = out.model;
  std::set<std::wstring> declared;
  const auto declare = [&](const wchar_t* keyword, const std::wstring& name) {
    out.file.Print(L"%s  \"%s\"\n", keyword, name.c_str());
    declared.insert(name);
  };
  out.file.Write(L"\n$ PIER/SPANDREL NAMES \n");
  for (const std::wstring& name : model.pierNames) {
    if (name.starts_with(L"WC")) declare(L"PIERNAME", name);
    else if (name.starts_with(L"WB")) declare(L"SPANDRELNAME", name);
  }
  for (const std::wstring& name : model.spandrelNames) declare(L"SPANDRELNAME", name);
  // A label an area carries names a pier or spandrel the file must declare, also when the store's
  // tables do not hold its number.
  for (const EtabsArea& area : model.areas) {
    if (area.areaKind != 1 || area.pierSpandrel.empty() || declared.count(area.pierSpandrel) != 0) continue;
    declare(area.wallPart == 1 ? L"PIERNAME" : L"SPANDRELNAME", area.pierSpandrel);
  }
}

}  // namespace kvq::etabs
