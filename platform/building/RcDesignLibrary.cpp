// The design library stand-in, provided to the loader when the project holds its design file.
#include "building/RcDesignLibrary.h"

#include "building/HostModel.h"
#include "building/ProjectFiles.h"
#include "core/ProcessState.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "win/Modules.h"

#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace kvqhost {

namespace {

constexpr wchar_t kLibraryFile[] = L"omber.dll";

// What the design file says, as the library's entries answer it.
struct RcDesignData {
  int columnData = 0;
  int beamData = 0;
};

RcDesignData& Data() {
  static RcDesignData data;
  return data;
}

const kvq::core::ResetRegistration kResetRcDesign(L"design library data", kvq::core::ResetOrder::kHost,
                                                  [] { Data() = {}; });

int InitAbaqusColumnData() { return Data().columnData; }
int InitAbaqusBeamData() { return Data().beamData; }

// The library's procedures read from the open project's design file; none without the file or
// when it cannot be read (said on the command line).
std::optional<std::map<std::string, FARPROC>> ProvideLibrary() {
  const std::filesystem::path file = RcDesignFile(ProjectFolder());
  std::error_code error;
  if (ProjectFolder().empty() || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  RcDesignData read;
  try {
    ReadSideFile(file, kRcDesignFormat, [&](RecordReader& r) {
      read.columnData = r.Int("columnData", 0);
      read.beamData = r.Int("beamData", 0);
    });
  } catch (const std::exception& e) {
    CommandFunc::RefPrint((L"omber.dll: " + kvq::Utf8ToWide(e.what())).c_str());
    return std::nullopt;
  }
  Data() = read;
  return std::map<std::string, FARPROC>{
      {"InitAbaqusColumnData", reinterpret_cast<FARPROC>(&InitAbaqusColumnData)},
      {"InitAbaqusBeamData", reinterpret_cast<FARPROC>(&InitAbaqusBeamData)},
  };
}

const struct ProviderInstallation {
  ProviderInstallation() { kvq::SetInProcessLibraryProvider(kLibraryFile, ProvideLibrary); }
} kProviderInstallation;

}  // namespace

std::filesystem::path RcDesignFile(const std::filesystem::path& projectFolder) {
  return projectFolder / kRcDesignFile;
}

}  // namespace kvqhost
