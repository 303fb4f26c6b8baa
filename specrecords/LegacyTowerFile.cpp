#include "specrecords/LegacyTowerFile.h"

#include "building/Parameters.h"
#include "building/ProjectFiles.h"
#include "core/Utf8.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr const wchar_t* kLegacyTowerFile = L"QRX_TOW_T.WV";
constexpr const wchar_t* kConvertedTowerFile = L"QRX_TOW_TRANS.tmp";
constexpr int kSeveralRecordsParameter = 626;
constexpr std::size_t kHeaderBytes = 24;
constexpr std::size_t kPairBytes = 8;
constexpr float kUnset = -9999.0f;
constexpr float kUnsetTolerance = 0.001f;

using Block = std::array<float, 6>;

// Reads the legacy file front to back; every read says whether the bytes were there.
class Cursor {
 public:
  explicit Cursor(const std::string& bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ == bytes_.size(); }
  std::size_t Left() const { return bytes_.size() - at_; }
  template <class T>
  bool Read(T& value) {
    if (Left() < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool Skip(std::size_t count) {
    if (Left() < count) return false;
    at_ += count;
    return true;
  }

 private:
  const std::string& bytes_;
  std::size_t at_ = 0;
};

float SteelCode(float legacy) {
  if (legacy == 3.0f) return 235.0f;
  if (legacy == 16.0f) return 345.0f;
  if (legacy == 15.0f) return 390.0f;
  return legacy;
}

Block Converted(const Block& legacy) {
  Block block = legacy;
  for (std::size_t k = 0; k < 5; ++k)
    block[k] = std::fabs(legacy[k] - legacy[5]) <= kUnsetTolerance ? kUnset : std::fabs(legacy[k]);
  block[5] = SteelCode(legacy[5]);
  return block;
}

template <class T>
void Append(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The converted file's bytes, or nullopt when a count runs past the end of the legacy file.
std::optional<std::string> ConvertTowers(const std::string& legacy, bool& severalRecords) {
  Cursor in(legacy);
  std::string out;
  while (!in.AtEnd()) {
    std::int32_t tower = 0, records = 0;
    if (!in.Read(tower) || !in.Read(records) || records < 0 || !in.Skip(kHeaderBytes)) return std::nullopt;
    if (records > 1) severalRecords = true;
    for (std::int32_t r = 0; r < records; ++r) {
      Block block{};
      std::int32_t pairs = 0;
      if (!in.Read(block) || !in.Read(pairs) || pairs < 0) return std::nullopt;
      if (static_cast<std::uint64_t>(pairs) * kPairBytes > in.Left() || !in.Skip(pairs * kPairBytes))
        return std::nullopt;
      if (records == 1) {
        Append(out, tower);
        Append(out, Converted(block));
      }
    }
  }
  return out;
}

}  // namespace

void CopyLegacyTowerFile() {
  const std::filesystem::path source(kLegacyTowerFile);
  std::ifstream file(source, std::ios::binary);
  if (!file) return;
  const std::string legacy{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  bool severalRecords = false;
  const std::optional<std::string> converted = ConvertTowers(legacy, severalRecords);
  if (!converted) {
    LogError(LoadResString(kStrLegacyTowerFileCut).GetString(), kLegacyTowerFile);
    return;
  }
  if (severalRecords) kvqSetPvel(kSeveralRecordsParameter, 1);
  std::string error;
  if (!kvqhost::WriteFileAtomically(std::filesystem::path(kConvertedTowerFile), *converted, error))
    LogError(LoadResString(kStrLegacyTowerFileNotWritten).GetString(), kConvertedTowerFile,
             kvq::Utf8ToWide(error).c_str());
}
