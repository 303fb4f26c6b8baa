#pragma once
// How the host program tells the files the module could not write.
#include "host/CommandFunc.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace corehost {

// Prints each file once (the first reason given for it). When the project folder cannot be written
// into at all, that is said once, naming the folder, with the files listed after it.
void PrintFilesNotWritten(const std::vector<kvqhost::FileNotWritten>& files, const std::filesystem::path& project,
                          std::FILE* err);

}  // namespace corehost
