#include "output/provider/Translations.h"

namespace kvq::output {

int RecordSetMaterialKind(int kind) {
  switch (kind) {
    case 1: return 6;
    case 2: return 5;
    case 4: return 1;
    case 3: return 101;
    default: return kind;
  }
}

std::optional<int> OldFileMaterialKind(int kind) {
  switch (kind) {
    case 1: return 6;
    case 2: return 5;
    case 3: return 1;
    default: return std::nullopt;
  }
}

int SeismicGradeOfIndex(int index) { return index >= 0 && index <= 5 ? 70101 + index : 70103; }

int RebarCodeOfStrength(int yieldStrength) {
  if (yieldStrength <= 298) return 81101;
  return yieldStrength <= 358 ? 81103 : 81104;
}

int DecodedAttrCode(int value) {
  if (value >= 0 && value <= 2) return value;
  return value > 10 && value % 10 == 1 ? 3 : 0;
}

int DecodedOldAttrCode(int value) { return value >= 0 && value <= 2 ? value : 0; }

Halves SplitHalves(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  Halves halves{static_cast<int>(bits >> 16), static_cast<int>(bits & 0xFFFFu)};
  halves.bothSet = halves.hi != 0 && halves.lo != 0 ? 1 : 0;
  return halves;
}

}  // namespace kvq::output
