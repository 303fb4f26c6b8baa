// The host's project name and its folder.
#include "export/abaqus/driver/ProjectPaths.h"

#include "host/Project.h"

#include <algorithm>
#include <array>

namespace kvq::abaqus {

namespace {
constexpr int kProjectNameChars = 1024;
}  // namespace

CString ProjectPathName() {
  std::array<wchar_t, kProjectNameChars> buffer{};  // on the stack: the driver asks for it for every file
  int capacity = kProjectNameChars;
  kvqGetPrjName(buffer.data(), &capacity);
  return CString(buffer.data());
}

CString ProjectFolderOf(const CString& projectPath) {
  const int cut = std::max(projectPath.ReverseFind(L'\\'), projectPath.ReverseFind(L'/'));
  return cut >= 0 ? projectPath.Left(cut) : CString(L".");
}

}  // namespace kvq::abaqus
