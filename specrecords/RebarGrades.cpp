// Rebar grade codes of the rebar levels the host model stores.
#include "specrecords/AnalysisParameters.h"
#include "specrecords/GradeCodes.h"

#include <cstdlib>

namespace {

struct RebarLevel {
  int level;
  int code;
};

constexpr RebarLevel kRebarLevels[] = {
    {1, 81102}, {2, 81103},  {3, 81104},  {4, 81105},  {5, 81106},  {6, 81101},  {7, 81107},  {8, 81108},
    {9, 81109}, {51, 81152}, {52, 81153}, {53, 81154}, {54, 81175}, {55, 81176}, {56, 81177},
};

constexpr int kWall = 1;
constexpr int kColumn = 11;
constexpr int kBeam = 12;
constexpr int kBrace = 13;
constexpr int kBeamDefaultParameter = 808;
constexpr int kColumnDefaultParameter = 809;
constexpr int kWallDefaultParameter = 810;
constexpr int kOtherDefault = 81102;

}  // namespace

bool IsRebarLevel(int level) {
  const long long magnitude = level < 0 ? -static_cast<long long>(level) : level;
  for (const RebarLevel& entry : kRebarLevels)
    if (entry.level == magnitude) return true;
  return false;
}

int RebarGradeCode(int kind, int level) {
  const long long magnitude = level < 0 ? -static_cast<long long>(level) : level;
  for (const RebarLevel& entry : kRebarLevels)
    if (entry.level == magnitude) return entry.code;
  switch (kind) {
    case kBeam: return kvq::specdef::IntParameter(kBeamDefaultParameter);
    case kColumn:
    case kBrace: return kvq::specdef::IntParameter(kColumnDefaultParameter);
    case kWall: return kvq::specdef::IntParameter(kWallDefaultParameter);
    default: return kOtherDefault;
  }
}
