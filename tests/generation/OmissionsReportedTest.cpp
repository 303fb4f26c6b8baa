// What a run leaves out for want of input is named in the check report: slabs whose boundary does
// not close, and the members whose self-weight an absent unit weight makes 0.
#include "GenerationFixture.h"

#include "generation/Generation.h"
#include "model/Slab.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

class OmissionsReported : public GenerationTest {
 protected:
  // Opens the building model of file as the project's, with the parameters named taken out.
  void Open(const std::filesystem::path& file, const std::vector<std::string>& without = {}) {
    nlohmann::json model = nlohmann::json::parse(std::ifstream(file));
    for (const std::string& parameter : without) model["parameters"].erase(parameter);
    std::ofstream(project / "demo.building.json") << model.dump(1);
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  }
};

// Room 1501 is given by its edges, two of which carry beams; room 1502 by its outline alone. Both
// are 120 mm slabs and neither boundary closes: each is named, and neither makes a slab.
TEST_F(OmissionsReported, SlabsWhoseBoundaryDoesNotCloseAreNamed) {
  Open(std::filesystem::path(KVQ_FIXTURES_DIR) / "outlines" / "open-slab-boundary" /
       "open-slab-boundary.building.json");
  const auto run = GenerateAnalysisModel(kvq::gen::RunOptions{});
  const std::wstring report = ReportText();
  EXPECT_TRUE(Contains(report, L"第1层楼板(1501)的边界不封闭，未生成楼板")) << report;
  EXPECT_TRUE(Contains(report, L"第1层楼板(1502)的边界不封闭，未生成楼板")) << report;
  for (const auto& [id, slab] : run->Store().slabs)
    EXPECT_TRUE(slab.hostEntityId != 1501 && slab.hostEntityId != 1502) << "slab " << id;
}

// Without the concrete unit weight the two-storey frame's 8 columns, 8 beams and 2 room slabs
// weigh nothing; the error names them. The shear-wall example adds its 12 walls (4 a storey). No
// member is of steel: the absent steel unit weight is not named.
TEST_F(OmissionsReported, AnAbsentUnitWeightNamesWhatItMakesWeightless) {
  const std::filesystem::path examples = std::filesystem::path(KVQ_SOURCE_DIR) / "examples";
  Open(examples / "frame-2storey" / "frame-2storey.building.json", {"801", "803"});
  GenerateAnalysisModel(kvq::gen::RunOptions{});
  std::wstring report = ReportText();
  EXPECT_TRUE(Contains(report,
                       L"[ERRO] 未给出混凝土容重(参数801)，以下自重按0计：16根梁、柱、支撑的混凝土自重及质量，0片墙"
                       L"的自重及质量(含洞口上方的墙)，2块楼板的自重，柱帽的重量，楼面荷载导算中的楼板自重"))
      << report;
  EXPECT_FALSE(Contains(report, L"参数803")) << report;

  Open(examples / "frame-shear-wall" / "frame-shear-wall.building.json", {"801"});
  GenerateAnalysisModel(kvq::gen::RunOptions{});
  report = ReportText();
  EXPECT_TRUE(Contains(report, L"12片墙的自重及质量(含洞口上方的墙)")) << report;
}

}  // namespace
