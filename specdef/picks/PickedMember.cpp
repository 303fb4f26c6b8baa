// The first steps every change of a picked member shares: which member the entity stands for, and
// a typed number made a whole one.
#include "specdef/picks/SpecDefSetProp.h"

#include <cmath>
#include <limits>

namespace kvq::specdef {

std::optional<std::int32_t> PickedMemberOfKind(const hoxXDataDict& data, int kind) {
  const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
  if (!qotar || qotar->size() < 2 || qotar->at(0).I32() != kind) return std::nullopt;
  return qotar->at(1).I32();
}

std::int32_t TruncatedToInt32(float value) {
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(static_cast<double>(value));
  if (whole <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (whole >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

}  // namespace kvq::specdef
