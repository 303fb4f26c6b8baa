// The reference check of a read .mgt file: one dangling reference or double definition planted in
// the clean frame gives exactly that finding on its line.
#include "MgtCheck.h"
#include "MgtFixtures.h"
#include "MgtReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvqtest::mgt {
namespace {

struct PlantedReference {
  const char* from;
  const char* to;
  const char* lineHolding;  // a text of the finding's line in the faulty file
  const char* message;
};

std::vector<std::string> ReferenceFindings(const std::string& text) {
  std::vector<std::string> texts;
  for (const MgtFinding& finding : AllMgtFindings(ReadMgt(MgtBytes(text)))) texts.push_back(DescribeFinding(finding));
  return texts;
}

TEST(MgtCheck, PlantedReferenceFaultsAreFoundOnTheirLine) {
  const PlantedReference faults[] = {
      // The planted faults.
      {"      1, BEAM, 1, 1, 3, 6, 0", "      1, BEAM, 1, 9, 3, 6, 0", "1, BEAM, 1, 9", "section 9 is not defined"},
      {"-5.000,0.000,0.000,0.000, 荷载组1", "-5.000,0.000,0.000,0.000, 荷载组7", "荷载组7",
       "load group \"荷载组7\" is not defined"},
      {"      4, 3.000, 4.000, 3.000\n", "", "3to5 9", "node 4 is not defined"},
      {"      5, PLATE ,2, 2,", "      5, PLATE ,2, 3,", "5, PLATE ,2, 3", "thickness 3 is not defined"},
      // Elements.
      {"      2, BEAM, 1, 1, 6, 5, 0", "      2, BEAM, 4, 1, 6, 5, 0", "2, BEAM, 4", "material 4 is not defined"},
      {"      2, BEAM, 1, 1, 6, 5, 0", "      2, BEAM, 1, 1, 6, 0, 0", "2, BEAM, 1, 1, 6, 0", "node 0 is not defined"},
      {"      7, WALL ,1, 1, 9, 1, 3, 7,", "      7, WALL ,1, 1, 9, 1, 0, 7,", "7, WALL", "node 0 is not defined"},
      {"      3, BEAM, 1, 2, 1, 3, 90", "      3, BEAM, 1, 1, 1, 3, 90\n      3, BEAM, 1, 2, 1, 3, 90",
       "3, BEAM, 1, 2, 1, 3", "element 3 is defined twice (first on line 30)"},
      // Sections, supports, springs, masses, links.
      {"    1, 1, 1, 1, 1, 1.20", "    5, 1, 1, 1, 1, 1.20", "5, 1, 1, 1, 1, 1.20", "section 5 is not defined"},
      {"      1, GLOBAL", "      9, GLOBAL", "9, GLOBAL", "beam element 9 is not defined"},
      {"    2,  NO, 000000", "    12,  NO, 000000", "12,  NO", "beam element 12 is not defined"},
      {"      9, LINEAR", "      10, LINEAR", "10, LINEAR", "node 10 is not defined"},
      {"      6, 1.000,1.000", "      16, 1.000,1.000", "16, 1.000", "node 16 is not defined"},
      {"      2, 110001, 边界组1", "      2, 110001, 边界组2", "边界组2", "boundary group \"边界组2\" is not defined"},
      {"     20,     7,     8, TPC1", "     20,     7,     8, TPC2", "TPC2", "link property \"TPC2\" is not defined"},
      {"     20,     7,     8,", "     20,     7,     18,", "20,     7,     18", "node 18 is not defined"},
      {"      21, 6, 8, GEN", "      21, 6, 0, GEN", "21, 6, 0, GEN", "node 0 is not defined"},
      {"      3, 110001 , 5to8,", "      3, 110001 , 5to10,", "5to10", "node 10 is not defined"},
      // Loads, cases and groups.
      {"   2,  111111, 0.000", "   12,  111111, 0.000", "12,  111111", "node 12 is not defined"},
      {"     5, PRES , PLATE, FACE", "     15, PRES , PLATE, FACE", "15, PRES", "plate element 15 is not defined"},
      {"     5, PRES , PLATE, FACE", "     2, PRES , PLATE, FACE", "2, PRES", "plate element 2 is not defined"},
      {"      1, BEAM   , UNILOAD", "      7, BEAM   , UNILOAD", "7, BEAM   , UNILOAD", "beam element 7 is not defined"},
      {"*USE-STLD, LIVE", "*USE-STLD, WIND+X", "WIND+X", "load case \"WIND+X\" is not defined"},
      {"      LIVE , L ,", "      LIVE , L ,\n      LIVE, L,", "LIVE, L,",
       "load case \"LIVE\" is defined twice (first on line 113)"},
      {"CSDead, 1, LIVE, 0.5", "DEAD, 1, LIVE, 0.5", "DEAD, 1, LIVE", "load case \"DEAD\" is not defined"},
      {"*SELFWEIGHT, 0, 0, -1,荷载组1", "*SELFWEIGHT, 0, 0, -1,荷载组3", "*SELFWEIGHT",
       "load group \"荷载组3\" is not defined"},
      {"   结构组2   , 3to5 9, 7", "   结构组2   , 3to5 9, 7to8", "结构组2   ,", "element 8 is not defined"},
      // Stages and spectrum cases.
      {"  AELEM=结构组2, 0", "  AELEM=结构组3, 0", "AELEM=结构组3", "structure group \"结构组3\" is not defined"},
      {"  ALOAD=荷载组2, FIRST", "  ALOAD=荷载组4, FIRST", "ALOAD=荷载组4", "load group \"荷载组4\" is not defined"},
      {"   s2, 163, 255, 160", "   s3, 163, 255, 160", "s3, 163", "construction stage \"s3\" is not defined"},
      {"      China(GB50011-10)\n      YES, 3\n\n      NAME=ECCX",
       "      China Shanghai(DGJ08-9-2003)\n      YES, 3\n\n      NAME=ECCX", "China Shanghai",
       "spectrum function \"China Shanghai(DGJ08-9-2003)\" is not defined"},
      {"      LEVEL1, 0.3", "      LEVEL2, 0.3", "LEVEL2, 0.3", "story \"LEVEL2\" is not defined"},
  };
  for (const PlantedReference& fault : faults) {
    const std::string text = ReplacedOnce(kCleanFrameMgt, fault.from, fault.to);
    const std::vector<std::string> expected{DescribeFinding({LineHolding(text, fault.lineHolding), fault.message})};
    EXPECT_EQ(ReferenceFindings(text), expected) << fault.to;
  }
}

TEST(MgtCheck, StageWithoutNodesHasAnEmptyNodeList) {
  const std::string text = ReplacedOnce(kCleanFrameMgt, "   结构组2   , 3to5 9, 7", "   结构组2   ,, 7");
  EXPECT_EQ(ReferenceFindings(text), std::vector<std::string>());
}

TEST(MgtCheck, DefinitionNumberedZeroIsAFinding) {
  const std::string text = ReplacedOnce(kCleanFrameMgt, "      2, VALUE, YES, 0.120, 0",
                                        "      2, VALUE, YES, 0.120, 0\n      0, VALUE, YES, 0.300, 0");
  EXPECT_EQ(ReferenceFindings(text),
            std::vector<std::string>{DescribeFinding({LineHolding(text, "0, VALUE, YES, 0.300"), "thickness is numbered 0"})});
}

}  // namespace
}  // namespace kvqtest::mgt
