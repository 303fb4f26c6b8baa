// Reading and applying the grades handed over by the legacy data import.
#include "tower/LegacyGradeFile.h"

#include "tower/UserEditMarks.h"

#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {

namespace {

std::uint32_t LittleEndianWord(const unsigned char* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

float LittleEndianFloat(const unsigned char* at) {
  const std::uint32_t bits = LittleEndianWord(at);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void TakeGiven(float& field, float value) {
  if (value >= 0) field = value;
}

}  // namespace

LegacyGradeRecords ParseLegacyGrades(const std::vector<unsigned char>& bytes) {
  LegacyGradeRecords parsed;
  const std::size_t whole = bytes.size() / kLegacyGradeRecordSize;
  for (std::size_t r = 0; r < whole; ++r) {
    const unsigned char* at = bytes.data() + r * kLegacyGradeRecordSize;
    LegacyGrades grades;
    grades.floor = static_cast<std::int32_t>(LittleEndianWord(at));
    grades.beam = LittleEndianFloat(at + 8);
    grades.column = LittleEndianFloat(at + 12);
    grades.wall = LittleEndianFloat(at + 16);
    grades.slab = LittleEndianFloat(at + 20);
    grades.steel = LittleEndianFloat(at + 24);
    parsed.records.push_back(grades);
  }
  parsed.leftOver = bytes.size() - whole * kLegacyGradeRecordSize;
  return parsed;
}

std::optional<LegacyGradeRecords> ReadLegacyGradeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return ParseLegacyGrades(bytes);
}

void ApplyLegacyGrades(CPTowPre& data, const std::vector<LegacyGrades>& records) {
  for (const LegacyGrades& grades : records) {
    if (grades.floor < 1 || static_cast<std::size_t>(grades.floor) > data.m_vFlrTow.size()) continue;
    for (auto& [number, tower] : data.m_vFlrTow[static_cast<std::size_t>(grades.floor) - 1]) {
      TakeGiven(tower.fBeamC, grades.beam);
      TakeGiven(tower.fColumnC, grades.column);
      TakeGiven(tower.fWallC, grades.wall);
      TakeGiven(tower.fSlabC, grades.slab);
      if (grades.steel >= 0) tower.nSteel = SteelGradeCodeFromValue(grades.steel);
      data.MarkUserSet(tower, kMarkGrades);
    }
  }
}

void TakeLegacyGradeFile(CPTowPre& data) {
  const std::filesystem::path file(kLegacyGradeFile);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  const std::optional<LegacyGradeRecords> grades = ReadLegacyGradeFile(file);
  if (!grades) return;
  ApplyLegacyGrades(data, grades->records);
  if (grades->leftOver != 0) {
    const CString text = LoadResString(kStrTowerGradeFileCut);
    CString line;
    line.Format(text.GetString(), kLegacyGradeFile, static_cast<int>(grades->leftOver));
    LogWarning(L"%s", line.GetString());
    CommandFunc::RefPrint(line.GetString(), 1);
  }
  std::filesystem::remove(file, error);
}

}  // namespace kvq::tower
