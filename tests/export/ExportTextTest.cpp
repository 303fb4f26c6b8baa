// The writers' text layer: the number forms, the bytes of a file, and files that replace the old
// one only when complete.
#include "TempFolder.h"
#include "export/common/ExportText.h"
#include "host/CommandFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using kvq::exporter::ExportNumberForm;
using kvq::exporter::FormatExportLine;

TEST(ExportText, NumbersCarryThreeExponentDigitsUnlessTheWriterAsksForTwo) {
  const ExportNumberForm three;
  const ExportNumberForm two{false};
  struct Case {
    std::wstring got;
    std::wstring want;
  };
  const Case cases[] = {
      {FormatExportLine(three, L"%e", 1e-9), L"1.000000e-009"},
      {FormatExportLine(three, L"%.3E", 1000.0), L"1.000E+003"},
      {FormatExportLine(three, L"%g", 1e-5), L"1e-005"},
      {FormatExportLine(three, L"%g", 1234567.0), L"1.23457e+006"},
      {FormatExportLine(three, L"%g|%g", 0.5, 1e100), L"0.5|1e+100"},
      {FormatExportLine(three, L" %.3E %.3E", -0.000009, 0.0), L" -9.000E-006 0.000E+000"},
      // The field width counts the widened exponent.
      {FormatExportLine(three, L"[%12.3e][%-12.3e][%012.3e]", 1.5, 1.5, -1.5),
       L"[  1.500e+000][1.500e+000  ][-01.500e+000]"},
      {FormatExportLine(three, L"%e %e", HUGE_VAL, -HUGE_VAL), L"inf -inf"},
      {FormatExportLine(two, L"%g %e", 1234567.0, 1e-9), L"1.23457e+06 1.000000e-09"},
      // Exact halves round to even.
      {FormatExportLine(three, L"%.0f %.0f %.0f %.0f", 0.5, 1.5, 2.5, -2.5), L"0 2 2 -2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ExportText, FilesAreCodePage936WithCrLfAndHashForWhatItCannotHold) {
  // 中文 in GBK; U+1F600 and U+0E01 are not in the code page.
  EXPECT_EQ(kvq::exporter::EncodeExportText(L"中文\nabc\n\U0001F600\u0E01x\n"),
            "\xD6\xD0\xCE\xC4\r\nabc\r\n##x\r\n");
}

TEST(ExportText, ACarriageReturnEndsALineOnlyWhenTheWriterAsks) {
  using kvq::exporter::EncodeExportText;
  using kvq::exporter::LineEnds;
  const LineEnds both = LineEnds::kLineFeedAndCarriageReturn;
  // By default a CR is written as it is; asked for, each CR is a line end of its own, so a CR LF in
  // the text ends two lines, in ASCII text and in text that goes through the code page alike.
  EXPECT_EQ(EncodeExportText(L"a\rb\r\nc\n"), "a\rb\r\r\nc\r\n");
  EXPECT_EQ(EncodeExportText(L"a\rb\r\nc\n", both), "a\r\nb\r\n\r\nc\r\n");
  EXPECT_EQ(EncodeExportText(L"中\r文\r\n\r", both), "\xD6\xD0\r\n\xCE\xC4\r\n\r\n\r\n");
  EXPECT_EQ(EncodeExportText(L"\r", both), "\r\n");
}

TEST(ExportTextFile, ReplacesTheOldFileOnlyWhenComplete) {
  const std::filesystem::path file = "demo.std";
  kvqtest::WriteBytes(file, "old");
  {
    kvq::exporter::ExportTextFile out(file);
    EXPECT_TRUE(out.Print(L"JOINT %d %.3E\n", 1, 2500.0));
    EXPECT_EQ(kvqtest::ReadBytes(file), "old");
    ASSERT_TRUE(out.Commit());
  }
  EXPECT_EQ(kvqtest::ReadBytes(file), "JOINT 1 2.500E+003\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);

  // A writer that stops without committing leaves the old file and no temporary one.
  { kvq::exporter::ExportTextFile(file).Write(L"half"); }
  EXPECT_EQ(kvqtest::ReadBytes(file), "JOINT 1 2.500E+003\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST(ExportTextFile, AFailedFileKeepsTheOldOneAndIsReported) {
  // A malformed format fails the whole file.
  kvqtest::WriteBytes("a.tcl", "old");
  kvq::exporter::ExportTextFile bad("a.tcl");
  EXPECT_FALSE(bad.Print(L"%q\n", 1));
  EXPECT_FALSE(bad.Write(L"more\n"));
  EXPECT_FALSE(bad.Commit());
  EXPECT_EQ(kvqtest::ReadBytes("a.tcl"), "old");

  // A folder that does not exist: nothing can be created.
  kvq::exporter::ExportTextFile nowhere("missing/b.s2k");
  nowhere.Write(L"x\n");
  EXPECT_FALSE(nowhere.Commit());
  EXPECT_FALSE(std::filesystem::exists("missing"));

  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 2u);
  EXPECT_NE(kvqhost::FilesNotWritten()[0].reason.find(L"%q"), std::wstring::npos);
  EXPECT_NE(kvqhost::FilesNotWritten()[1].file.find(L"b.s2k"), std::wstring::npos);
}

// A name from the model, as each program's file can carry it: what would end the name, the line or
// the command there becomes "_", and a name without such characters stays as it is.
TEST(DeckName, EachSyntaxReplacesWhatWouldEndTheNameThere) {
  using kvq::exporter::DeckSyntax;
  struct Case {
    DeckSyntax syntax;
    const wchar_t* name;
    const wchar_t* carried;
  };
  const Case cases[] = {
      {DeckSyntax::kE2k, L"HN400x200", L"HN400x200"},
      {DeckSyntax::kE2k, L"7 (0.10g)", L"7 (0.10g)"},
      {DeckSyntax::kE2k, L"C3\"0\r\nMATERIAL \"X", L"C3_0__MATERIAL _X"},
      {DeckSyntax::kE2k, L"钢\x7F\t", L"钢__"},
      {DeckSyntax::kS2k, L"HN 400x200", L"HN_400x200"},
      {DeckSyntax::kS2k, L"a\"b,c;d", L"a_b,c;d"},
      {DeckSyntax::kMgt, L"HN400x200, 1; x", L"HN400x200_ 1_ x"},
      {DeckSyntax::kMgt, L"7 (0.10g)\n*SECTION", L"7 (0.10g)_*SECTION"},
      {DeckSyntax::kStd, L"HN400X200 ;LOAD 9 -", L"HN400X200__LOAD_9__"},
      {DeckSyntax::kStd, L"C-10", L"C-10"},
      {DeckSyntax::kStd, L"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(kvq::exporter::DeckName(c.syntax, c.name), c.carried) << c.name;
}

}  // namespace
