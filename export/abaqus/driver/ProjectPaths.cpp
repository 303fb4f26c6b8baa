// The host's project name and its folder.
#include "export/abaqus/driver/ProjectPaths.h"

#include "host/Project.h"

#include <algorithm>
#include <vector>

namespace kvq::abaqus {

namespace {
constexpr int kProjectNameChars = 1024;
}  // namespace

CString ProjectPathName() {
  std::vector<wchar_t> buffer(kProjectNameChars, L'\0');
  int capacity = kProjectNameChars;
  kvqGetPrjName(buffer.data(), &capacity);
  return CString(buffer.data());
}

CString ProjectFolderOf(const CString& projectPath) {
  const int cut = std::max(projectPath.ReverseFind(L'\\'), projectPath.ReverseFind(L'/'));
  return cut >= 0 ? projectPath.Left(cut) : CString(L".");
}

}  // namespace kvq::abaqus
