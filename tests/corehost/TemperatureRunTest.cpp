// The temperature page on the host program: a uniform temperature typed on the page reaches the
// calculation data file of the generation run after it (the page is left, its store saved, and
// the generation reads it back).
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(TemperatureRunTest, AUniformTemperatureReachesTheCalculationFile) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const std::filesystem::path script = project / "answers.txt";
  kvqtest::WriteBytes(script, "dialog 1025 text:1067=20 text:1068=-10 ok\n");
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "TEMP_UNITEMP", "gendata"},
                                 output),
            0)
      << output;
  const std::string fea = kvqtest::ReadBytes(project / "fea.dat");
  EXPECT_NE(fea.find("8   N=TMPU T=TMPU C=0,0,0 P=1\r\n9   N=TMPD T=TMPD C=0,0,0 P=1\r\n"), std::string::npos);
  // Both cases give each of the eight joints of the two storeys its temperature.
  const std::regex rise(R"(\*USE-STLD LCID=8\r\n\*NODETEMPR\r\n((?:[0-9]+ F=20 G=0\r\n){8})\r\n)");
  const std::regex drop(R"(\*USE-STLD LCID=9\r\n\*NODETEMPR\r\n((?:[0-9]+ F=-10 G=0\r\n){8})\r\n)");
  EXPECT_TRUE(std::regex_search(fea, rise)) << fea;
  EXPECT_TRUE(std::regex_search(fea, drop));
}

}  // namespace
