// The MIDAS Gen conversion of a generated building (the model filled from the run's store and the
// .mgt file written) against writing the same run's fea.dat, each the best of three. The
// conversion takes at most twice the fea.dat's time, or the benchmark exits 1. With --keep the two
// files written are copied into the folder given, to compare them between builds.
//
//   kvq_midas_benchmark [storeys bays-x bays-y] [--keep folder]   (60 storeys of 33 x 33 bays by default)
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "export/midas/MidasExportJob.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"
#include "output/feadat/FeaWriter.h"
#include "win/Paths.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr double kBound = 2.0;
constexpr int kRuns = 3;

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  fs::path keep;
  int positional = 0;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--keep") == 0 && k + 1 < argc) {
      keep = argv[++k];
      continue;
    }
    const int value = std::atoi(argv[k]);
    if (value <= 0 || positional > 2) {
      std::fprintf(stderr, "usage: %s [storeys bays-x bays-y] [--keep folder]\n", argv[0]);
      return 2;
    }
    (positional == 0 ? size.storeys : positional == 1 ? size.baysX : size.baysY) = value;
    ++positional;
  }
  const fs::path folder = fs::temp_directory_path() / ("kvq-midas-bench-" + std::to_string(getpid())) / "bench";
  fs::create_directories(folder);
  std::ofstream(folder / "bench.building.json", std::ios::binary) << kvqbench::GenerateBuilding(size);
  std::string error;
  if (!kvqhost::OpenBuildingModel(folder, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    fs::remove_all(folder.parent_path());
    return 2;
  }
  fs::current_path(folder);
  const std::shared_ptr<const kvq::gen::RunResult> run = GenerateAnalysisModel(kvq::gen::RunOptions::FromMode(0));
  bool written = run != nullptr;
  double fea = 0, midas = 0;
  fs::path mgt;  // where the conversion put its file
  if (written) {
    kvq::gen::FeaNumbering numbering;
    kvq::output::FeaWriter writer(*run, numbering);
    fea = kvqbench::BestSeconds([&] { written &= writer.WriteFeaFile(); }, kRuns);
    midas = kvqbench::BestSeconds(
        [&] {
          kvq::midas::MidasModel model;
          kvq::midas::MidasExportJob job;
          job.model = &model;
          written &= kvq::midas::RunMidasExport(job, run->Store());
          mgt = kvq::ToFsPath(job.outputPath);
        },
        kRuns);
  }
  fs::current_path(fs::temp_directory_path());
  if (written && !keep.empty()) {
    fs::create_directories(keep);
    fs::copy_file(folder / "fea.dat", keep / "fea.dat", fs::copy_options::overwrite_existing);
    fs::copy_file(mgt, keep / mgt.filename(), fs::copy_options::overwrite_existing);
  }
  kvqhost::CloseBuildingModel(error);
  fs::remove_all(folder.parent_path());
  if (!written) {
    std::fprintf(stderr, "a file was not written\n");
    return 2;
  }
  const double ratio = midas / fea;
  std::printf("%d storeys, %d x %d bays: fea.dat %.3f s, MIDAS Gen conversion %.3f s, ratio %.2f (bound %.1f)\n",
              size.storeys, size.baysX, size.baysY, fea, midas, ratio, kBound);
  return ratio <= kBound ? 0 : 1;
}
