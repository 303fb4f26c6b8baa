#pragma once
// The engineer's response-spectrum table (analysis parameter 334) as (period, value) points.
#include <vector>

namespace kvq::exporter {

struct SpectrumTable {
  std::vector<float> periods;  // s
  std::vector<float> values;
};

// The table's first number n counts the numbers after it; the pairs at positions (1, 2), (3, 4), …
// are taken while n (as the float it is) is above the pair's first position and the table holds
// both numbers of the pair. An empty table, or a count that is not a number, gives no points.
SpectrumTable ReadSpectrumTable();

}  // namespace kvq::exporter
