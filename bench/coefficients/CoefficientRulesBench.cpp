// The automatic effective-length coefficients and the automatic live-load reduction on generated
// regular buildings of 15, 30 and 60 storeys, every rule switched on (floors above, tributary areas,
// room types of all classes, a custom live case), and the time each takes per member. Both rules
// are linear in the size of the building: the time per member of the largest building stays
// within 1.5 times that of the smallest, or the benchmark exits 1.
//
//   kvq_coefficient_rules_benchmark [bays-x bays-y [storeys ...]]
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "coefficients/Coefficients.h"
#include "core/ProcessState.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

struct Run {
  int storeys = 0;
  std::size_t members = 0;
  double lengthSeconds = 0, liveLoadSeconds = 0;
  double PerMember(double seconds) const { return seconds * 1e6 / static_cast<double>(members); }
};

// The generated building as the open project, with the live-load rules' parameters and a room type
// of each class in turn on its rooms.
void InstallBuilding(const kvqbench::BuildingSize& size, const std::filesystem::path& folder) {
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(kvqbench::GenerateBuilding(size));
  model.projectName = L"bench";
  for (auto [number, value] : {std::pair{401, 1}, {405, 40502}, {409, 1}}) {
    model.parameters[number].kind = kvqhost::ParameterKind::kInt;
    model.parameters[number].intValue = value;
  }
  kvqhost::LoadCaseDef shelves;
  shelves.code = 10001;
  shelves.name = L"shelves";
  shelves.kind = 2;
  shelves.reduction[0] = 0.5;
  shelves.reduction[1] = 0.7;
  model.loadCases.push_back(shelves);
  std::vector<std::int32_t> rooms;
  for (const kvqhost::StandardFloor& floor : model.standardFloors)
    for (const kvqhost::Room& room : floor.rooms) rooms.push_back(room.id);
  kvqhost::InstallBuildingModel(std::move(model), folder);
  Get()->ReadModel();
  const int types[] = {6100, 1100, 8110, 2000};
  for (std::size_t r = 0; r < rooms.size(); ++r) kvqAddLayerPropertyInt(rooms[r], L"roomtype", types[r % 4]);
}

Run Measure(const kvqbench::BuildingSize& size, const std::filesystem::path& folder) {
  kvq::core::ResetProcessState();
  InstallBuilding(size, folder);
  Run run;
  run.storeys = size.storeys;
  run.members = kvqbench::MemberCount(size);
  run.lengthSeconds = kvqbench::BestSeconds(
      [] {
        ColumnCalcLengthCoef::CColMuStore store;
        ColumnCalcLengthCoef::ComputeColumnCalcLength(&store);
      },
      2);
  run.liveLoadSeconds = kvqbench::BestSeconds(
      [] {
        LiveLoadReduce::CVornLLReduce store;
        LiveLoadReduce::ComputeLiveLoadReduction(&store);
      },
      2);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  size.baysX = argc > 2 ? std::atoi(argv[1]) : 10;
  size.baysY = argc > 2 ? std::atoi(argv[2]) : 10;
  std::vector<int> storeys;
  for (int a = 3; a < argc; ++a) storeys.push_back(std::atoi(argv[a]));
  if (storeys.empty()) storeys = {15, 30, 60};
  bool valid = size.baysX > 0 && size.baysY > 0 && storeys.size() >= 2;
  for (int s : storeys) valid = valid && s > 0;
  if (!valid) {
    std::fprintf(stderr, "usage: %s [bays-x bays-y [storeys ...]] (at least two building heights)\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvq_coefficient_rules_benchmark";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  std::vector<Run> runs;
  for (int s : storeys) {
    size.storeys = s;
    runs.push_back(Measure(size, folder));
    const Run& run = runs.back();
    std::printf("%2d storeys, %d x %d bays, %zu members: lengths %.3f s, %.2f us per member; live load %.3f s, %.2f us per member\n",
                run.storeys, size.baysX, size.baysY, run.members, run.lengthSeconds, run.PerMember(run.lengthSeconds),
                run.liveLoadSeconds, run.PerMember(run.liveLoadSeconds));
  }
  kvq::core::ResetProcessState();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
  const Run &small = runs.front(), &large = runs.back();
  const bool lengths = kvqbench::WithinBound("effective-length rules, time per member, largest against smallest",
                                             large.PerMember(large.lengthSeconds) / small.PerMember(small.lengthSeconds), 1.5);
  const bool liveLoad = kvqbench::WithinBound("live-load rules, time per member, largest against smallest",
                                              large.PerMember(large.liveLoadSeconds) / small.PerMember(small.liveLoadSeconds), 1.5);
  return lengths && liveLoad ? 0 : 1;
}
