// The writers' floor of a run: what writing the files it wrote costs at the least. Each text file's
// numbers are formatted with std::to_chars, and each file's bytes go to a file of their own in the
// same folder in one write, synced to the disk (each written file is durable on its own, as the
// run makes it). A file that holds a NUL byte is binary: its floor is the synced write alone.
// Reading the files is not timed. Prints the floor's wall-clock seconds, then the bytes and the
// numbers it stands for.
//
//   kvq_writers_floor FILE...
#include "BenchSupport.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 2) return std::fprintf(stderr, "usage: %s FILE...\n", argv[0]), 2;
  std::vector<std::string> bytes;
  std::vector<fs::path> floorFiles;
  kvqbench::Numbers numbers;
  std::size_t total = 0;
  for (int k = 1; k < argc; ++k) {
    const fs::path file = argv[k];
    bytes.push_back(kvqbench::FileBytes(file));
    total += bytes.back().size();
    floorFiles.push_back(file.parent_path() / ("kvq-floor-" + std::to_string(k) + ".tmp"));
    if (bytes.back().find('\0') != std::string::npos) continue;
    kvqbench::Numbers inFile = kvqbench::NumbersIn(bytes.back());
    numbers.integers.insert(numbers.integers.end(), inFile.integers.begin(), inFile.integers.end());
    numbers.reals.insert(numbers.reals.end(), inFile.reals.begin(), inFile.reals.end());
  }
  const auto start = std::chrono::steady_clock::now();
  kvqbench::FormatWithToChars(numbers);
  for (std::size_t k = 0; k < bytes.size(); ++k)
    kvqbench::PlainSyncedWrite(floorFiles[k], bytes[k].data(), bytes[k].size());
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  for (const fs::path& file : floorFiles) fs::remove(file);
  std::printf("%.6f %zu %zu\n", seconds.count(), total, numbers.integers.size() + numbers.reals.size());
  return 0;
}
