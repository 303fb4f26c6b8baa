#pragma once
// Windows-style paths of the module ("设计结果\check.out") on this file system: backslashes become
// slashes and names are stored in UTF-8.
#include <filesystem>
#include <string>
#include <string_view>

namespace kvq {
std::filesystem::path ToFsPath(std::wstring_view windowsPath);
std::wstring FromFsPath(const std::filesystem::path& path);
}  // namespace kvq
