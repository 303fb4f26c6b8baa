#include "services/OutputSet.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace kvq::services {
namespace {

// Version 2 records the model by its content (version 1 by its modification time, which a copy of
// the project changes); a stamp of another version is not this one's and reads as none.
constexpr const char* kStampHeader = "kvq-output-set 2";

// A run's id: the time it started (UTC) and the process, with a count for runs of one second.
std::string NewRunId() {
  static int runsInProcess = 0;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char time[32];
  std::strftime(time, sizeof time, "%Y%m%dT%H%M%SZ", &utc);
  return std::string(time) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++runsInProcess);
}

// The name of a file of the set as the stamp keeps it: relative to the folder, '/' between parts.
std::string NameInFolder(const fs::path& folder, const fs::path& file) {
  const fs::path base = fs::absolute(folder).lexically_normal();
  return fs::absolute(file).lexically_normal().lexically_relative(base).generic_string();
}

// The stamp's text. committing: the id of a run whose files are being put in place (their
// temporary files are named by `temporaries`), empty when none is.
std::string StampText(const OutputStamp& stamp, const std::string& committing = {},
                      const std::vector<std::string>& temporaries = {}) {
  std::ostringstream text;
  text << kStampHeader << "\nstarted\t" << stamp.started << "\nset\t" << stamp.set << "\n";
  if (!stamp.input.empty()) text << "input\t" << stamp.input << "\n";
  if (!committing.empty()) text << "committing\t" << committing << "\n";
  for (std::size_t k = 0; k < stamp.files.size(); ++k) {
    text << "file\t" << stamp.files[k].size << "\t" << stamp.files[k].name;
    if (k < temporaries.size()) text << "\t" << temporaries[k];
    text << "\n";
  }
  return text.str();
}

// A stamp with the commit it records, if any, and the temporary file of each of its files.
struct StampOnDisk {
  OutputStamp stamp;
  std::string committing;
  std::vector<std::string> temporaries;
};

bool ReadStamp(const fs::path& folder, StampOnDisk& out) {
  std::ifstream in(folder / kOutputStampFile, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line) || line != kStampHeader) return false;
  out = StampOnDisk{};
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    if (fields[0] == "started" && fields.size() == 2) {
      out.stamp.started = fields[1];
    } else if (fields[0] == "set" && fields.size() == 2) {
      out.stamp.set = fields[1];
    } else if (fields[0] == "input" && fields.size() == 4) {
      out.stamp.input = line.substr(line.find('\t') + 1);
    } else if (fields[0] == "committing" && fields.size() == 2) {
      out.committing = fields[1];
    } else if (fields[0] == "file" && (fields.size() == 3 || fields.size() == 4)) {
      out.stamp.files.push_back({fields[2], std::strtoull(fields[1].c_str(), nullptr, 10)});
      out.temporaries.push_back(fields.size() == 4 ? fields[3] : std::string());
    } else {
      return false;
    }
  }
  return true;
}

bool WriteStamp(const fs::path& folder, const std::string& text, std::string* error = nullptr) {
  return kvq::ReplaceFileContent(folder / kOutputStampFile, text, error);
}

// A commit that a killed run left half done is finished: the files whose temporary is still
// there are put in place, and the stamp names the set as in place.
void FinishInterruptedCommit(const fs::path& folder) {
  StampOnDisk disk;
  if (!ReadStamp(folder, disk) || disk.committing.empty()) return;
  for (std::size_t k = 0; k < disk.stamp.files.size(); ++k) {
    if (disk.temporaries[k].empty()) continue;
    const fs::path temporary = folder / disk.temporaries[k];
    std::error_code ec;
    if (fs::exists(temporary, ec)) fs::rename(temporary, folder / disk.stamp.files[k].name, ec);
  }
  disk.stamp.set = disk.committing;
  WriteStamp(folder, StampText(disk.stamp));
}

// The process id of a temporary file's name ("fea.dat.tmp1234"), 0 when it is none.
pid_t TemporaryOwner(const std::string& name) {
  const std::size_t at = name.rfind(".tmp");
  if (at == std::string::npos || at + 4 == name.size()) return 0;
  pid_t pid = 0;
  for (std::size_t k = at + 4; k < name.size(); ++k) {
    if (name[k] < '0' || name[k] > '9' || pid > 100000000) return 0;
    pid = pid * 10 + (name[k] - '0');
  }
  return pid;
}

bool RemoveIfLeftOver(const fs::directory_entry& entry) {
  std::error_code ec;
  if (!entry.is_regular_file(ec)) return false;
  const pid_t owner = TemporaryOwner(entry.path().filename().string());
  if (owner <= 0) return false;
  const bool ownerGone = owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH);
  return ownerGone && fs::remove(entry.path(), ec);
}

}  // namespace

// FNV-1a (64 bits) of a file's bytes, read in pieces; false when it cannot be read whole.
bool ContentDigest(const fs::path& file, std::uint64_t& digest) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  digest = 14695981039346656037ull;
  char piece[1 << 16];
  while (in) {
    in.read(piece, sizeof piece);
    for (std::streamsize k = 0; k < in.gcount(); ++k) {
      digest ^= static_cast<unsigned char>(piece[k]);
      digest *= 1099511628211ull;
    }
  }
  return in.eof();
}

std::string InputRecord(const fs::path& folder, const fs::path& file) {
  std::error_code sizeError;
  const std::uint64_t size = fs::file_size(file, sizeError);
  std::uint64_t digest = 0;
  if (sizeError || !ContentDigest(file, digest)) return {};
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
  return std::to_string(size) + "\t" + hex + "\t" + NameInFolder(folder, file);
}

bool ReadOutputStamp(const fs::path& folder, OutputStamp& stamp) {
  StampOnDisk disk;
  if (!ReadStamp(folder, disk)) return false;
  stamp = disk.stamp;
  return true;
}

OutputSetState CheckOutputSet(const fs::path& folder) {
  FinishInterruptedCommit(folder);
  OutputSetState state;
  OutputStamp stamp;
  if (!ReadOutputStamp(folder, stamp)) return state;
  state.stamped = true;
  state.set = stamp.set;
  state.lastRunFinished = stamp.started == stamp.set;
  if (!stamp.input.empty()) {
    const std::string name = stamp.input.substr(stamp.input.rfind('\t') + 1);
    state.inputChanged = InputRecord(folder, folder / name) != stamp.input;
  }
  for (const OutputFile& file : stamp.files) {
    std::error_code ec;
    const std::uint64_t size = fs::file_size(folder / file.name, ec);
    if (ec || size != file.size) state.missing.push_back(file.name);
  }
  return state;
}

int RemoveLeftoverTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_directory(ec)) {
      std::error_code inner;
      for (const fs::directory_entry& nested : fs::directory_iterator(entry.path(), inner))
        removed += RemoveIfLeftOver(nested);
    } else {
      removed += RemoveIfLeftOver(entry);
    }
  }
  return removed;
}

OutputSet::OutputSet(fs::path folder, const fs::path& input) : folder_(fs::absolute(folder)), runId_(NewRunId()) {
  if (!input.empty()) input_ = InputRecord(folder_, input);
  FinishInterruptedCommit(folder_);
  RemoveLeftoverTemporaries(folder_);
  ReadOutputStamp(folder_, previous_);
  OutputStamp started = previous_;
  started.started = runId_;
  WriteStamp(folder_, StampText(started));
  outer_ = kvq::InstalledRunOutputSet();
  kvq::InstallRunOutputSet(this);
}

OutputSet::~OutputSet() { Abandon(); }

// The paths are made absolute now: a run may write in a sub-folder it has made current.
void OutputSet::Defer(const fs::path& temporary, const fs::path& target, std::uint64_t size) {
  const Pending deferred{fs::absolute(temporary), fs::absolute(target), size};
  for (Pending& pending : pending_) {
    if (pending.target != deferred.target) continue;
    pending = deferred;
    return;
  }
  pending_.push_back(deferred);
}

void OutputSet::Failed(const fs::path& target) {
  failed_ = true;
  if (error_.empty()) error_ = "cannot write " + target.string();
}

void OutputSet::Close() {
  if (!open_) return;
  open_ = false;
  kvq::InstallRunOutputSet(outer_);
}

void OutputSet::RemoveTemporaries() {
  for (const Pending& pending : pending_) {
    std::error_code ignored;
    fs::remove(pending.temporary, ignored);
  }
  pending_.clear();
}

void OutputSet::Abandon() {
  if (!open_) return;
  Close();
  RemoveTemporaries();
}

bool OutputSet::Commit() {
  if (!open_) return false;
  if (failed_) {
    Abandon();
    return false;
  }
  Close();
  OutputStamp done;
  done.started = done.set = runId_;
  done.input = input_;
  std::vector<std::string> temporaries;
  for (const Pending& pending : pending_) {
    done.files.push_back({NameInFolder(folder_, pending.target), pending.size});
    temporaries.push_back(NameInFolder(folder_, pending.temporary));
  }
  // The stamp names the commit first, so that one a kill cuts short is finished by the next run.
  OutputStamp committing = previous_;
  committing.started = runId_;
  committing.input = input_;
  committing.files = done.files;
  if (!WriteStamp(folder_, StampText(committing, runId_, temporaries), &error_)) {
    RemoveTemporaries();
    return false;
  }
  for (const Pending& pending : pending_) {
    std::error_code ec;
    fs::rename(pending.temporary, pending.target, ec);
    if (ec && error_.empty()) error_ = "cannot replace " + pending.target.string() + ": " + ec.message();
  }
  pending_.clear();
  return WriteStamp(folder_, StampText(done), &error_) && error_.empty();
}

}  // namespace kvq::services
