#pragma once
// The rules every design member record follows: rebar grade codes, seismic grades with the tower's
// fallback, live-load coefficients, fire protection, custom-case factors, temperature loads,
// section stiffness and the digit classes of performance levels.
#include "output/designdata/BuildContext.h"
#include "output/designdata/DsdRecords.h"

#include "model/CaseLoad.h"
#include "model/DataStore.h"

#include <cstdint>
#include <memory>
#include <vector>

class CPObj;
class CPLoadLn;
namespace SpecialDefine {
struct SBarRig;
}
namespace StructureTowerInfo {
struct STow;
}

namespace kvq::output {

// Kind codes of the members (as the special definitions and coefficient stores know them).
inline constexpr int kWallKind = 1;
inline constexpr int kColumnKind = 11;
inline constexpr int kBeamKind = 12;
inline constexpr int kBraceKind = 13;

struct RebarCodes {
  int32_t main = 0;
  int32_t stirrup = 0;
};

// The rebar grade codes of a member: the floor's levels of its kind, a "RebarLevel" the member
// carries in the host, and the values of its tower.
RebarCodes MemberRebarCodes(int kind, const CPObj& member, const StructureTowerInfo::STow* tower);

// A seismic grade: the definition's when the engineer set it (above 0), else the tower's value
// when there is a tower with a derived grade, else the definition's default; always positive.
int32_t SeismicGrade(int32_t definition, const StructureTowerInfo::STow* tower, int32_t towerValue);
// The same for a member in the bottom strengthening zone: a grade the tower gives is one grade
// higher (its code one lower), not beyond special grade one (70101).
int32_t SeismicGradeInZone(int32_t definition, const StructureTowerInfo::STow* tower, int32_t towerValue);

// The concrete grade of the member's floor for a kind (the floor's grade x 10; an unset value
// means the analysis parameter of the kind).
float FloorConcreteGrade(const BuildContext& context, int floor, int kind);

// The member's coefficients and attached values, as the bar and wall records carry them.
struct MemberExtras {
  float liveReduce = 1.0f;
  float liveGrav = 1.0f;
  float case8Load = 0.0f;
  float case9Load = 0.0f;
  int32_t case40Load = 0;
  int32_t fireNo = -1;
  std::array<int32_t, 4> fire{};
  std::vector<DsdCaseFactor> caseFactors;
  float aHwRatio = 0.0f;
};
MemberExtras MemberExtrasOf(const BuildContext& context, int kind, const CPObj& member,
                            const std::vector<std::pair<int32_t, float>>& temperatureLoads);
// The temperature loads (cases 8, 9 and 40) of a load list, appended in list order as (case,
// value); the last of each case counts.
void AppendTemperatureLoads(const std::vector<kvq::model::CaseLoad<CPLoadLn>>& loads,
                            std::vector<std::pair<int32_t, float>>& temperatureLoads);

// The section stiffness of a definition: 1 with the six values, else 0.
int32_t BarRigOf(const std::shared_ptr<SpecialDefine::SBarRig>& definition, kvq::output::BarRigValues& values);

// The four digit classes of a decimal-packed value, in the order units, hundreds, tens, thousands:
// digit 2 or 4 gives 1, 1 or 3 gives 2, any other 0.
std::array<int32_t, 4> DigitClasses(int32_t value);

template <class Record>
void FillDigitClasses(int32_t value, Record& record) {
  const std::array<int32_t, 4> digits = DigitClasses(value);
  record.Digit0 = digits[0];
  record.Digit2 = digits[1];
  record.Digit1 = digits[2];
  record.Digit3 = digits[3];
}

// The arc flag and the centre node's coordinates in metres, when the member has a centre node.
template <class Record>
void FillArcCentre(const CPDataSS& store, int32_t centre, Record& record) {
  if (centre == 0) return;
  const Point3f at = store.GetNodeCoord(centre);
  record.IsArc = 1;
  record.ArcX = Metres(at.x);
  record.ArcY = Metres(at.y);
  record.ArcZ = Metres(at.z);
}

// 1 when the absolute value is 1.
inline int32_t IsOne(int32_t value) { return value == 1 || value == -1 ? 1 : 0; }

}  // namespace kvq::output
