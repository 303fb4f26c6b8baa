// The ETABS conversion of a generated building (the model read from the run's store and the .e2k
// file written with every section) against writing the same run's fea.dat, each the best of three.
// Freeing the converted model is timed apart and printed, since the dialog frees it only after its
// report.
// The conversion takes at most three times the fea.dat's time, or the benchmark exits 1. With --keep
// the fea.dat and the .e2k written are copied into the folder given, to compare them between builds.
//
//   kvq_etabs_benchmark [bays-x bays-y] [--keep folder]   (60 storeys of 33 x 33 bays by default)
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsModel.h"
#include "export/etabs/EtabsProgress.h"
#include "export/etabs/EtabsReading.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"
#include "output/feadat/FeaWriter.h"
#include "win/Paths.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kBound = 3.0;
constexpr int kRuns = 3;
constexpr int kBasicModel = 1;
constexpr int kAllCases = 11;  // seismic and static cases

// Writes the run's fea.dat and converts it for ETABS, each the best of three, and the best time of
// freeing the converted model; false when a file was not written. With a keep folder the two files
// are copied there.
bool TimeBoth(double& fea, double& etabs, double& freeing, const std::filesystem::path& keep) {
  const std::shared_ptr<const kvq::gen::RunResult> run = GenerateAnalysisModel(kvq::gen::RunOptions::FromMode(0));
  if (!run) return false;
  bool written = true;
  kvq::gen::FeaNumbering numbering;
  kvq::output::FeaWriter writer(*run, numbering);
  fea = kvqbench::BestSeconds([&] { written &= writer.WriteFeaFile(); }, kRuns);
  kvq::etabs::EtabsOptions options;
  options.modelCode = kBasicModel;
  options.caseCode = kAllCases;
  options.version = 1;
  const int modelType = kvq::etabs::ModelTypeOf(kBasicModel);
  // The conversion is what the dialog does before it reports the file written: read the model and
  // write the .e2k. The dialog frees the model only after the engineer has closed that report, so
  // the freeing is timed on its own and printed beside the conversion.
  etabs = -1;
  freeing = -1;
  for (int k = 0; k < kRuns; ++k) {
    std::unique_ptr<kvq::etabs::EtabsModel> model;
    const double converting = kvqbench::BestSeconds(
        [&] {
          model = std::make_unique<kvq::etabs::EtabsModel>();
          model->SetOptions(options);
          kvq::etabs::NoProgress quiet;
          kvq::etabs::ReadModelForE2k(*model, quiet, modelType, run->Store());
          written &= kvq::etabs::WriteE2k(*model, quiet, modelType);
        },
        1);
    const double freed = kvqbench::BestSeconds([&] { model.reset(); }, 1);
    etabs = etabs < 0 ? converting : std::min(etabs, converting);
    freeing = freeing < 0 ? freed : std::min(freeing, freed);
  }
  if (written && !keep.empty()) {
    namespace fs = std::filesystem;
    const fs::path e2k = kvq::ToFsPath(kvq::etabs::E2kFilePath(modelType));
    fs::create_directories(keep);
    fs::copy_file("fea.dat", keep / "fea.dat", fs::copy_options::overwrite_existing);
    fs::copy_file(e2k, keep / e2k.filename(), fs::copy_options::overwrite_existing);
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;  // the largest building of the benches: 60 storeys
  std::filesystem::path keep;
  std::vector<char*> bays{argv[0]};
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--keep") == 0 && k + 1 < argc)
      keep = std::filesystem::absolute(argv[++k]);
    else
      bays.push_back(argv[k]);
  }
  if (!kvqbench::ReadBays(static_cast<int>(bays.size()), bays.data(), size)) return 2;
  double fea = 0, etabs = 0, freeing = 0;
  bool written = false;
  {
    const kvqbench::ScratchFolder folder("kvq_etabs_benchmark");
    std::ofstream(folder.Path() / "bench.building.json", std::ios::binary) << kvqbench::GenerateBuilding(size);
    std::string error;
    if (!kvqhost::OpenBuildingModel(folder.Path(), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    written = TimeBoth(fea, etabs, freeing, keep);
    kvqhost::CloseBuildingModel(error);
  }
  if (!written) {
    std::fprintf(stderr, "a file was not written\n");
    return 2;
  }
  std::printf("%d storeys, %d x %d bays: fea.dat %.3f s, ETABS conversion %.3f s (freeing its model %.3f s)\n",
              size.storeys, size.baysX, size.baysY, fea, etabs, freeing);
  return kvqbench::WithinBound("ETABS conversion against fea.dat", etabs / fea, kBound) ? 0 : 1;
}
