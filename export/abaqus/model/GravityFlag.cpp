// Reading the gravity-step switch of the host's configuration.
#include "export/abaqus/model/GravityFlag.h"

#include "host/CommandFunc.h"
#include "mfc/CString.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <cwchar>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace kvq::abaqus {

namespace {

// The file's text: UTF-16 after a byte-order mark, else the ANSI code page.
std::wstring DecodeText(const std::string& bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    return Utf16LEToWide(std::string_view(bytes).substr(2));
  return AnsiToWideReplacing(bytes);
}

// Whether one line sets the key to a non-zero whole number.
bool LineSetsFlag(CString line) {
  line.Trim();
  if (line.IsEmpty() || line[0] == L';' || line[0] == L'#') return false;
  const int equals = line.Find(L'=');
  if (equals < 0) return false;
  CString key = line.Left(equals);
  if (key.Trim().CompareNoCase(kGravityFlagKey) != 0) return false;
  CString value = line.Mid(equals + 1);
  value.Trim();
  if (value.IsEmpty()) return false;
  wchar_t* end = nullptr;
  const long number = std::wcstol(value.GetString(), &end, 10);
  return end != nullptr && *end == L'\0' && number != 0;
}

}  // namespace

bool IsAbaqusGravEnabled() {
  const std::wstring path = std::wstring(CommandFunc::GetConfigPath()) + kGravityFlagFile;
  std::ifstream file(ToFsPath(path), std::ios::binary);
  if (!file) return false;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::wistringstream lines(DecodeText(bytes));
  std::wstring line;
  while (std::getline(lines, line)) {
    if (LineSetsFlag(CString(line))) return true;
  }
  return false;
}

}  // namespace kvq::abaqus
