// Load totals of a .mgt file: nodal forces, beam loads over their elements' lengths and pressures
// over plate areas and edges, with hand-computed totals.
#include "MgtCheck.h"
#include "MgtFixtures.h"
#include "MgtLoadTotals.h"
#include "MgtReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvqtest::mgt {
namespace {

// Two 3 m beams along X at 3 m height; a 4 m beam along Y turned by 90 degrees; a 3 m column; a
// 6 m × 4 m floor plate; a 6 m × 3 m wall plate in the plane y = 0 and a triangle of half of it.
constexpr std::string_view kTotalsModel = R"(*NODE    ; Nodes
      1, 0.000, 0.000, 3.000
      2, 3.000, 0.000, 3.000
      3, 6.000, 0.000, 3.000
      4, 0.000, 4.000, 3.000
      5, 0.000, 0.000, 0.000
      6, 6.000, 0.000, 0.000
      7, 6.000, 4.000, 3.000
*ELEMENT    ; Elements
      1, BEAM, 1, 1, 1, 2, 0
      2, BEAM, 1, 1, 2, 3, 0
      3, BEAM, 1, 1, 1, 4, 90
      4, BEAM, 1, 1, 5, 1, 0
      10, PLATE ,1, 1, 1, 3, 7, 4, 3 
      11, PLATE ,1, 1, 5, 6, 3, 1, 4
      12, PLATE ,1, 1, 5, 6, 3, 0, 4
*STLDCASE    ; Static Load Cases
      DEAD , D , 
      LIVE , L ,
)";

std::map<std::string, LoadTotal> TotalsOf(const std::string& loads, std::vector<MgtFinding>& findings) {
  const MgtFile file = ReadMgt(MgtBytes(std::string(kTotalsModel) + loads));
  findings = file.findings;
  return MgtLoadTotals(file, findings);
}

TEST(MgtLoadTotals, TwoLoadedBeamsAndANodalForceTotalMinusSixtyFiveUnderDead) {
  std::vector<MgtFinding> findings;
  const auto totals = TotalsOf(
      "*USE-STLD, DEAD\n"
      "*CONLOAD    ; Nodal Loads\n"
      "      2,0.000,0.000,-5.000,0.000,0.000,0.000,\n"
      "*BEAMLOAD    ; Element Beam Loads\n"
      "      1, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0.000000, -10.000000, 1.000000, -10.000000, "
      "0.000000, 0.000000, 0.000000, 0.000000, \n"
      "      2, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0.000000, -10.000000, 1.000000, -10.000000, "
      "0.000000, 0.000000, 0.000000, 0.000000, \n"
      "*SELFWEIGHT, 0, 0, -1,\n"
      "*USE-STLD, LIVE\n",
      findings);
  EXPECT_TRUE(findings.empty());
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_DOUBLE_EQ(totals.at("DEAD").fz, -65.0);
  EXPECT_DOUBLE_EQ(totals.at("DEAD").fx, 0.0);
  EXPECT_DOUBLE_EQ(totals.at("DEAD").fy, 0.0);
  EXPECT_DOUBLE_EQ(totals.at("LIVE").fz, 0.0);  // a case without loads still has its total
}

TEST(MgtLoadTotals, EachLoadFormTotalsByHand) {
  struct Case {
    const char* what;
    const char* section;
    const char* line;
    double fx, fy, fz;
  };
  const char* beam = "*BEAMLOAD    ; Element Beam Loads";
  const char* pressure = "*PRESSURE    ; Pressure Loads";
  const Case cases[] = {
      // 3 m × ((-10 - 20) / 2 × 0.5 + (-20 - 10) / 2 × 0.5); the fourth pair (0, 0) adds nothing.
      {"trapezoid", beam,
       "1, BEAM, UNILOAD, GZ, NO, NO, aDir[1], , , , 0, -10, 0.5, -20, 1, -10, 0, 0,", 0, 0, -45},
      {"two point forces", beam, "1, BEAM, CONLOAD, GX, NO, NO, aDir[1], , , , 0.2, 4, 0.7, 6, 0, 0, 0, 0,", 10, 0, 0},
      {"one element list", beam, "1to2, BEAM, UNILOAD, GY, NO, NO, aDir[1], , , , 0, 1, 1, 1, 0, 0, 0, 0,", 0, 6, 0},
      {"a moment has no force", beam, "1, BEAM, UNIMOMENT, GZ, NO, NO, aDir[1], , , , 0, 5, 1, 5, 0, 0, 0, 0,", 0, 0, 0},
      // Local axes: a beam along X has y along Y; turned by 90 degrees, y points up; a column's z is X.
      {"local y of a beam", beam, "1, BEAM, UNILOAD, LY, NO, NO, aDir[1], , , , 0, 2, 1, 2, 0, 0, 0, 0,", 0, 6, 0},
      {"local y of a turned beam", beam, "3, BEAM, UNILOAD, LY, NO, NO, aDir[1], , , , 0, 1, 1, 1, 0, 0, 0, 0,", 0, 0, 4},
      {"local z of a column", beam, "4, BEAM, UNILOAD, LZ, NO, NO, aDir[1], , , , 0, 1, 1, 1, 0, 0, 0, 0,", 3, 0, 0},
      {"local x of a column", beam, "4, BEAM, CONLOAD, LX, NO, NO, aDir[1], , , , 0.5, -7, 0, 0, 0, 0, 0, 0,", 0, 0, -7},
      // Pressures: 24 m² floor; 18 m² wall with corner values 1 to 4 (mean 2.5) along its normal -Y;
      // the 4 m second edge of the floor; the 9 m² triangle, whose projection on a plan is nothing.
      {"floor pressure", pressure, "10, PRES, PLATE, FACE, GZ, 0, 0, 0, YES, -2, 0, 0, 0, 0,", 0, 0, -48},
      {"wall corner values", pressure, "11, PRES, PLATE, FACE, LZ, 0, 0, 0, NO, 0, 1, 2, 3, 4,", 0, -45, 0},
      {"floor edge", pressure, "10, PRES, PLATE, EDGE, 2, GZ, 0, 0, 0, -1.5, 0, 0,", 0, 0, -6},
      {"triangle", pressure, "12, PRES, PLATE, FACE, GX, 0, 0, 0, NO, 3, 0, 0, 0, 0,", 27, 0, 0},
      {"triangle projected", pressure, "12, PRES, PLATE, FACE, GZ, 0, 0, 0, YES, 3, 0, 0, 0, 0,", 0, 0, 0},
      {"triangle edge", pressure, "12, PRES, PLATE, EDGE, 3, GZ, 0, 0, 0, 2, 0, 0,", 0, 0, 2 * 6.7082039324993694},
  };
  for (const Case& item : cases) {
    std::vector<MgtFinding> findings;
    const auto totals =
        TotalsOf(std::string("*USE-STLD, LIVE\n") + item.section + "\n      " + item.line + "\n", findings);
    EXPECT_TRUE(findings.empty()) << item.what << ": " << (findings.empty() ? "" : findings.front().message);
    const LoadTotal& total = totals.at("LIVE");
    EXPECT_NEAR(total.fx, item.fx, 1e-9) << item.what;
    EXPECT_NEAR(total.fy, item.fy, 1e-9) << item.what;
    EXPECT_NEAR(total.fz, item.fz, 1e-9) << item.what;
  }
}

TEST(MgtLoadTotals, LoadsOnWhatTheFileDoesNotDefineAreFindings) {
  std::vector<MgtFinding> findings;
  const auto totals = TotalsOf(
      "*USE-STLD, DEAD\n"
      "*CONLOAD    ; Nodal Loads\n"
      "      9,0.000,0.000,-5.000,0.000,0.000,0.000,\n"
      "*BEAMLOAD    ; Element Beam Loads\n"
      "      10, BEAM, UNILOAD, GZ, NO, NO, aDir[1], , , , 0, -1, 1, -1, 0, 0, 0, 0,\n"
      "*PRESSURE    ; Pressure Loads\n"
      "      1, PRES, PLATE, FACE, GZ, 0, 0, 0, YES, -2, 0, 0, 0, 0,\n",
      findings);
  std::vector<std::string> texts;
  for (const MgtFinding& finding : findings) texts.push_back(DescribeFinding(finding));
  EXPECT_EQ(texts, (std::vector<std::string>{"line 22: the load's node 9 is not defined",
                                             "line 24: beam element 10 of the load is not defined",
                                             "line 26: plate element 1 of the load is not defined"}));
  EXPECT_DOUBLE_EQ(totals.at("DEAD").fz, 0.0);
}

}  // namespace
}  // namespace kvqtest::mgt
