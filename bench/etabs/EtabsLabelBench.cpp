// The labels of the ETABS line and area objects of a generated building against the node reading:
// a transfer generation of the building, then, each the best of three runs, the reading of its
// nodes and the labelling of its read model. Labelling takes at most as long as the node reading,
// or the benchmark exits 1.
//
// The labelled objects are the beams, columns and braces, the walls and the slabs; --walls puts a
// wall on every grid line, so that the building has tens of thousands of wall pieces more.
//
//   kvq_etabs_label_benchmark [storeys bays-x bays-y] [--walls]   (60 storeys of 20 x 20 bays by default)
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsModel.h"
#include "export/etabs/EtabsProgress.h"
#include "export/etabs/EtabsReading.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;
constexpr int kBasicModel = 1;  // the basic model of the dialog's model codes
constexpr int kAllCases = 11;   // seismic and static cases

kvq::etabs::EtabsModel EmptyModel() {
  kvq::etabs::EtabsOptions options;
  options.modelCode = kBasicModel;
  options.caseCode = kAllCases;
  kvq::etabs::EtabsModel model;
  model.SetOptions(options);
  return model;
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  const auto sizeArgument = [&](int i, int otherwise) {
    return argc > i && std::strcmp(argv[i], "--walls") != 0 ? std::atoi(argv[i]) : otherwise;
  };
  size.storeys = sizeArgument(1, 60);
  size.baysX = sizeArgument(2, 20);
  size.baysY = sizeArgument(3, 20);
  for (int i = 1; i < argc; ++i) size.wallOnEveryGrid = size.wallOnEveryGrid || std::strcmp(argv[i], "--walls") == 0;
  const fs::path folder = fs::temp_directory_path() / ("kvq-etabs-labels-" + std::to_string(getpid())) / "bench";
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
  const CPDataSS& store = run->Store();
  const int modelType = kvq::etabs::ModelTypeOf(kBasicModel);

  // Each node reading gets a model with its stories read, made before the clock starts.
  std::vector<kvq::etabs::EtabsModel> storied(kRuns, EmptyModel());
  for (auto& model : storied) kvq::etabs::ReadStories(model, store);
  std::size_t runIndex = 0, nodes = 0;
  const double reading = kvqbench::BestSeconds(
      [&] {
        kvq::etabs::EtabsModel& model = storied[runIndex++];
        kvq::etabs::ReadNodes(model, modelType, store);
        nodes = model.allNodes.size();
      },
      kRuns);

  // Each labelling gets a copy of the whole read model (labelling again overwrites every label).
  kvq::etabs::EtabsModel read = EmptyModel();
  kvq::etabs::NoProgress quiet;
  kvq::etabs::ReadModelForE2k(read, quiet, modelType, store);
  std::vector<kvq::etabs::EtabsModel> copies(kRuns, read);
  runIndex = 0;
  const double labelling =
      kvqbench::BestSeconds([&] { kvq::etabs::AssignObjectLabels(copies[runIndex++]); }, kRuns);
  const std::size_t lines = read.lines.size(), areas = read.areas.size();
  fs::current_path(fs::temp_directory_path());
  kvqhost::CloseBuildingModel(error);
  fs::remove_all(folder.parent_path());

  std::printf("%d storeys, %d x %d bays: reading %zu nodes %.3f s, labelling %zu lines and %zu areas %.3f s\n",
              size.storeys, size.baysX, size.baysY, nodes, reading, lines, areas, labelling);
  return kvqbench::WithinBound("ETABS labelling against the node reading", labelling / reading, 1.0) ? 0 : 1;
}
