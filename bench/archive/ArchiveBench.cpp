// Saving and loading a store of a million nodes and a million members (columns, each on its grid
// line). Bounds: loading takes at most twice the save, the save at most twice plain writes of the
// same bytes followed by a sync, and both keep within four times stdio writing and reading the
// bytes four at a time (as a program writes a file of numbers). The node index is built when it is
// first asked after a load: a load with one lookup is timed and printed too. The save and each load
// run in a child process of their own, the load into a fresh store. Each of five rounds takes every
// time once, in turns; each bound is judged on the median of the rounds' ratios.
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/archive/StoreArchive.h"

#include "BenchSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pmd = kvq::model::pmd;

namespace {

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

// Writes bytes to file with plain writes of one megabyte, then syncs it when asked.
void PlainWrite(const std::filesystem::path& file, std::uintmax_t bytes, bool sync) {
  std::vector<char> block(1 << 20, 'p');
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::uintmax_t left = bytes; left > 0;) {
    const auto step = static_cast<std::size_t>(std::min<std::uintmax_t>(left, block.size()));
    if (write(fd, block.data(), step) != static_cast<ssize_t>(step)) break;
    left -= step;
  }
  if (sync) fsync(fd);
  close(fd);
}

// stdio writing and reading the bytes four at a time, as a program writes a file of numbers.
double StdioWrite(const std::filesystem::path& file, std::uintmax_t bytes) {
  return kvqbench::BestSeconds(
      [&] {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        for (std::uintmax_t k = 0; k < bytes / 4; ++k) {
          const uint32_t word = static_cast<uint32_t>(k);
          std::fwrite(&word, 4, 1, out);
        }
        std::fclose(out);
      },
      1);
}

double StdioRead(const std::filesystem::path& file, std::uintmax_t bytes) {
  uint64_t sum = 0;
  const double seconds = kvqbench::BestSeconds(
      [&] {
        std::FILE* in = std::fopen(file.c_str(), "rb");
        for (std::uintmax_t k = 0; k < bytes / 4; ++k) {
          uint32_t word = 0;
          if (std::fread(&word, 4, 1, in) != 1) break;
          sum += word;
        }
        std::fclose(in);
      },
      1);
  if (sum == 1) std::puts("");  // keeps the reads
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const auto folder = std::filesystem::temp_directory_path() / ("kvq-archive-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto archive = folder / "bench.pmd";
  const auto plain = folder / "plain.bin";
  constexpr int kRounds = 5;

  // The store is filled once, in a child of its own that saves it once a round when asked.
  std::vector<double> save, load, loadAndLookup, plainWrite, plainSyncedWrite, stdioWrite, stdioRead;
  std::uintmax_t bytes = 0;
  for (int round = 0; round < kRounds; ++round) {
    save.push_back(kvqbench::InChild([&] {
      CPDataSS store;
      Fill(store, count);
      return kvqbench::BestSeconds(
          [&] {
            if (!pmd::SaveStore(store, archive).Succeeded()) std::exit(2);
          },
          1);
    }));
    if (save.back() < 0) return std::fprintf(stderr, "save failed\n"), 2;
    bytes = std::filesystem::file_size(archive);
    // The loaded store is left to the child's end: its destruction is no part of the load.
    load.push_back(kvqbench::BestSecondsInChildren(
        [&] {
          auto* store = new CPDataSS;
          const pmd::ArchiveOutcome loaded = pmd::LoadStore(*store, archive);
          if (!loaded.Succeeded() || store->columns.Size() != static_cast<std::size_t>(count)) std::exit(2);
        },
        1));
    if (load.back() < 0) return std::fprintf(stderr, "load failed\n"), 2;
    // The node index is built when it is first asked after a load: a load and one lookup.
    loadAndLookup.push_back(kvqbench::BestSecondsInChildren(
        [&] {
          auto* store = new CPDataSS;
          int32_t found = 0;
          if (!pmd::LoadStore(*store, archive).Succeeded() || !store->nodeIndex.Find({0, 0, 3000}, found)) std::exit(2);
        },
        1));
    if (loadAndLookup.back() < 0) return std::fprintf(stderr, "lookup failed\n"), 2;
    plainWrite.push_back(kvqbench::BestSeconds([&] { PlainWrite(plain, bytes, false); }, 1));
    plainSyncedWrite.push_back(kvqbench::BestSeconds([&] { PlainWrite(plain, bytes, true); }, 1));
    stdioWrite.push_back(StdioWrite(plain, bytes));
    stdioRead.push_back(StdioRead(plain, bytes));
  }
  std::filesystem::remove_all(folder);

  const auto best = [](const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); };
  const auto ratios = [](const std::vector<double>& over, const std::vector<double>& under) {
    std::vector<double> each;
    for (std::size_t k = 0; k < over.size(); ++k) each.push_back(over[k] / under[k]);
    return each;
  };
  std::printf("%d nodes and %d columns, %ju bytes (the best of %d rounds each)\n", count, count, bytes, kRounds);
  std::printf("archive: save %.3f s, load %.3f s, load and a first node lookup %.3f s\n", best(save), best(load),
              best(loadAndLookup));
  std::printf("plain writes of the same bytes: %.3f s, synced %.3f s\n", best(plainWrite), best(plainSyncedWrite));
  std::printf("stdio, 4 bytes per call: write %.3f s, read %.3f s\n", best(stdioWrite), best(stdioRead));
  const bool loadBound = kvqbench::MedianWithinBound("load / save", ratios(load, save), 2.0);
  std::printf("(load and a first node lookup) / save: %.2f\n", kvqbench::Median(ratios(loadAndLookup, save)));
  const bool saveBound = kvqbench::MedianWithinBound("save / synced plain write", ratios(save, plainSyncedWrite), 2.0);
  const bool stdioWriteBound = kvqbench::MedianWithinBound("save / stdio write", ratios(save, stdioWrite), 4.0);
  const bool stdioBound = kvqbench::MedianWithinBound("load / stdio read", ratios(load, stdioRead), 4.0) && stdioWriteBound;
  return loadBound && saveBound && stdioBound ? 0 : 1;
}
