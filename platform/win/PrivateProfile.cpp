#include "win/PrivateProfile.h"

#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/FileApi.h"
#include "win/Paths.h"
#include "win/TextCase.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::wstring_view kBlanks = L" \t";

std::wstring_view Trim(std::wstring_view text) {
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::wstring_view::npos) return {};
  std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Bytes that do not decode in the ANSI code page are held one byte per character, so that such a
// line is still parsed, compared byte for byte, and written back unchanged.
std::wstring BytesAsChars(std::string_view bytes) {
  std::wstring chars;
  for (char byte : bytes) chars.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
  return chars;
}

std::string CharsAsBytes(std::wstring_view chars) {
  std::string bytes;
  for (wchar_t ch : chars) bytes.push_back(static_cast<char>(ch & 0xFF));
  return bytes;
}

// A name the caller asks for, in both forms a line of the file may be compared in.
struct WantedName {
  explicit WantedName(std::string_view ansi)
      : decoded(kvq::CodePageToWideString(ansi, CP_ACP)), asChars(BytesAsChars(ansi)) {}
  std::optional<std::wstring> decoded;
  std::wstring asChars;
};

struct ProfileLine {
  enum class Kind { Other, Section, Entry };
  std::string raw;           // as in the file, without its line end
  std::string end = "\r\n";  // the line end it has in the file ("" for a last line without one)
  Kind kind = Kind::Other;
  bool decoded = true;
  std::wstring name;
  std::wstring value;

  bool Names(const WantedName& wanted) const {
    if (!decoded) return name == wanted.asChars;
    return wanted.decoded && kvq::CompareNoCase(name, *wanted.decoded) == 0;
  }
  std::string ValueBytes() const { return decoded ? kvq::WideToAnsi(value) : CharsAsBytes(value); }
};

ProfileLine ParseLine(std::string raw) {
  ProfileLine line;
  std::optional<std::wstring> wide = kvq::CodePageToWideString(raw, CP_ACP);
  line.decoded = wide.has_value();
  std::wstring text = wide ? *wide : BytesAsChars(raw);
  line.raw = std::move(raw);
  std::wstring_view body = Trim(text);
  if (body.empty() || body.front() == L';') return line;
  if (body.front() == L'[') {
    std::wstring_view inner = body.substr(1);
    inner = inner.substr(0, inner.find(L']'));
    line.kind = ProfileLine::Kind::Section;
    line.name = Trim(inner);
    return line;
  }
  std::size_t equals = body.find(L'=');
  line.kind = ProfileLine::Kind::Entry;
  line.name = Trim(body.substr(0, equals));
  if (equals != std::wstring_view::npos) line.value = Trim(body.substr(equals + 1));
  return line;
}

// The header line of a section: "[name]".
std::string SectionHeader(std::string_view name) {
  std::string header(1, '[');
  header.append(name);
  header.push_back(']');
  return header;
}

// Removes one pair of matching quotes around a value, as the Win32 reader does.
std::string Unquote(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value.pop_back();
    value.erase(0, 1);
  }
  return value;
}

class ProfileDocument {
 public:
  // A missing file reads as an empty document.
  static ProfileDocument Load(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }

  static ProfileDocument Parse(std::string_view bytes) {
    ProfileDocument document;
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
      std::string raw(bytes.substr(start, (end == std::string_view::npos ? bytes.size() : end) - start));
      std::string lineEnd = end == std::string_view::npos ? "" : "\n";
      if (!lineEnd.empty() && !raw.empty() && raw.back() == '\r') {
        raw.pop_back();
        lineEnd = "\r\n";
      }
      document.lines_.push_back(ParseLine(std::move(raw)));
      document.lines_.back().end = std::move(lineEnd);
      start = next;
    }
    return document;
  }

  // Every line keeps its own line end, so that the lines a write does not touch stay byte for byte;
  // a last line without one gets one when a line follows it.
  std::string Bytes() {
    std::string bytes;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].end.empty() && i + 1 < lines_.size()) lines_[i].end = "\r\n";
      bytes += lines_[i].raw + lines_[i].end;
    }
    return bytes;
  }

  bool Save(const fs::path& file) { return kvq::ReplaceFileContent(file, Bytes()); }

  bool HasSection(const WantedName& section) const { return FindSection(section) != npos; }

  const ProfileLine* FindEntry(const WantedName& section, const WantedName& key) const {
    std::size_t header = FindSection(section);
    if (header == npos) return nullptr;
    std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
      if (lines_[i].kind == ProfileLine::Kind::Entry && lines_[i].Names(key)) return &lines_[i];
    return nullptr;
  }

  // Sets key=value in the section, adding the section or the key where missing.
  void SetEntry(const WantedName& section, std::string_view sectionAnsi, const WantedName& key,
                std::string_view keyAnsi, std::string_view value) {
    std::size_t header = FindSection(section);
    if (header == npos) {
      if (!lines_.empty() && !lines_.back().raw.empty()) lines_.push_back(ParseLine(""));
      lines_.push_back(ParseLine(SectionHeader(sectionAnsi)));
      lines_.push_back(ParseLine(std::string(keyAnsi) + "=" + std::string(value)));
      return;
    }
    std::size_t end = SectionEnd(header);
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1; i < end; ++i) {
      ProfileLine& line = lines_[i];
      if (line.kind == ProfileLine::Kind::Entry && line.Names(key)) {
        // The key keeps the spelling it has in the file.
        std::string storedName = line.decoded ? kvq::WideToAnsi(line.name) : CharsAsBytes(line.name);
        std::string lineEnd = std::move(line.end);
        line = ParseLine(storedName + "=" + std::string(value));
        line.end = std::move(lineEnd);
        return;
      }
      if (line.kind != ProfileLine::Kind::Other || !Trim(BytesAsChars(line.raw)).empty()) insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  ParseLine(std::string(keyAnsi) + "=" + std::string(value)));
  }

  // Removes the key, each repeat of it in the section too (a repeat that stayed would be read in
  // its place); false when there was none.
  bool RemoveEntry(const WantedName& section, const WantedName& key) {
    std::size_t header = FindSection(section);
    if (header == npos) return false;
    auto first = lines_.begin() + static_cast<std::ptrdiff_t>(header + 1);
    auto last = lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header));
    auto kept = std::remove_if(first, last, [&key](const ProfileLine& line) {
      return line.kind == ProfileLine::Kind::Entry && line.Names(key);
    });
    if (kept == last) return false;
    lines_.erase(kept, last);
    return true;
  }

  // Removes the section with its lines, and each repeat of it (which would be read in its place);
  // false when there was none.
  bool RemoveSection(const WantedName& section) {
    bool removed = false;
    for (std::size_t header = FindSection(section); header != npos; header = FindSection(section)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                   lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
      removed = true;
    }
    return removed;
  }

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // The first section of that name; a repeated section is not read, as on Windows.
  std::size_t FindSection(const WantedName& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (lines_[i].kind == ProfileLine::Kind::Section && lines_[i].Names(section)) return i;
    return npos;
  }

  std::size_t SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != ProfileLine::Kind::Section) ++i;
    return i;
  }

  std::vector<ProfileLine> lines_;
};

// Copies text into a caller's buffer of size characters, cut to size - 1; returns the count.
template <typename Char>
DWORD CopyOut(std::basic_string_view<Char> text, Char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  std::size_t count = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), count, buffer);
  buffer[count] = Char{};
  return static_cast<DWORD>(count);
}

std::string TrimDefault(LPCSTR defaultValue) {
  std::string text = defaultValue ? defaultValue : "";
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

bool IsSafeName(std::string_view text, char forbidden) {
  return text.find_first_of("\r\n") == std::string_view::npos && text.find(forbidden) == std::string_view::npos;
}

// A key line starting with "[" would read as a section header, one starting with ";" as a comment.
bool IsSafeKey(std::string_view key) {
  const std::size_t first = key.find_first_not_of(" \t");
  return IsSafeName(key, '=') && (first == std::string_view::npos || (key[first] != '[' && key[first] != ';'));
}

// A key and value that a write stores as given (see WritePrivateProfileStringAt).
bool IsSafeEntry(LPCSTR section, LPCSTR key, LPCSTR value) {
  return section && key && value && IsSafeName(section, ']') && IsSafeKey(key) && IsSafeName(value, '\n');
}

// The key's value as stored, enclosing quotes removed; nullopt when the section or the key is absent.
std::optional<std::string> StoredValue(const ProfileDocument& document, LPCSTR section, LPCSTR key) {
  const ProfileLine* entry = document.FindEntry(WantedName(section), WantedName(key));
  if (!entry) return std::nullopt;
  return Unquote(entry->ValueBytes());
}

// The value as the readers answer it: up to a NUL (the end of the caller's string), then without
// its enclosing quotes.
std::string AnsweredValue(const ProfileLine& entry) {
  std::string bytes = entry.ValueBytes();
  if (std::size_t nul = bytes.find('\0'); nul != std::string::npos) bytes.resize(nul);
  return Unquote(std::move(bytes));
}

fs::path FileOfAnsiName(LPCSTR fileName) { return kvq::ToFsPath(kvq::AnsiToWide(fileName ? fileName : "")); }

std::optional<std::string> ToAnsi(LPCWSTR text) {
  if (!text) return std::nullopt;
  return kvq::WideToAnsi(text);
}

const char* Ptr(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

}  // namespace

namespace kvq {

DWORD GetPrivateProfileStringAt(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                                const fs::path& file) {
  std::string value = TrimDefault(defaultValue);
  if (section && key) {
    ProfileDocument document = ProfileDocument::Load(file);
    if (const ProfileLine* entry = document.FindEntry(WantedName(section), WantedName(key)))
      value = AnsweredValue(*entry);
  }
  return CopyOut<char>(value, buffer, size);
}

std::optional<std::string> ReadPrivateProfileValue(LPCSTR section, LPCSTR key, const fs::path& file) {
  if (!section || !key) return std::nullopt;
  return StoredValue(ProfileDocument::Load(file), section, key);
}

bool PrivateProfileHasSection(LPCSTR section, const fs::path& file) {
  return section && ProfileDocument::Load(file).HasSection(WantedName(section));
}

std::optional<std::string> PrivateProfileValueIn(std::string_view bytes, LPCSTR section, LPCSTR key) {
  if (!section || !key) return std::nullopt;
  return StoredValue(ProfileDocument::Parse(bytes), section, key);
}

std::optional<std::string> PrivateProfileWithString(std::string_view bytes, LPCSTR section, LPCSTR key, LPCSTR value) {
  if (!IsSafeEntry(section, key, value)) return std::nullopt;
  ProfileDocument document = ProfileDocument::Parse(bytes);
  document.SetEntry(WantedName(section), section, WantedName(key), key, value);
  return document.Bytes();
}

BOOL WritePrivateProfileStringAt(LPCSTR section, LPCSTR key, LPCSTR value, const fs::path& file) {
  if (!section || !IsSafeName(section, ']') || (key && !IsSafeKey(key)) || (value && !IsSafeName(value, '\n'))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  ProfileDocument document = ProfileDocument::Load(file);
  WantedName sectionName(section);
  if (!key) {
    if (!document.RemoveSection(sectionName)) return TRUE;
  } else if (!value) {
    if (!document.RemoveEntry(sectionName, WantedName(key))) return TRUE;
  } else {
    document.SetEntry(sectionName, section, WantedName(key), key, value);
  }
  if (!document.Save(file)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

}  // namespace kvq

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName) {
  return kvq::GetPrivateProfileStringAt(section, key, defaultValue, buffer, size, FileOfAnsiName(fileName));
}

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName) {
  std::wstring value = defaultValue ? defaultValue : L"";
  while (!value.empty() && (value.back() == L' ' || value.back() == L'\t')) value.pop_back();
  if (section && key && fileName) {
    ProfileDocument document = ProfileDocument::Load(kvq::ToFsPath(fileName));
    if (const ProfileLine* entry =
            document.FindEntry(WantedName(kvq::WideToAnsi(section)), WantedName(kvq::WideToAnsi(key))))
      value = kvq::AnsiToWideReplacing(AnsweredValue(*entry));
  }
  return CopyOut<wchar_t>(value, buffer, size);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  return kvq::WritePrivateProfileStringAt(section, key, value, FileOfAnsiName(fileName));
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
  if (!fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto sectionAnsi = ToAnsi(section), keyAnsi = ToAnsi(key), valueAnsi = ToAnsi(value);
  return kvq::WritePrivateProfileStringAt(Ptr(sectionAnsi), Ptr(keyAnsi), Ptr(valueAnsi), kvq::ToFsPath(fileName));
}
