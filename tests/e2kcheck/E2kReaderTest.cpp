// The .e2k reader: the bytes and line ends of the file, its headings and comment blocks, and the
// tokens of the exporter's awkward lines.
#include "E2kCheck.h"
#include "E2kFixtures.h"
#include "E2kReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvqtest::e2k {
namespace {

std::vector<std::string> Described(const std::vector<E2kFinding>& findings) {
  std::vector<std::string> texts;
  for (const E2kFinding& finding : findings) texts.push_back(DescribeFinding(finding));
  return texts;
}

const E2kLine& OnlyLine(const E2kFile& file, const std::string& keyword, const std::string& name) {
  const E2kLine* found = nullptr;
  for (const E2kLine* line : file.Lines(keyword)) {
    if (line->Token(0).text == name) {
      EXPECT_EQ(found, nullptr) << keyword << " " << name << " twice";
      found = line;
    }
  }
  static const E2kLine kNone;
  EXPECT_NE(found, nullptr) << keyword << " " << name;
  return found != nullptr ? *found : kNone;
}

TEST(E2kReader, CleanFilesOfBothVersionsGiveNoFinding) {
  const E2kFile etabs92 = ReadE2k(MgtBytes(kClean92));
  EXPECT_EQ(etabs92.version, E2kVersion::kEtabs92);
  EXPECT_EQ(Described(AllE2kFindings(etabs92)), std::vector<std::string>());
  const E2kFile etabs2013 = ReadE2k(MgtBytes(kClean2013));
  EXPECT_EQ(etabs2013.version, E2kVersion::kEtabs2013);
  EXPECT_EQ(Described(AllE2kFindings(etabs2013)), std::vector<std::string>());
}

// Keyword lines keep their heading; "$File" and "$END" are comments, and so is the text between
// STARTCOMMENTS and ENDCOMMENTS (the 9.2 frame's has a lone quote).
TEST(E2kReader, HeadingsCommentsAndLineNumbers) {
  const E2kFile file = ReadE2k(MgtBytes(kClean92));
  const E2kLine& base = OnlyLine(file, "STORY", "BASE");
  EXPECT_EQ(base.section, "STORIES - IN SEQUENCE FROM TOP");
  EXPECT_EQ(base.line, LineHolding(kClean92, "STORY \"BASE\""));
  EXPECT_EQ(OnlyLine(file, "PIERNAME", "WC1").section, "PIER/SPANDREL NAMES");
  EXPECT_EQ(file.Lines("STARTCOMMENTS").size(), 1u);
  EXPECT_EQ(file.Lines("ENDCOMMENTS").size(), 1u);
  EXPECT_EQ(file.lines.back().keyword, "END");
}

// The wind line with its three runs of ten tabs, the percent words of the composite preferences, a
// quote closing right before the next word, a quoted blank, a quoted list and a Chinese name.
TEST(E2kReader, AwkwardLinesReadAsMeant) {
  const E2kFile file = ReadE2k(MgtBytes(kClean2013));
  const E2kLine& wind = OnlyLine(file, "WIND", "WIND1X");
  EXPECT_EQ(wind.Token(1).text, "CHINESE2010");
  EXPECT_EQ(wind.ValueAfter("SHAPECOEFUS"), "1.30");
  EXPECT_EQ(wind.ValueAfter("TOPSTORY"), "STORY2");
  EXPECT_EQ(wind.ValueAfter("BOTTOMSTORY"), "BASE");
  EXPECT_EQ(wind.ValueAfter("BASICPRES"), "0.55");
  EXPECT_EQ(wind.ValueAfter("DAMPRATIO"), "0.050000");
  EXPECT_EQ(wind.tokens.size(), 26u);  // 8, 8, 8 and 2 tokens around the three runs of tabs

  const std::vector<const E2kLine*> composite = file.Lines("COMPOSITEPREFERENCE");
  ASSERT_EQ(composite.size(), 2u);
  EXPECT_EQ(composite[0]->ValueAfter("%MIDDLERANGE"), "70");
  EXPECT_EQ(composite[1]->ValueAfter("%DLCAMBER"), "80");

  const std::vector<const E2kLine*> concrete = file.Lines("CONCRETEPREFERENCE");
  ASSERT_EQ(concrete.size(), 1u);
  EXPECT_EQ(concrete[0]->ValueAfter("CODE"), "Chinese 2010");
  EXPECT_EQ(concrete[0]->ValueAfter("THDESIGN"), "EVERYSTEP-ALL");

  const std::vector<const E2kLine*> slab = file.Lines("CONCRETESLABPREFERENCE");
  ASSERT_EQ(slab.size(), 2u);
  EXPECT_EQ(slab[0]->ValueAfter("BARSIZE"), " ");
  EXPECT_EQ(file.Lines("ACTIVEDOF").front()->Token(0).text, "UX UY UZ RX RY RZ");
  EXPECT_EQ(OnlyLine(file, "LOADPATTERN", "活荷2").ValueAfter("TYPE"), "LIVE");
}

// Each fault of the text gives exactly its finding on its line; the rest of the file still reads.
TEST(E2kReader, FaultsOfTheTextNameTheirLine) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> findings;
  };
  const std::string clean = MgtBytes(kClean2013);
  const std::string lastQuote = "LLFRACTION 0.4";
  const int slabLine = LineHolding(kClean2013, lastQuote);
  const int dead = LineHolding(kClean2013, "LOADPATTERN \"DEAD\"");
  const int end = LineHolding(kClean2013, "$END OF MODEL FILE");
  std::string loneLf = clean;
  loneLf.erase(loneLf.find("SELFWEIGHT 0\r\n") + 12, 1);
  std::string undecodable = clean;
  undecodable.replace(undecodable.find("TITLE1"), 1, "\xFF");
  const Case cases[] = {
      {"the stray quote after LLFRACTION 0.4", MgtBytes(ReplacedOnce(kClean2013, lastQuote, lastQuote + "\"")),
       {"line " + std::to_string(slabLine) + ": a stray double quote in 0.4\""}},
      {"a quote not closed", MgtBytes(ReplacedOnce(kClean2013, "\"KVQFEA-ETABS\"", "\"KVQFEA-ETABS")),
       {"line " + std::to_string(LineHolding(kClean2013, "TITLE1")) + ": a double quote is not closed: \"KVQFEA-ETABS"}},
      {"a quote in the middle of a word", MgtBytes(ReplacedOnce(kClean2013, "LOADPATTERN \"DEAD\"", "LOADPATTERN \"DEAD")),
       {"line " + std::to_string(dead) + ": a stray double quote in DEAD\""}},
      {"an unknown keyword", MgtBytes(ReplacedOnce(kClean2013, "LOADPATTERN \"DEAD\"", "LOADPATERN \"DEAD\"")),
       {"line " + std::to_string(dead) + ": unknown keyword LOADPATERN"}},
      {"a line that starts with a text", MgtBytes(ReplacedOnce(kClean2013, "LOADPATTERN \"DEAD\"", "\"DEAD\"")),
       {"line " + std::to_string(dead) + ": the line does not start with a keyword"}},
      {"no END line", MgtBytes(ReplacedOnce(kClean2013, "\nEND\n", "\n\n")), {"the file has no END line"}},
      {"a lone LF", loneLf, {"line " + std::to_string(dead) + ": line ends in a lone LF"}},
      {"a byte-order mark", "\xEF\xBB\xBF" + clean, {"line 1: the file starts with a byte-order mark"}},
      {"no line end after the last line", clean.substr(0, clean.size() - 2),
       {"line " + std::to_string(end) + ": the last line has no line end"}},
      {"a byte that code page 936 does not decode", undecodable,
       {"line " + std::to_string(LineHolding(kClean2013, "TITLE1")) + ": byte 0xFF at column 1 does not decode as code page 936",
        "line " + std::to_string(LineHolding(kClean2013, "TITLE1")) + ": unknown keyword ITLE1"}},
  };
  for (const Case& item : cases) {
    const E2kFile file = ReadE2k(item.bytes);
    EXPECT_EQ(Described(file.findings), item.findings) << item.what;
  }
}

}  // namespace
}  // namespace kvqtest::e2k
