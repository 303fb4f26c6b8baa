#pragma once
// The concrete and steel grades the legacy data import hands over in "QRX_TOW_TRANS.tmp": 28-byte
// little-endian records {int32 natural floor; float32 unused; float32 beam, column, wall and slab
// concrete grades; float32 steel grade value}, a negative value not given. The analysis reads the
// file once and deletes it.
#include "tower/TowerData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kvq::tower {

constexpr wchar_t kLegacyGradeFile[] = L"QRX_TOW_TRANS.tmp";
constexpr std::size_t kLegacyGradeRecordSize = 28;

struct LegacyGrades {
  std::int32_t floor = 0;
  float beam = -1, column = -1, wall = -1, slab = -1, steel = -1;
};

struct LegacyGradeRecords {
  std::vector<LegacyGrades> records;
  std::size_t leftOver = 0;  // bytes at the end that make no whole record
};

// The whole records of the bytes.
LegacyGradeRecords ParseLegacyGrades(const std::vector<unsigned char>& bytes);
// Nothing when the file cannot be read.
std::optional<LegacyGradeRecords> ReadLegacyGradeFile(const std::filesystem::path& file);

// Every value given (0 or more) goes to each tower floor of the record's floor, which is marked as
// graded by hand; a record of a floor without tower floors changes nothing.
void ApplyLegacyGrades(StructureTowerInfo::CPTowPre& data, const std::vector<LegacyGrades>& records);

// Reads the file of the current folder when there is one, applies its whole records, says how
// many bytes of a cut last record were left, and deletes it.
void TakeLegacyGradeFile(StructureTowerInfo::CPTowPre& data);

}  // namespace kvq::tower
