#include "BenchSupport.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kvqbench {

namespace {

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double BestSeconds(const std::function<void()>& work, int runs) {
  double best = -1;
  for (int k = 0; k < runs; ++k) {
    const double seconds = SecondsOf(work);
    best = best < 0 ? seconds : std::min(best, seconds);
  }
  return best;
}

double InChild(const std::function<double()>& work) {
  const std::vector<double> values = ValuesInChild([&work] { return std::vector<double>{work()}; }, 1);
  return values.empty() ? -1 : values.front();
}

std::vector<double> ValuesInChild(const std::function<std::vector<double>()>& work, std::size_t count) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  // The memory this process freed goes back to the system first. Otherwise the child's allocations
  // reuse it: each first write copies an inherited page (a dearer fault than a fresh page's), and
  // the pages the child fills are counted in its resident size already, so its peak reads low.
  malloc_trim(0);
  const pid_t child = fork();
  if (child < 0) return {};
  const std::size_t bytes = count * sizeof(double);
  if (child == 0) {
    close(pipeFds[0]);
    const std::vector<double> values = work();
    const bool sized = values.size() == count;
    const ssize_t written = sized ? write(pipeFds[1], values.data(), bytes) : -1;
    _exit(written == static_cast<ssize_t>(bytes) ? 0 : 1);
  }
  close(pipeFds[1]);
  std::vector<double> values(count);
  std::size_t got = 0;
  while (got < bytes) {
    const ssize_t n = read(pipeFds[0], reinterpret_cast<char*>(values.data()) + got, bytes - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got != bytes || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return values;
}

double BestSecondsInChildren(const std::function<void()>& work, int runs) {
  double best = -1;
  for (int k = 0; k < runs; ++k) {
    const double seconds = InChild([&work] { return SecondsOf(work); });
    if (seconds < 0) return -1;
    best = best < 0 ? seconds : std::min(best, seconds);
  }
  return best;
}

double PeakBytesInChild(const std::function<void()>& work) {
  return InChild([&work] {
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    work();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    return static_cast<double>(after.ru_maxrss - before.ru_maxrss) * 1024.0;
  });
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  const auto middle = values.begin() + values.size() / 2;
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

std::size_t FormatWithToChars(const Numbers& numbers) {
  static char buffer[1 << 16];
  char* at = buffer;
  char* const end = buffer + sizeof buffer - 64;
  std::size_t total = 0;
  const auto flush = [&] {
    if (at < end) return;
    total += static_cast<std::size_t>(at - buffer);
    at = buffer;
  };
  for (double value : numbers.reals) {
    at = std::to_chars(at, at + 64, value, std::chars_format::general, 6).ptr;
    flush();
  }
  for (long long value : numbers.integers) {
    at = std::to_chars(at, at + 64, value).ptr;
    flush();
  }
  return total + static_cast<std::size_t>(at - buffer);
}

Numbers NumbersIn(const std::string& text) {
  Numbers numbers;
  const char* at = text.data();
  const char* const end = at + text.size();
  const auto isNumberChar = [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
  };
  while (at < end) {
    if (!isNumberChar(*at) || *at == 'e' || *at == 'E') {
      ++at;
      continue;
    }
    const char* stop = at;
    bool real = false;
    while (stop < end && isNumberChar(*stop)) real |= (*stop == '.' || *stop == 'e' || *stop == 'E'), ++stop;
    if (real) {
      double value = 0;
      if (std::from_chars(at, stop, value).ptr == stop) numbers.reals.push_back(value);
    } else {
      long long value = 0;
      if (std::from_chars(at, stop, value).ptr == stop) numbers.integers.push_back(value);
    }
    at = stop;
  }
  return numbers;
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PlainSyncedWrite(const std::filesystem::path& file, const char* bytes, std::size_t size) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return;
  std::fwrite(bytes, 1, size, out);
  std::fflush(out);
  ::fsync(::fileno(out));
  std::fclose(out);
}

bool ReadBays(int argc, char** argv, BuildingSize& size) {
  if (argc > 2) {
    size.baysX = std::atoi(argv[1]);
    size.baysY = std::atoi(argv[2]);
  }
  if (size.baysX > 0 && size.baysY > 0) return true;
  std::fprintf(stderr, "usage: %s [bays-x bays-y]\n", argv[0]);
  return false;
}

ScratchFolder::ScratchFolder(const char* name) : path_(std::filesystem::temp_directory_path() / name) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(path_, ignored);
}

bool WithinBound(const char* what, double value, double bound) {
  const bool within = value >= 0 && value <= bound;
  std::printf("%s: %.2f (at most %.2f)%s\n", what, value, bound, within ? "" : "  FAILED");
  return within;
}

bool MedianWithinBound(const char* what, const std::vector<double>& values, double bound) {
  const double median = Median(values);
  const bool within = median >= 0 && median <= bound;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  std::printf("%s: %.2f (spread %.2f-%.2f over %zu rounds) (at most %.2f)%s\n", what, median,
              values.empty() ? 0.0 : *low, values.empty() ? 0.0 : *high, values.size(), bound,
              within ? "" : "  FAILED");
  return within;
}

}  // namespace kvqbench
