// Deletes the 10,000 entities of one layer from a drawing of 1,000,000 entities and from one of
// 20,000 (the rest spread over 20 other layers, interleaved in drawing order). The entities are
// indexed by layer, so the deletion must not grow with the drawing: in the large drawing it may take
// at most 3 times as long as in the small one. Prints both times; exits 1 when the bound is missed.
#include "BenchSupport.h"

#include "host/GraphicFunc.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kDeleted = 10000;
constexpr int kOtherLayers = 20;

// Seconds to delete the layer's entities from a drawing of total entities, made in a child.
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

}  // namespace

int main() {
  const double small = SecondsToDeleteLayer(20000);
  const double large = SecondsToDeleteLayer(1000000);
  std::printf("deleting %d entities of a layer: %.6f s from 20,000 entities, %.6f s from 1,000,000\n", kDeleted,
              small, large);
  if (small <= 0 || large < 0) return 1;
  return kvqbench::WithinBound("large / small", large / small, 3.0) ? 0 : 1;
}
