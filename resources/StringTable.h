#pragma once
// The module's string table. Texts are kept in Simplified Chinese (language 2052), a few also in
// English (1033). Each folder of the module registers its own fragment of the table.
#include "mfc/CString.h"
#include "win/WinTypes.h"

#include <initializer_list>
#include <vector>

namespace kvq::res {

constexpr unsigned short kLanguageChinese = 2052;
constexpr unsigned short kLanguageEnglish = 1033;

struct StringEntry {
  unsigned int id;
  const wchar_t* chinese;
  const wchar_t* english;  // null when the string has only its Chinese text
};

// Registers a fragment of the table at load time (a static object per fragment).
class StringTableFragment {
 public:
  StringTableFragment(std::initializer_list<StringEntry> entries);
};

// The text of id in the user-interface language (English where the string has an English text and
// English is chosen); null when the table lacks the id.
const wchar_t* FindString(unsigned int id);

// The language the string table answers in; Chinese unless set.
void SetUiLanguage(unsigned short language);
unsigned short UiLanguage();

// Ids registered by more than one fragment (a build fault the tests look for).
std::vector<unsigned int> DuplicateIds();

}  // namespace kvq::res

// A string of the module's string table; empty when the table lacks the id.
CString LoadResString(UINT id);

namespace kvq::res {

// The module's own instance handle (what its resources are loaded through).
HINSTANCE KvqModuleInstance();

}  // namespace kvq::res
