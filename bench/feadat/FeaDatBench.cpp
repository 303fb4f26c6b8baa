// Writing the calculation data file of a generated building: 100 storeys of 100 x 100 nodes (a
// million nodes) on a rigid floor per storey with a mass centre, supports with restraint records
// and springs on the first storey, adjusted positions, local axes, rigid links, wall links and
// elastic links. Writing is formatting-bound, so it is measured against formatting the same
// numbers with std::to_chars into a buffer (the integers in decimal, the reals as "%g" gives them):
// the writer, which also walks the store, numbers the nodes and makes the file durable, must take
// at most twice its time, on the median of five rounds. The design data file the writer puts beside fea.dat (a record of every
// node) is timed apart and only shown: it is formatting of its own, bound by its own benchmark. The
// memory the writer allocates beyond the store while writing both files must stay under twice
// fea.dat's size (every allocation of the process is counted). Before timing, the record
// formatter's reals are checked against the project's formatter on ten million values.
//
//   kvq_feadat_benchmark [storeys nodes-x nodes-y]
#include "AllocationCount.h"
#include "BenchSupport.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "generation/driver/CPProcSS.h"
#include "generation/RunProduct.h"
#include "model/DataStore.h"
#include "output/feadat/FeaWriter.h"
#include "output/feadat/RecordFormat.h"
#include "win/Format.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

struct Size {
  int storeys = 100;
  int nx = 100;
  int ny = 100;
};

// The store, and beside it the numbers the writer formats, record by record in the file's order.
void Generate(CPDataSS& store, const Size& size, kvqbench::Numbers& numbers) {
  store.floorCount = size.storeys;
  for (int f = 1; f <= size.storeys; ++f) {
    const int master = f * 1000000 + size.nx * size.ny;  // the last node of each storey
    for (int n = 1; n <= size.nx * size.ny; ++n) {
      const int id = f * 1000000 + n;
      CPJD& node = store.nodes.try_emplace(store.nodes.end(), id)->second;
      node.id = id;
      node.floor = f;
      node.tower = 1;
      node.numberOnFloor = n;
      const int x = (n - 1) % size.nx, y = (n - 1) / size.nx;
      node.SetPosition({x * 6000.0f + 150.0f * (x % 3), y * 6000.0f, f * 3300.0f});
      node.deadTotal = 120.0f + static_cast<float>(n % 17) * 3.7f;
      node.liveMassTotal = 25.0f + static_cast<float>(n % 5) * 1.3f;
      node.masterCode = n % 50 == 0 ? f * 1000000 + 1 : -9999;
      node.rigidFloor = id == master ? -f : master;
      if (id == master) node.masterCode = -2;
      if (f == 1 && n % 2 == 0) {
        node.kind = kSupportNode;
        store.nodeConstraints[id] = {0, 0, 1, 1, 1, 1, 1, 1};
      }
      if (n % 10 == 3) store.adjustedCoords[id] = {x * 6000.0f + 12.5f, y * 6000.0f - 7.25f, f * 3300.0f};
      if (n % 100 == 7) store.nodeAxes[id] = {1.0, 1.0, 0.0, 0.0, 0.0, 1.0};
      if (n % 100 == 11) node.replacementNode = id - 1;
      if (n % 50 == 13) store.nodeCouplings[id] = {id - 1, n % 100 == 13 ? id + 1 : 0};
      if (f == 1 && n % 20 == 4) store.nodeSprings[id] = {1e5, 1e5, 0, 0, 0, 2.5e4};
    }
  }
  for (int i = 1; i <= size.storeys * 100; ++i)
    store.elasticLinks[i] = {1000000 * (1 + i % size.storeys) + 1 + i % 7,
                             1000000 * (1 + i % size.storeys) + 9,
                             {0.0f, 1.0f, 0.0f},
                             1000.0f + static_cast<float>(i)};
  for (int m = 1; m <= 3; ++m) {
    CPMat& material = store.materials[m];
    material.id = m;
    material.kind = m;
    material.concreteGrade = 30.0f;
    material.steelGrade = 345.0f;
  }

  // The numbers of the node section, the heaviest one, as the writer computes them.
  for (const auto& [id, node] : store.nodes) {
    const auto moved = store.adjustedCoords.find(id);
    const Point3f p = moved == store.adjustedCoords.end() ? node.Position() : moved->second;
    const double weight = node.rigidFloor >= 0 ? (node.deadTotal + node.liveMassTotal) * 0.1 : 0.0;
    for (double value : {p.x * 0.001, p.y * 0.001, p.z * 0.001, weight, weight, weight, 0.0, 0.0, 0.0})
      numbers.reals.push_back(value);
    for (long long value : {id, node.rigidFloor, node.masterCode, 0, node.kind, node.floor, node.tower})
      numbers.integers.push_back(value);
    if (store.nodeAxes.count(id))
      for (double value : {0.707107, 0.707107, 0.0, 0.0, 0.0, 1.0}) numbers.reals.push_back(value);
  }
  // The constraints, links and wall links: their integers.
  for (const auto& [id, record] : store.nodeConstraints)
    for (int value : record) numbers.integers.push_back(value);
  for (const auto& [id, coupling] : store.nodeCouplings)
    for (long long value : {id, coupling.partnerNode, coupling.flags}) numbers.integers.push_back(value);
  for (const auto& [id, node] : store.nodes)
    if (node.replacementNode) numbers.integers.insert(numbers.integers.end(), {id, node.replacementNode});
  for (const auto& [id, link] : store.elasticLinks) {
    for (long long value : {id, link.secondNode, link.firstNode, 0, 1, 1}) numbers.integers.push_back(value);
    for (double value : {0.0, 1.0, 0.0, static_cast<double>(link.stiffness)}) numbers.reals.push_back(value);
  }
}

// The formatter's "%g" against the project's on values of every magnitude the files carry.
bool SameAsTheProjectFormatter(int count) {
  std::mt19937_64 random(101);
  std::uniform_real_distribution<double> exponent(-8.0, 9.0);
  for (int i = 0; i < count; ++i) {
    double value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
    if (i % 3 == 0) value = static_cast<float>(value);
    if (i % 5 == 0) value = static_cast<float>(value * 1000.0f) * 0.001;
    if (kvq::output::RecordText("%g", value) != kvq::FormatNarrow("%g", value)) {
      std::fprintf(stderr, "differs on %.17g\n", value);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Size size;
  if (argc >= 4) size = {std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])};
  constexpr int kChecked = 10000000;
  if (!SameAsTheProjectFormatter(kChecked)) return 2;
  std::printf("the record formatter's %%g equals the project formatter's on %d values\n", kChecked);

  const fs::path folder = fs::temp_directory_path() / ("kvq-feadat-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  kvqhost::BuildingModel model;
  model.projectName = L"bench";
  kvqhost::InstallBuildingModel(std::move(model), folder);
  fs::current_path(folder);

  auto store = std::make_unique<CPDataSS>();
  kvqbench::Numbers numbers;
  Generate(*store, size, numbers);

  // Each round times the reference and then the writer, so that both see the same state of the
  // machine; the writer is judged on the median of the rounds' ratios (the best run of each is
  // shown).
  constexpr int kRuns = 5;
  double write = 1e30, designData = 1e30, reference = 1e30;
  std::vector<double> ratios;
  std::size_t formatted = 0, writeExtra = 0;
  bool written = true;
  for (int i = 0; i < kRuns; ++i) {
    auto start = Clock::now();
    formatted = kvqbench::FormatWithToChars(numbers);
    const double roundReference = Seconds(start);
    reference = std::min(reference, roundReference);

    // The run's data-file stage: fea.dat, then the design data from its numbering.
    auto pipeline = std::make_unique<CPProcSS>(store.get());
    const kvq::gen::RunResult run = kvq::gen::RunResult::Lent(*pipeline->data, pipeline->handoff, pipeline->options);
    kvq::gen::FeaNumbering numbering;
    kvq::output::FeaWriter writer(run, numbering);
    const std::size_t before = kvqbench::LiveBytes();
    kvqbench::StartPeak();
    start = Clock::now();
    written &= writer.WriteFeaFile();
    const double roundWrite = Seconds(start);
    write = std::min(write, roundWrite);
    ratios.push_back(roundWrite / roundReference);
    start = Clock::now();
    writer.WriteDesignDataFile();
    designData = std::min(designData, Seconds(start));
    writeExtra = std::max(writeExtra, kvqbench::PeakBytes() - before);
  }
  const std::size_t fileBytes = fs::file_size(folder / "fea.dat");
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);

  const double memory = static_cast<double>(writeExtra) / static_cast<double>(fileBytes);
  std::printf("%d storeys of %d x %d nodes: %zu nodes, %zu numbers (%zu bytes as text); fea.dat %zu bytes\n",
              size.storeys, size.nx, size.ny, store->nodes.size(), numbers.reals.size() + numbers.integers.size(),
              formatted, fileBytes);
  std::printf("write %.3f s against to_chars of the numbers %.3f s (the best of %d rounds each)\n", write, reference,
              kRuns);
  const bool fast = kvqbench::MedianWithinBound("fea.dat write / to_chars of its numbers", ratios, 2.0);
  std::printf("design data file beside it: %.3f s\n", designData);
  std::printf("memory allocated while writing: %.2f times the file (under 2)\n", memory);
  return written && fast && memory < 2.0 ? 0 : 1;
}
