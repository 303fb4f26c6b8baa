#pragma once
// What the fuzz targets share: each input starts from the state of a freshly started host, in a
// scratch folder of the process that is the current directory and holds nothing left from the input
// before; the input reaches a reader as bytes, as a file, or as a section of the project's
// named-section file. A round trip that does not give back what was read stops the program, which
// libFuzzer and the replay report as a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvq::fuzz {

// The input as bytes.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Resets the process state and empties the scratch folder (made on the first call, in memory where
// the machine has a memory file system, and removed when the program ends, or by the next run when
// libFuzzer ended this one without the exit handlers).
void StartInput();

void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// The whole file; empty when it is missing.
std::string ReadFile(const std::filesystem::path& file);

// Stops the program with what did not hold, when it does not.
void Require(bool holds, const char* what);

// Opens a small project in the scratch folder: four natural floors whose floor keys and ids are not
// their numbers, the last one on a spatial standard floor. Its named-section file is ".pre"-named
// after the project (kvq::services::ProjectSectionFile).
void OpenSmallProject();

// Saves the open project's parameters and per-entity properties beside its model document as the
// host does, opens the project again and requires the same parameters and properties.
void RequireSavedHostDataReadsBack();

// A named-section file that holds one section with the tag and the bytes.
std::string SectionFileWith(const char (&tag)[5], std::string_view section);
// Puts the bytes as the only section of the open project's named-section file.
void WriteProjectSectionFile(const char (&tag)[5], std::string_view section);

}  // namespace kvq::fuzz
