// The .mgt analysis controls and construction stages.
#include "MgtSectionText.h"
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::MidasModel;

const std::string kEigenHeader =
    "\r\n*EIGEN-CTRL    ; Eigenvalue Analysis Control\r\n"
    "; TYPE, iFREQ, iITER, iDIM, TOL, bMINMAX, FRMIN, FRMAX, bSTRUM   ; TYPE=EIGEN\r\n"
    "; TYPE, bINCNL, iGNUM                                            ; TYPE=RITZ(line 1)\r\n"
    ";       KIND1, CASE1/GROUND1, iNOG1, ...                         ; TYPE=RITZ(from line2)\r\n";

TEST(MgtControls, TheEigenControlByMethodModeCountAndSeismicDirections) {
  struct Case {
    const char* what;
    int modes, method, directions;
    std::string text;
  };
  const Case cases[] = {
      {"no seismic action: nothing", 9, 32403, 60401, ""},
      {"eigenvectors", 9, 32403, 60402, kEigenHeader + "   EIGEN, 9, 20, 1, 1e-010, NO, 0, 0, NO\r\n"},
      {"no mode count: 3", 0, 32401, 60402, kEigenHeader + "   LANCZOS, 3, 20, 1, 1e-010, NO, 0, 0, NO\r\n"},
      {"Ritz, two directions: 3 / 2 = 1 each", 0, 32404, 60402,
       kEigenHeader + "   RITZ, NO, 1\r\n   GROUND, ACCX, 1, GROUND, ACCY, 1\r\n"},
      {"Ritz, three directions: 10 / 3 = 3 each", 10, 32404, 60403,
       kEigenHeader + "   RITZ, NO, 1\r\n   GROUND, ACCX, 3, GROUND, ACCY, 3, GROUND, ACCZ, 3\r\n"},
      // Too few modes to share still ask for one vector a direction, never 0.
      {"Ritz, two directions: 1 / 2 is still 1 each", 1, 32404, 60402,
       kEigenHeader + "   RITZ, NO, 1\r\n   GROUND, ACCX, 1, GROUND, ACCY, 1\r\n"},
      {"Ritz, three directions: 2 / 3 is still 1 each", 2, 32404, 60403,
       kEigenHeader + "   RITZ, NO, 1\r\n   GROUND, ACCX, 1, GROUND, ACCY, 1, GROUND, ACCZ, 1\r\n"},
  };
  for (const Case& c : cases) {
    kvqSetPvel(308, c.modes);
    kvqSetPvel(324, c.method);
    kvqSetPvel(604, c.directions);
    MidasModel model;
    EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtEigenControl}), c.text) << c.what;
  }
  kvqSetPvel(604, 60401);
}

TEST(MgtControls, BucklingControlOnlyWithBucklingAndTheFileHoldsNoEigenControlThen) {
  MidasModel model;
  model.bucklingModes = 6;
  model.bucklingDeadFactor = 1.35f;
  model.bucklingLiveFactor = 1.4f;
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtBucklingControl}), "");
  model.options.buckling = 1;
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtBucklingControl}),
            "\r\n*BUCK-CTRL    ; Buckling Analysis Control\r\n6,  YES\r\nDEAD, 1.350000, 0, LIVE, 1.400000, 0\r\n");
  kvq::midas::MgtFileParameters parameters;
  bool eigen = false;
  for (const kvq::midas::MgtSection* section : kvq::midas::MgtSectionsOf(model.options, parameters))
    eigen = eigen || std::wstring(section->name) == L"*EIGEN-CTRL";
  EXPECT_FALSE(eigen);
}

TEST(MgtStages, OneStagePerListedStageAndTheTwelfthTakesTheFirstColourAgain) {
  MidasModel model;
  for (int stage = 1; stage <= 12; ++stage) model.stages[stage * 2] = 1;
  const std::string text = kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtStages});
  // 结构组, 边界组, 荷载组 in code page 936.
  const std::string structure = "\xBD\xE1\xB9\xB9\xD7\xE9", boundary = "\xB1\xDF\xBD\xE7\xD7\xE9",
                    load = "\xBA\xC9\xD4\xD8\xD7\xE9";
  EXPECT_NE(text.find("\r\n  NAME=s1, 0, YES, NO\r\n  AELEM=" + structure + "1, 0\r\n  ABNDR=" + boundary +
                      "1, ORIGINAL\r\n  ALOAD=" + load + "1, FIRST\r\n  NAME=s2, 0, YES, NO\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("  NAME=s12, 0, YES, NO\r\n  AELEM=" + structure + "12, 0\r\n  ALOAD=" + load +
                      "12, FIRST\r\n\r\n*STAGE-COLOR"),
            std::string::npos);
  EXPECT_EQ(text.find("ORIGINAL"), text.rfind("ORIGINAL"));  // the boundary group once, in stage 1
  EXPECT_NE(text.find("   s1, 128, 192, 0\r\n   s2, 163, 255, 160\r\n"), std::string::npos);
  EXPECT_NE(text.find("   s11, 255, 255, 255\r\n   s12, 128, 192, 0\r\n"), std::string::npos);
}

}  // namespace
