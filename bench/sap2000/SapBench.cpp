// The whole SAP2000 conversion (model steps, check and .s2k file) of regular buildings of 15, 30
// and 60 storeys made directly as export models (ExportBenchBuilding.h), each bar one analysis
// segment.
// Joints made at points are found through an index, so the time per node stays flat: the
// time per node of the largest building stays within 1.5 times that of the smallest, or the
// benchmark exits 1.
//
//   kvq_sap2000_benchmark [bays-x bays-y]
#include "BenchSupport.h"
#include "ExportBenchBuilding.h"

#include "core/ProcessState.h"
#include "export/common/Export.h"
#include "export/sap2000/SapRun.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using kvq::exporter::ExportBar;
using kvq::exporter::ExportModel;
using kvq::exporter::ExportSegment;

// Every beam and column as one segment of its own, as the model steps take them, and HRB400 bars
// on every floor (a grade the conversion knows the strengths of).
void PrepareForSap2000(ExportModel& model, int storeys) {
  for (int floor = 0; floor <= storeys; ++floor) {
    kvq::exporter::ExportFloorMaterial& grades = model.floorMaterials[floor];
    grades.columnRebar = grades.beamRebar = grades.wallRebar = grades.slabRebar = grades.braceRebar = 3;
    grades.columnStirrupRebar = grades.beamStirrupRebar = grades.braceStirrupRebar = 3;
  }
  const auto segmentsOf = [](const std::map<int, ExportBar>& bars, std::map<int, ExportSegment>& segments) {
    for (const auto& [id, bar] : bars) {
      ExportSegment& segment = segments[id];
      segment.id = segment.parentId = id;
      segment.barKind = bar.barKind;
      segment.nodeI = bar.nodeI;
      segment.nodeJ = bar.nodeJ;
      segment.length = bar.length;
      segment.memberLoads = bar.memberLoads;
    }
  };
  segmentsOf(model.beams, model.beamSegments);
  segmentsOf(model.columns, model.columnSegments);
}

// One building's conversions; a conversion that writes no file ends the benchmark (status 2) after
// removing the folder it wrote into.
kvqbench::ExportBenchRun Convert(int storeys, int baysX, int baysY, const std::filesystem::path& folder) {
  ExportModel source = kvqbench::ExportBenchBuilding(storeys, baysX, baysY);
  PrepareForSap2000(source, storeys);
  kvq::sap2000::SapExportSettings settings;
  settings.seismicCases = 0;
  kvqbench::ExportBenchRun run;
  run.count = source.nodes.size();
  run.seconds = kvqbench::BestSeconds(
      [&] {
        ExportContext context;
        context.model = std::make_unique<ExportModel>(source);
        const kvq::sap2000::SapRunResult result =
            kvq::sap2000::ConvertExportModel(context, settings, [](int, const std::wstring&) {});
        if (result.status != kvq::sap2000::SapRunStatus::kWritten) {
          std::filesystem::remove_all(folder);
          std::exit(2);
        }
      },
      3);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  kvq::core::ResetProcessState();
  // A folder of this run's own, so that two runs at once do not write into each other's.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kvq_sap2000_benchmark-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Whatever the conversions write lands in the run's own folder, never in the directory it was
  // started from.
  std::filesystem::current_path(folder);
  kvqhost::SetProjectName(kvq::FromFsPath(folder / "bench"));
  const int status = kvqbench::RunExportBenchmark(
      argc, argv, "SAP2000", "node", 1.5,
      [&folder](int storeys, int baysX, int baysY) { return Convert(storeys, baysX, baysY, folder); });
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
  return status;
}
