// The default pass over every floor of a generated 60-storey building (RefreshDefaultDefs), against
// reading the stored definition of every member of the building once (beams, columns, braces and
// walls, and for comparison also the slabs and joints the pass reads too). The pass runs first on
// the fresh model, which stores no definitions yet (building the floor model on the way), then
// again over what it stored, the best of three runs. That pass stays within three times the
// reading, or the benchmark exits 1.
//
//   kvq_default_pass_benchmark [storeys bays-x bays-y]
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "core/ProcessState.h"
#include "specdef/SpecDef.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Counts {
  std::size_t members = 0;
  std::size_t slabsAndJoints = 0;
};

// Reads the stored definition of every member of the list into a fresh record.
template <class Record, class Members>
void ReadEach(const Members& members, void (*read)(std::int32_t, Record&)) {
  for (const auto& member : members) {
    Record record;
    read(member.id, record);
  }
}

// Reads the stored definition of every member of every standard floor once; with all, of every
// slab and joint too.
Counts ReadEveryDefinition(bool all) {
  ModelRelationData& host = *Get();
  Counts counts;
  const int floors = host.standardCount ? *host.standardCount : 0;
  for (int s = 1; s <= floors; ++s) {
    host.ReadFlr(s);
    ReadEach<SpecialDefine::SBeam>(host.beams, GetSBeam);
    ReadEach<SpecialDefine::SColumn>(host.columns, GetSColumn);
    ReadEach<SpecialDefine::SBrace>(host.braces, GetSBrace);
    ReadEach<SpecialDefine::SWall>(host.walls, GetSWall);
    counts.members += host.beams.size() + host.columns.size() + host.braces.size() + host.walls.size();
    if (!all) continue;
    for (int k = 1; k <= host.slabCount; ++k) {
      std::int32_t id = 0;
      host.SlabHostId(k, id);
      SpecialDefine::SSlab record;
      GetSSlab(id, record);
    }
    for (const auto& joint : host.joints) {
      SpecialDefine::SNode record;
      GetSNode(joint.id, record);
    }
    counts.slabsAndJoints += static_cast<std::size_t>(host.slabCount) + host.joints.size();
  }
  return counts;
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  size.storeys = argc > 3 ? std::atoi(argv[1]) : 60;
  size.baysX = argc > 3 ? std::atoi(argv[2]) : 20;
  size.baysY = argc > 3 ? std::atoi(argv[3]) : 20;
  if (size.storeys <= 0 || size.baysX <= 0 || size.baysY <= 0) {
    std::fprintf(stderr, "usage: %s [storeys bays-x bays-y]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvq_default_pass_benchmark";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  kvq::core::ResetProcessState();
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(kvqbench::GenerateBuilding(size));
  model.projectName = L"bench";
  kvqhost::InstallBuildingModel(std::move(model), folder);
  Get()->ReadModel();
  // As the generation's input stage has it when it runs the pass.
  const double floorModel = Seconds([] { wepProjectInfo::Instance().LoadProjectInfo(); });

  const double firstPass = Seconds([] { RefreshDefaultDefs(); });
  Counts counts;
  const double membersRead = kvqbench::BestSeconds([&] { counts = ReadEveryDefinition(false); }, 3);
  const double allRead = kvqbench::BestSeconds([&] { counts = ReadEveryDefinition(true); }, 3);
  const double secondPass = kvqbench::BestSeconds([] { RefreshDefaultDefs(); }, 3);

  std::printf("%d storeys, %d x %d bays: %zu members, %zu slabs and joints\n", size.storeys, size.baysX, size.baysY,
              counts.members, counts.slabsAndJoints);
  std::printf("reading every member's definition once: %.3f s (with slabs and joints: %.3f s)\n", membersRead, allRead);
  std::printf("building the floor model of every storey first: %.3f s\n", floorModel);
  std::printf("default pass on the fresh model: %.3f s (%.2f times the members' reading)\n", firstPass,
              firstPass / membersRead);
  std::printf(
      "default pass over the stored definitions: %.3f s (%.2f times; %.2f times reading slabs and joints too)\n",
      secondPass, secondPass / membersRead, secondPass / allRead);
  kvq::core::ResetProcessState();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
  return kvqbench::WithinBound("default pass over reading every member's definition", secondPass / membersRead, 3.0)
             ? 0
             : 1;
}
