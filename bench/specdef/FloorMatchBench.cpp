// Matching the joints of two floors of 20,000 joints each (a 100 x 200 grid at 3 m, the target
// shifted a little and listed in another order), the way the floor copy matches a target floor.
// The best of five runs must stay under one second, or the benchmark exits 1.
//
//   kvq_floor_match_benchmark [joints-x joints-y]
#include "specdef/floorcopy/FloorMatching.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

using kvq::specdef::PlanPoint;

int main(int argc, char** argv) {
  const int nx = argc > 2 ? std::atoi(argv[1]) : 100;
  const int ny = argc > 2 ? std::atoi(argv[2]) : 200;
  constexpr double kSpacing = 3000, kTolerance = 50;
  std::vector<PlanPoint> source, target;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) source.push_back({i * kSpacing, j * kSpacing});
  // The target floor lists its joints column by column from the far end, each 10 mm off.
  for (int j = ny - 1; j >= 0; --j)
    for (int i = nx - 1; i >= 0; --i) target.push_back({i * kSpacing + 7, j * kSpacing - 7});

  double best = 1e9;
  std::size_t matched = 0;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<int> map = kvq::specdef::MatchJoints(source, target, kTolerance);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    matched = static_cast<std::size_t>(std::count_if(map.begin(), map.end(), [](int m) { return m != 0; }));
  }
  std::printf("floor match: %zu source joints, %zu target joints, %zu matched, best of 5 runs %.4f s\n", source.size(),
              target.size(), matched, best);
  if (matched != source.size()) {
    std::printf("not every joint was matched\n");
    return 1;
  }
  return best < 1.0 ? 0 : 1;
}
