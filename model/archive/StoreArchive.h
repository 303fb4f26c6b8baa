#pragma once
// The .pmd archive of an analysis data store: the version, the floor count and the store's tables
// in their fixed order (docs/archive.md).
//
// Saving streams into a temporary file beside the target (kvq::AtomicCFile), checks every write,
// syncs it and renames it over the target, so that a failed save (a full disk included) leaves the
// previous archive as it was and says so. Loading reads into a fresh store and moves the tables
// read into the target store only when the whole file was read; a truncated or damaged file, one
// newer than this writer, or one a save would not write back as it was (a record whose own id
// differs from its key, a key twice in a table, a reference to a record the file does not hold) is
// refused with a message and the target stays as it was. After a load the node and grid-line
// indexes and the loads' de-duplication index are rebuilt from what was read.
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
