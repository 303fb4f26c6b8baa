#pragma once
// Tests of the adjustment stage: a project folder that is the current directory, an installed
// building model (its parameters), an analysis data store that is the current one, filled by hand,
// and a pipeline over it. Ids carry their floor (floor × 1,000,000 + number).
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace jointadjusttest {

class JointAdjustTest : public ::testing::Test {
 public:
  JointAdjustTest();
  ~JointAdjustTest() override;

  // Installs the model (a project named "demo") as the open project.
  void Install(kvqhost::BuildingModel model);
  // Sets design-control keys of the project, as "key=value" lines.
  void SetKeys(const std::vector<std::wstring>& lines);

  CPJD& AddNode(int32_t id, float x, float y, float z);
  CPWG& AddLine(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t centre = 0);
  // A wall of host number id % 1,000,000 bounded by four grid lines (ids id*10+1 … id*10+4: bottom,
  // side j, top, side i), or by the top edge's chain of nodes from top-j to top-i when given.
  CPWA& AddWall(int32_t id, std::array<int32_t, 4> corners, int32_t offset, const std::vector<int32_t>& topChain = {});
  // A column from its top down, eccentric by (dx, dy) = (offset3, offset2).
  CPCL& AddColumn(int32_t id, int32_t top, int32_t bottom, float dx = 0.0f, float dy = 0.0f);
  // A beam of the host (host number and member) with a lateral offset.
  CPBE& AddBeam(int32_t id, int32_t nodeI, int32_t nodeJ, float offset = 0.0f);

  // The adjusted position of a node; fails the test when it has none.
  Point3f Moved(int32_t node);
  bool IsMoved(int32_t node) { return Store().adjustedCoords.contains(node); }

  CPDataSS& Store() { return *store_; }

  kvqtest::TempFolder project{true};
  CPProcSS pipeline{nullptr};

 private:
  std::unique_ptr<CPDataSS> store_;
};

}  // namespace jointadjusttest
