#pragma once
// A 3D-view test: the floor fixture (two natural floors of 3000 and 3600 on one standard floor with
// an arc beam and an arc wall about joint 3, a brace from a raised joint, a wall with three
// openings and one with extensions, an inclined room and two mid slabs) open in the host, its
// standard floor current.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "host/GraphicFunc.h"
#include "specdef/SpecDef.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

class View3DTest : public ::testing::Test {
 protected:
  static std::filesystem::path FixtureFolder() {
    return std::filesystem::path(KVQ_FIXTURES_DIR) / "specdef" / "floor3d";
  }

  // Opens the fixture, changed first by edit when one is given.
  void Open(const std::function<void(kvqhost::BuildingModel&)>& edit = {}) {
    kvqhost::BuildingModel model =
        kvqhost::ReadBuildingModelText(kvqtest::ReadBytes(FixtureFolder() / "floor3d.building.json"));
    if (edit) edit(model);
    kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
    Get()->ReadModel();
    wepProjectInfo::Instance().LoadProjectInfo();
  }
  void SetUp() override { Open(); }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }

  // The entities that carry "QOTAR" (kind, host id), in id order.
  static std::vector<const DrawingEntity*> EntitiesOf(int kind, int hostId) {
    std::vector<const DrawingEntity*> found;
    for (const auto& [id, e] : CurrentDrawing().entities()) {
      const hoxXDataArray* q = e.xdata.GetXDataset(kQotarSet);
      if (q && q->at(0).I32() == kind && q->at(1).I32() == hostId) found.push_back(&e);
    }
    return found;
  }
};

// Expects a float triple to be (x, y, z) within 1e-3 mm, or 1e-6 for unit vectors.
inline void ExpectTriple(const float* v, double x, double y, double z, double tolerance = 1e-6) {
  EXPECT_NEAR(v[0], x, tolerance);
  EXPECT_NEAR(v[1], y, tolerance);
  EXPECT_NEAR(v[2], z, tolerance);
}
