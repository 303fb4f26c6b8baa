#pragma once
// What the benchmarks share: the best time of several runs, work done in a child process (a fresh
// heap, and nothing the parent does afterwards), the peak memory of such work, and a bound check
// that prints the figures it compares.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

namespace kvqbench {

// The shortest of runs runs of work, in seconds.
double BestSeconds(const std::function<void()>& work, int runs);

// What work returns, computed in a child process; negative when the child failed.
double InChild(const std::function<double()>& work);

// The best of runs children's times of work (each in a fresh child), in seconds; negative when a
// child failed.
double BestSecondsInChildren(const std::function<void()>& work, int runs);

// The growth of a child's peak resident memory while it does work, in bytes; negative on failure.
double PeakBytesInChild(const std::function<void()>& work);

// The middle of the values (the mean of the two middle ones for an even count); negative for none.
double Median(std::vector<double> values);

// Numbers as a text file of records holds them, and the floor of writing them: std::to_chars of
// each into a buffer that is reused once full (the reals as "%g" gives them). Answers the bytes made.
struct Numbers {
  std::vector<long long> integers;
  std::vector<double> reals;
};
std::size_t FormatWithToChars(const Numbers& numbers);

// The floor of a durable write: the bytes in one write, flushed and synced to the disk.
void PlainSyncedWrite(const std::filesystem::path& file, const char* bytes, std::size_t size);

// Prints "what: value (bound)" and whether the value keeps within the bound; answers that.
bool WithinBound(const char* what, double value, double bound);

}  // namespace kvqbench
