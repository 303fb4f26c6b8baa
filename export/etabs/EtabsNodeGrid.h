#pragma once
// An ordered index of the nodes the reading adds, by cells of 20 mm, so that finding a node within
// 10 mm of a new one looks at the few nodes of 27 cells, not at every node added before.
#include "export/etabs/EtabsRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace kvq::etabs {

class NodeGrid {
 public:
  // Records that nodes[position] lies at rec's place. Positions are added in ascending order.
  void Add(const NodeRec& rec, std::size_t position);
  // The smallest position of a node within 10 mm (strictly) of rec in x, y and z, that is the first
  // created; nodes.size() when there is none. A place that is not a number is near nothing.
  std::size_t FirstWithin(const std::vector<NodeRec>& nodes, const NodeRec& rec) const;

 private:
  using Cell = std::array<std::int64_t, 3>;
  std::map<Cell, std::vector<std::size_t>> cells_;
};

// Whether two nodes lie within 10 mm (strictly) of each other in x, y and z.
bool WithinTenMillimetres(const NodeRec& a, const NodeRec& b);

}  // namespace kvq::etabs
