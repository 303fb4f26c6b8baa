// Generates a large regular building and measures loading it against the JSON library's own
// parse of the same text: time (best of several runs) and peak memory (in a child process each).
//
//   kvq_building_benchmark [storeys bays-x bays-y] [--write folder] [--check]
//
// --check fails (exit 1) when loading takes more than 1.5 times the parse, or its peak memory
// exceeds 10 times the document's size.
#include "BuildingGenerator.h"

#include "building/ModelReader.h"

#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

double SecondsOf(const std::function<void()>& work, int runs) {
  double best = 1e30;
  for (int k = 0; k < runs; ++k) {
    auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// The peak resident memory (bytes) of a child that does the work, beyond what it had at the start.
long PeakBytesOf(const std::function<void()>& work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    work();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    long bytes = (after.ru_maxrss - before.ru_maxrss) * 1024L;
    ssize_t written = write(pipeFds[1], &bytes, sizeof bytes);
    _exit(written == sizeof bytes ? 0 : 1);
  }
  close(pipeFds[1]);
  long bytes = -1;
  if (read(pipeFds[0], &bytes, sizeof bytes) != sizeof bytes) bytes = -1;
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  std::string writeFolder;
  bool check = false;
  int positional = 0;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--check") == 0) {
      check = true;
    } else if (std::strcmp(argv[k], "--write") == 0 && k + 1 < argc) {
      writeFolder = argv[++k];
    } else {
      int value = std::atoi(argv[k]);
      if (value <= 0) {
        std::fprintf(stderr, "usage: %s [storeys bays-x bays-y] [--write folder] [--check]\n", argv[0]);
        return 2;
      }
      (positional == 0 ? size.storeys : positional == 1 ? size.baysX : size.baysY) = value;
      ++positional;
    }
  }

  std::string text = kvqbench::GenerateBuilding(size);
  if (!writeFolder.empty()) {
    std::filesystem::create_directories(writeFolder);
    std::filesystem::path file = std::filesystem::path(writeFolder) /
                                 (std::filesystem::path(writeFolder).filename().string() + ".building.json");
    std::ofstream(file, std::ios::binary) << text;
  }
  std::printf("building: %d storeys, %d x %d bays, %zu members, document %.1f MB\n", size.storeys, size.baysX,
              size.baysY, kvqbench::MemberCount(size), text.size() / 1e6);

  // Memory first, in children of a process that has done nothing else yet; then time, the best of
  // three runs each.
  long parseBytes = PeakBytesOf([&] { nlohmann::json document = nlohmann::json::parse(text); });
  long loadBytes = PeakBytesOf([&] { kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(text); });
  std::size_t joints = 0;
  double parse = SecondsOf([&] { nlohmann::json document = nlohmann::json::parse(text); }, 3);
  double load = SecondsOf([&] { joints = kvqhost::ReadBuildingModelText(text).standardFloors.size(); }, 3);

  double timeRatio = load / parse;
  double memoryRatio =
      static_cast<double>(loadBytes + static_cast<long>(text.size())) / static_cast<double>(text.size());
  std::printf("json parse:  %.3f s, peak %.1f MB\n", parse, parseBytes / 1e6);
  std::printf("model load:  %.3f s, peak %.1f MB (+ the document's text)\n", load, loadBytes / 1e6);
  std::printf("load / parse time: %.2f; load peak memory / document size: %.2f\n", timeRatio, memoryRatio);
  if (joints != static_cast<std::size_t>(size.storeys)) return 1;
  if (check && (timeRatio > 1.5 || memoryRatio > 10)) {
    std::printf("FAILED: the limits are 1.5 (time) and 10 (memory)\n");
    return 1;
  }
  return 0;
}
