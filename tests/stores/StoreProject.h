#pragma once
// Helpers of the section-store tests: a project of four natural floors whose floor keys (101, 205,
// 307, 409) and floor ids (11 to 14) are not their numbers, with storeys of 3000, 4000, 3000 and
// 3000 mm from 0.0 m up, the fourth on a spatial standard floor; its named-section file; and section
// bytes written field by field.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "host/CommandFunc.h"
#include "services/PreSectionFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace storetest {

// Opens the fixture project in the current folder (the test's own): its sections go to project.pre.
inline void OpenProject() {
  const std::filesystem::path fixture = std::filesystem::path(KVQ_FIXTURES_DIR) / "stores/keyed-floors.building.json";
  std::filesystem::copy_file(fixture, "project.building.json");
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) << error;
}

// Installs a model document given as text as the open project, in the current folder.
inline void InstallDocument(const std::string& text) {
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(text);
  model.projectName = L"demo";
  kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
}

// Little-endian bytes built field by field: Bytes().I(20160827).F(1.5f).
class Bytes {
 public:
  Bytes& I(std::int32_t value) { return Put(value); }
  Bytes& F(float value) { return Put(value); }
  Bytes& D(double value) { return Put(value); }
  Bytes& B(std::uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
    return *this;
  }
  Bytes& S(const std::string& text) {
    bytes_ += text;
    return *this;
  }
  // n times the value.
  Bytes& Is(int n, std::int32_t value) {
    for (int i = 0; i < n; ++i) I(value);
    return *this;
  }
  const std::string& str() const { return bytes_; }
  operator const std::string&() const { return bytes_; }

 private:
  template <class T>
  Bytes& Put(T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes_.append(raw, sizeof(T));  // the test machines are little-endian
    return *this;
  }
  std::string bytes_;
};

inline void WriteSection(const wchar_t* tag, const std::string& bytes) {
  CPreSectionFile file(L"project.pre");
  ASSERT_TRUE(file.WriteSection(tag, bytes.data(), static_cast<std::int32_t>(bytes.size())));
}

// The section's bytes; empty when it is missing.
inline std::string ReadSection(const wchar_t* tag) {
  std::string buffer(20000000, '\0');
  std::int32_t size = 0;
  CPreSectionFile file(L"project.pre");
  file.ReadSection(tag, buffer.data(), size, static_cast<std::int64_t>(buffer.size()));
  buffer.resize(static_cast<std::size_t>(size));
  return buffer;
}

inline bool HasPreFile() { return std::filesystem::exists("project.pre"); }

}  // namespace storetest
