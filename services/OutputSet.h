#pragma once
// The files of one generation run, put in place as one set. While a set is open, every run output
// (kvq::AtomicFile with runOutput) is written into its temporary file and left there; Commit
// renames them all over their targets and then writes the set's stamp, a small manifest of the
// set's files, their sizes and the run's id. A run that fails, is refused or is killed leaves the
// previous set whole: its temporary files are removed (by this run, or by the next one to start).
//
// The stamp ("outputs.stamp" in the project folder) is rewritten when a run starts, naming that
// run as started while still listing the set in place, and again when a set is put in place:
//     kvq-output-set 2
//     started <id of the last run that started>
//     set <id of the run whose files are in place>
//     input <size> <content digest> <name>   (the model the set was made from)
//     file <size> <name relative to the project folder>
// (fields separated by tabs).
#include "win/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kvq::services {

inline constexpr const char* kOutputStampFile = "outputs.stamp";

struct OutputFile {
  std::string name;  // relative to the project folder, '/' between folders
  std::uint64_t size = 0;
};

// What a stamp says.
struct OutputStamp {
  std::string started;  // the last run that started
  std::string set;      // the run whose files are in place (empty: none yet)
  std::string input;    // the model the set was made from: "<size>\t<digest>\t<name>" (empty: none)
  std::vector<OutputFile> files;
};

// How a file stands now, for the stamp's input line: "<size>\t<digest>\t<name>", the digest the
// FNV-1a hash (64 bits, 16 hex digits) of its bytes, the name relative to folder; empty when the
// file cannot be read. By content, not by time, so that a copied project's results stay its own.
std::string InputRecord(const std::filesystem::path& folder, const std::filesystem::path& file);

// Reads the stamp of a project folder; false when there is none or it cannot be read.
bool ReadOutputStamp(const std::filesystem::path& folder, OutputStamp& stamp);

// How the files in place stand against their stamp.
struct OutputSetState {
  bool stamped = false;              // the folder has a stamp
  bool lastRunFinished = true;       // the last run that started put its set in place
  bool inputChanged = false;         // the model changed since the set was made
  std::string set;                   // the run whose files are in place
  std::vector<std::string> missing;  // files of the set that are gone or of another size
};
OutputSetState CheckOutputSet(const std::filesystem::path& folder);

// Removes the temporary files ("<name>.tmp<process id>") that runs of processes no longer running,
// or of this one, left in the folder and its sub-folders one level down; returns how many.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

class OutputSet final : public kvq::RunOutputSet {
 public:
  // Opens the set of a run writing into folder (the project folder, the current directory) from
  // the model document input: removes leftover temporary files, records the run as started, and
  // installs itself.
  explicit OutputSet(std::filesystem::path folder = ".", const std::filesystem::path& input = {});
  // A set that was not committed is abandoned: its temporary files are removed.
  ~OutputSet() override;
  OutputSet(const OutputSet&) = delete;
  OutputSet& operator=(const OutputSet&) = delete;

  void Defer(const std::filesystem::path& temporary, const std::filesystem::path& target, std::uint64_t size) override;
  void Failed(const std::filesystem::path& target) override;

  // True when no file of the set failed.
  bool Whole() const { return !failed_; }
  // Puts every file in place and writes the stamp; false (with Error()) when the set is not whole
  // or a step failed. Either way the set is closed.
  bool Commit();
  // Removes the set's temporary files and closes the set: the previous set stays in place.
  void Abandon();
  const std::string& RunId() const { return runId_; }
  const std::string& Error() const { return error_; }

 private:
  struct Pending {
    std::filesystem::path temporary;
    std::filesystem::path target;
    std::uint64_t size = 0;
  };
  void Close();
  void RemoveTemporaries();

  std::filesystem::path folder_;
  std::string runId_;
  std::string input_;
  OutputStamp previous_;
  std::vector<Pending> pending_;
  bool failed_ = false;
  bool open_ = true;
  std::string error_;
  kvq::RunOutputSet* outer_ = nullptr;
};

}  // namespace kvq::services
