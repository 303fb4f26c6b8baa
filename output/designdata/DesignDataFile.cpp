/*
 * Writes the project's record set to its design-data file and reads it back, turning each failure
 * into one localized message. Encoding and decoding are done elsewhere: here the encoder is given
 * a sink that feeds an atomic file, and the decoder a callback that pulls pieces from an open
 * stream. Both directions return an outcome whose empty problem text means success, and a problem
 * is logged before it is returned. Only a failed write is also reported to the host.
 */
#include "output/designdata/DesignDataFile.h"

#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "output/designdata/Decoding.h"
#include "output/designdata/Encoding.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/ProjectFolders.h"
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

// The arguments must match the placeholders of the string resource in type and order, so wide
// strings go in as c_str() and offsets and counts as long long.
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
    // Leaves the switch for the return below, which gives no count because none belongs to a value
    // cut short.
    case DesignDataDamage::Kind::kEndedEarly: break;
  }
  return Text(kStrDesignDataEndedEarly, file.c_str(), damage.section, offset);
}

}  // namespace

std::wstring DesignDataFileName() { return std::wstring(GetPrjShortName()) + L".2ds"; }

fs::path DesignDataPath(bool qt3dMode) {
  const fs::path name = kvq::ToFsPath(DesignDataFileName());
  return qt3dMode ? kvq::ToFsPath(ProjectFolders::QT3DFolderName()) / name : name;
}

DesignDataOutcome WriteDesignData(const CToQelmData& set, const fs::path& file, DesignDataSource* source) {
  DesignDataOutcome outcome;
  kvq::AtomicFile out(file, /*runOutput=*/true);
  const bool encoded = EncodeDesignData(set, [&out](std::string_view piece) { return out.Write(piece); }, source);
  // Commit runs only after a complete encoding; otherwise the previous file stays in place.
  if (encoded && out.Commit()) return outcome;
  const std::string& reason = out.Error();
  const std::wstring name = kvq::FromFsPath(file);
  outcome.problem = Text(kStrDesignDataNotWritten, name.c_str(), kvq::Utf8ToWide(reason).c_str());
  LogError(L"%s", outcome.problem.c_str());
  kvqhost::ReportFileNotWritten(name, kvq::Utf8ToWide(reason));
  return outcome;
}

DesignDataOutcome ReadDesignData(CToQelmData& set, const fs::path& file) {
  DesignDataOutcome outcome;
  std::error_code error;
  // A missing file counts as success with fileFound false, so callers that need the data must test
  // both.
  if (!fs::exists(file, error)) return outcome;
  outcome.fileFound = true;
  const std::wstring name = kvq::FromFsPath(file);
  const auto notRead = [&](int systemError) {
    outcome.problem = Text(kStrDesignDataNotRead, name.c_str(), kvq::Utf8ToWide(std::strerror(systemError)).c_str());
  };
  std::FILE* in = nullptr;
  const std::uintmax_t size = fs::is_directory(file, error) ? 0 : fs::file_size(file, error);
  if (fs::is_directory(file, error)) {
    notRead(EISDIR);
  } else if (error) {
    notRead(error.value());
  } else if (!(in = std::fopen(file.c_str(), "rb"))) {
    notRead(errno);
  } else {
    int readError = 0;
    const auto damage = DecodeDesignData(set, static_cast<std::size_t>(size), [&](char* out, std::size_t max) {
      const std::size_t got = std::fread(out, 1, max, in);
      // A short read is also normal at the end of the file, so ferror tells the two apart; errno
      // is saved at once, before later calls can change it.
      if (got < max && std::ferror(in)) readError = errno;
      return got;
    });
    std::fclose(in);
    // The read error goes first: a failed read also looks to the decoder like a file that ended
    // early.
    if (readError != 0) {
      notRead(readError);
    } else if (damage) {
      outcome.problem = DamageText(name, *damage);
    }
  }
  if (!outcome.Succeeded()) LogError(L"%s", outcome.problem.c_str());
  return outcome;
}

}  // namespace kvq::output
