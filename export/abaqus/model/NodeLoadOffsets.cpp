// Offsetting the vertical dead loads of nodes (a weight that another element carries is taken off
// the nodes that held it), and the named lists of the wall sets.
#include "export/abaqus/model/FeaInfoReader.h"

#include <cmath>

namespace kvq::abaqus {

namespace {

constexpr std::size_t kVertical = 2;

}  // namespace

float FeaInfoReader::OffsetNodeLoad(DataModel& model, int node, float amount) const {
  const auto found = model.m_mapNodeLoad3.find(node);
  if (found == model.m_mapNodeLoad3.end() || found->second.components.size() <= kVertical) return amount;
  float& vertical = found->second.components[kVertical];
  if (amount <= std::abs(vertical)) {
    vertical += amount;
    return 0.0f;
  }
  const float left = vertical + amount;
  vertical = 0.0f;
  return left;
}

float FeaInfoReader::OffsetNodeLoads(DataModel& model, const std::vector<int>& nodes, float amount) const {
  const auto verticalOf = [&](int node) {
    const auto found = model.m_mapNodeLoad3.find(node);
    return found == model.m_mapNodeLoad3.end() || found->second.components.size() <= kVertical
               ? 0.0f
               : found->second.components[kVertical];
  };
  float sum = 0.0f;
  for (const int node : nodes) sum += verticalOf(node);
  const float total = std::abs(sum);
  if (amount < total && total > 0.0f) {
    for (const int node : nodes) OffsetNodeLoad(model, node, amount * verticalOf(node) / sum);
    return 0.0f;
  }
  for (const int node : nodes) OffsetNodeLoad(model, node, -verticalOf(node));
  return amount - total;
}

void FeaInfoReader::AppendToNamedSet(DataModel& model, const CString& name, int suffix, int value) const {
  CString key;
  key.Format(L"%s+%d", name.GetString(), suffix);
  model.m_mapWallBeamSet[key].push_back(value);
}

}  // namespace kvq::abaqus
