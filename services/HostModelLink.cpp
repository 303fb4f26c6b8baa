// The parts of the frame's link to the host that are served: the model-check list, the
// configuration files and the project's work folders.
#include "services/HostModelLink.h"

#include "building/ModelCheck.h"
#include "services/FrameTrace.h"
#include "services/ModelCheckErrors.h"
#include "services/ProjectFolders.h"
#include "win/Format.h"
#include "win/PrivateProfile.h"

namespace kvq::services {

// The mode in which the host's own showcheck command shows the list.
constexpr int kHostShowCheckMode = 1;

void CloseCheckBar() {
  Trace(L"StructModelCheck::CloseCheckBar");
  StructModelCheck::CloseCheckBar();
}

void ShowModelCheckWithModuleNames(int mode) {
  Trace(kvq::FormatWide(L"StructModelCheck::ShowCheck %d", mode).c_str());
  StructModelCheck::SetCustomErrNameFunc(&ModelCheckErrorName);
  StructModelCheck::ShowCheck(mode);
}

void ShowModelCheck() { StructModelCheck::ShowCheck(kHostShowCheckMode); }

void ReloadProjectFolders() {
  Trace(L"ProjectFolders::Reload");
  GetProjectFolders()->Reload();
}

std::wstring ReadProfileString(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                               const wchar_t* defaultValue) {
  wchar_t buffer[MAX_PATH] = {};
  GetPrivateProfileStringW(section, key, defaultValue, buffer, MAX_PATH, file.c_str());
  return buffer;
}

}  // namespace kvq::services
