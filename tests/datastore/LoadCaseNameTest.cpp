/*
 * Checks the names given to load case codes. LoadCaseName writes into the caller's string and
 * leaves it alone when the code has no name, so a caller sees its earlier text in that case. Names
 * come from a fixed set, are composed for wind codes, or are asked from the host for its own load
 * types.
 */
#include "model/LoadCaseName.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace kvq::model;

namespace {

// The starting text shows whether a name was written at all.
CString NameOf(int code, const wchar_t* before = L"unchanged") {
  CString name = before;
  LoadCaseName(code, name);
  return name;
}

TEST(LoadCaseName, BuiltInWindAndUnnamedCases) {
  struct Case {
    int code;
    const wchar_t* name;
  };
  // Most wind codes split into a hundreds digit for the ending and two digits for the number: 205
  // gives 5 and L, 312 gives 12 and T. Codes 210, 211 and 401 do not follow this.
  const Case cases[] = {
      {1, L"DEAD"},
      {2, L"LIVE"},
      {7, L"AIRD"},
      {8, L"TMPU"},
      {9, L"TMPD"},
      {10, L"SX"},
      {11, L"SY"},
      {12, L"SOIL"},
      {13, L"WATER"},
      {14, L"PRES"},
      {16, L"FYWYX1"},
      {17, L"FYWYX2"},
      {18, L"FYWYY1"},
      {19, L"FYWYY2"},
      {210, L"SXSP"},
      {211, L"SYSP"},
      {101, L"WIND1 "},
      {205, L"WIND5L"},
      {312, L"WIND12T"},
      {399, L"WIND99T"},
      {401, L"WIND401"},
      {603, L"WIND3-i"},
      {700, L"WIND0不平衡2"},
      {799, L"WIND99不平衡2"},
      // No name: the caller's text stays.
      {0, L"unchanged"},
      {-1, L"unchanged"},
      {3, L"unchanged"},
      {6, L"unchanged"},
      {15, L"unchanged"},
      {20, L"unchanged"},
      {99, L"unchanged"},
      {500, L"unchanged"},
      {550, L"unchanged"},
      {599, L"unchanged"},
      {800, L"unchanged"},
      {10000, L"unchanged"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.code).str(), c.name) << c.code;
  // The space at the end belongs to the name.
  EXPECT_EQ(NameOf(101).GetLength(), 6);
}

TEST(LoadCaseName, WindNamesStayTheSameOnLaterCalls) {
  EXPECT_EQ(NameOf(222).str(), L"WIND22L");
  // The name replaces the earlier text and is not appended to it, so the starting string makes no
  // difference.
  EXPECT_EQ(NameOf(222, L"").str(), L"WIND22L");
}

TEST(LoadCaseName, HostLoadTypesTakeTheHostsNameEachTime) {
  modeltest::FakeHost host;
  host.loadTypes[10003] = HostLoadType{L"吊车", 1.0f, 1};
  EXPECT_EQ(NameOf(10003).str(), L"吊车");
  EXPECT_EQ(NameOf(10004).str(), L"unchanged");
  host.loadTypes[10003].name = L"CRANE";
  EXPECT_EQ(NameOf(10003).str(), L"CRANE");  // not kept in the table
}

}  // namespace
