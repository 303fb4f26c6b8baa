// Seismic grades: codes and their indices, the default detailing grade; basement floors and the
// floors below the embedding level, which lower it.
#include "specrecords/AnalysisParameters.h"
#include "specrecords/DefinitionStorage.h"
#include "specrecords/GradeCodes.h"
#include "specrecords/LabelTexts.h"

#include "building/KvqFloors.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using kvq::specdef::IntParameter;

namespace {

using kvq::specdef::Magnitude;

constexpr int kSpecialGradeOne = 70101;
constexpr int kGradeTwo = 70103;
constexpr int kGradeFour = 70105;
constexpr int kNonSeismic = 70106;
constexpr int kLastIndex = 5;

constexpr int kBasementFloorsParameter = 106;
constexpr int kEmbedFloorParameter = 108;
constexpr int kDetailingShiftParameter = 704;
constexpr int kLowerBelowEmbedParameter = 345;

// The highest natural floor that uses the current standard floor; 0 when none does.
int HighestNaturalFloorOfCurrentFloor() {
  LayerTables tables;
  kvqGetLayer(&tables);
  if (!tables.currentFloor || !tables.naturalCount || !tables.naturalToStandard) return 0;
  for (int n = *tables.naturalCount; n >= 1; --n)
    if (tables.naturalToStandard[n - 1] == *tables.currentFloor) return n;
  return 0;
}

}  // namespace

int SeismicGradeIndexCode(int value) {
  const long long magnitude = Magnitude(value);
  const int sign = value < 0 ? -1 : 1;
  if (magnitude > 70100) {
    if (magnitude == kSpecialGradeOne) return 0;
    const bool known = magnitude <= kNonSeismic && magnitude != kGradeTwo;
    return sign * (known ? static_cast<int>(magnitude - kSpecialGradeOne) : kGradeTwo - kSpecialGradeOne);
  }
  if (magnitude <= kLastIndex) return sign * (kSpecialGradeOne + static_cast<int>(magnitude));
  return sign * kNonSeismic;
}

int FloorsBelowEmbedLevel(int floor) {
  return std::min(IntParameter(kBasementFloorsParameter), IntParameter(kEmbedFloorParameter)) - floor;
}

int IsBasementFloor(int n) { return n <= IntParameter(kBasementFloorsParameter) ? 1 : 0; }

void AdjustDefaultSeismicGrade(int n, int g, int* detailing) {
  if (detailing == nullptr || *detailing > 0) return;
  const long long grade = Magnitude(g);
  const int shift = IntParameter(kDetailingShiftParameter);
  long long adjusted = grade;
  if (shift < 0 && grade < kGradeFour) {
    adjusted = grade + 1;
  } else if (shift > 0 && grade < kNonSeismic) {
    adjusted = std::max<long long>(grade - 1, kSpecialGradeOne);
  }
  *detailing = static_cast<int>(-std::min<long long>(adjusted, std::numeric_limits<int>::max()));
  if (IntParameter(kLowerBelowEmbedParameter) == 0 || *detailing == -kNonSeismic) return;
  const int floors = FloorsBelowEmbedLevel(n != 0 ? n : HighestNaturalFloorOfCurrentFloor());
  if (floors > 0) *detailing = -static_cast<int>(std::min<long long>(Magnitude(*detailing) + floors, kGradeFour));
}
