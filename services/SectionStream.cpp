#include "services/SectionStream.h"

#include "services/DesignControlKeys.h"
#include "services/PreSectionFile.h"
#include "services/ProblemReport.h"
#include "resources/strings/ServicesStringIds.h"
#include "win/CodePage.h"

#include <cstring>
#include <type_traits>

namespace kvq::services {

namespace {

template <class T>
void PutLittleEndian(std::string& bytes, T value) {
  static_assert(sizeof(T) == 4 || sizeof(T) == 8);
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (std::size_t i = 0; i < sizeof bits; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

template <class T>
T GetLittleEndian(const char* at) {
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  Bits bits = 0;
  for (std::size_t i = sizeof bits; i-- > 0;) bits = (bits << 8) | static_cast<unsigned char>(at[i]);
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

void SectionWriter::Int32(std::int32_t value) { PutLittleEndian(bytes_, value); }
void SectionWriter::Float(float value) { PutLittleEndian(bytes_, value); }
void SectionWriter::Double(double value) { PutLittleEndian(bytes_, value); }
void SectionWriter::Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
void SectionWriter::Bytes(std::string_view bytes) { bytes_.append(bytes); }
void SectionWriter::Count(std::size_t count) { Int32(static_cast<std::int32_t>(count)); }

bool SectionReader::Take(std::size_t count, const char*& at) {
  if (!ok_ || count > left()) {
    ok_ = false;
    return false;
  }
  at = bytes_.data() + offset_;
  offset_ += count;
  return true;
}

std::int32_t SectionReader::Int32() {
  const char* at = nullptr;
  return Take(4, at) ? GetLittleEndian<std::int32_t>(at) : 0;
}

float SectionReader::Float() {
  const char* at = nullptr;
  return Take(4, at) ? GetLittleEndian<float>(at) : 0.0f;
}

double SectionReader::Double() {
  const char* at = nullptr;
  return Take(8, at) ? GetLittleEndian<double>(at) : 0.0;
}

std::uint8_t SectionReader::Byte() {
  const char* at = nullptr;
  return Take(1, at) ? static_cast<std::uint8_t>(*at) : 0;
}

std::string SectionReader::Bytes(std::size_t count) {
  const char* at = nullptr;
  return Take(count, at) ? std::string(at, count) : std::string();
}

std::int32_t SectionReader::Count(std::size_t itemBytes) {
  std::int32_t count = Int32();
  if (!ok_) return 0;
  if (count < 0 || static_cast<std::size_t>(count) > left() / (itemBytes == 0 ? 1 : itemBytes)) {
    offset_ -= 4;  // the count itself is what is wrong
    ok_ = false;
    return 0;
  }
  return count;
}

std::wstring SectionReader::AnsiText(std::int32_t length, std::size_t capacity) {
  if (ok_ && (length < 0 || static_cast<std::size_t>(length) >= capacity)) ok_ = false;
  std::string bytes = Bytes(ok_ ? static_cast<std::size_t>(length) : 0);
  if (!ok_) return std::wstring();
  bytes.resize(std::strlen(bytes.c_str()));
  return kvq::AnsiToWide(bytes);
}

std::string SectionAnsiText(std::wstring_view text, std::size_t maxBytes) {
  std::string bytes = kvq::WideToAnsi(text);
  if (bytes.size() <= maxBytes) return bytes;
  bytes.clear();
  for (wchar_t c : text) {
    std::string one = kvq::WideToAnsi(std::wstring_view(&c, 1));
    if (bytes.size() + one.size() > maxBytes) break;
    bytes += one;
  }
  return bytes;
}

std::wstring ProjectSectionFile() { return std::wstring(GetPrjShortName()) + L".pre"; }

SectionLoad ReadProjectSection(const SectionFormat& section, std::string& bytes) {
  CPreSectionFile file(ProjectSectionFile().c_str());
  if (!file.ReadSection(section.name, bytes, section.capacity)) return SectionLoad::kRefused;
  return bytes.empty() ? SectionLoad::kMissing : SectionLoad::kLoaded;
}

bool WriteProjectSection(const SectionFormat& section, const std::string& bytes) {
  const std::wstring path = ProjectSectionFile();
  if (static_cast<std::int64_t>(bytes.size()) > section.capacity) {
    ReportProblem(kStrSectionTooLargeToWrite, section.name, static_cast<long long>(bytes.size()),
                  static_cast<long long>(section.capacity), path.c_str());
    return false;
  }
  CPreSectionFile file(path.c_str());
  return file.WriteSection(section.name, bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

void ReportDamagedSection(const wchar_t* name, std::size_t offset) {
  ReportProblem(kStrSectionDamaged, name, ProjectSectionFile().c_str(), static_cast<long long>(offset));
}

}  // namespace kvq::services
