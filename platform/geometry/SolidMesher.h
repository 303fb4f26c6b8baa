#pragma once
// The outside solid mesher: meshes the members an exchange file flags into bricks and wedges,
// trimmed against the surrounding members the file lists, and writes its result beside the file
// ("geosolid%d.txt" → "geosolid%dres.txt"). This platform has no such mesher: the call is recorded
// and, when a folder of prepared results is set, the result of the same name is copied from it;
// otherwise no result is written.
#include <filesystem>

// Meshes the exchange file path (relative to the current folder). 1 when a result was written.
int SolidWgWithTrim(const wchar_t* path);

namespace kvqhost {
// The folder whose result files the mesher hands back; empty: none (reset with the process state).
void SetPreparedSolidMeshResults(const std::filesystem::path& folder);
}  // namespace kvqhost
