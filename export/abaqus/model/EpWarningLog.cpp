// Appending warnings to the project's elasto-plastic warning log.
#include "export/abaqus/model/EpWarningLog.h"

#include "host/Project.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <fstream>
#include <string>
#include <vector>

namespace kvq::abaqus {

namespace {
// Lines end as the C runtime's text mode writes them.
constexpr const char* kLineEnd = "\r\n";
}  // namespace

CString& GetProjectFolderText(CString& out) {
  out = CString(kvq::FromFsPath(kvqhost::CurrentProjectLocation().folder).c_str());
  return out;
}

bool AppendEpWarning(const CString& message) {
  CString folder;
  if (GetProjectFolderText(folder).IsEmpty()) return false;
  // Opening for reading and writing never creates the file.
  std::fstream log(ToFsPath((folder + L"\\" + kEpWarningFile).str()), std::ios::in | std::ios::out | std::ios::binary);
  if (!log) return false;
  log.seekp(0, std::ios::end);
  log << "[WARNING]" << kLineEnd << WideToAnsi(message.str()) << kLineEnd;
  log.flush();
  return static_cast<bool>(log);
}

}  // namespace kvq::abaqus
