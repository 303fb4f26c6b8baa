#include "geometry/SolidMesher.h"

#include "core/HostRecord.h"
#include "core/ProcessState.h"

#include <string>
#include <system_error>

namespace {

std::filesystem::path g_prepared;
const kvq::core::ResetRegistration kResetPrepared(L"prepared solid-mesh results", kvq::core::ResetOrder::kPlatform,
                                                  [] { g_prepared.clear(); });

// "geosolid3.txt" → "geosolid3res.txt".
std::filesystem::path ResultName(const std::filesystem::path& input) {
  std::filesystem::path name = input.filename();
  return input.parent_path() / (name.stem().wstring() + L"res" + name.extension().wstring());
}

}  // namespace

int SolidWgWithTrim(const wchar_t* path) {
  kvqhost::RecordCall(std::wstring(L"SolidWgWithTrim ") + (path ? path : L""));
  if (!path || g_prepared.empty()) return 0;
  const std::filesystem::path result = ResultName(path);
  std::error_code error;
  std::filesystem::copy_file(g_prepared / result.filename(), result, std::filesystem::copy_options::overwrite_existing,
                             error);
  return error ? 0 : 1;
}

namespace kvqhost {
void SetPreparedSolidMeshResults(const std::filesystem::path& folder) { g_prepared = folder; }
}  // namespace kvqhost
