#pragma once
// The .pmd archive of an analysis data store: the version, the floor count and the store's tables
// in their fixed order (docs/archive.md).
//
// Saving writes a temporary file beside the target and renames it over the target once it is
// complete, so that a failed save leaves the previous archive as it was. Loading reads into a
// fresh store and moves the tables read into the target store only when the whole file was read;
// a truncated or damaged file, or one newer than this writer, is refused with a message and the
// target stays as it was. After a load the node and grid-line indexes and the loads'
// de-duplication index are rebuilt from what was read.
#include "model/archive/ArchiveIo.h"

#include <filesystem>
#include <string>

class CPDataSS;

namespace kvq::model::pmd {

// Empty when the operation succeeded, else what went wrong.
struct ArchiveOutcome {
  std::wstring error;
  bool fileRead = false;  // a load found the file and read it whole
  bool Succeeded() const { return error.empty(); }
};

// The archive's name in the current folder: the project's short name and ".pmd", or "_esb.pmd"
// for the all-elastic-slab variant.
std::wstring ArchiveFileName(bool elasticSlabVariant);

void WriteStore(CArchive& ar, const CPDataSS& store);
// Reads a whole archive into in.store, which the caller gives fresh.
void ReadStore(ArchiveReader& in);

ArchiveOutcome SaveStore(const CPDataSS& store, const std::filesystem::path& file);
// A missing file is no error: the store stays as it was and the outcome says nothing.
ArchiveOutcome LoadStore(CPDataSS& store, const std::filesystem::path& file);

}  // namespace kvq::model::pmd
