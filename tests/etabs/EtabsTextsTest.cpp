// The integer scanner, the import-time estimate and the section order of the .e2k file.
#include "export/etabs/E2kFile.h"
#include "export/etabs/Etabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvq::etabs::NextIntInString;

std::vector<int> AllInts(const std::wstring& text) {
  std::vector<int> found;
  std::size_t at = 0;
  for (int value; (value = NextIntInString(at, text)) != -1;) {
    found.push_back(value);
    if (found.size() > 10) break;  // a scanner that stops moving
  }
  return found;
}

TEST(NextIntInString, EachCallReadsTheNextRunAndMovesPastIt) {
  struct Case {
    const wchar_t* text;
    std::size_t from;
    int value;
    std::size_t after;
  };
  const Case cases[] = {
      {L"T = 12", 0, 12, 6},
      {L"-3.5", 0, -3, 2},       // stops on the point
      {L"-3.5", 2, 0, 3},        // a lone point reads 0 and is passed
      {L"1-2", 0, 1, 3},         // one run, read as the C library reads it
      {L"  ,/12", 0, 12, 6},     // blanks, a comma and a slash are skipped like letters
      {L"+-5", 0, 0, 3},         // a run that starts no number
      {L"abc", 0, -1, 3},        // no run left: the end
      {L"", 0, -1, 0},
      {L"12", 5, -1, 5},         // from past the end
      {L"x 2147483648", 0, 2147483647, 12},
  };
  for (const Case& c : cases) {
    std::size_t at = c.from;
    EXPECT_EQ(NextIntInString(at, c.text), c.value) << testing::PrintToString(std::wstring(c.text)) << " from " << c.from;
    EXPECT_EQ(at, c.after) << testing::PrintToString(std::wstring(c.text));
  }
}

TEST(NextIntInString, ALoopUntilTheEndStopsOnDecimals) {
  EXPECT_EQ(AllInts(L"1.5"), (std::vector<int>{1, 0, 5}));
  EXPECT_EQ(AllInts(L"MODE 3 T=0.125 s"), (std::vector<int>{3, 0, 0, 125}));
  EXPECT_EQ(AllInts(L"..."), (std::vector<int>{0, 0, 0}));
}

TEST(NextIntInString, ALongRunIsReadFromItsFirst49Characters) {
  const std::wstring run = std::wstring(48, L'0') + L"7" + L"99";  // 51 characters: 0…07 then 99
  std::size_t at = 0;
  EXPECT_EQ(NextIntInString(at, run + L" 4"), 7);
  EXPECT_EQ(at, run.size()) << "the whole run is passed";
  EXPECT_EQ(NextIntInString(at, run + L" 4"), 4);
}

TEST(ImportTimeText, EachSizeBandHasItsEstimate) {
  const std::pair<std::int64_t, std::wstring> cases[] = {
      {-1, L""},
      {0, L""},
      {1, L"导入时间小于1分钟。"},
      {2'299'999, L"导入时间小于1分钟。"},
      {2'300'000, L"导入时间约1-5分钟。"},
      {8'999'999, L"导入时间约1-5分钟。"},
      {9'000'000, L"导入时间约5-10分钟。"},
      {15'000'000, L"导入时间约10-20分钟。"},
      {20'000'000, L"导入时间约20-30分钟。"},
      {24'000'000, L"导入时间约30-40分钟。"},
      {28'000'000, L"导入时间约40-50分钟。"},
      {31'999'999, L"导入时间约50-60分钟。"},
      {32'000'000, L"导入时间大于60分钟。"},
      {4'000'000'000, L"导入时间大于60分钟。"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(kvq::etabs::ImportTimeText(bytes), text) << bytes;
}

std::vector<std::wstring> RowsOf(int version, int caseCode, int floorLoadMode, int massSource, int towers) {
  kvq::etabs::EtabsModel model;
  model.options.version = version;
  model.options.caseCode = caseCode;
  model.options.floorLoadMode = floorLoadMode;
  model.options.massSource = massSource;
  model.towerCount = towers;
  std::vector<std::wstring> rows;
  for (const kvq::etabs::E2kSection& section : kvq::etabs::E2kSectionsOf(model)) rows.push_back(section.row);
  return rows;
}

TEST(E2kSections, EachCombinationOfOptionsHasItsRowsInOrder) {
  struct Case {
    const char* what;
    int version, caseCode, floorLoadMode, massSource, towers;
    std::vector<std::wstring> rows;
  };
  const Case cases[] = {
      {"9.2, seismic only, masses of the model", 0, 1, 1, 0, 1,
       {L"1'", L"3",  L"4'", L"5",  L"6",  L"7",   L"8",  L"9",  L"10'", L"11", L"13", L"14", L"15", L"16",
        L"17", L"18", L"19", L"20", L"22'", L"25", L"26", L"27", L"29",  L"30", L"31", L"32", L"33", L"34"}},
      {"9.2, static only, floor loads onto members", 0, 10, 0, 1, 0,
       {L"1'", L"3",  L"4",  L"5",  L"6",  L"7",  L"8",  L"9",   L"10'", L"11", L"13", L"14", L"15", L"16", L"17",
        L"18", L"19", L"20", L"21", L"22", L"23", L"24'", L"25", L"29",  L"30", L"31", L"32", L"33", L"34"}},
      {"2013, one tower, static with slab loads", 1, 10, 1, 1, 1,
       {L"1'", L"2",  L"3",  L"4",  L"5",  L"6",  L"7",  L"8",  L"9",  L"10", L"11", L"12", L"13", L"14", L"15", L"16",
        L"17", L"18", L"19", L"20", L"21", L"22", L"23", L"24", L"25", L"28", L"29", L"30", L"31", L"32", L"33", L"34"}},
      {"2013, two towers, both case groups", 1, 11, 0, 0, 2,
       {L"1",  L"2",  L"3",  L"4'", L"5",  L"6",  L"7",  L"8",   L"9",  L"10", L"11", L"12", L"13", L"14", L"15", L"16", L"17",
        L"18", L"19", L"20", L"21", L"22", L"23", L"24'", L"25", L"26", L"28", L"29", L"30", L"31", L"32", L"33", L"34"}},
      {"9.2 never takes the tower form", 0, 11, 1, 0, 3,
       {L"1'", L"3",  L"4'", L"5",  L"6",  L"7",  L"8",  L"9",  L"10'", L"11", L"13", L"14", L"15", L"16", L"17",
        L"18", L"19", L"20", L"21", L"22", L"23", L"24", L"25", L"26",  L"27", L"29", L"30", L"31", L"32", L"33", L"34"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowsOf(c.version, c.caseCode, c.floorLoadMode, c.massSource, c.towers), c.rows) << c.what;
}

TEST(ModelType, TheHighestModelDigitWins) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {10, 2}, {11, 2}, {100, 3}, {111, 3}, {101, 3}};
  for (const auto& [code, type] : cases) EXPECT_EQ(kvq::etabs::ModelTypeOf(code), type) << code;
  EXPECT_EQ(kvq::etabs::ModelTypeName(2), L"连梁刚度折减模型");
  EXPECT_EQ(kvq::etabs::ModelTypeName(4), L"");
}

}  // namespace
