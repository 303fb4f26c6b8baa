// The weight of the slabs' concrete in a written .e2k file: when ETABS computes the masses and
// the host counts slab self weight, an elastic slab's material weighs only if the floor loads stay
// on the slabs; with the floor loads carried to the beams those already hold the slabs' weight, and
// a weighing slab would count it twice.
#include "E2kReader.h"
#include "ExportStoreFactory.h"
#include "TempFolder.h"
#include "building/HostState.h"
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsReading.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace etabs_slab_weight {

using kvqtest::StoreId;
using Frame = kvqtest::TwoStoreyFrame;

class EtabsSlabWeightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqtest::InstallHostStoreys(Frame::HostStoreys(), project.path());
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqhost::State().model.slabSelfWeight = 1;
    kvqSetPvel(604, 60401);
    kvqSetPvel(603, 60302);
    kvqSetPvel(801, 25.0f);
    builder.Store().materials.at(Frame::kSteel).steelGrade = 80202;
    // An elastic slab of C30 on the four corners of floor 2.
    builder.MeshedSlab(StoreId(2, 51), {StoreId(2, 1), StoreId(2, 2), StoreId(2, 3), StoreId(2, 4)}, StoreId(2, 61), 2,
                       &builder.Store().materials.at(Frame::kConcrete));
  }

  kvqtest::e2k::E2kFile Written(int floorLoadMode) {
    kvq::etabs::EtabsModel model;
    model.options = {.massSource = 1, .floorLoadMode = floorLoadMode, .caseCode = 11, .version = 1};
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 1, builder.Store());
    EXPECT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    return kvqtest::e2k::ReadE2k(kvqtest::ReadBytes(project.path() / "Etabs文件" / "基本模型.e2k"));
  }

  // The weight per volume (N/mm³) of the material of the file's one slab property.
  static std::optional<double> SlabWeightPerVolume(const kvqtest::e2k::E2kFile& file) {
    std::optional<std::string> material;
    for (const kvqtest::e2k::E2kLine* line : file.Lines("SHELLPROP"))
      if (line->ValueAfter("PROPTYPE") == "Slab") material = line->ValueAfter("MATERIAL");
    if (!material) return std::nullopt;
    for (const kvqtest::e2k::E2kLine* line : file.Lines("MATERIAL"))
      if (line->Token(0).text == *material && line->ValueAfter("WEIGHTPERVOLUME"))
        return std::stod(*line->ValueAfter("WEIGHTPERVOLUME"));
    return std::nullopt;
  }

  kvqtest::TempFolder project{true};
  kvqtest::AnalysisStoreBuilder builder;
  Frame frame{builder};
};

TEST_F(EtabsSlabWeightTest, TheSlabWeighsOnlyWhenTheFloorLoadsStayOnIt) {
  const std::optional<double> onBeams = SlabWeightPerVolume(Written(0));
  ASSERT_TRUE(onBeams.has_value());
  EXPECT_EQ(*onBeams, 0.0);
  const std::optional<double> onSlabs = SlabWeightPerVolume(Written(1));
  ASSERT_TRUE(onSlabs.has_value());
  EXPECT_NEAR(*onSlabs, 25e-6, 1e-12);  // 25 kN/m³ of C30
}

}  // namespace etabs_slab_weight
