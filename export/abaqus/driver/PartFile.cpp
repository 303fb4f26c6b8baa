// The part files of a job as the driver writes them: closed with a check that every write reached
// the disk, and the paths their texts name once the export's files are in place.
#include "export/abaqus/driver/MailControl.h"

#include "export/common/ExportFiles.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/ProblemReport.h"
#include "win/Paths.h"
#include "win/TextStream.h"

namespace kvq::abaqus {

PartFile::PartFile(std::unique_ptr<TextStream> stream, const CString& path) : stream_(std::move(stream)), path_(path) {}

PartFile::~PartFile() { reset(); }

bool PartFile::reset() {
  if (!stream_) return true;
  const bool flushed = stream_->Flush();
  stream_.reset();
  if (flushed) return true;
  // Told by the name the engineer knows it by, not the staging folder's.
  const CString shown = PlacedJobPath(path_);
  kvq::services::ReportFileNotWritten(shown.GetString(), kStrAbaqusMainFileFailed, shown.GetString());
  kvq::exporter::FailExportFileSet();
  return false;
}

CString PlacedJobPath(const CString& path) {
  const std::filesystem::path written = kvq::ToFsPath(path.GetString());
  const std::filesystem::path placed = kvq::exporter::PlacedPath(written);
  return placed == written ? path : CString(kvq::FromFsPath(placed).c_str());
}

}  // namespace kvq::abaqus
