// The .e2k reference check: one planted fault in a clean file of either version gives exactly its
// finding on its line.
#include "E2kCheck.h"
#include "E2kFixtures.h"
#include "E2kReader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kvqtest::e2k {
namespace {

// Plants a single fault in a clean text, reads the result with ReadE2k and compares the described
// findings with a complete expected list. Because whole lists are compared, a missing finding, a
// wrong line number and a second finding caused by the same fault each fail the test. Line numbers
// are looked up in the altered text rather than written down, so the fixtures can gain or lose
// lines without breaking the expectations. The tower test rewrites the clean 2013 text into its
// tower form first, proves that form free of findings, and then derives its faults from it.
std::vector<std::string> FindingsOf(const std::string& bytes) {
  std::vector<std::string> texts;
  for (const E2kFinding& finding : AllE2kFindings(ReadE2k(bytes))) texts.push_back(DescribeFinding(finding));
  return texts;
}

// A fault planted by replacing `from` with `to`; the finding stands on the line holding `at` (`to`
// when none is given), and "{previous}" in its text is the number of the line before.
struct PlantedFault {
  const char* what;
  std::string_view clean;
  const char* from;
  const char* to;
  // Needed where the finding stands away from the edit: renaming a SHELLPROP definition is
  // reported on the AREAASSIGN that still uses the old name.
  const char* at;
  // Holds the text after the "line N: " prefix, which Expected puts in front.
  const char* finding;
};

std::string Expected(const PlantedFault& fault, const std::string& text) {
  const int line = LineHolding(text, fault.at != nullptr ? fault.at : fault.to);
  std::string finding = fault.finding;
  if (const std::size_t at = finding.find("{previous}"); at != std::string::npos) {
    // 10 is the length of "{previous}", braces included.
    finding.replace(at, 10, std::to_string(line - 1));
  }
  return "line " + std::to_string(line) + ": " + finding;
}

TEST(E2kCheck, EachPlantedFaultGivesExactlyItsFindingAndLine) {
  // The reach rows count stories from the assigned one. C1 on STORY1 has only BASE below it, so a
  // count of 2 goes one too far; W2 on STORY2 may go down 2 stories, so 3 is too many, and -1
  // points above the top story. These findings stand on the assign line, because the connectivity
  // alone does not say from which story to count.
  const PlantedFault faults[] = {
      {"a group on a story never declared", kClean2013, "GROUP \"S1\"    LINE \"C1\"  \"STORY1\"",
       "GROUP \"S1\"    LINE \"C1\"  \"STORY0\"", nullptr, "story \"STORY0\" is not declared"},
      {"an empty spandrel label (9.2)", kClean92, "SPANDREL \"WB1\"", "SPANDREL \"\"", nullptr,
       "area \"W2\" has an empty spandrel label"},
      {"an empty spandrel label (2013)", kClean2013, "SPANDREL \"WB1\"", "SPANDREL \"\"", nullptr,
       "area \"W2\" has an empty spandrel label"},
      {"a spandrel never declared", kClean92, "SPANDREL \"WB1\"", "SPANDREL \"WB7\"", nullptr,
       "spandrel \"WB7\" is not defined"},
      {"a pier never declared", kClean2013, "PIER \"WC1\"", "PIER \"WC2\"", nullptr, "pier \"WC2\" is not defined"},
      {"a load on a pattern never defined (9.2)", kClean92, "LC \"LIVE\" FVAL 1000", "LC \"WIND1X\" FVAL 1000", nullptr,
       "load pattern \"WIND1X\" is not defined"},
      {"a load on a pattern never defined (2013)", kClean2013, "DIR \"3\"  LC \"LIVE\"", "DIR \"3\"  LC \"WIND+X\"",
       nullptr, "load pattern \"WIND+X\" is not defined"},
      {"a combination naming a case never defined", kClean2013, "LOADCASE \"EX\"  SF 1.3", "LOADCASE \"EX_1\"  SF 1.3",
       nullptr, "load case \"EX_1\" is not defined"},
      {"a load case naming a pattern never defined", kClean2013, "LOADPAT  \"LIVE\"", "LOADPAT  \"LIVE2\"", nullptr,
       "load pattern \"LIVE2\" is not defined"},
      {"a spectrum case naming a function never defined", kClean92, "FUNC1 \"SPEC1\"", "FUNC1 \"SPEC2\"", nullptr,
       "function \"SPEC2\" is not defined"},
      {"a column reaching below BASE", kClean92, "LINE  \"C1\"  COLUMN  \"1\"  \"1\"  1",
       "LINE  \"C1\"  COLUMN  \"1\"  \"1\"  2", "LINEASSIGN  \"C1\"  \"STORY1\"",
       "\"C1\" on \"STORY1\" reaches 2 stories below it, under the lowest story"},
      {"a wall reaching below BASE", kClean2013, "\"2\" \"1\" 1 1 0 0\nAREA \"F1\"", "\"2\" \"1\" 3 3 0 0\nAREA \"F1\"",
       "AREAASSIGN  \"W2\"", "\"W2\" on \"STORY2\" reaches 3 stories below it, under the lowest story"},
      {"a wall reaching above the top story", kClean92, "\"2\" \"1\" 1 1 0 0\nAREA \"F1\"",
       "\"2\" \"1\" 1 1 -1 -1\nAREA \"F1\"", "AREAASSIGN  \"W2\"",
       "\"W2\" on \"STORY2\" reaches 1 story above it, over the highest story"},
      {"a point 0 in a connectivity", kClean92, "LINE  \"B1\"  BEAM  \"1\"  \"2\"  0",
       "LINE  \"B1\"  BEAM  \"0\"  \"2\"  0", nullptr, "point 0 stands for a node that has no point"},
      {"a point 0 in an assign", kClean2013, "POINTASSIGN  \"3\"  \"STORY1\" DIAPH",
       "POINTASSIGN  \"0\"  \"STORY1\" DIAPH", nullptr, "point 0 stands for a node that has no point"},
      {"a point never defined", kClean2013, "\"4\" 0 0 0 0", "\"5\" 0 0 0 0", nullptr, "point \"5\" is not defined"},
      {"a shell property missing (9.2)", kClean92, "SHELLPROP  \"F120C30T3\"", "SHELLPROP  \"F100C30T3\"",
       "AREAASSIGN  \"F1\"", "shell property \"F120C30T3\" is not defined"},
      {"a shell property missing (2013)", kClean2013, "SHELLPROP  \"F120C30T3\"", "SHELLPROP  \"F100C30T3\"",
       "AREAASSIGN  \"F1\"", "shell property \"F120C30T3\" is not defined"},
      {"a frame section missing", kClean92, "SECTION \"B300X600C30\"", "SECTION \"B300X650C30\"", nullptr,
       "frame section \"B300X650C30\" is not defined"},
      {"a section-designer section missing", kClean2013,
       "SDSECTION  \"CSD1\" TYPE \"FRAME\" DESIGNTYPE \"OTHER\" BASEMATERIAL \"C30\"  NUMSHAPES 1  ANGLE 90\n", "",
       "SHAPE \"SD Section\"", "section-designer section \"CSD1\" is not defined"},
      {"a material missing", kClean2013, "BASEMATERIAL \"C30\"", "BASEMATERIAL \"C35\"", nullptr,
       "material \"C35\" is not defined"},
      {"a rebar material missing", kClean2013, "REBARMATERIAL \"HPB235\"", "REBARMATERIAL \"HPB300\"", nullptr,
       "material \"HPB300\" is not defined"},
      {"a diaphragm missing", kClean92, "DIAPH \"D1\"", "DIAPH \"D2\"", nullptr, "diaphragm \"D2\" is not defined"},
      {"a point spring missing", kClean2013, "SPRINGPROP \"PSpr1\"", "SPRINGPROP \"PSpr2\"", nullptr,
       "point spring \"PSpr2\" is not defined"},
      {"a staged case activating a group never defined", kClean2013, "ACTIVEGROUP \"S2\"", "ACTIVEGROUP \"S3\"", nullptr,
       "group \"S3\" is not defined"},
      {"a wind load on a story never declared", kClean2013,
       "ANG 90 BLDGWIDTH 6000 \t\t\t\t\t\t\t\t\t\t   SHAPECOEFUS 1.30 TOPSTORY \"STORY2\"",
       "ANG 90 BLDGWIDTH 6000 \t\t\t\t\t\t\t\t\t\t   SHAPECOEFUS 1.30 TOPSTORY \"STORY3\"", nullptr,
       "story \"STORY3\" is not declared"},
      {"an assign of a line without connectivity", kClean92, "LINEASSIGN  \"B1\"", "LINEASSIGN  \"B2\"", nullptr,
       "line \"B2\" has no connectivity"},
      {"a second section on one story", kClean2013, "LINEASSIGN  \"C1\"  \"STORY2\" SECTION \"CSD1\" ",
       "LINEASSIGN  \"C1\"  \"STORY1\" SECTION \"CSD1\"  ", nullptr,
       "line \"C1\" on \"STORY1\" already has a section on line {previous}"},
      {"a point defined twice", kClean92, "POINT \"4\"  0 4000", "POINT \"4\"  0 4000\nPOINT \"4\"  0 5000",
       "POINT \"4\"  0 5000", "point \"4\" is already defined on line {previous}"},
  };
  for (const PlantedFault& fault : faults) {
    // Each row starts again from its clean text, so faults do not add up from one row to the next.
    const std::string text = ReplacedOnce(fault.clean, fault.from, fault.to);
    EXPECT_EQ(FindingsOf(MgtBytes(text)), std::vector<std::string>{Expected(fault, text)}) << fault.what;
  }
}

// The tower form of ETABS 2013: the stories of tower n are named "Tn-<story>"; a tower that does not
// stand on the base reaches no lower than its own lowest story.
TEST(E2kCheck, TowerStoriesAreNamedByTower) {
  // A STORY row without TOWER belongs to the tower named above it, so T1 has STORY2, STORY1 and
  // BASE. T2 has nothing but STORY2, which makes that its lowest story.
  const std::string stories = R"e2k(
STORY "STORY2"  HEIGHT 3000  MASTERSTORY "Yes"   TOWER "T1"  
STORY "STORY1"  HEIGHT 3000  MASTERSTORY "Yes"  
STORY "BASE"  ELEV 0
STORY "STORY2"  HEIGHT 3000  MASTERSTORY "Yes"   TOWER "T2"  
)e2k";
  // The two blanks after "Yes" are part of the text to be found; trimming them here or in the
  // fixture breaks the match.
  std::string text = ReplacedOnce(kClean2013,
                                  "STORY \"STORY2\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \n"
                                  "STORY \"STORY1\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \n"
                                  "STORY \"BASE\"  ELEV 0\n",
                                  stories);
  text = ReplacedOnce(text, "$ STORIES - IN SEQUENCE FROM TOP", "$ TOWERS\n  TOWER \"T1\"  \n  TOWER \"T2\"  \n\n"
                                                                 "$ STORIES - IN SEQUENCE FROM TOP - FOR EACH TOWER");
  // Every story reference of the clean file in its tower-1 form, one on tower 2.
  for (const char* name : {"STORY1", "STORY2", "BASE"}) {
    // With its quotes the name matches only as a whole. It also no longer matches once it reads
    // "T1-STORY1", so a reference is not prefixed twice.
    const std::string quoted = std::string("\"") + name + "\"";
    std::size_t at = 0;
    while ((at = text.find(quoted, at)) != std::string::npos) {
      // On the first line rfind finds no line end and returns npos; adding 1 wraps that to 0, the
      // start of the text.
      const std::size_t lineStart = text.rfind('\n', at) + 1;
      // STORY rows declare the bare name and take their tower from the TOWER word, so they must
      // stay as they are.
      if (text.compare(lineStart, 6, "STORY ") == 0) {
        // Without this step the next search would find the same name again and the loop would not
        // end.
        at += quoted.size();
        continue;
      }
      text.replace(at, quoted.size(), std::string("\"T1-") + name + "\"");
      // The 3 is the length of "T1-": "STORY1" with its quotes grows from 8 to 11 characters, and
      // the search goes on right behind them.
      at += quoted.size() + 3;
    }
  }
  // The faults below are planted in this text, so it has to be free of findings for each of them
  // to give exactly one.
  EXPECT_EQ(FindingsOf(MgtBytes(text)), std::vector<std::string>());

  // C1 reaches one story down. From T1-STORY2 that ends on T1-STORY1, but T2 has no story under
  // its STORY2, and the stories of T1 do not stand in for it.
  const std::string onTower2 = ReplacedOnce(text, "LINEASSIGN  \"C1\"  \"T1-STORY2\"", "LINEASSIGN  \"C1\"  \"T2-STORY2\"");
  const int line = LineHolding(onTower2, "\"T2-STORY2\"");
  EXPECT_EQ(FindingsOf(MgtBytes(onTower2)),
            std::vector<std::string>{"line " + std::to_string(line) +
                                     ": \"C1\" on \"T2-STORY2\" reaches 1 story below it, under the lowest story"});
  // With the declaration gone, the STORY row is the place left that holds TOWER "T2", so
  // LineHolding gives the line where the tower is used.
  const std::string undeclared = ReplacedOnce(text, "  TOWER \"T2\"  \n\n", "\n");
  EXPECT_EQ(FindingsOf(MgtBytes(undeclared)),
            std::vector<std::string>{"line " + std::to_string(LineHolding(undeclared, "TOWER \"T2\"")) +
                                     ": tower \"T2\" is not defined"});
  // The bare name is still spelled in the STORY rows, yet in the tower form a reference needs its
  // "Tn-" prefix to count as declared.
  const std::string plain = ReplacedOnce(text, "LINEASSIGN  \"C1\"  \"T1-STORY2\"", "LINEASSIGN  \"C1\"  \"STORY2\"");
  EXPECT_EQ(FindingsOf(MgtBytes(plain)),
            std::vector<std::string>{"line " + std::to_string(LineHolding(plain, "LINEASSIGN  \"C1\"  \"STORY2\"")) +
                                     ": story \"STORY2\" is not declared"});
}

}  // namespace
}  // namespace kvqtest::e2k
