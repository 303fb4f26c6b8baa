// The seismic sections: when they are written, the eigen and spectrum controls, the spectrum
// functions of each code family, the spectrum cases and the vertical seismic control.
#include "FeaTestSupport.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "host/HostApp.h"
#include "tower/Tower.h"

namespace {

using kvqtest::Crlf;

// Compares the seismic text of WriteFeaSpectrum with literal expected strings. A test sets
// numbered parameters, the code family or fixture data, then runs the writer again through
// Section, so values set earlier in a test still hold for its later checks. Functions and Cases
// cut that text at the spectrum keywords, letting a test look at one part alone. The code family
// is set outside the fixture object, so both fixtures put it back to 0 when they end. UsPeriodTest
// reads a building model first, because the approximate period needs a real height.
class SpectrumTest : public kvqtest::FeaTest {
 protected:
  SpectrumTest() {
    kvqSetPvel(308, 2);
    kvqSetPvel(324, 32402);
    kvqSetPvel(311, 5.0f);
    kvqSetPvel(622, 0.0f);
  }
  ~SpectrumTest() override { kvqhost::SetBuildingCodeType(0); }
  // The lines after the spectrum control, up to the spectrum cases.
  std::string Functions() {
    // The cut runs to the load cases, not to the next keyword, so a *BOTSHEAR_CTRL line written
    // after the functions is part of the result.
    const std::string all = Section(&kvq::output::FeaWriter::WriteFeaSpectrum);
    const auto begin = all.find("*SPEC_FUNC\r\n");
    const auto end = all.find("*SPEC_LDCASE");
    // 12 is the length of "*SPEC_FUNC" plus CR and LF. Without a *SPEC_LDCASE the count becomes
    // huge and substr stops at the end of the text.
    return begin == std::string::npos ? "" : all.substr(begin + 12, end - begin - 12);
  }
  std::string Cases() {
    const std::string all = Section(&kvq::output::FeaWriter::WriteFeaSpectrum);
    const auto begin = all.find("*SPEC_LDCASE\r\n");
    // 14 skips "*SPEC_LDCASE" with its CR and LF. Nothing bounds the end, so a *VERT_SEISMIC
    // control after the cases is included.
    return begin == std::string::npos ? "" : all.substr(begin + 14);
  }
};

TEST_F(SpectrumTest, TheDefaultFamilyWritesTheWholeSection) {
  kvqSetPvel(302, 30203);
  kvqSetPvel(303, 30302);
  kvqSetPvel(301, 1);
  kvqSetPvel(312, 0.35f);
  kvqSetPvel(313, 0.08f);
  kvqSetPvel(350, 1.5f);
  // ALPHA is the product of parameters 313 and 350: 0.08 × 1.5 = 0.12.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSpectrum),
            Crlf("\n*EIGEN_CTRL\nN=2 TYPE=2 ERROR=0.001 MA=1\n*SPEC_CTRL\n"
                 "VNUM=2 TR=0 T=1 E=0,0 SFT=1 SF=0 AUF=0 DP=0 ADP=0 ADMAX=0 AH=6.28319 &\nD=0.05,0.05\n"
                 "*SPEC_FUNC\n1 TYPE=1 I=7.5,1 ACC=1 M=1,1 A=0 T=0.35 ALPHA=0.12\n"
                 "*SPEC_LDCASE\n1 T=SX CURV=1 D=1,0,0 SP=1 OE=0 R=1.0\n2 T=SY CURV=1 D=0,1,0 SP=1 OE=0 R=1.0\n"));
}

TEST_F(SpectrumTest, NothingIsWrittenWhenTheSeismicActionIsOff) {
  const std::function<void()> switches[] = {[] { kvqSetPvel(604, 60401); }, [] { kvqSetPvel(101, 10112); },
                                            [this] { options.qt3d = true; }};
  for (const auto& off : switches) {
    // Each pass starts with the section switched on again. Otherwise 60401 from the first pass
    // would still suppress the section and hide whether the next switch works.
    kvqSetPvel(604, 60402);
    kvqSetPvel(101, 0);
    options.qt3d = false;
    off();
    EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSpectrum), "");
  }
  options.qt3d = false;
}

TEST_F(SpectrumTest, TheEigenControlFollowsTheModeSwitches) {
  kvqSetPvel(319, 1);
  kvqSetPvel(321, 90.0f);
  // Position 0 means the section must begin with this text; a missing match gives npos and fails.
  // Parameter 321 is a percentage: 90 becomes MA=0.9.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSpectrum).find(Crlf("\n*EIGEN_CTRL\nN=-1 TYPE=2 ERROR=0.001 MA=0.9\n*SPEC")),
            0u);
  kvqSetPvel(322, 1);
  kvqSetPvel(323, 15);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSpectrum).find(Crlf("\n*EIGEN_CTRL\nN=15 TYPE=2 ERROR=0.001 MA=0.9\n*SPEC")),
            0u);
}

TEST_F(SpectrumTest, StoreyFactorsComeFromTheTableOrAreOne) {
  kvqSetPvel(524, 52402);
  numbering.StoreyNumberMap = {{{1, 1}, 1}, {{2, 1}, 2}, {{2, 2}, 3}};
  // One floor of the table, one entry of three values: floor 1 tower 1.
  kvqSetPvelTable(525, std::vector<float>{7, 1, 1, 3, 1, 0.9f, 1.25f});
  const std::string all = Section(&kvq::output::FeaWriter::WriteFeaSpectrum);
  EXPECT_NE(all.find(Crlf("SFT=2 ")), std::string::npos);
  // The entry gives 0.9 for X and 1.25 for Y to storey 1. Storeys 2 and 3 are numbered but have no
  // entry, so they get 1.00.
  EXPECT_NE(all.find(Crlf("D=0.05,0.05 &\nSFX=0.90,1.00,1.00 &\nSFY=1.25,1.00,1.00\n*SPEC_FUNC")), std::string::npos)
      << all;
}

TEST_F(SpectrumTest, TheEuropeanFamilyTakesItsGroundRow) {
  kvqhost::SetBuildingCodeType(1);
  kvqSetPvel(339, 2);
  kvqSetPvel(338, 4);
  kvqSetPvel(342, 0.2f);
  kvqSetPvel(343, 1.5f);
  kvqSetPvel(344, 1.0f);
  kvqSetPvel(340, 2.5f);
  kvqSetPvel(341, 2.0f);
  // The two functions share the ground row and BETA but differ in Q and AG: 1.5 and 2.5 from
  // parameters 343 and 340, then 1 and 2 from 344 and 341.
  EXPECT_EQ(Functions(), Crlf("1 TYPE=31 S=1.8 TB=0.1 TC=0.3 TD=1.2 BETA=0.2 Q=1.5 AG=2.5\n"
                              "2 TYPE=31 S=1.8 TB=0.1 TC=0.3 TD=1.2 BETA=0.2 Q=1 AG=2\n"));
  kvqSetPvel(604, 60402);  // no second function
  kvqSetPvel(339, 1);
  kvqSetPvel(338, 1);
  EXPECT_EQ(Functions(), Crlf("1 TYPE=31 S=1 TB=0.15 TC=0.4 TD=2 BETA=0.2 Q=1.5 AG=2.5\n"));
  // Created only now, so an error it holds comes from the out-of-range ground below and not from
  // the two valid rows above.
  kvqtest::LogRecorder log;
  kvqSetPvel(338, 9);  // beyond E: reported, E taken
  EXPECT_EQ(Functions(), Crlf("1 TYPE=31 S=1.4 TB=0.15 TC=0.5 TD=2 BETA=0.2 Q=1.5 AG=2.5\n"));
  EXPECT_FALSE(log.errors.empty());
}

TEST_F(SpectrumTest, AUserCurveReplacesTheCodeFunction) {
  kvqSetPvel(331, 1);
  // The leading 4 counts the values that follow, which are pairs of period and ordinate. (0.1,
  // 0.08) and (3, 0.02) give N=2, with the periods and ordinates written as separate lists.
  kvqSetPvelTable(334, std::vector<float>{4, 0.1f, 0.08f, 3.0f, 0.02f});
  EXPECT_EQ(Functions(), Crlf("1 TYPE=10 N=2 &\n  T=0.1,3 &\n  A=0.08,0.02\n"));
}

TEST_F(SpectrumTest, TheUsFamilyWritesItsBaseShearWithTheApproximatePeriod) {
  kvqhost::SetBuildingCodeType(2);
  kvqSetPvel(361, 8.0f);
  kvqSetPvel(364, 1.0f);
  kvqSetPvel(365, 1.5f);
  kvqSetPvel(366, 0.6f);
  kvqSetPvel(367, 8.0f);
  // The site letter is stored 128 below its character code: 'D' is 68, so the parameter holds -60
  // and the file shows SITE=D.
  kvqSetPvel(368, 'D' - 128);
  kvqSetPvel(369, 1.0f);
  kvqSetPvel(370, 1.5f);
  kvqSetPvel(380, 0.0466f);
  kvqSetPvel(381, 0.9f);
  // Without a host model the height is 0, so Ta is 0.
  EXPECT_EQ(Functions(), Crlf("1 TYPE=41 SPEC=ASCE7_10 R=8 Ie=1 SS=1.5 S1=0.6 TL=8 SITE=D FA=1 FV=1.5 C15=1\n"
                              "*BOTSHEAR_CTRL CODE=ASCE7_10 R=8 Ie=1 SS=1.5 S1=0.6 TL=8 FA=1 FV=1.5 T1=0 Ta=0\n"));
  kvqSetPvel(604, 60405);
  const std::string all = Section(&kvq::output::FeaWriter::WriteFeaSpectrum);
  // The same action 60405 gives T=4 in the default family, as TheVerticalControlByTheSeismicAction
  // expects; here it must give T=3 with other factors.
  EXPECT_NE(all.find(Crlf("*VERT_SEISMIC\nT=3 C=1 LC=1,2 CC=0.2,0\n")), std::string::npos) << all;
}

TEST_F(SpectrumTest, ExtraDirectionsAndTheVerticalCaseAreNumberedAfterTheMainCases) {
  kvqSetPvel(315, 2);
  kvqSetPvelTable(316, std::vector<float>{2, 90.0f, 30.0f});
  kvqSetPvel(350, 1.3f);
  kvqSetPvel(604, 60404);
  // Each extra angle adds two cases, along it and 90 degrees further: 30 gives (0.866025, 0.5) and
  // (-0.5, 0.866025). The tiny numbers for 90 are the rounding residue of cosine and sine, written
  // unrounded. Two main and four extra cases leave number 7 to the vertical one.
  EXPECT_EQ(Cases(), Crlf("1 T=SX CURV=1 D=1,0,0 SP=1 OE=0 R=1.0\n2 T=SY CURV=1 D=0,1,0 SP=1 OE=0 R=1.0\n"
                          "3 T=SXMS1 CURV=1 D=6.12323e-17,1,0 R=1.0\n4 T=SYMS1 CURV=1 D=-1,1.22465e-16,0 R=1.0\n"
                          "5 T=SXMS2 CURV=1 D=0.866025,0.5,0 R=1.0\n6 T=SYMS2 CURV=1 D=-0.5,0.866025,0 R=1.0\n"
                          "7 T=SZ CURV=1 D=0,0,1 SP=0 OE=0 R=0.5 P=1\n"
                          "*VERT_SEISMIC\nT=1 C=0.2 C2A=0.65 LC=1,2 CC=1.0,0.5\n"));
}

TEST_F(SpectrumTest, TheVerticalControlByTheSeismicAction) {
  kvqSetPvel(350, 1.3f);
  const std::pair<int, std::string> actions[] = {
      {60402, ""},
      {60403, "*VERT_SEISMIC\nT=2 C=0.2 C2A=0.5 LC=1,2 CC=1.0,0.5\n"},
      {60405, "*VERT_SEISMIC\nT=4 C=0.2 C2A=0.65 LC=1,2 CC=1.0,0.5\n"},
      {60406, "*VERT_SEISMIC\nT=4 C=0.2 C2A=0.65 LC=1,2 CC=1.0,0.5 AM=0,0,1 AG=G1\n"},
  };
  // Filled for every action in the table, yet only 60406 may write the AM and AG fields.
  handoff.groupG1Nodes = {1000001};
  for (const auto& [action, text] : actions) {
    kvqSetPvel(604, action);
    const std::string cases = Cases();
    const auto vertical = cases.find("*VERT_SEISMIC");
    // A missing control counts as empty text, which is what the 60402 row expects. Otherwise
    // everything from the keyword to the end is compared, so extra trailing output fails too.
    EXPECT_EQ(vertical == std::string::npos ? "" : cases.substr(vertical), Crlf(text)) << action;
  }
  // Parameter 604 still holds 60406 from the last pass of the loop, which the next two checks rely
  // on.
  kvqSetPvel(373, 1);
  EXPECT_NE(Cases().find(" AM=1,1,1 AG=G1\r\n"), std::string::npos);
  handoff.groupG1Nodes.clear();
  // The line break straight after CC shows that an empty node group drops both AM and AG, even
  // with parameter 373 set.
  EXPECT_NE(Cases().find("CC=1.0,0.5\r\n"), std::string::npos);
}

class UsPeriodTest : public kvqtest::FeaTest {
 protected:
  UsPeriodTest() : FeaTest(kvqtest::TwoFloorsUnderASpatialOne()) {
    Get()->ReadModel();
    kvqhost::SetBuildingCodeType(2);
    kvqSetPvel(380, 0.0466f);
    kvqSetPvel(381, 0.9f);
  }
  ~UsPeriodTest() override { kvqhost::SetBuildingCodeType(0); }
  std::string Period() {
    const std::string all = Section(&kvq::output::FeaWriter::WriteFeaSpectrum);
    const auto at = all.find(" Ta=");
    // Takes the text after the 4 characters of " Ta=" up to the carriage return, which works
    // because Ta is the last field on its line.
    return at == std::string::npos ? "" : all.substr(at + 4, all.find('\r', at) - at - 4);
  }
};

TEST_F(UsPeriodTest, TheHeightRunsFromTheBaseFloorToTheTopBelowASpatialFloor) {
  EXPECT_EQ(Period(), "0.233734");  // 0.0466 × 6^0.9: the spatial floor does not count
  // Moves the base up one 3 m floor, so the height falls from 6 to 3: 0.0466 × 3^0.9 = 0.125255.
  kvqSetPvel(106, 1);
  EXPECT_EQ(Period(), "0.125255");  // from floor 2 up: 3 m
}

}  // namespace
