// A whole generation run (open the model, gendata, close the project) on a generated building, and
// the writers of the run on the product it made, each against its floor (gendata itself against a
// cold parse, and its peak memory, are bounded by the whole-run benchmark, bench/wholerun). A
// written file costs its formatting and one synced write, so the floor of a text file is
// std::to_chars of the numbers it holds into memory plus one synced write of its bytes, and the
// floor of a binary file (the .2ds, the .pmd) is one synced write of its bytes. The fea.dat
// writer also writes the hand-over files beside fea.dat, each its own durable file: its floor is
// that of all the files one write of it changes;
// the .pmd's load is held against its save. Each writer replaces its file of the run (a temporary
// file, synced, renamed over it), so each floor writes over a file of the same size in the same
// folder, which the writer's first run and the floor's untimed first write leave in place. As in a
// run, the folder is synced once by the run's output set, not by each writer: it is no writer's
// cost here. The run
// and its writers take place in a child process (a fresh heap: its peak memory is the run's); each
// writer and each floor is timed in turns, five rounds, and each writer is judged on the median of
// its rounds' ratios to its floor.
//
//   kvq_gendata_benchmark [storeys bays-x bays-y] [--walls] [--elastic-slabs] [--double-storeys | --double-plan]
//                         [--keep folder]
//
// --walls puts a wall with a door on every grid line in place of the core; --elastic-slabs makes
// every slab elastic. --double-storeys and
// --double-plan run gendata a second time on the building with twice the storeys, or twice the
// bays along x, and bound the growth of its time (at most 2.2 times) and of its time per member
// (within 1.1 times); the other bounds are then checked on the larger run. --keep copies the
// files the writers made (fea.dat, the .2ds and the .pmd) into the folder, to compare them across
// changes.
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"
#include "model/DataStore.h"
#include "model/archive/StoreArchive.h"
#include "output/designdata/DesignDataFile.h"
#include "output/feadat/FeaWriter.h"
#include "win/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The rounds of each writer and its floor, taken in turns.
constexpr int kRounds = 5;

// The best wall-clock time of runs of some work, and the processor time of that run (what is not
// processor time is waiting, mostly for the disk), in seconds; and the wall-clock time of each run.
struct Timing {
  double wall = 1e30;
  double cpu = 0;
  double rounds[kRounds] = {};
  int taken = 0;

  void Take(const std::function<void()>& work) {
    const auto cpuNow = [] {
      timespec now{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
      return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    const double cpuBefore = cpuNow();
    const double seconds = kvqbench::BestSeconds(work, 1);
    if (taken < kRounds) rounds[taken++] = seconds;
    if (seconds < wall) wall = seconds, cpu = cpuNow() - cpuBefore;
  }
};

// The ratios of a writer's rounds to its floor's, round by round.
std::vector<double> RoundRatios(const Timing& writer, const Timing& floor) {
  std::vector<double> ratios;
  for (int k = 0; k < writer.taken && k < floor.taken; ++k) ratios.push_back(writer.rounds[k] / floor.rounds[k]);
  return ratios;
}

// What the child measures, in seconds but for the peak.
struct Figures {
  double open, gendata, close, peakBytes;
  Timing fea, feaFloor, designData, designDataFloor, save, saveFloor, load;
};

double Best(int runs, const std::function<void()>& work) { return kvqbench::BestSeconds(work, runs); }

// The files under folder whose modification time or size some work changes, in name order.
std::vector<fs::path> FilesChangedBy(const fs::path& folder, const std::function<void()>& work) {
  const auto look = [&folder] {
    std::map<fs::path, std::pair<fs::file_time_type, std::uintmax_t>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) files[entry.path()] = {entry.last_write_time(), entry.file_size()};
    return files;
  };
  const auto before = look();
  work();
  std::vector<fs::path> changed;
  for (const auto& [file, state] : look()) {
    const auto was = before.find(file);
    if (was == before.end() || was->second != state) changed.push_back(file);
  }
  return changed;
}

// Prints what the process spent on some work besides its wall-clock time: processor time (of it
// the system's), the pages it touched first, and how often another process took its core. On a
// shared machine these tell a slower run from a run that waited.
void PrintUsage(const char* what, const std::function<void()>& work) {
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  work();
  getrusage(RUSAGE_SELF, &after);
  const double system = seconds(after.ru_stime) - seconds(before.ru_stime);
  std::printf("%s: processor %.3f s (system %.3f s), page faults %ld, involuntary switches %ld\n", what,
              seconds(after.ru_utime) - seconds(before.ru_utime) + system, system, after.ru_minflt - before.ru_minflt,
              after.ru_nivcsw - before.ru_nivcsw);
}

// The writers as a generation run uses them: each writes its temporary file and syncs it, and the
// run's output set renames the files over their targets and syncs the folder once for all of them
// when the run ends. That one folder sync is the run's, shared by every file it writes, not a
// writer's: here each file is renamed over its target at once, and the folder is left unsynced.
class RenamedAtOnce final : public kvq::RunOutputSet {
 public:
  RenamedAtOnce() : outer_(kvq::InstalledRunOutputSet()) { kvq::InstallRunOutputSet(this); }
  ~RenamedAtOnce() override { kvq::InstallRunOutputSet(outer_); }
  RenamedAtOnce(const RenamedAtOnce&) = delete;
  RenamedAtOnce& operator=(const RenamedAtOnce&) = delete;

  void Defer(const fs::path& temporary, const fs::path& target, std::uint64_t) override {
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) Failed(target);
  }
  void Failed(const fs::path& target) override {
    std::fprintf(stderr, "cannot write %s\n", target.c_str());
    failed_ = true;
  }
  bool Whole() const { return !failed_; }

 private:
  kvq::RunOutputSet* outer_;
  bool failed_ = false;
};

// The run and its writers; false when a step failed. A keep folder gets copies of the files written.
bool Measure(const fs::path& folder, const fs::path& keep, Figures& figures) {
  const long peakBefore = PeakKilobytes();
  std::string error;
  std::shared_ptr<const kvq::gen::RunResult> run;
  figures.open = Best(1, [&] {
    if (!kvqhost::OpenBuildingModel(folder, error)) std::fprintf(stderr, "%s\n", error.c_str());
  });
  fs::current_path(folder);
  PrintUsage("gendata", [&] {
    figures.gendata = Best(1, [&] { run = GenerateAnalysisModel(kvq::gen::RunOptions::FromMode(0)); });
  });
  figures.peakBytes = static_cast<double>(PeakKilobytes() - peakBefore) * 1024.0;
  if (!run || !fs::exists("fea.dat")) return false;

  // The writers again on the run's product, each after its floor so that both see the machine alike.
  const RenamedAtOnce outputs;
  kvq::gen::FeaNumbering numbering;
  kvq::output::FeaWriter writer(*run, numbering);
  bool written = true;
  const std::vector<fs::path> feaFiles = FilesChangedBy(".", [&] { written &= writer.WriteFeaFile(); });
  std::vector<std::string> feaBytes;
  kvqbench::Numbers numbers;
  for (const fs::path& file : feaFiles) {
    feaBytes.push_back(kvqbench::FileBytes(file));
    kvqbench::Numbers inFile = kvqbench::NumbersIn(feaBytes.back());
    numbers.integers.insert(numbers.integers.end(), inFile.integers.begin(), inFile.integers.end());
    numbers.reals.insert(numbers.reals.end(), inFile.reals.begin(), inFile.reals.end());
  }
  const fs::path designData = kvq::output::DesignDataPath(false);
  const fs::path archive = kvq::model::pmd::ArchiveFileName(false) + std::wstring(L".bench");
  written &= kvq::model::pmd::SaveStore(run->Store(), archive).Succeeded();
  const std::string designBytes = kvqbench::FileBytes(designData);
  const std::string archiveBytes = kvqbench::FileBytes(archive);
  // Each floor's file, of the size of what it stands for, is there before the floor is timed.
  const auto synced = [](const char* file, const std::string& bytes) {
    return [file, &bytes] { kvqbench::PlainSyncedWrite(file, bytes.data(), bytes.size()); };
  };
  std::vector<std::string> feaFloorFiles;
  for (std::size_t k = 0; k < feaFiles.size(); ++k) feaFloorFiles.push_back("fea.floor" + std::to_string(k));
  const auto feaFloor = [&] {
    kvqbench::FormatWithToChars(numbers);
    for (std::size_t k = 0; k < feaFiles.size(); ++k)
      kvqbench::PlainSyncedWrite(feaFloorFiles[k], feaBytes[k].data(), feaBytes[k].size());
  };
  const auto designDataFloor = synced("2ds.floor", designBytes);
  const auto archiveFloor = synced("pmd.floor", archiveBytes);
  feaFloor();
  designDataFloor();
  archiveFloor();
  for (int k = 0; k < kRounds; ++k) {
    figures.feaFloor.Take(feaFloor);
    figures.fea.Take([&] { written &= writer.WriteFeaFile(); });
    figures.designDataFloor.Take(designDataFloor);
    figures.designData.Take([&] { writer.WriteDesignDataFile(); });
    figures.saveFloor.Take(archiveFloor);
    figures.save.Take([&] { written &= kvq::model::pmd::SaveStore(run->Store(), archive).Succeeded(); });
    auto loaded = std::make_unique<CPDataSS>();
    figures.load.Take([&] { written &= kvq::model::pmd::LoadStore(*loaded, archive).Succeeded(); });
  }
  if (!keep.empty()) {
    fs::create_directories(keep);
    for (const fs::path& file : {fs::path("fea.dat"), designData, archive})
      fs::copy_file(file, keep / file.filename(), fs::copy_options::overwrite_existing);
  }
  std::size_t handOverFiles = 0;
  std::uintmax_t handOverBytes = 0;
  for (const fs::path& file : feaFiles)
    if (file.filename() != "fea.dat") ++handOverFiles, handOverBytes += fs::file_size(file);
  std::printf("fea.dat %ju bytes and %zu hand-over files of %ju bytes (%zu numbers), %s %ju bytes, archive %ju bytes\n",
              static_cast<std::uintmax_t>(fs::file_size("fea.dat")), handOverFiles, handOverBytes,
              numbers.integers.size() + numbers.reals.size(),
              designData.string().c_str(), static_cast<std::uintmax_t>(fs::file_size(designData)),
              static_cast<std::uintmax_t>(fs::file_size(archive)));
  std::fflush(stdout);
  written &= outputs.Whole();
  run.reset();
  figures.close = Best(1, [&] {
    if (!kvqhost::CloseBuildingModel(error)) std::fprintf(stderr, "%s\n", error.c_str());
  });
  return written;
}

// One building: written as a project, parsed, and generated with its writers timed in a child.
struct BuildingRun {
  std::size_t fileBytes = 0;
  double parse = 0;
  Figures figures{};
  double Whole() const { return figures.open + figures.gendata + figures.close; }
};

bool RunBuilding(const kvqbench::BuildingSize& size, const fs::path& keep, BuildingRun& run) {
  const fs::path folder = fs::temp_directory_path() / ("kvq-gendata-bench-" + std::to_string(getpid())) / "bench";
  fs::create_directories(folder);
  const std::string text = kvqbench::GenerateBuilding(size);
  std::ofstream(folder / "bench.building.json", std::ios::binary) << text;
  run.fileBytes = text.size();
  std::printf("building: %d storeys, %d x %d bays%s%s, %zu members, file %.1f MB\n", size.storeys, size.baysX,
              size.baysY, size.wallOnEveryGrid ? ", a wall with a door on every grid line" : "",
              size.elasticSlabs ? ", elastic slabs" : "", kvqbench::MemberCount(size),
              static_cast<double>(text.size()) / 1e6);
  std::fflush(stdout);
  run.parse = Best(3, [&] { nlohmann::json document = nlohmann::json::parse(text); });

  // The child hands its figures back through a file beside the project.
  const fs::path figuresFile = folder.parent_path() / "figures.bin";
  const double ok = kvqbench::InChild([&] {
    Figures figures{};
    if (!Measure(folder, keep, figures)) return -1.0;
    std::ofstream(figuresFile, std::ios::binary).write(reinterpret_cast<const char*>(&figures), sizeof figures);
    return 1.0;
  });
  std::ifstream(figuresFile, std::ios::binary).read(reinterpret_cast<char*>(&run.figures), sizeof run.figures);
  fs::remove_all(folder.parent_path());
  if (ok < 0) return false;
  const Figures& f = run.figures;
  std::printf("DOM parse of the model file %.3f s; open %.3f s, gendata %.3f s, close %.3f s\n", run.parse, f.open,
              f.gendata, f.close);
  const auto line = [](const char* writer, const Timing& written, const char* floor, const Timing& floorTime) {
    std::printf("%s %.3f s (processor %.3f s), %s %.3f s (processor %.3f s)\n", writer, written.wall, written.cpu, floor,
                floorTime.wall, floorTime.cpu);
  };
  line("fea.dat", f.fea, "to_chars of the numbers and synced writes of the bytes of it and its hand-over files",
       f.feaFloor);
  line(".2ds", f.designData, "a synced write of its bytes", f.designDataFloor);
  line(".pmd save", f.save, "a synced write of its bytes", f.saveFloor);
  std::printf(".pmd load %.3f s (processor %.3f s)\n", f.load.wall, f.load.cpu);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  int positional = 0;
  enum class Doubling { kNone, kStoreys, kPlan } doubling = Doubling::kNone;
  fs::path keep;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--keep") == 0 && k + 1 < argc) {
      keep = fs::absolute(argv[++k]);
      continue;
    }
    if (std::strcmp(argv[k], "--walls") == 0) {
      size.wallOnEveryGrid = size.openingInEveryWall = true;
      continue;
    }
    if (std::strcmp(argv[k], "--elastic-slabs") == 0) {
      size.elasticSlabs = true;
      continue;
    }
    if (std::strcmp(argv[k], "--double-storeys") == 0 || std::strcmp(argv[k], "--double-plan") == 0) {
      doubling = std::strcmp(argv[k], "--double-storeys") == 0 ? Doubling::kStoreys : Doubling::kPlan;
      continue;
    }
    const int value = std::atoi(argv[k]);
    if (value <= 0) {
      std::fprintf(stderr,
                   "usage: %s [storeys bays-x bays-y] [--walls] [--elastic-slabs] [--double-storeys | --double-plan] "
                   "[--keep folder]\n",
                   argv[0]);
      return 2;
    }
    (positional == 0 ? size.storeys : positional == 1 ? size.baysX : size.baysY) = value;
    ++positional;
  }
  BuildingRun run;
  bool within = true;
  if (doubling != Doubling::kNone) {
    BuildingRun smaller;
    if (!RunBuilding(size, {}, smaller)) return std::fprintf(stderr, "the run failed\n"), 2;
    const std::size_t smallerMembers = kvqbench::MemberCount(size);
    (doubling == Doubling::kStoreys ? size.storeys : size.baysX) *= 2;
    if (!RunBuilding(size, keep, run)) return std::fprintf(stderr, "the run failed\n"), 2;
    const double growth = run.figures.gendata / smaller.figures.gendata;
    const double members = static_cast<double>(kvqbench::MemberCount(size)) / static_cast<double>(smallerMembers);
    within &= kvqbench::WithinBound(
        doubling == Doubling::kStoreys ? "gendata, twice the storeys / once" : "gendata, twice the bays along x / once",
        growth, 2.2);
    within &= kvqbench::WithinBound("gendata time per member, larger / smaller", growth / members, 1.1);
  } else if (!RunBuilding(size, keep, run)) {
    return std::fprintf(stderr, "the run failed\n"), 2;
  }

  // gendata against its input and its peak are bounded by the whole-run benchmark (a cold parse in
  // a process of its own is the reference there); here they are shown for the run in this process.
  const Figures& f = run.figures;
  const double fileBytes = static_cast<double>(run.fileBytes);
  std::printf("gendata in this process / warm DOM parse: %.2f; its peak memory / model file: %.2f\n",
              run.Whole() / run.parse, f.peakBytes / fileBytes);
  // A sub-second write under load flips a single ratio: each writer is judged on the median of its
  // rounds, the spread shown.
  within &= kvqbench::MedianWithinBound("fea.dat / to_chars of its numbers and synced writes",
                                        RoundRatios(f.fea, f.feaFloor), 2.0);
  within &= kvqbench::MedianWithinBound(".2ds / synced write of its bytes",
                                        RoundRatios(f.designData, f.designDataFloor), 2.0);
  within &= kvqbench::MedianWithinBound(".pmd save / synced write of its bytes", RoundRatios(f.save, f.saveFloor), 2.0);
  within &= kvqbench::MedianWithinBound(".pmd load / its save", RoundRatios(f.load, f.save), 2.0);
  return within ? 0 : 1;
}
