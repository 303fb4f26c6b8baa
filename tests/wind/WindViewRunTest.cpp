// The wind view in the host program: the automatic wind a generation computes is stored with the
// wind data, so that the view of a later run shows the same loads as the view of the generating
// run; a floor without wind loads to show says so.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

namespace wind_view_run {

// The texts on the wind view's layer of automatic loads, in drawing order.
std::vector<std::string> AutomaticLoadTexts(const std::filesystem::path& dump) {
  const std::string text = kvqtest::ReadBytes(dump);
  std::vector<std::string> texts;
  if (text.empty()) return texts;
  for (const json& e : json::parse(text).value("entities", json::array()))
    if (e.value("layer", "") == "SPECWIND_DEFAULT" && e.contains("text")) texts.push_back(e["text"]);
  return texts;
}

TEST(WindViewRun, ALaterRunShowsTheAutomaticWindTheGenerationComputed) {
  // The example gives a basic wind pressure of 0.45 kN/m²: the generation computes its wind.
  kvqtest::TempFolder sameRun, laterRun;
  std::string output;
  kvqtest::CopyExample("frame-shear-wall", sameRun.path());
  ASSERT_EQ(kvqtest::RunCorehost({"--dump-drawing", (sameRun / "drawing.json").string(), sameRun.path().string(),
                                  "gendata", "SPWINDDRAW"},
                                 output),
            0)
      << output;
  const std::vector<std::string> generating = AutomaticLoadTexts(sameRun / "drawing.json");
  ASSERT_FALSE(generating.empty()) << output;

  kvqtest::CopyExample("frame-shear-wall", laterRun.path());
  ASSERT_EQ(kvqtest::RunCorehost({laterRun.path().string(), "gendata"}, output), 0) << output;
  ASSERT_EQ(
      kvqtest::RunCorehost({"--dump-drawing", (laterRun / "drawing.json").string(), laterRun.path().string(), "SPWINDDRAW"},
                           output),
      0)
      << output;
  EXPECT_EQ(AutomaticLoadTexts(laterRun / "drawing.json"), generating) << output;
  EXPECT_EQ(output.find("没有可显示的风荷载"), std::string::npos) << output;
}

TEST(WindViewRun, AFloorWithoutWindLoadsSaysSo) {
  // The two-storey example gives no basic wind pressure: no automatic wind, nothing to show.
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({project.path().string(), "gendata", "SPWINDDRAW"}, output), 0) << output;
  EXPECT_NE(output.find("第1层风荷载工况101没有可显示的风荷载。"), std::string::npos) << output;
}

}  // namespace wind_view_run
