// The STAAD model and its command file for regular buildings of 15, 30 and 60 storeys (the
// exporters' benchmark building, its rigid floors as master and slave joints). Joints at points,
// the corners of warped shells and the members along the walls' top edges are found through
// indexes, so the time per joint stays flat: the time per joint of the largest building stays
// within 1.5 times that of the smallest, or the benchmark exits 1.
//
//   kvq_staad_benchmark [bays-x bays-y]
#include "BenchSupport.h"
#include "ExportBenchBuilding.h"

#include "export/staad/StaadWriter.h"

#include <cstdlib>
#include <filesystem>

namespace {

kvqbench::ExportBenchRun Export(int storeys, int baysX, int baysY, const std::filesystem::path& file) {
  kvq::exporter::ExportModel building = kvqbench::ExportBenchBuilding(storeys, baysX, baysY);
  for (auto& [id, node] : building.nodes) node.master = node.forcedMaster;
  kvqbench::ExportBenchRun run;
  run.seconds = kvqbench::BestSeconds(
      [&] {
        kvq::exporter::ExportModel source = building;
        kvq::staad::StaadModel model;
        kvq::staad::BuildStaadModel(source, model);
        kvq::exporter::ExportTextFile text(file);
        kvq::staad::WriteStaadFile(model, text);
        if (!text.Commit()) std::exit(2);
        run.count = model.joints.size();
      },
      3);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  // An export writes only inside the project folder, which is the current folder without a project.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "kvq_staad_benchmark.std";
  const int status = kvqbench::RunExportBenchmark(argc, argv, "STAAD", "joint", 1.5, [&file](int storeys, int x, int y) {
    return Export(storeys, x, y, file);
  });
  std::filesystem::remove(file);
  return status;
}
