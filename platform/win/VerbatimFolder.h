#pragma once
// The one folder whose name the module's Windows-style paths keep as it is on disk: the open
// project's. Here a backslash is an ordinary character of a folder's name, so a project folder
// holding one would be split at it when a path below it is mapped (ToFsPath); a path that starts
// with the folder keeps the folder's own name and maps only what follows it.
#include <filesystem>

namespace kvq {

// Set when a project is opened; an empty path sets none.
void SetVerbatimFolder(const std::filesystem::path& folder);

}  // namespace kvq
