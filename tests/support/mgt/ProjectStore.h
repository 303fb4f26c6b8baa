#pragma once
// The analysis store of a project folder, for comparing a file with the store it was written from.
#include <filesystem>
#include <string>

class CPDataSS;

namespace kvqtest::mgt {

// Loads the folder's analysis archive (its one "<name>.pmd") into store, which becomes the current
// store; the folder becomes the current directory. False, with the reason in error, when the folder
// holds no archive, several, or one that does not load.
bool LoadProjectStore(const std::filesystem::path& folder, CPDataSS& store, std::string& error);

}  // namespace kvqtest::mgt
