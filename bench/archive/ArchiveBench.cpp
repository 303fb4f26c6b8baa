// Saving and loading a store of a million nodes and a million members (columns, each on its grid
// line), against writing and reading the same number of bytes through stdio's buffered file I/O,
// four bytes per call as a program writes a file of numbers. The archive must reach a quarter of
// that speed both ways. The times of one bulk write and read of the same bytes are printed too.
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/archive/StoreArchive.h"

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pmd = kvq::model::pmd;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

constexpr int kNodesPerFloor = 10000;

int32_t NodeId(int index) { return (1 + index / kNodesPerFloor) * 1000000 + index % kNodesPerFloor + 1; }

void Fill(CPDataSS& store, int count) {
  CPMat& material = store.materials[1];
  material.id = 1;
  material.kind = CPMat::kConcrete;
  CPSect& section = store.sections[1];
  section.id = 1;
  store.floorCount = 1 + (count - 1) / kNodesPerFloor;
  for (int i = 0; i < count; ++i) {
    const int32_t id = NodeId(i);
    CPJD& node = store.nodes.try_emplace(store.nodes.end(), id)->second;
    node.id = id;
    node.floor = 1 + i / kNodesPerFloor;
    node.numberOnFloor = i % kNodesPerFloor + 1;
    node.SetPosition({static_cast<float>(i % 100) * 1000.0f, static_cast<float>(i / 100 % 100) * 1000.0f,
                      static_cast<float>(node.floor) * 3000.0f});
    CPWG& line = store.gridLines.try_emplace(store.gridLines.end(), id)->second;
    line.id = id;
    line.floor = node.floor;
    line.nodeI = id;
    line.nodeJ = NodeId(i + 1);
    CPCL column;
    column.id = id;
    column.floor = node.floor;
    column.numberOnFloor = node.numberOnFloor;
    column.material = &material;
    column.gridLine = &line;
    column.section = &section;
    store.columns.Put(id, column);
  }
}

// One run of each: the archive's save and load, and stdio writing and reading the same bytes.
struct Times {
  double save = 0, load = 0, plainWrite = 0, plainRead = 0, bulkWrite = 0, bulkRead = 0;
};

void PlainRoundTrip(const std::filesystem::path& file, std::uintmax_t bytes, Times& t) {
  const std::uintmax_t words = bytes / 4;
  auto start = Clock::now();
  std::FILE* out = std::fopen(file.c_str(), "wb");
  for (std::uintmax_t k = 0; k < words; ++k) {
    const uint32_t word = static_cast<uint32_t>(k);
    std::fwrite(&word, 4, 1, out);
  }
  std::fclose(out);
  t.plainWrite = Seconds(start);
  start = Clock::now();
  std::FILE* in = std::fopen(file.c_str(), "rb");
  uint64_t sum = 0;
  for (std::uintmax_t k = 0; k < words; ++k) {
    uint32_t word = 0;
    if (std::fread(&word, 4, 1, in) != 1) break;
    sum += word;
  }
  std::fclose(in);
  t.plainRead = Seconds(start);
  if (sum == 1) std::puts("");  // keeps the reads

  std::vector<char> block(bytes);
  start = Clock::now();
  out = std::fopen(file.c_str(), "wb");
  std::fwrite(block.data(), 1, block.size(), out);
  std::fclose(out);
  t.bulkWrite = Seconds(start);
  start = Clock::now();
  in = std::fopen(file.c_str(), "rb");
  if (std::fread(block.data(), 1, block.size(), in) != block.size()) std::puts("short read");
  std::fclose(in);
  t.bulkRead = Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const auto folder = std::filesystem::temp_directory_path() / ("kvq-archive-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto archive = folder / "bench.pmd";

  Times t;
  {
    CPDataSS store;
    Fill(store, count);
    const auto start = Clock::now();
    const pmd::ArchiveOutcome saved = pmd::SaveStore(store, archive);
    t.save = Seconds(start);
    if (!saved.Succeeded()) return std::fprintf(stderr, "save failed\n"), 2;
  }
  const std::uintmax_t bytes = std::filesystem::file_size(archive);
  {
    CPDataSS store;
    const auto start = Clock::now();
    const pmd::ArchiveOutcome loaded = pmd::LoadStore(store, archive);
    t.load = Seconds(start);
    if (!loaded.Succeeded() || store.columns.Size() != static_cast<std::size_t>(count))
      return std::fprintf(stderr, "load failed\n"), 2;
  }
  PlainRoundTrip(folder / "plain.bin", bytes, t);
  std::filesystem::remove_all(folder);

  const double saveRatio = t.plainWrite / t.save, loadRatio = t.plainRead / t.load;
  std::printf("%d nodes and %d columns, %ju bytes\n", count, count, bytes);
  std::printf("archive: save %.3f s, load %.3f s (with index rebuilds)\n", t.save, t.load);
  std::printf("stdio, 4 bytes per call: write %.3f s, read %.3f s\n", t.plainWrite, t.plainRead);
  std::printf("stdio, one block: write %.3f s, read %.3f s\n", t.bulkWrite, t.bulkRead);
  std::printf("speed against stdio per value: save %.2f, load %.2f (at least 0.25 each)\n", saveRatio, loadRatio);
  return saveRatio >= 0.25 && loadRatio >= 0.25 ? 0 : 1;
}
