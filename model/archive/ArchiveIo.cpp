/*
 * Checks what an archive claims while it is read, throwing ArchiveRefused on a mismatch: counts
 * before memory is sized by them, keys once a table is read, table sizes at the end.
 */
#include "model/archive/ArchiveIo.h"

#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <functional>

namespace kvq::model::pmd {

int32_t ArchiveReader::Count(uint32_t entryBytes) {
  const int32_t count = Int();
  if (count < 0) throw ArchiveRefused{LoadResString(kStrArchiveNegativeCount).str()};
  // Widened to 64 bits because a 32-bit product could wrap: 1073741824 entries of 4 bytes would
  // come out as 0 and pass.
  if (static_cast<uint64_t>(count) * entryBytes > ar.BytesRemaining())
    throw ArchiveRefused{LoadResString(kStrArchiveCountBeyondFile).str()};
  return count;
}

void ArchiveReader::CheckTables() const {
  for (const auto& [size, count] : expected_)
    if (size() != static_cast<std::size_t>(count)) throw ArchiveRefused{LoadResString(kStrArchiveMissingRecord).str()};
}

void CheckOwnId(int32_t id, int32_t key) {
  if (id != key) throw ArchiveRefused{LoadResString(kStrArchiveIdDiffersFromKey).str()};
}

void CheckKeysOnce(std::vector<int32_t>& keys) {
  // Strictly ascending keys cannot repeat, which spares the sort; otherwise the caller's vector is
  // left reordered.
  if (std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end()) return;  // ascending
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
    throw ArchiveRefused{LoadResString(kStrArchiveKeyTwice).str()};
}

void PutInts(CArchive& ar, const std::vector<int32_t>& values) {
  PutCount(ar, values.size());
  for (int32_t value : values) ar << value;
}

void GetInts(ArchiveReader& in, std::vector<int32_t>& values) {
  // Count bounds the resize by the bytes left, four per value.
  values.resize(static_cast<std::size_t>(in.Count(4)));
  for (int32_t& value : values) in.ar >> value;
}

}  // namespace kvq::model::pmd
