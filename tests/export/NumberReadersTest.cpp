// The exporters' readers of the next number of a line.
#include "export/common/NumberReaders.h"

#include <gtest/gtest.h>

namespace {

using kvq::exporter::ParseNextNumber;
using kvq::exporter::ParseNextSignedNumber;

struct NumberCase {
  const wchar_t* text;
  int from;
  bool signedReader;
  double value;
  int endsAt;
};

TEST(ExportNumberReaders, ReadTheNextNumberAndMovePastIt) {
  const NumberCase cases[] = {
      {L" -1.5e-3,7", 0, false, -0.0015, 8},  // stops at the comma
      {L" -1.5e-3,7", 8, false, 7, 10},
      {L" -1.5e-3,7", 10, false, 0, 10},      // at the end: 0
      {L"letters", 0, false, -1, 7},          // skipped to the end: -1
      {L"", 0, false, 0, 0},
      {L"dt=0.02", 0, false, 0.02, 7},
      {L"x+1e+3", 0, false, 1, 4},            // "+" ends the run: "1e"
      {L"x+1e+3", 0, true, 1000, 6},
      {L"+2.5", 0, false, 2.5, 4},
      {L"12", -3, false, 0, 2},               // a position outside the text reads as the end
      {L"12", 9, false, 0, 2},
  };
  for (const NumberCase& c : cases) {
    int position = c.from;
    const double value = c.signedReader ? ParseNextSignedNumber(position, c.text) : ParseNextNumber(position, c.text);
    EXPECT_DOUBLE_EQ(value, c.value) << testing::PrintToString(std::wstring(c.text)) << " from " << c.from;
    EXPECT_EQ(position, c.endsAt) << testing::PrintToString(std::wstring(c.text)) << " from " << c.from;
  }
  // A run longer than any fixed buffer is read whole.
  const std::wstring longRun = L"1" + std::wstring(200, L'0') + L"e-200";
  int position = 0;
  EXPECT_DOUBLE_EQ(ParseNextNumber(position, longRun.c_str()), 1.0);
  EXPECT_EQ(position, static_cast<int>(longRun.size()));
}

}  // namespace
