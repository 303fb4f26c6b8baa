// Merge chains resolved to the node that stays.
#include "generation/adjust/MergeApplication.h"

#include <algorithm>
#include <vector>

namespace kvq::gen {

NodeMergeMap ResolveMergeChains(const NodeMergeMap& map, const std::function<bool(int32_t)>& stays) {
  NodeMergeMap resolved;
  std::vector<int32_t> path;
  for (const auto& [old, first] : map) {
    path.assign(1, old);
    int32_t node = first;
    int32_t end = node;
    while (true) {
      const auto next = map.find(node);
      if (next == map.end() || stays(node)) {
        end = node;
        break;
      }
      if (const auto seen = std::find(path.begin(), path.end(), node); seen != path.end()) {
        end = *std::min_element(seen, path.end());  // a cycle: its smallest node stays
        break;
      }
      path.push_back(node);
      node = next->second;
    }
    if (end != old) resolved[old] = end;
  }
  return resolved;
}

}  // namespace kvq::gen
