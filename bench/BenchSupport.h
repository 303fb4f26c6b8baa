#pragma once
// What the benchmarks share: the best time of several runs, work done in a child process (a fresh
// heap, and nothing the parent does afterwards), the peak memory of such work, and a bound check
// that prints the figures it compares.
#include "BuildingGenerator.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kvqbench {

// The shortest of runs runs of work, in seconds.
double BestSeconds(const std::function<void()>& work, int runs);

// What work returns, computed in a child process; negative when the child failed. The child starts
// as a fresh process would, without the memory this one freed: its page faults and peak are its own.
double InChild(const std::function<double()>& work);

// The count values work returns, computed in a child process; empty when the child failed or gave
// another count.
std::vector<double> ValuesInChild(const std::function<std::vector<double>()>& work, std::size_t count);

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
// The numbers a text file of records holds, as it holds them: the integers and the reals.
Numbers NumbersIn(const std::string& text);

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

// The floor of a durable write: the bytes in one write, flushed and synced to the disk.
void PlainSyncedWrite(const std::filesystem::path& file, const char* bytes, std::size_t size);

// The bays of the building from the arguments "bays-x bays-y" when both are given (size keeps its
// own otherwise); prints the usage and answers false when either is not a positive number.
bool ReadBays(int argc, char** argv, BuildingSize& size);

// A fresh folder under the temporary folder, the current folder while it lives; on its end the
// current folder goes back to the temporary folder and the folder is removed with what it holds.
class ScratchFolder {
 public:
  explicit ScratchFolder(const char* name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Prints "what: value (bound)" and whether the value keeps within the bound; answers that.
bool WithinBound(const char* what, double value, double bound);
// Prints "what: median (spread low-high over n rounds) (bound)" and whether the median of the
// rounds' values keeps within the bound (a single round under load may miss it); answers that.
bool MedianWithinBound(const char* what, const std::vector<double>& values, double bound);

}  // namespace kvqbench
