#include "mfc/CString.h"

#include <gtest/gtest.h>

namespace {

TEST(CString, SubstringsClampLikeMfc) {
  CString s(L"设计结果\\check.out");
  EXPECT_EQ(s.GetLength(), 14);
  EXPECT_EQ(s.Left(4), L"设计结果");
  EXPECT_EQ(s.Mid(5), L"check.out");
  EXPECT_EQ(s.Mid(20), L"");
  EXPECT_EQ(s.Mid(-3, 2), L"设计");
  EXPECT_EQ(s.Right(3), L"out");
  EXPECT_EQ(s.Right(99), s);
  EXPECT_EQ(s.ReverseFind(L'.'), 10);
  EXPECT_EQ(s.Find(L"check"), 5);
  EXPECT_EQ(s.Find(L'x', 99), -1);
}

TEST(CString, EditsAndTrims) {
  CString s(L"  a,b,,c  ");
  s.Trim();
  EXPECT_EQ(s, L"a,b,,c");
  EXPECT_EQ(s.Replace(L",", L";;"), 3);
  EXPECT_EQ(s, L"a;;b;;;;c");
  EXPECT_EQ(s.Remove(L';'), 6);
  s.Insert(1, L"-");
  s.Delete(0);
  EXPECT_EQ(s, L"-bc");
  CString t(L"xxABCxx");
  EXPECT_EQ(t.Trim(L'x'), L"ABC");
  EXPECT_EQ(t.MakeLower(), L"abc");
  EXPECT_EQ(CString(L"Kvq").CompareNoCase(L"KVQ"), 0);
  EXPECT_LT(CString(L"a").Compare(L"b"), 0);
}

TEST(CString, TokenizeWalksAllTokens) {
  CString s(L"1, 2,,3");
  int pos = 0;
  std::vector<std::wstring> tokens;
  for (CString token = s.Tokenize(L", ", pos); pos >= 0; token = s.Tokenize(L", ", pos)) tokens.push_back(token.str());
  EXPECT_EQ(tokens, (std::vector<std::wstring>{L"1", L"2", L"3"}));
}

TEST(CString, FormatUsesWideStringArguments) {
  CString s;
  s.Format(L"%d:%d层%d号", 3001, 3, 12);
  EXPECT_EQ(s, L"3001:3层12号");
  s.AppendFormat(L"(%s)", L"梁");
  EXPECT_EQ(s, L"3001:3层12号(梁)");
  CString narrow("\xBC\xEC");
  EXPECT_EQ(narrow, L"检");
}

TEST(CString, BufferAccess) {
  CString s;
  wchar_t* buffer = s.GetBuffer(10);
  wcscpy(buffer, L"abc");
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"abc");
  EXPECT_EQ(s.GetLength(), 3);
}

}  // namespace
