// The ABAQUS export of the generated buildings of 15, 30 and 60 storeys (33 x 33 bays unless given),
// each in a child process of its own, as the engineer runs it by default: the ABAQUS window opened
// and linear elastic chosen (analysis kind 0, the first of the kinds; every other option as the
// window shows it), the window's transfer run, then the driver's conversion of that run and the
// writing of the deck. The design results the export reads are there: the design library's
// go-ahead for the bars and the mass summary of the material cards. Each time is the best of three
// exports, each into an empty job folder; the log's head and tail, which carry the clock, are left
// out (the driver's two steps are timed as the whole export runs them).
//
// The bounds, each printed with its figure; a miss exits 1:
// - the export's time per element written (the data lines of the deck's "*Element" blocks) of the
//   largest building stays within 1.5 times that of the smallest;
// - writing the deck takes at most twice its floor (DeckFloor.h), on the median of each building's
//   three rounds, the spread shown: every line of the files written (all but the converter's log)
//   printed by std::snprintf into a memory buffer, with the format strings and values the writers
//   print it with, read back from the files themselves; the floor is checked, before it is timed,
//   to print exactly the files' bytes;
// - two exports write identical bytes: every file of the second and third export's job folder
//   equals the first's.
// Also printed, with no bound: the conversion of the 60-storey building (the converter and the
// deck writing) against writing the same run's fea.dat, to set beside the other exporters.
// The fea.dat, the export and the floor are timed in turn, each the best of its three runs.
//
//   kvq_abaqus_benchmark [bays-x bays-y] [--keep folder]   (--keep: each building's first deck is
//   copied into folder/<storeys>, to compare the decks of two builds; the master deck's third line
//   names the run's own scratch folder)
#include "BenchSupport.h"
#include "BuildingGenerator.h"
#include "DeckFloor.h"

#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "core/HostScript.h"
#include "core/ProcessState.h"
#include "export/abaqus/Abaqus.h"
#include "export/abaqus/deck/Accelerograms.h"
#include "export/abaqus/driver/MailControl.h"
#include "export/abaqus/model/DataModel.h"
#include "generation/RunProduct.h"
#include "output/feadat/FeaWriter.h"
#include "win/Paths.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;
constexpr double kPerElementBound = 1.5;
constexpr double kFloorBound = 2.0;
const char* const kConverterLog = "log.txt";

// What one building's child answers, in this order.
struct Figures {
  double elements = 0;
  double exportSeconds = 0;
  double writingSeconds = 0;
  double floorSeconds = 0;
  double deckBytes = 0;
  double floorLines = 0;
  double literalLines = 0;
  double differingExports = 0;
  double feaSeconds = 0;  // the largest building only
  std::array<double, kRuns> writingRatios{};  // each round's deck writing against its floor
  double lastWriting = 0;  // the writing of the latest export (not handed back)
  std::vector<double> Values() const {
    std::vector<double> values{elements,   exportSeconds, writingSeconds,   floorSeconds, deckBytes,
                               floorLines, literalLines,  differingExports, feaSeconds};
    values.insert(values.end(), writingRatios.begin(), writingRatios.end());
    return values;
  }
  static Figures From(const std::vector<double>& v) {
    Figures f{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
    std::copy(v.begin() + 9, v.begin() + 9 + kRuns, f.writingRatios.begin());
    return f;
  }
};

// The files below a folder, in name order.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Both folders hold the same files with the same bytes.
bool SameFiles(const fs::path& a, const fs::path& b) {
  const std::vector<fs::path> filesA = FilesBelow(a), filesB = FilesBelow(b);
  if (filesA.size() != filesB.size()) return false;
  for (std::size_t i = 0; i < filesA.size(); ++i)
    if (fs::relative(filesA[i], a) != fs::relative(filesB[i], b) || kvqbench::FileBytes(filesA[i]) != kvqbench::FileBytes(filesB[i]))
      return false;
  return true;
}

// The data lines of the "*Element" blocks of the files.
std::size_t ElementsWritten(const std::vector<fs::path>& files) {
  std::size_t elements = 0;
  for (const fs::path& file : files) {
    const std::string bytes = kvqbench::FileBytes(file);
    bool inElements = false;
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
      std::string line = bytes.substr(start, end - start);
      start = end + 1;
      if (line.starts_with("**")) continue;
      if (line.starts_with("*")) {
        std::string keyword = line.substr(0, line.find(','));
        std::transform(keyword.begin(), keyword.end(), keyword.begin(), [](unsigned char c) { return std::tolower(c); });
        keyword.erase(keyword.find_last_not_of(" \r") + 1);
        inElements = keyword == "*element";
      } else if (inElements && line.find_first_not_of(" \r") != std::string::npos) {
        ++elements;
      }
    }
  }
  return elements;
}

// The model options of the ABAQUS window with linear elastic chosen, and the driver's CPU count;
// the window's own transfer run is made, as its conversion makes it.
kvq::abaqus::DataModel WindowOptions(int& cpus, std::shared_ptr<const kvq::gen::RunResult>& run) {
  DlgTransAbaqus window;
  std::wstring error;
  kvqhost::Script().Parse(L"dialog " + std::to_wstring(DlgTransAbaqus::kTemplateId) + L" check:" +
                              std::to_wstring(DlgTransAbaqus::kLinear) + L"=1 cancel\n",
                          error);
  window.DoModal();
  window.OptionsToModel();
  const CString outputFolder = window.GetOutputFolder();
  window.CheckBarSubdivision();
  window.RegenerateIfPending();
  run = window.m_lastRun;
  kvq::abaqus::WriteAccelerogramInp(window.WaveRequest(kvq::abaqus::WaveDialog::kAbaqus, outputFolder), window.Model());
  cpus = kvq::abaqus::ClampCpuCount(window.m_nCpus);
  return window.Model();
}

// One export into an empty job folder: the conversion and the writing, their times added to the
// best so far; false when the deck was not written.
bool ExportOnce(const kvq::abaqus::DataModel& options, int cpus, const CPDataSS& store, const fs::path& exportFolder,
                Figures& best) {
  fs::remove_all(exportFolder);
  kvq::abaqus::DataModel model = options;
  kvq::abaqus::MailControl driver;
  driver.SetModelData(&model);
  driver.m_nCpus = cpus;
  const auto start = std::chrono::steady_clock::now();
  driver.ReadInfoFromFea(store, 1);
  const auto converted = std::chrono::steady_clock::now();
  const bool written = driver.WriteInfoToAbaqus(0);
  const auto end = std::chrono::steady_clock::now();
  const double total = std::chrono::duration<double>(end - start).count();
  const double writing = std::chrono::duration<double>(end - converted).count();
  best.exportSeconds = best.exportSeconds > 0 ? std::min(best.exportSeconds, total) : total;
  best.writingSeconds = best.writingSeconds > 0 ? std::min(best.writingSeconds, writing) : writing;
  best.lastWriting = writing;
  return written;
}

// One building's figures, in the child; empty when a file was not written.
std::vector<double> MeasureBuilding(const kvqbench::BuildingSize& size, bool withFeaDat, const fs::path& keep) {
  kvq::core::ResetProcessState();
  // A folder of the child's own, so that two runs at once do not write into each other's.
  const std::string name = "kvq_abaqus_benchmark-" + std::to_string(getpid());
  const kvqbench::ScratchFolder folder(name.c_str());
  const fs::path project = folder.Path();
  std::ofstream(project / "bench.building.json", std::ios::binary) << kvqbench::GenerateBuilding(size);
  std::string error;
  if (!kvqhost::OpenBuildingModel(project, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return {};
  }
  // The design results the export reads: the library's go-ahead for the bars, the mass summary.
  std::ofstream(kvqhost::RcDesignFile(project), std::ios::binary)
      << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
  fs::create_directories(project / "设计结果");
  std::ofstream(project / "设计结果" / "wmass.out", std::ios::binary) << "Total mass\r\n";

  int cpus = 1;
  std::shared_ptr<const kvq::gen::RunResult> run;
  const kvq::abaqus::DataModel options = WindowOptions(cpus, run);
  if (!run) return {};
  Figures figures;
  bool written = true;
  kvq::gen::FeaNumbering numbering;
  kvq::output::FeaWriter writer(*run, numbering);
  const fs::path exportFolder = project / "AbaqusInpFiles";
  const fs::path firstExport = project / "first-export";
  std::vector<fs::path> files;
  std::string deckBytes;
  kvqbench::DeckFloor floor;
  volatile std::size_t printed = 0;
  // The fea.dat, the export and the floor in turn, so that all three are timed under the same load
  // of the machine.
  for (int k = 0; k < kRuns && written; ++k) {
    if (withFeaDat) {
      const double seconds = kvqbench::BestSeconds([&] { written &= writer.WriteFeaFile(); }, 1);
      figures.feaSeconds = k == 0 ? seconds : std::min(figures.feaSeconds, seconds);
    }
    written = written && ExportOnce(options, cpus, run->Store(), exportFolder, figures);
    if (!written) break;
    if (k == 0) {
      fs::rename(exportFolder, firstExport);
      files = FilesBelow(firstExport);
      std::vector<fs::path> deck;
      for (const fs::path& file : files)
        if (file.filename() != kConverterLog) {
          deck.push_back(file);
          deckBytes += kvqbench::FileBytes(file);
        }
      if (!floor.Read(deck) || floor.Text() != deckBytes) {
        std::fprintf(stderr, "the floor does not print the deck's bytes\n");
        return {};
      }
    } else if (!SameFiles(firstExport, exportFolder)) {
      ++figures.differingExports;
    }
    const double seconds = kvqbench::BestSeconds([&] { printed = floor.Print(); }, 1);
    figures.floorSeconds = k == 0 ? seconds : std::min(figures.floorSeconds, seconds);
    figures.writingRatios[static_cast<std::size_t>(k)] = figures.lastWriting / seconds;
  }
  kvqhost::CloseBuildingModel(error);
  if (!written) return {};
  figures.elements = static_cast<double>(ElementsWritten(files));
  figures.deckBytes = static_cast<double>(deckBytes.size());
  figures.floorLines = static_cast<double>(floor.Lines());
  figures.literalLines = static_cast<double>(floor.LiteralLines());
  if (!keep.empty()) {
    const fs::path copy = keep / std::to_string(size.storeys);
    fs::remove_all(copy);
    fs::create_directories(copy.parent_path());
    fs::copy(firstExport, copy, fs::copy_options::recursive);
  }
  return figures.Values();
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  fs::path keep;
  std::vector<char*> arguments{argv[0]};
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--keep") == 0 && k + 1 < argc)
      keep = fs::absolute(argv[++k]);
    else
      arguments.push_back(argv[k]);
  }
  if ((arguments.size() != 1 && arguments.size() != 3) ||
      !kvqbench::ReadBays(static_cast<int>(arguments.size()), arguments.data(), size))
    return 2;

  std::vector<Figures> buildings;
  for (const int storeys : {15, 30, 60}) {
    size.storeys = storeys;
    const std::vector<double> values = kvqbench::ValuesInChild(
        [&] { return MeasureBuilding(size, storeys == 60, keep); }, Figures{}.Values().size());
    if (values.empty()) {
      std::fprintf(stderr, "%d storeys: the export failed\n", storeys);
      return 2;
    }
    const Figures& f = buildings.emplace_back(Figures::From(values));
    std::printf("%2d storeys, %d x %d bays: %.0f elements in %.3f s, %.2f us per element; deck (%.1f MB, %.0f lines, "
                "%.0f of them literal) written in %.3f s, its lines by snprintf in %.3f s\n",
                storeys, size.baysX, size.baysY, f.elements, f.exportSeconds, f.exportSeconds * 1e6 / f.elements,
                f.deckBytes / 1e6, f.floorLines, f.literalLines, f.writingSeconds, f.floorSeconds);
  }
  const Figures &small = buildings.front(), &large = buildings.back();
  std::printf("%d storeys: fea.dat %.3f s, ABAQUS conversion %.3f s\n", size.storeys, large.feaSeconds,
              large.exportSeconds);
  bool within = kvqbench::WithinBound("ABAQUS export time per element, 60 against 15 storeys",
                                      (large.exportSeconds / large.elements) / (small.exportSeconds / small.elements),
                                      kPerElementBound);
  // Each building's deck writing against its floor, judged on the median of its rounds.
  double differing = 0;
  const int storeys[] = {15, 30, 60};
  for (std::size_t k = 0; k < buildings.size(); ++k) {
    const Figures& f = buildings[k];
    differing += f.differingExports;
    const std::string what =
        "ABAQUS deck writing against snprintf of its lines, " + std::to_string(storeys[k]) + " storeys";
    within &= kvqbench::MedianWithinBound(what.c_str(), {f.writingRatios.begin(), f.writingRatios.end()}, kFloorBound);
  }
  within &= kvqbench::WithinBound("ABAQUS exports whose files differ from the first's", differing, 0);
  std::printf("ABAQUS conversion against fea.dat, 60 storeys: %.2f (no bound)\n", large.exportSeconds / large.feaSeconds);
  return within ? 0 : 1;
}
