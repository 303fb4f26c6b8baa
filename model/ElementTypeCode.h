#pragma once
// Member kind codes, shared by picking, storage, drawing and load targets.
#include <cstdint>

class CPObj;

constexpr int32_t kWallTypeCode = 1;     // CPWA
constexpr int32_t kColumnTypeCode = 11;  // CPCL
constexpr int32_t kBeamTypeCode = 12;    // CPBE
constexpr int32_t kBraceTypeCode = 13;   // CPBR
constexpr int32_t kSlabTypeCode = 65;    // CPSB
constexpr int32_t kNodeTypeCode = -1;    // CPJD
constexpr int32_t kUnknownTypeCode = -9999;

namespace kvq::model {

// The kind code of an object of exactly one of the classes above (its run-time class, not a class
// derived from one); -9999 for any other class.
int32_t KindCodeOf(const CPObj& object);

}  // namespace kvq::model

// KindCodeOf; for an object of any other class the engineer is told "Not handled component load.".
int32_t ElementTypeCode(const CPObj& object);
