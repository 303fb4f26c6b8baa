// The run mode's digits and the local-time text of the report.
#include "GenerationFixture.h"

#include <climits>

using namespace kvq::model;

TEST(RunOptions, UnitsDigitSelectsQt3dAndTensDigitTheElasticSlabVariant) {
  struct Case {
    int mode;
    bool qt3d, esb;
  };
  for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{10, false, true}, Case{11, true, true},
                 Case{100, false, false}, Case{215, true, true}}) {
    const kvq::gen::RunOptions options = kvq::gen::RunOptions::FromMode(c.mode);
    EXPECT_EQ(options.qt3d, c.qt3d) << c.mode;
    EXPECT_EQ(options.elasticSlabs, c.esb) << c.mode;
    EXPECT_TRUE(options.writeFiles) << c.mode;
    EXPECT_FALSE(options.exportTransfer) << c.mode;
  }
  const kvq::gen::RunOptions transfer = kvq::gen::RunOptions::Transfer(true, {0, -2, 1500});
  EXPECT_FALSE(transfer.writeFiles);
  EXPECT_TRUE(transfer.exportTransfer);
  EXPECT_EQ(transfer.division.columns, -2);
  EXPECT_EQ(transfer.division.braces, 1500);
}

TEST(FormatLocalTime, FormatsValidTimesAndGivesNothingOtherwise) {
  EXPECT_EQ(FormatLocalTime(1000000000, L"%Y"), CString(L"2001"));
  EXPECT_GT(FormatLocalTime(1000000000, L"[%c]").GetLength(), 2);
  EXPECT_TRUE(FormatLocalTime(LLONG_MAX, L"%Y").IsEmpty());
  EXPECT_TRUE(FormatLocalTime(1000000000, std::wstring(130, L'x').c_str()).IsEmpty());
  EXPECT_TRUE(FormatLocalTime(1000000000, nullptr).IsEmpty());
}
