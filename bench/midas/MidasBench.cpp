// The MIDAS Gen conversion of a generated building (the model filled from the run's store and the
// .mgt file written) against writing the same run's fea.dat, each the best of three. The
// conversion takes at most twice the fea.dat's time, or the benchmark exits 1.
//
//   kvq_midas_benchmark [storeys bays-x bays-y]   (60 storeys of 33 x 33 bays by default)
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "export/midas/MidasExportJob.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"
#include "output/feadat/FeaWriter.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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
  if (argc > 1) size.storeys = std::atoi(argv[1]);
  if (argc > 2) size.baysX = std::atoi(argv[2]);
  if (argc > 3) size.baysY = std::atoi(argv[3]);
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
  if (written) {
    kvq::gen::FeaNumbering numbering;
    kvq::output::FeaWriter writer(*run, numbering);
    fea = kvqbench::BestSeconds([&] { written &= writer.WriteFeaFile(); }, kRuns);
    const std::wstring output = (folder / "bench.mgt").wstring();
    midas = kvqbench::BestSeconds(
        [&] {
          kvq::midas::MidasModel model;
          kvq::midas::MidasExportJob job;
          job.model = &model;
          job.projectName = L"bench";
          job.outputPath = output;
          written &= kvq::midas::RunMidasExport(job, run->Store());
        },
        kRuns);
  }
  fs::current_path(fs::temp_directory_path());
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
