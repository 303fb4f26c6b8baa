// The 3D line diagram of all floors ("jsjt3dall") on generated buildings of 15 and 60 storeys, after
// a generation run, through the command itself: its time per drawn entity. Each floor's pass walks
// that floor's own objects, so the draw is linear in the building: the time per entity of the
// larger building stays within 1.5 times that of the smaller, or the benchmark exits 1. Each size
// is generated and drawn in its own child process (a fresh heap and a fresh module); the best of
// three draws counts. The default plan of 20 x 20 bays draws some 20,000 and 80,000 entities.
//
//   kvq_line_drawing_benchmark [bays-x bays-y] [--master-links] [--labels] [--toggle-supports]
//
// --master-links turns on the rigid-slab and strong-rigid master-slave lines as well (off by default);
// --labels every label switch (numbers, sections, coefficients, gravity totals, link properties) and
// the supports. --toggle-supports measures instead, on the 60-storey building drawn without
// supports, switching the supports on through the display-switch panel's redraw against drawing
// the supports layer alone (its nodes listed by floor, each supported node's symbols); the switch
// may take at most 1.5 times as long.
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "diagrams/DiagramSettings.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "diagrams/LineFloors.h"
#include "diagrams/LineSymbols.h"
#include "generation/Generation.h"
#include "host/GraphicFunc.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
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
constexpr int kToggleRuns = 7;

std::size_t DrawnEntities() {
  std::size_t count = 0;
  hoxEntityIterator entities;
  entities.IteratorCurrentDB();
  for (entities.SetToBegin(); !entities.IsEnd(); ++entities) ++count;
  return count;
}

// Generates the building in a child, draws all its floors and answers the time per drawn entity in
// microseconds (with --toggle-supports the ratio of the two supports timings); negative when a step
// failed.
struct DrawOptions {
  bool masterLinks = false;
  bool labels = false;
  bool toggleSupports = false;
};

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr wchar_t kSupportLayerName[] = L"VORNMODEL_NODESUP";

// The supports of every listed floor drawn alone, as the full draw's support pass draws them.
void DrawSupportsAlone(PreModelGraph::CDrawing3DLine& drawer, const CPDataSS& store) {
  using namespace kvq::diagrams;
  const LineScene scene{drawer, store, ModuleDiagramSettings()};
  const LineFloors floors(scene);
  for (int floor : scene.settings.floors) {
    scene.SetLayer(kSupportLayer);
    for (const auto& [id, node] : floors.Nodes(floor))
      if (floors.HasSupport(id, *node)) DrawNodeSupport(scene, *node);
  }
}

// The best of seven (the times are short): the supports switched on through the panel's redraw (and
// off again between runs, not counted), and the supports layer drawn alone into the emptied layer.
// Answers the ratio.
double ToggleAgainstSupportsAlone() {
  using namespace kvq::diagrams;
  auto& drawer = *static_cast<PreModelGraph::CDrawing3DLine*>(GetDiagramDrawer());
  int& supports = ModuleDiagramSettings().switches[kShowSupports];
  double toggle = 1e30, alone = 1e30;
  std::size_t symbols = 0;
  for (int run = 0; run < kToggleRuns; ++run) {
    supports = 0;
    GraphicFunc::DelEntitiesOnLayer(kSupportLayerName);
    toggle = std::min(toggle, SecondsOf([&] { drawer.OnSwitchToggled(&supports, 1); }));
    symbols = static_cast<std::size_t>(GraphicFunc::DelEntitiesOnLayer(kSupportLayerName));
    alone = std::min(alone, SecondsOf([&] { DrawSupportsAlone(drawer, *DiagramStore()); }));
  }
  std::printf("showSupports toggled on: %.5f s; the supports layer alone: %.5f s (%zu entities)\n", toggle, alone,
              symbols);
  std::fflush(stdout);
  return alone > 0 ? toggle / alone : -1.0;
}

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
    if (options.toggleSupports) {
      OnCmdJsjt3dall();
      return ToggleAgainstSupportsAlone();
    }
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
    } else if (std::strcmp(argv[k], "--toggle-supports") == 0) {
      options.toggleSupports = true;
    } else {
      break;
    }
    sizeArguments = k;
  }
  kvqbench::BuildingSize size;
  size.baysX = sizeArguments > 2 ? std::atoi(argv[1]) : 20;
  size.baysY = sizeArguments > 2 ? std::atoi(argv[2]) : 20;
  if (size.baysX <= 0 || size.baysY <= 0) {
    std::fprintf(stderr, "usage: %s [bays-x bays-y] [--master-links] [--labels] [--toggle-supports]\n", argv[0]);
    return 2;
  }
  if (options.toggleSupports) {
    size.storeys = 60;
    const double ratio = MicrosecondsPerEntity(size, options);
    if (ratio < 0) {
      std::fprintf(stderr, "a generation or a draw failed\n");
      return 2;
    }
    return kvqbench::WithinBound("showSupports toggled against the supports layer alone, 60 storeys", ratio, 1.5) ? 0 : 1;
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
