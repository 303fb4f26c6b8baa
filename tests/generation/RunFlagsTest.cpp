// The run mode's digits and the local-time text of the report.
#include "GenerationFixture.h"

#include <climits>

using namespace kvq::model;

TEST(RunFlags, UnitsDigitSelectsQt3dAndTensDigitTheElasticSlabVariant) {
  struct Case {
    int mode, qt3d, esb;
  };
  for (Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{10, 0, 1}, Case{11, 1, 1}, Case{100, 0, 0}, Case{215, 1, 1}}) {
    SetRunModeFlags(c.mode);
    EXPECT_EQ(GenQt3dRun, c.qt3d) << c.mode;
    EXPECT_EQ(GenEsbRun, c.esb) << c.mode;
  }
  SetRunModeFlags(0);
}

TEST(FormatLocalTime, FormatsValidTimesAndGivesNothingOtherwise) {
  EXPECT_EQ(FormatLocalTime(1000000000, L"%Y"), CString(L"2001"));
  EXPECT_GT(FormatLocalTime(1000000000, L"[%c]").GetLength(), 2);
  EXPECT_TRUE(FormatLocalTime(LLONG_MAX, L"%Y").IsEmpty());
  EXPECT_TRUE(FormatLocalTime(1000000000, std::wstring(130, L'x').c_str()).IsEmpty());
  EXPECT_TRUE(FormatLocalTime(1000000000, nullptr).IsEmpty());
}
