#pragma once
// The translations the providers apply to stored values before answering (material kinds, seismic
// grades, rebar grades, attribute codes, halves of a packed word).
#include <cstdint>
#include <optional>

namespace kvq::output {

// Material kind of the record set as the member design numbers it: 1 -> 6, 2 -> 5, 4 -> 1,
// 3 -> 101; any other kind unchanged.
int RecordSetMaterialKind(int kind);
// Material kind of the old file: 1 -> 6, 2 -> 5, 3 -> 1; none for any other kind (the output is
// then left as it was).
std::optional<int> OldFileMaterialKind(int kind);

// The old file's seismic grade index 0 to 5 as a grade code 70101 to 70106; any other index 70103.
int SeismicGradeOfIndex(int index);
// The old file's rebar yield strength as a grade code: up to 298 81101, up to 358 81103, above
// 81104.
int RebarCodeOfStrength(int yieldStrength);

// An attribute code of the record set: 0, 1 and 2 as they are, a value above 10 ending in 1 -> 3,
// anything else 0.
int DecodedAttrCode(int value);
// An attribute code of the old file: 0, 1 and 2 as they are, anything else 0.
int DecodedOldAttrCode(int value);

// The upper and lower 16 bits of a word (unsigned), and whether both are non-zero.
struct Halves {
  int hi = 0;
  int lo = 0;
  int bothSet = 0;
};
Halves SplitHalves(int32_t value);

}  // namespace kvq::output
