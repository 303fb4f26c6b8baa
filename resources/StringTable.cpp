/*
 * Gathers the string fragments of the whole module into one table and answers lookups in the
 * current language. Fragments add their entries as they are constructed; FindString then picks the
 * text, and LoadResString wraps it for callers that want a CString.
 */
#include "resources/StringTable.h"

#include "core/ProcessState.h"

#include <map>

namespace kvq::res {

namespace {

struct Table {
  std::map<unsigned int, StringEntry> entries;
  std::vector<unsigned int> duplicates;
  unsigned short language = kLanguageChinese;
};

// Fragments are static objects in different source files, whose construction order is not fixed,
// so the table is created by whichever asks first.
Table& TheTable() {
  static Table table;
  return table;
}

// A reset returns the language to Chinese but keeps the entries, which are registered only once at
// load.
const kvq::core::ResetRegistration kResetLanguage(L"string-table language", kvq::core::ResetOrder::kModule,
                                                  [] { TheTable().language = kLanguageChinese; });

}  // namespace

StringTableFragment::StringTableFragment(std::initializer_list<StringEntry> entries) {
  auto& table = TheTable();
  // The first text registered for an id wins. Each later one is only noted, so an id registered
  // three times is listed twice.
  for (const auto& entry : entries)
    if (!table.entries.emplace(entry.id, entry).second) table.duplicates.push_back(entry.id);
}

const wchar_t* FindString(unsigned int id) {
  const auto& table = TheTable();
  auto it = table.entries.find(id);
  if (it == table.entries.end()) return nullptr;
  // Falls back to Chinese when there is no English text, and for any language value other than
  // 1033.
  if (table.language == kLanguageEnglish && it->second.english) return it->second.english;
  return it->second.chinese;
}

void SetUiLanguage(unsigned short language) { TheTable().language = language; }
unsigned short UiLanguage() { return TheTable().language; }
std::vector<unsigned int> DuplicateIds() { return TheTable().duplicates; }

}  // namespace kvq::res

CString LoadResString(UINT id) {
  const wchar_t* text = kvq::res::FindString(id);
  // A null must not reach callers as text, so an unknown id becomes an empty string.
  return text ? CString(text) : CString();
}

namespace kvq::res {

HINSTANCE KvqModuleInstance() {
  // The address of an object of the module's own, unique in the process.
  static HINSTANCE__ instance{};
  // Only the address matters; the object itself holds nothing.
  return &instance;
}

}  // namespace kvq::res
