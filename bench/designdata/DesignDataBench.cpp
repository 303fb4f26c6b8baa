// Writing and reading the .2ds design-data file of a record set shaped like the bench's largest
// building (60 storeys of 33 x 33 bays: a node and a column at every grid point, a beam on every
// bay side, a slab in every bay, a core of four walls with a coupling beam). Writing is measured
// against one fwrite of the same bytes followed by fsync, since the writer makes the file durable
// (the platform's atomic write syncs it); reading against one fread of the file into a buffer.
// Each must take at most three times as long (the median of five rounds' ratios), and the memory
// either allocates beyond what it keeps must stay under twice the file's size (every allocation of
// the process is counted).
//
//   kvq_designdata_benchmark [storeys bays-x bays-y]
#include "AllocationCount.h"
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "output/designdata/CToQelmData.h"
#include "output/designdata/DesignDataFile.h"
#include "win/FileApi.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double Best(int runs, const std::function<void()>& work) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    work();
    best = std::min(best, Seconds(start));
  }
  return best;
}

int32_t Id(int floor, int number) { return floor * 1000000 + number; }

// The design data of the building, made in the order the generation makes it: the nodes of every
// floor, then floor by floor the beams, columns, coupling beams, walls and slabs, then the panels.
void Generate(CToQelmData& set, const kvqbench::BuildingSize& size) {
  const int nx = size.baysX + 1, ny = size.baysY + 1;
  const auto node = [&](int floor, int x, int y) { return floor == 0 ? 1 + x + nx * y : Id(floor, 1 + x + nx * y); };
  const auto tower = [&](int x) { return x < nx / 2 ? 1 : 2; };
  const int cx = nx / 2, cy = ny / 2;
  const auto core = [&](int floor) {
    return std::array{node(floor, cx, cy), node(floor, cx + 1, cy), node(floor, cx + 1, cy + 1),
                      node(floor, cx, cy + 1)};
  };
  set.FloorCount = size.storeys;
  set.HasMultiTower = 1;
  set.TowerFloors.resize(static_cast<std::size_t>(size.storeys));
  set.FloorGroups.resize(static_cast<std::size_t>(size.storeys));
  for (int f = 1; f <= size.storeys; ++f) {
    for (const int t : {1, 2}) {
      DsdTowerFloor& record = set.TowerFloors[static_cast<std::size_t>(f - 1)][t];
      record.Weight1 = static_cast<float>(f);
      record.Rel1Count = 1;
      record.Rel1Floor[0] = f;
      record.Rel1Tower[0] = 3 - t;
    }
  }
  for (int f = 0; f <= size.storeys; ++f) {
    for (int y = 0; y < ny; ++y) {
      for (int x = 0; x < nx; ++x) {
        set.NodeMap[node(f, x, y)] = {f, x * 6.0f, y * 6.0f, f * 3.0f, 1.0f, 2.0f, 3.0f, 1 + x + nx * y, 1};
      }
    }
  }
  for (int f = 1; f <= size.storeys; ++f) {
    DsdFloorGroup& group = set.FloorGroups[static_cast<std::size_t>(f - 1)];
    int number = 0;
    for (int y = 0; y < ny; ++y) {
      for (int x = 0; x < nx; ++x) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (x + dx >= nx || y + dy >= ny) continue;
          const int32_t id = Id(f, ++number);
          DsdBeam& beam = set.BeamMap[id];
          beam.Id = beam.FloorNo = id;
          beam.Floor = beam.DesignFloor = f;
          beam.Tower = tower(x);
          beam.NodeI = node(f, x, y);
          beam.NodeJ = node(f, x + dx, y + dy);
          beam.Length = 6.0f;
          beam.FireNo = -1;
          beam.CaseFactors = {{8.0f, 0.5f}, {9.0f, 0.25f}};
          beam.CaseFactorCount = 2;
          group.Beams.push_back(id);
          beam.SeqNo = static_cast<int32_t>(group.Beams.size());
          set.EnvBeams.insert(id);
        }
      }
    }
    for (int y = 0; y < ny; ++y) {
      for (int x = 0; x < nx; ++x) {
        DsdColumn& column = set.ColumnMap[node(f, x, y)];
        column.Id = column.FloorNo = node(f, x, y);
        column.Floor = column.DesignFloor = f;
        column.Tower = tower(x);
        column.NodeI = node(f - 1, x, y);
        column.NodeJ = node(f, x, y);
        column.LengthX = column.LengthY = 3.0f;
        column.FireNo = -1;
        group.Columns.push_back(column.Id);
        column.SeqNo = static_cast<int32_t>(group.Columns.size());
        set.EnvColumns.insert(column.Id);
      }
    }
    // The core: four walls of one panel each around the central bay, a coupling beam over the door.
    const auto corners = core(f);
    DsdWallBeam& coupling = set.WallBeamMap[Id(f, 900001)];
    coupling.Id = Id(f, 900001);
    coupling.Floor = f;
    coupling.Tower = 1;
    coupling.Nodes = {corners[0], corners[1]};
    coupling.NodeCount = 2;
    coupling.Walls = {Id(f, 900001)};
    coupling.WallCount = 1;
    group.WallBeams.push_back(coupling.Id);
    for (int side = 0; side < 4; ++side) {
      const int32_t id = Id(f, 900001 + side);
      DsdWall& wall = set.WallMap[id];
      wall.Id = id;
      wall.Floor = f;
      wall.Tower = 1;
      wall.PanelCount = 1;
      wall.PanelNo = {side + 1};
      wall.PanelWall = {id};
      wall.PanelSide = {1};
      wall.List1 = {corners[side], corners[(side + 1) % 4]};
      wall.List1Count = 2;
      group.Walls.push_back(id);
      set.EnvWalls.insert(id);
    }
    for (int y = 0; y + 1 < ny; ++y) {
      for (int x = 0; x + 1 < nx; ++x) {
        const int32_t id = Id(f, 1 + x + nx * y);
        DsdSlab& slab = set.SlabMap[id];
        slab.Id = slab.Id2 = id;
        slab.Floor = slab.DesignFloor = f;
        slab.Nodes = {node(f, x, y), node(f, x + 1, y), node(f, x + 1, y + 1), node(f, x, y + 1)};
        slab.NodeCount = 4;
        if ((x + y) % 4 == 0) {  // a slab divided into four sub-elements
          slab.SubCount = 4;
          slab.SubNo = {1, 2, 3, 4};
          slab.SubPoints.assign(4, {1.0f, 2.0f, 3.0f, 4.0f});
          slab.SubLevel.assign(4, f * 3.0f);
          slab.AxisX = {1, 0, 0};
          slab.HasSubRegions = 1;
          slab.SubRegions = {{1, {1, 2}}, {2, {3, 4}}};
        }
        group.Slabs.push_back(id);
      }
    }
  }
  for (int f = 1; f <= size.storeys; ++f) {
    const auto corners = core(f);
    for (int side = 0; side < 4; ++side) {
      DsdPanel& panel = set.PanelMap[Id(f, 900001 + side)];
      panel.Corners = {corners[side], corners[(side + 1) % 4], corners[side], corners[(side + 1) % 4]};
      panel.SubRegions = {{1, {1, 2, 3, 4}}};
    }
  }
}

void PlainRead(const fs::path& file, char* bytes, std::size_t size) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (std::fread(bytes, 1, size, in) != size) std::puts("short read");
  std::fclose(in);
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  if (argc >= 4) size = {std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])};
  const fs::path folder = fs::temp_directory_path() / ("kvq-designdata-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "bench.2ds";
  const fs::path plain = folder / "plain.bin";
  // Each round times the reference and then the subject, so that both see the same state of the
  // machine; the subject is judged on the median of the rounds' ratios (the best run of each is
  // shown).
  constexpr int kRuns = 5;

  auto set = std::make_unique<CToQelmData>();
  Generate(*set, size);
  if (!kvq::output::WriteDesignData(*set, file).Succeeded()) return std::fprintf(stderr, "write failed\n"), 2;
  const std::size_t fileBytes = fs::file_size(file);
  auto block = std::make_unique_for_overwrite<char[]>(fileBytes);
  PlainRead(file, block.get(), fileBytes);

  // Writing: time, and the memory allocated beyond the record set and the reference's bytes.
  double write = 1e30, plainWrite = 1e30;
  std::vector<double> writeRatios, readRatios;
  std::size_t writeExtra = 0;
  for (int i = 0; i < kRuns; ++i) {
    const double roundPlain = Best(1, [&] { kvqbench::PlainSyncedWrite(plain, block.get(), fileBytes); });
    plainWrite = std::min(plainWrite, roundPlain);
    const std::size_t before = kvqbench::LiveBytes();
    kvqbench::StartPeak();
    bool written = false;
    const double roundWrite = Best(1, [&] { written = kvq::output::WriteDesignData(*set, file).Succeeded(); });
    write = std::min(write, roundWrite);
    writeRatios.push_back(roundWrite / roundPlain);
    writeExtra = std::max(writeExtra, kvqbench::PeakBytes() - before);
    if (!written) return std::fprintf(stderr, "write failed\n"), 2;
  }
  block.reset();
  set.reset();

  // Reading: time, and the memory allocated beyond the record set read.
  double read = 1e30, plainRead = 1e30;
  std::size_t readExtra = 0;
  std::size_t records = 0;
  for (int i = 0; i < kRuns; ++i) {
    const double roundPlain = Best(1, [&] {
      auto fresh = std::make_unique_for_overwrite<char[]>(fileBytes);
      PlainRead(plain, fresh.get(), fileBytes);
    });
    plainRead = std::min(plainRead, roundPlain);
    kvqbench::StartPeak();
    auto readSet = std::make_unique<CToQelmData>();
    const auto start = Clock::now();
    const bool ok = kvq::output::ReadDesignData(*readSet, file).Succeeded();
    const double roundRead = Seconds(start);
    read = std::min(read, roundRead);
    readRatios.push_back(roundRead / roundPlain);
    readExtra = std::max(readExtra, kvqbench::PeakBytes() - kvqbench::LiveBytes());
    if (!ok) return std::fprintf(stderr, "read failed\n"), 2;
    records = readSet->NodeMap.size() + readSet->BeamMap.size() + readSet->ColumnMap.size() + readSet->SlabMap.size();
  }
  fs::remove_all(folder);

  const double writeMemory = static_cast<double>(writeExtra) / fileBytes;
  const double readMemory = static_cast<double>(readExtra) / fileBytes;
  std::printf("%d storeys of %d x %d bays: %zu nodes, beams, columns and slabs; %zu bytes\n", size.storeys, size.baysX,
              size.baysY, records, fileBytes);
  std::printf("write %.3f s against one fwrite and fsync %.3f s, read %.3f s against one fread %.3f s (the best of "
              "%d rounds each)\n",
              write, plainWrite, read, plainRead, kRuns);
  const bool writeFast = kvqbench::MedianWithinBound("write / one fwrite and fsync", writeRatios, 3.0);
  const bool readFast = kvqbench::MedianWithinBound("read / one fread", readRatios, 3.0);
  std::printf("memory beyond the record set: write %.2f, read %.2f times the file (under 2)\n", writeMemory,
              readMemory);
  return writeFast && readFast && writeMemory < 2.0 && readMemory < 2.0 ? 0 : 1;
}
