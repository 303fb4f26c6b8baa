#include "win/Paths.h"

#include "win/CodePage.h"

#include <algorithm>

namespace kvq {

std::filesystem::path ToFsPath(std::wstring_view windowsPath) {
  std::wstring text(windowsPath);
  std::replace(text.begin(), text.end(), L'\\', L'/');
  return std::filesystem::path(WideToUtf8(text));
}

std::wstring FromFsPath(const std::filesystem::path& path) { return Utf8ToWide(path.string()); }

}  // namespace kvq
