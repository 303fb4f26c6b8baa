/*
 * Gives each fuzz input a clean start and carries its bytes to the readers. StartInput makes a
 * scratch folder for the process on its first call and empties it on each call; that folder's path
 * is shared state, so StartInput has to run before OpenSmallProject, which installs a fixture
 * model there. Section bytes are wrapped into a one-section file and put in the open project, and
 * StoredSection fetches a section back out. Failed checks end in Require, which aborts.
 */
#include "FuzzSupport.h"
#include "StoreSection.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "services/PreSectionFile.h"
#include "services/SectionStream.h"
#include "win/CodePage.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace kvq::fuzz {

namespace {

namespace fs = std::filesystem;

// An empty path means that no folder has been made yet; StartInput tests for that.
fs::path& ScratchFolder() {
  static fs::path folder;
  return folder;
}

void RemoveScratchFolder() {
  std::error_code ec;
  // Steps out of the folder first, so that the current directory is not the one being removed.
  fs::current_path(fs::temp_directory_path(ec), ec);
  fs::remove_all(ScratchFolder(), ec);
}

constexpr std::string_view kScratchPrefix = "kvqfuzz-";

// libFuzzer ends a run without the exit handlers: the folders of runs that are over go when the
// next run starts.
void RemoveFoldersOfEndedRuns(const fs::path& base) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kScratchPrefix, 0) != 0) continue;
    const long pid = std::strtol(name.c_str() + kScratchPrefix.size(), nullptr, 10);
    // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone means it is
    // gone; a process of another user fails with EPERM and keeps its folder. A name without digits
    // parses to 0, which kill would take as the caller's own process group.
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

// Made once; a memory file system keeps the readers' and writers' file calls cheap.
void MakeScratchFolder() {
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  RemoveFoldersOfEndedRuns(base);
  ScratchFolder() = base / (std::string(kScratchPrefix) + std::to_string(::getpid()));
  // A folder with this process's own number can be left from an ended run whose number was reused;
  // the sweep above spares it, because that number is now alive.
  fs::remove_all(ScratchFolder(), ec);
  fs::create_directories(ScratchFolder());
  fs::current_path(ScratchFolder());
  // Registered after the static path was constructed, so the handler runs before that path is
  // destroyed.
  std::atexit(RemoveScratchFolder);
}

template <class T>
void Append(std::string& out, T value) {
  char raw[sizeof value];
  std::memcpy(raw, &value, sizeof value);  // little-endian, as the file is
  out.append(raw, sizeof value);
}

}  // namespace

void StartInput() {
  if (ScratchFolder().empty()) MakeScratchFolder();
  kvq::core::ResetProcessState();
  std::error_code ec;
  // Only the contents go: the folder itself must stay, being the current directory.
  for (const auto& entry : fs::directory_iterator(ScratchFolder(), ec)) fs::remove_all(entry.path(), ec);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out), "the input could not be written to the scratch folder");
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

void OpenSmallProject() {
  // The fixture is read and parsed once per process; every call installs from the same constant
  // model.
  static const std::optional<kvqhost::BuildingModel> model = [] {
    kvqhost::BuildingModel read =
        kvqhost::ReadBuildingModelText(ReadFile(fs::path(KVQ_FIXTURES_DIR) / "stores/keyed-floors.building.json"));
    read.projectName = L"project";
    return std::optional(std::move(read));
  }();
  kvqhost::InstallBuildingModel(*model, ScratchFolder());
}

void RequireSavedHostDataReadsBack() {
  // A copy, taken before the project is opened again, so the comparisons below have the old
  // values.
  const kvqhost::BuildingModel before = kvqhost::OpenModel();
  std::string error;
  Require(kvqPvelSave(), "the parameters of an open project could not be saved");
  Require(kvqhost::SavePropertyChanges(error), "the properties of an open project could not be saved");
  Require(kvqhost::OpenBuildingModel(ScratchFolder(), error),
          "a project does not open again after its host data were saved");
  Require(kvqhost::OpenModel().parameters == before.parameters, "the saved parameters read back differently");
  Require(kvqhost::OpenModel().properties == before.properties, "the saved properties read back differently");
}

// The tag's array of five is four characters and a terminating null, which is left off. Zero
// padding up to kHeaderSize makes the section start at the offset written in the directory; a
// section of 3 bytes ends the file at kHeaderSize + 11, after its tag and length.
std::string SectionFileWith(const char (&tag)[5], std::string_view section) {
  std::string file;
  Append(file, CPreSectionFile::kVersion);
  file += "INDX";
  Append(file, static_cast<std::int32_t>(CPreSectionFile::kDirectorySize));
  Append(file, std::int32_t{1});
  file.append(tag, 4);
  Append(file, static_cast<std::int32_t>(CPreSectionFile::kHeaderSize));
  file.resize(CPreSectionFile::kHeaderSize, '\0');
  file.append(tag, 4);
  Append(file, static_cast<std::int32_t>(section.size()));
  file += section;
  return file;
}

void WriteProjectSectionFile(const char (&tag)[5], std::string_view section) {
  WriteFile(kvq::WideToUtf8(kvq::services::ProjectSectionFile()), SectionFileWith(tag, section));
}

std::string StoredSection(const wchar_t* tag) {
  constexpr std::int64_t kCapacity = 20000000;  // the largest store buffer; left uninitialised
  // std::make_unique would zero all 20,000,000 bytes on every call.
  std::unique_ptr<char[]> buffer(new char[kCapacity]);
  std::int32_t size = 0;
  CPreSectionFile file(kvq::services::ProjectSectionFile().c_str());
  Require(file.ReadSection(tag, buffer.get(), size, kCapacity), "the named-section file a store wrote cannot be read");
  return std::string(buffer.get(), static_cast<std::size_t>(size));
}

}  // namespace kvq::fuzz
