// The 3D line diagram of all floors ("jsjt3dall") on generated buildings of 15 and 60 storeys, after
// a generation run, through the command itself: its time per drawn entity. Each floor's pass walks
// that floor's own objects, so the draw is linear in the building: the time per entity of the
// larger building stays within 1.5 times that of the smaller, or the benchmark exits 1. Each size
// is generated and drawn in its own child process (a fresh heap and a fresh module); the best of
// three draws counts. The default plan of 20 x 20 bays draws some 20,000 and 80,000 entities.
//
//   kvq_line_drawing_benchmark [bays-x bays-y] [--master-links] [--labels]
//
// --master-links turns on the rigid-slab and strong-rigid master-slave lines as well (off by default);
// --labels every label switch (numbers, sections, coefficients, gravity totals, link properties) and
// the supports.
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "diagrams/DiagramSettings.h"
#include "diagrams/Diagrams.h"
#include "generation/Generation.h"
#include "host/GraphicFunc.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kDraws = 3;

std::size_t DrawnEntities() {
  std::size_t count = 0;
  hoxEntityIterator entities;
  entities.IteratorCurrentDB();
  for (entities.SetToBegin(); !entities.IsEnd(); ++entities) ++count;
  return count;
}

// Generates the building in a child, draws all its floors and answers the time per drawn entity in
// microseconds; negative when a step failed.
struct DrawOptions {
  bool masterLinks = false;
  bool labels = false;
};

void SwitchOn(std::initializer_list<kvq::diagrams::DiagramSwitch> which) {
  for (kvq::diagrams::DiagramSwitch s : which) kvq::diagrams::ModuleDiagramSettings().switches[s] = 1;
}

double MicrosecondsPerEntity(const kvqbench::BuildingSize& size, const DrawOptions& options) {
  const fs::path folder =
      fs::temp_directory_path() / ("kvq-line-drawing-bench-" + std::to_string(getpid())) / "bench";
  fs::create_directories(folder);
  std::ofstream(folder / "bench.building.json", std::ios::binary) << kvqbench::GenerateBuilding(size);
  const double result = kvqbench::InChild([&] {
    std::string error;
    if (!kvqhost::OpenBuildingModel(folder, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return -1.0;
    }
    fs::current_path(folder);
    if (!GenerateAnalysisModel(kvq::gen::RunOptions::FromMode(0))) return -1.0;
    using namespace kvq::diagrams;
    if (options.masterLinks) SwitchOn({kShowRigidSlabLinks, kShowStrongRigidLinks});
    if (options.labels)
      SwitchOn({kShowSections, kShowNodeMass, kShowSupports, kShowColumnLengthCoefs, kShowNodeIds, kShowBeamIds,
                kShowColumnIds, kShowWallIds, kShowBraceIds, kShowLinkProps});
    const double seconds = kvqbench::BestSeconds(OnCmdJsjt3dall, kDraws);
    const std::size_t entities = DrawnEntities();
    if (entities == 0) return -1.0;
    const double perEntity = seconds * 1e6 / static_cast<double>(entities);
    std::printf("%2d storeys, %d x %d bays, %zu members: %zu entities drawn in %.3f s, %.3f us per entity\n",
                size.storeys, size.baysX, size.baysY, kvqbench::MemberCount(size), entities, seconds, perEntity);
    std::fflush(stdout);
    return perEntity;
  });
  fs::remove_all(folder.parent_path());
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  DrawOptions options;
  int sizeArguments = argc;
  for (int k = argc - 1; k > 0; --k) {
    if (std::strcmp(argv[k], "--master-links") == 0) {
      options.masterLinks = true;
    } else if (std::strcmp(argv[k], "--labels") == 0) {
      options.labels = true;
    } else {
      break;
    }
    sizeArguments = k;
  }
  kvqbench::BuildingSize size;
  size.baysX = sizeArguments > 2 ? std::atoi(argv[1]) : 20;
  size.baysY = sizeArguments > 2 ? std::atoi(argv[2]) : 20;
  if (size.baysX <= 0 || size.baysY <= 0) {
    std::fprintf(stderr, "usage: %s [bays-x bays-y] [--master-links] [--labels]\n", argv[0]);
    return 2;
  }
  size.storeys = 15;
  const double small = MicrosecondsPerEntity(size, options);
  size.storeys = 60;
  const double large = small < 0 ? -1.0 : MicrosecondsPerEntity(size, options);
  if (small < 0 || large < 0) {
    std::fprintf(stderr, "a generation or a draw failed\n");
    return 2;
  }
  return kvqbench::WithinBound("jsjt3dall time per drawn entity, 60 against 15 storeys", large / small, 1.5) ? 0 : 1;
}
