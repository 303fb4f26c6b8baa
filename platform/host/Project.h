#pragma once
// The host's project data: the name of the open project, as the host gives it (it may carry its
// folder).
#include <string>

// Copies the project name into name, cut to *capacity - 1 characters and terminated; returns the
// number of characters copied. Nothing is copied without a buffer or a positive capacity.
int kvqGetPrjName(wchar_t* name, int* capacity);

namespace kvqhost {
// Set by the host program when it opens a project, and by tests.
void SetProjectName(const std::wstring& name);
const std::wstring& ProjectName();
}  // namespace kvqhost
