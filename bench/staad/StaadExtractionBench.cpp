// The STAAD model of a generated building against the extraction that fills the export model it is
// built from: a transfer generation of the building, then, each the best of three runs, the
// extraction of the export model and the build of the STAAD model from it. The build takes at
// most twice the extraction's time, or the benchmark exits 1.
//
//   kvq_staad_extraction_benchmark [storeys bays-x bays-y]   (60 storeys of 20 x 20 bays by default)
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "export/common/Export.h"
#include "export/staad/StaadModel.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kBound = 2.0;
constexpr int kRuns = 3;

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  size.storeys = argc > 1 ? std::atoi(argv[1]) : 60;
  size.baysX = argc > 2 ? std::atoi(argv[2]) : 20;
  size.baysY = argc > 3 ? std::atoi(argv[3]) : 20;
  const fs::path folder = fs::temp_directory_path() / ("kvq-staad-extraction-" + std::to_string(getpid())) / "bench";
  fs::create_directories(folder);
  std::ofstream(folder / "bench.building.json", std::ios::binary) << kvqbench::GenerateBuilding(size);
  std::string error;
  if (!kvqhost::OpenBuildingModel(folder, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  fs::current_path(folder);
  const std::shared_ptr<const kvq::gen::RunResult> run = GenerateAnalysisModel(kvq::gen::RunOptions::Transfer());
  if (!run) return 2;

  // Each run extracts into a fresh context; the STAAD builds each get a copy of the last export
  // model, made before the clock starts.
  ExportContext context;
  const double extraction = kvqbench::BestSeconds(
      [&] {
        ReleaseExportContext(context);
        context.run = run.get();
        if (!CreateExportContext(context)) std::exit(2);
        ExtractExportModel(context, 0);
      },
      kRuns);
  std::vector<kvq::exporter::ExportModel> sources(kRuns, *context.model);
  std::size_t joints = 0, runIndex = 0;
  const double staad = kvqbench::BestSeconds(
      [&] {
        kvq::staad::StaadModel model;
        kvq::staad::BuildStaadModel(sources[runIndex++], model);
        joints = model.joints.size();
      },
      kRuns);
  ReleaseExportContext(context);
  fs::current_path(fs::temp_directory_path());
  kvqhost::CloseBuildingModel(error);
  fs::remove_all(folder.parent_path());

  const double ratio = staad / extraction;
  std::printf("%d storeys, %d x %d bays: extraction %.3f s, STAAD model %.3f s (%zu joints), ratio %.2f (bound %.1f)\n",
              size.storeys, size.baysX, size.baysY, extraction, staad, joints, ratio, kBound);
  return ratio <= kBound ? 0 : 1;
}
