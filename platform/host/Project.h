#pragma once
// The host's project data: the name of the open project, as the host gives it (it may carry its
// folder), and the project's folder and name apart.
#include <filesystem>
#include <string>

// Copies the project name into name, cut to *capacity - 1 characters and terminated; returns the
// number of characters copied. Nothing is copied without a buffer or a positive capacity.
int kvqGetPrjName(wchar_t* name, int* capacity);

namespace kvqhost {

// Where the open project lies: its folder (empty when the host gave none) and its name, one path
// component. Paths in the project are built from these two, never by splitting the host's name.
struct ProjectLocation {
  std::filesystem::path folder;
  std::wstring name;
};

// Set by the host program when it opens a project: the host's name becomes "folder\name" (the
// folder's separators as backslashes), and the folder's own name is kept as it is on disk when a
// Windows-style path below it is mapped (kvq::SetVerbatimFolder).
void SetProjectLocation(const std::filesystem::path& folder, const std::wstring& name);
// Set by tests: the host's name as it is; the location is its text before and after its last "\"
// or "/".
void SetProjectName(const std::wstring& name);
const std::wstring& ProjectName();
const ProjectLocation& CurrentProjectLocation();

}  // namespace kvqhost
