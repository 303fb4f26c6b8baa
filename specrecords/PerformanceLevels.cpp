// Performance levels packed as decimal digits: which digits hold the two earthquake levels is
// chosen by analysis parameter 1603.
#include "specrecords/AnalysisParameters.h"
#include "specrecords/GradeCodes.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"

using kvq::specdef::IntParameter;

namespace {

constexpr int kPerformanceDesignParameter = 1607;
constexpr int kPerformanceMethodParameter = 1601;
constexpr int kLevelLayoutParameter = 1603;
constexpr int kFirstLevelGoalParameter = 705;
constexpr int kSecondLevelGoalParameter = 1608;

constexpr int kPerformanceMethod = 160101;
constexpr int kUnitsAndHundreds = 160301;  // first level in the units, second in the hundreds
constexpr int kTensAndThousands = 160302;  // first level in the tens, second in the thousands
constexpr int kGoalNoYield = 70502;
constexpr int kGoalElastic = 70503;
constexpr int kHighestDefaultLevel = 2;

// The level a goal parameter asks for: 2 no yield, 1 elastic, 0 none.
int LevelOfGoal(int goal) {
  if (goal == kGoalNoYield) return 2;
  if (goal == kGoalElastic) return 1;
  return 0;
}

// Sets the digit of value at place (1, 10, 100, ...) to the goal's level when the digit is at most
// 2; a digit above 9 at the highest place counts whole.
int RaiseDigit(int value, int place, int goal, bool highest) {
  const int level = LevelOfGoal(goal);
  const int digit = highest ? value / place : value / place % 10;
  if (level == 0 || digit > kHighestDefaultLevel) return value;
  return value - digit * place + level * place;
}

CString LevelText(int digit) {
  switch (digit) {
    case 0:
    case 5: return LoadResString(kStrLevelNotConsidered);
    case 1:
    case 3: return LoadResString(kStrLevelElastic);
    case 2:
    case 4: return LoadResString(kStrLevelNoYield);
    default: return CString();
  }
}

}  // namespace

void AdjustPerformanceLevels(int* v) {
  if (v == nullptr || *v < 0) return;
  const int layout = IntParameter(kLevelLayoutParameter);
  const int first = IntParameter(kFirstLevelGoalParameter);
  const int second = IntParameter(kSecondLevelGoalParameter);
  if (layout == kUnitsAndHundreds) {
    *v = RaiseDigit(*v, 1, first, false);
    *v = RaiseDigit(*v, 100, second, false);
  } else if (layout == kTensAndThousands) {
    *v = RaiseDigit(*v, 10, first, false);
    *v = RaiseDigit(*v, 1000, second, true);
  }
}

int PerfLevelText(int value, CString& text) {
  text.Empty();
  if (IntParameter(kPerformanceDesignParameter) == 0 || IntParameter(kPerformanceMethodParameter) != kPerformanceMethod)
    return 0;
  int first = 0;
  int second = 0;
  const int layout = IntParameter(kLevelLayoutParameter);
  if (layout == kUnitsAndHundreds) {
    first = value % 10;
    second = value / 100 % 10;
  } else if (layout == kTensAndThousands) {
    first = value / 10 % 10;
    second = value / 1000;
  }
  text.Format(L"%s/%s", LevelText(first).GetString(), LevelText(second).GetString());
  auto chosen = [](int level) { return level >= 3 && level <= 5; };
  return chosen(first) || chosen(second) ? 1 : 0;
}
