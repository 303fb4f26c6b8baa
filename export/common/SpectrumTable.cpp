// The engineer's response-spectrum table read from the host's analysis parameters.
#include "export/common/SpectrumTable.h"

#include "building/Parameters.h"

#include <cstddef>

namespace kvq::exporter {

SpectrumTable ReadSpectrumTable() {
  const std::vector<float>& table = kvqGetPvelFloatTable(334);
  SpectrumTable points;
  if (table.empty()) return points;
  const float count = table[0];
  for (std::size_t i = 1; static_cast<float>(i) < count && i + 1 < table.size(); i += 2) {
    points.periods.push_back(table[i]);
    points.values.push_back(table[i + 1]);
  }
  return points;
}

}  // namespace kvq::exporter
