// Deletes the 10,000 entities of one layer from a drawing of 1,000,000 entities and from one of
// 20,000 (the rest spread over 20 other layers, interleaved in drawing order). The entities are
// indexed by layer, so the deletion must not grow with the drawing: in the large drawing it may take
// at most 3 times as long as in the small one. Each size is measured several times, the two sizes
// taking turns, each time on a drawing made afresh in a child process; the medians are compared.
// Prints every time, the medians and their ratio; exits 1 when the bound is missed.
#include "BenchSupport.h"

#include "host/GraphicFunc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kDeleted = 10000;
constexpr int kOtherLayers = 20;
constexpr int kSmall = 20000;
constexpr int kLarge = 1000000;
constexpr int kRuns = 7;

// Seconds to delete the layer's entities from a drawing of total entities, made in a child;
// negative when the child failed or deleted another number of entities.
double SecondsToDeleteLayer(int total) {
  return kvqbench::InChild([total] {
    hoxLayer layer;
    for (int n = 0; n <= kOtherLayers; ++n) {
      layer.SetName((L"layer" + std::to_wstring(n)).c_str());
      GraphicFunc::AddLayer(layer, 1);
    }
    const int every = total / kDeleted;  // one entity of the deleted layer in every run of that many
    for (int i = 0; i < total; ++i) {
      const int n = i % every == 0 ? 0 : 1 + i % kOtherLayers;
      GraphicFunc::SetCurrentLayer((L"layer" + std::to_wstring(n)).c_str());
      GraphicFunc::AddLine3d(i, 0, 0, i, 1000, 0);
    }
    int deleted = 0;
    const double seconds = kvqbench::BestSeconds([&] { deleted = GraphicFunc::DelEntitiesOnLayer(L"layer0"); }, 1);
    return deleted == kDeleted ? seconds : -1.0;
  });
}

void PrintRuns(const char* what, const std::vector<double>& seconds) {
  std::printf("%s:", what);
  for (double s : seconds) std::printf(" %.6f", s);
  std::printf(" s\n");
}

}  // namespace

int main() {
  std::vector<double> small, large;
  for (int run = 0; run < kRuns; ++run) {
    small.push_back(SecondsToDeleteLayer(kSmall));
    large.push_back(SecondsToDeleteLayer(kLarge));
  }
  PrintRuns("deleting 10,000 entities of a layer from 20,000 entities", small);
  PrintRuns("deleting 10,000 entities of a layer from 1,000,000 entities", large);
  for (const auto* runs : {&small, &large})
    for (double s : *runs)
      if (s <= 0) {
        std::printf("a run failed\n");
        return 1;
      }
  const double smallMedian = kvqbench::Median(small), largeMedian = kvqbench::Median(large);
  std::printf("median: %.6f s from 20,000 entities, %.6f s from 1,000,000\n", smallMedian, largeMedian);
  return kvqbench::WithinBound("large / small", largeMedian / smallMedian, 3.0) ? 0 : 1;
}
