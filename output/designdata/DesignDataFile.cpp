#include "output/designdata/DesignDataFile.h"

#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "output/designdata/Decoding.h"
#include "output/designdata/Encoding.h"
#include "plugin/services/DesignControlKeys.h"
#include "plugin/services/LogManager.h"
#include "plugin/services/ProjectFolders.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "win/AtomicFile.h"
#include "win/FileApi.h"
#include "win/Format.h"
#include "win/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace kvq::output {

namespace fs = std::filesystem;

namespace {

template <class... Args>
std::wstring Text(UINT id, Args... args) {
  return kvq::FormatWide(LoadResString(id), args...);
}

std::wstring DamageText(const std::wstring& file, const DesignDataDamage& damage) {
  const auto offset = static_cast<long long>(damage.offset);
  const auto count = static_cast<long long>(damage.count);
  switch (damage.kind) {
    case DesignDataDamage::Kind::kNegativeCount:
      return Text(kStrDesignDataNegativeCount, file.c_str(), damage.section, offset, count);
    case DesignDataDamage::Kind::kCountBeyondFile:
      return Text(kStrDesignDataCountBeyondFile, file.c_str(), damage.section, offset, count,
                  static_cast<long long>(damage.bytesLeft));
    case DesignDataDamage::Kind::kEndedEarly: break;
  }
  return Text(kStrDesignDataEndedEarly, file.c_str(), damage.section, offset);
}

struct FileBytes {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
};

// The whole file in one read; false with the reason when it cannot be read.
bool ReadWhole(const fs::path& file, FileBytes& out, std::string& reason) {
  std::error_code error;
  if (fs::is_directory(file, error)) {
    reason = std::strerror(EISDIR);
    return false;
  }
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) {
    reason = error.message();
    return false;
  }
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    reason = std::strerror(errno);
    return false;
  }
  out.bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
  out.size = std::fread(out.bytes.get(), 1, static_cast<std::size_t>(size), in);
  const bool failed = std::ferror(in) != 0;
  if (failed) reason = std::strerror(errno);
  std::fclose(in);
  return !failed;
}

}  // namespace

std::wstring DesignDataFileName() { return std::wstring(GetPrjShortName()) + L".2ds"; }

fs::path DesignDataPath(bool qt3dMode) {
  const fs::path name = kvq::ToFsPath(DesignDataFileName());
  return qt3dMode ? kvq::ToFsPath(ProjectFolders::QT3DFolderName()) / name : name;
}

DesignDataOutcome WriteDesignData(const CToQelmData& set, const fs::path& file) {
  DesignDataOutcome outcome;
  const EncodedDesignData encoded = EncodeDesignData(set);
  std::string reason;
  if (kvq::ReplaceFileContent(file, encoded.View(), &reason)) return outcome;
  const std::wstring name = kvq::FromFsPath(file);
  outcome.problem = Text(kStrDesignDataNotWritten, name.c_str(), kvq::Utf8ToWide(reason).c_str());
  LogError(L"%s", outcome.problem.c_str());
  kvqhost::ReportFileNotWritten(name, kvq::Utf8ToWide(reason));
  return outcome;
}

DesignDataOutcome ReadDesignData(CToQelmData& set, const fs::path& file) {
  DesignDataOutcome outcome;
  std::error_code error;
  if (!fs::exists(file, error)) return outcome;
  outcome.fileFound = true;
  const std::wstring name = kvq::FromFsPath(file);
  FileBytes content;
  std::string reason;
  if (!ReadWhole(file, content, reason)) {
    outcome.problem = Text(kStrDesignDataNotRead, name.c_str(), kvq::Utf8ToWide(reason).c_str());
  } else if (const auto damage = DecodeDesignData(set, {content.bytes.get(), content.size})) {
    outcome.problem = DamageText(name, *damage);
  }
  if (!outcome.Succeeded()) LogError(L"%s", outcome.problem.c_str());
  return outcome;
}

}  // namespace kvq::output
