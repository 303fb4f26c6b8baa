/*
 * Takes an output file from its path to its final place and reports failures on the way. A writer
 * gets the path, opens the file, writes its records and ends with CommitSideFile, which refuses
 * non-finite numbers before putting anything in place. Failures to open, check or commit go
 * through ReportFileNotWritten to both the log and the host.
 */
#include "output/feadat/SideFiles.h"

#include "core/Utf8.h"
#include "output/feadat/FeaWriter.h"
#include "host/CommandFunc.h"
#include "services/LogManager.h"
#include "services/ProjectFolders.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "win/AtomicFile.h"
#include "win/Format.h"

#include <algorithm>
#include <climits>

namespace kvq::output {

std::wstring SideFilePath(const wchar_t* name, bool qt3d) {
  if (!qt3d) return name;
  CreateQT3DFolder();
  return std::wstring(ProjectFolders::QT3DFolderName()) + L"\\" + name;
}

void ReportFileNotWritten(unsigned int messageId, const std::wstring& name, const std::string& reason) {
  const std::wstring why = kvq::Utf8ToWide(reason);
  // The finished text is passed as an argument, so a percent sign in the name or reason is not
  // read as a format.
  LogError(L"%s", kvq::FormatWide(LoadResString(messageId), name.c_str(), why.c_str()).c_str());
  kvqhost::ReportFileNotWritten(name, why);
}

bool OpenSideFile(CSSStdioFile& file, const std::wstring& name, bool binary) {
  const UINT mode = CFile::modeCreate | CFile::modeWrite | (binary ? CFile::typeBinary : CFile::typeText);
  if (file.Open(name.c_str(), mode)) return true;
  ReportFileNotWritten(kStrSideFileNotWritten, name, file.Error());
  return false;
}

void FailRunOutputSet(const std::wstring& name) {
  // Does nothing when no output set is installed.
  if (kvq::RunOutputSet* set = kvq::InstalledRunOutputSet()) set->Failed(kvq::WideToUtf8(name));
}

bool RefuseNonFiniteNumbers(const CSSStdioFile& file, unsigned int messageId, const std::wstring& name) {
  if (file.NonFiniteCount() == 0) return false;
  // Capped because the message takes an int; a larger count could turn negative.
  const int count = static_cast<int>(std::min<std::size_t>(file.NonFiniteCount(), INT_MAX));
  ReportFileNotWritten(messageId, name,
                       kvq::WideToUtf8(kvq::FormatWide(LoadResString(kStrFeaNonFiniteNumbers), count)));
  FailRunOutputSet(name);
  return true;
}

bool CommitSideFile(CSSStdioFile& file, const std::wstring& name) {
  if (RefuseNonFiniteNumbers(file, kStrSideFileNotWritten, name)) {
    file.Close();
    return false;
  }
  const bool written = file.Commit();
  // The reason is fetched before Close, while the file still has its state from the commit.
  if (!written) ReportFileNotWritten(kStrSideFileNotWritten, name, file.Error());
  file.Close();
  return written;
}

// The writer only borrows the file, which must outlive this object.
CurrentOutput::CurrentOutput(FeaWriter& writer, CSSStdioFile& file) : writer_(writer) { writer_.outFile = &file; }

// Resets to null, not to an earlier file, so these objects must not be nested on one writer.
CurrentOutput::~CurrentOutput() { writer_.outFile = nullptr; }

}  // namespace kvq::output
