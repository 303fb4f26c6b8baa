// The export model of the exporters' benchmark building.
#include "ExportBenchBuilding.h"

#include "BenchSupport.h"

#include "core/ProcessState.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace kvqbench {

using kvq::exporter::ExportArea;
using kvq::exporter::ExportBar;
using kvq::exporter::ExportMemberLoad;
using kvq::exporter::ExportModel;

namespace {

constexpr float kBay = 6000, kStorey = 3000;

ExportMemberLoad Uniform(int caseCode, float value) {
  ExportMemberLoad load;
  load.caseCode = caseCode;
  load.distribution = 2;
  load.direction = 4;
  load.pointCount = 2;
  load.points[0] = {0, value};
  load.points[1] = {kBay, value};
  return load;
}

}  // namespace

ExportModel ExportBenchBuilding(int storeys, int baysX, int baysY) {
  ExportModel model;
  model.materials[1].id = 1;
  model.materials[1].concreteGrade = 30;
  model.sections[1].id = 1;
  model.sections[1].dims = {1, 400, 600, 0, 0};
  const auto nodeId = [&](int floor, int i, int j) { return floor * 1000000 + j * (baysX + 1) + i + 1; };
  int barId = 0;
  const auto addBar = [&](std::map<int, ExportBar>& bars, int a, int b, bool loaded) {
    ExportBar& bar = bars[++barId];
    bar.id = barId;
    bar.materialId = 1;
    bar.sectionId = 1;
    bar.nodeI = a;
    bar.nodeJ = b;
    bar.length = loaded ? kBay : kStorey;
    bar.axes.axis = {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}};
    if (loaded) bar.memberLoads = {Uniform(0, -10), Uniform(1, -2)};
  };
  for (int floor = 0; floor <= storeys; ++floor) {
    const int master = floor * 1000000 + 999999;
    if (floor > 0) {
      auto& m = model.nodes[master];
      m.id = master;
      m.x = kBay * baysX / 2;
      m.y = kBay * baysY / 2;
      m.z = kStorey * floor;
      m.forcedMaster = -1;
    }
    for (int j = 0; j <= baysY; ++j)
      for (int i = 0; i <= baysX; ++i) {
        auto& node = model.nodes[nodeId(floor, i, j)];
        node.id = nodeId(floor, i, j);
        node.x = kBay * i;
        node.y = kBay * j;
        node.z = kStorey * floor;
        node.masses = {1, 1, 0};
        if (floor > 0) node.forcedMaster = master;
      }
    if (floor == 0) continue;
    for (int j = 0; j <= baysY; ++j)
      for (int i = 0; i <= baysX; ++i) {
        addBar(model.columns, nodeId(floor - 1, i, j), nodeId(floor, i, j), false);
        if (i < baysX) addBar(model.beams, nodeId(floor, i, j), nodeId(floor, i + 1, j), true);
        if (j < baysY) addBar(model.beams, nodeId(floor, i, j), nodeId(floor, i, j + 1), true);
      }
    // The core round the central bay: four walls, the first with a door.
    const int ci = baysX / 2, cj = baysY / 2;
    const int corners[4][2] = {{ci, cj}, {ci + 1, cj}, {ci + 1, cj + 1}, {ci, cj + 1}};
    for (int w = 0; w < 4; ++w) {
      const int* a = corners[w];
      const int* b = corners[(w + 1) % 4];
      ExportArea& wall = model.walls[floor * 1000000 + w + 1];
      wall.id = floor * 1000000 + w + 1;
      wall.materialId = 1;
      wall.thickness = 200;
      wall.planLength = static_cast<int>(kBay);
      wall.cornerNodes = {nodeId(floor - 1, a[0], a[1]), nodeId(floor - 1, b[0], b[1]), nodeId(floor, b[0], b[1]),
                          nodeId(floor, a[0], a[1])};
      const float ax = kBay * a[0], ay = kBay * a[1], bx = kBay * b[0], by = kBay * b[1];
      const float zb = kStorey * (floor - 1), zt = kStorey * floor;
      wall.cornerXyz = {ax, ay, zb, bx, by, zb, bx, by, zt, ax, ay, zt};
      if (w == 0) {
        wall.hasOpening = 1;
        wall.openingStart = 2400;
        wall.openingWidth = 1200;
        wall.openingHeight = 2100;
        wall.openingStartPoint = {ax + 2400, ay};
        wall.openingEndPoint = {ax + 3600, ay};
      }
    }
  }
  return model;
}

int RunExportBenchmark(int argc, char** argv, const char* what, const char* item, double bound,
                       const std::function<ExportBenchRun(int storeys, int baysX, int baysY)>& exportBuilding) {
  // Both bay counts or neither: a lone count is bad usage, not the default building.
  const int baysX = argc == 3 ? std::atoi(argv[1]) : 20;
  const int baysY = argc == 3 ? std::atoi(argv[2]) : 20;
  if ((argc != 1 && argc != 3) || baysX <= 1 || baysY <= 1) {
    std::fprintf(stderr, "usage: %s [bays-x bays-y]\n", argv[0]);
    return 2;
  }
  kvq::core::ResetProcessState();
  std::vector<double> perItem;
  for (int storeys : {15, 30, 60}) {
    const ExportBenchRun run = exportBuilding(storeys, baysX, baysY);
    perItem.push_back(run.seconds * 1e6 / static_cast<double>(run.count));
    std::printf("%2d storeys, %d x %d bays: %zu %ss in %.3f s, %.2f us per %s\n", storeys, baysX, baysY, run.count, item,
                run.seconds, perItem.back(), item);
  }
  const std::string title = std::string(what) + " time per " + item + ", 60 against 15 storeys";
  return WithinBound(title.c_str(), perItem.back() / perItem.front(), bound) ? 0 : 1;
}

}  // namespace kvqbench
