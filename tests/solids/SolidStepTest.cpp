// The solid-element step as a whole: solid columns are always swept by their own split and never
// reach the outside mesher; slabs alone get no solids (and the log says so); the export model's
// switch turns the step off.
#include "SolidTestModel.h"

#include "core/HostRecord.h"
#include "generation/Generation.h"
#include "generation/driver/CPProcSS.h"
#include "model/Column.h"
#include "model/Slab.h"

using namespace kvq::model;
using namespace solidtest;

namespace {

class SolidStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel host = OneFloor({{0, 0}});
    kvqhost::HostColumn record;
    record.sect = 1;
    record.joint = 1;
    record.id = 5001;
    host.standardFloors[0].columns.push_back(record);
    model.InstallHost(std::move(host));
    model.AddNode(1000001, 0, 0, 3000, 1);
    model.AddNode(1000002, 0, 0, 0);
    CPCL column;
    model.PlaceColumn(column, 1000001, 1000001, 1000001, 1000002);
    column.numberOnFloor = 1;
    column.hostEntityId = 5001;
    column.section = model.AddSection(1, kShapeRect, {600, 600, 0, 0});
    model.Store().AddColumn(column);
  }
  const CPCL& Column() { return *model.Store().columns.Find(1000001); }
  bool MesherAsked() {
    for (const std::wstring& call : kvqhost::RecordedCalls())
      if (call.starts_with(L"SolidWgWithTrim")) return true;
    return false;
  }

  SolidModel model;
  CPProcSS pipeline{&model.Store()};
};

TEST_F(SolidStepTest, ASolidColumnIsSweptByItsOwnSplitAndItsFloorIsNeverWritten) {
  model.host.solidEntity = 5001;
  pipeline.GenSolidElements();
  ASSERT_NE(Column().solid, nullptr);
  EXPECT_FALSE(Column().solid->bricks.empty());
  EXPECT_FALSE(std::filesystem::exists(model.project / "geosolid1.txt"));
  EXPECT_FALSE(MesherAsked());
  // The column's top node lies in its top bricks.
  EXPECT_FALSE(Column().solid->nodeSets.at(1000001).empty());
  EXPECT_TRUE(model.log.warnings.empty());
}

TEST_F(SolidStepTest, TheExportSwitchTurnsTheStepOff) {
  model.host.solidEntity = 5001;
  pipeline.options.ignoreSolidElements = true;
  pipeline.GenSolidElements();
  EXPECT_EQ(Column().solid, nullptr);
}

TEST_F(SolidStepTest, SolidSlabsAloneGetNoSolidAndAWarning) {
  CPSB slab;
  slab.id = 1000301;
  slab.floor = 1;
  slab.slabKind = 5;
  model.Store().AddSlab(slab);
  pipeline.GenSolidElements();
  EXPECT_EQ(model.Store().slabs.Find(1000301)->solid, nullptr);
  EXPECT_FALSE(MesherAsked());
  EXPECT_EQ(model.log.warnings.size(), 1u);
}

}  // namespace
