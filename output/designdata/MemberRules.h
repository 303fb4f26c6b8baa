#pragma once
// The rules every design member record follows: rebar grade codes, seismic grades with the tower's
// fallback, live-load coefficients, fire protection, custom-case factors, temperature loads,
// section stiffness and the digit classes of performance levels.
#include "output/designdata/BuildContext.h"
#include "output/designdata/DsdRecords.h"

#include "model/CaseLoad.h"
#include "model/DataStore.h"

#include "building/MemberKinds.h"
#include "specrecords/SpecialDefinitions.h"

#include <cstdint>
#include <memory>
#include <optional>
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

struct RebarCodes {
  int32_t main = 0;
  int32_t stirrup = 0;
};

// The rebar grade codes of a member: the levels its floor's layer parameters give its kind (the
// kind's default when the floor gives none), the rebar level the member carries in the host
// (ownLevel, see kvq::specdef::StoredRebarLevel) over the main bars, and the values of its tower
// where the tower gives them (0 there: none).
RebarCodes MemberRebarCodes(const BuildContext& context, int kind, const CPObj& member,
                            const StructureTowerInfo::STow* tower, std::optional<int32_t> ownLevel);

// The stored properties of a member's definition, found by the reader of its kind; none for a
// member without a host entity.
kvq::specdef::MemberProperties MemberPropertiesOf(const kvq::specdef::MemberPropertyReader& reader,
                                                  const CPObj& member);

// Which of the project's default seismic grades (analysis parameters) a member takes.
enum class ProjectGrade { kConcrete, kSteel, kWall, kNonSeismic };
// The project's default seismic grade: parameter 701 for concrete members, 702 for steel members,
// 703 for walls and coupling beams; 70106 for non-seismic members. A parameter that holds no grade
// code gives 70106 and is reported once a build.
int32_t ProjectSeismicGrade(BuildContext& context, ProjectGrade which);

// Where a member's seismic grades come from when the engineer set none: the values of its tower
// (0: the tower gives none, as without a tower) and the project's default grade of the member.
struct GradeDefaults {
  int32_t towerGrade = 0;
  int32_t towerDetailingGrade = 0;
  ProjectGrade project = ProjectGrade::kConcrete;
  // A frame-supporting member in its tower's bottom strengthening zone: a grade taken from the
  // tower or the project is one grade higher (its code one lower), not beyond special grade one.
  bool raised = false;
};
// The tower's grades at a place of its concrete or steel grades; none without a tower.
GradeDefaults TowerGradeDefaults(const StructureTowerInfo::STow* tower, bool steelGrades, int place);

struct SeismicGrades {
  int32_t grade = 0;
  int32_t detailing = 0;
};
// The seismic grade and the detailing grade of a member on a natural floor: a grade the engineer
// set (above 0) stays; else the tower's; else the definition's default when it is a grade code;
// else the project's default (for the detailing grade: the default the codes derive from the
// member's seismic grade). Every grade taken from a default is a grade code (70101 to 70106).
SeismicGrades MemberSeismicGrades(BuildContext& context, int32_t definitionGrade, int32_t definitionDetailing,
                                  const GradeDefaults& defaults, int floor);

// The concrete grade of the member's floor for a kind (the floor's grade x 10; an unset value
// means the analysis parameter of the kind).
float FloorConcreteGrade(const BuildContext& context, int floor, int kind);
// The wall concrete grade of the member's floor (the floor's grade x 10); 30.0, the value a design-data
// file from before this field carries, when the floor gives none.
float FloorWallConcreteGrade(const BuildContext& context, int floor);

// A member's temperature loads as the records carry them: of each case (8, 9 and 40) the last
// load in list order counts, that of case 40 truncated to an int; 0 for a case without a load.
struct TemperatureLoads {
  float case8 = 0.0f;
  float case9 = 0.0f;
  int32_t case40 = 0;
};
// Takes in the temperature loads of a load list, after those of the lists taken in before.
void AddTemperatureLoads(const std::vector<kvq::model::CaseLoad<CPLoadLn>>& loads, TemperatureLoads& temperature);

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
MemberExtras MemberExtrasOf(const BuildContext& context, const CPObj& member, const TemperatureLoads& temperature);
// Copies the live-load coefficients and the case loads, which the bar, coupling beam and design wall
// records all carry.
template <class Record>
void FillCoefficientsAndCaseLoads(const MemberExtras& extras, Record& record) {
  record.LiveReduce = extras.liveReduce;
  record.LiveGrav = extras.liveGrav;
  record.Case8Load = extras.case8Load;
  record.Case9Load = extras.case9Load;
  record.Case40Load = extras.case40Load;
}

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
