// The exporters' one choice of which stored loads a program's file takes.
#include "export/common/StoredLoadChoice.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

namespace {

using kvq::exporter::StoredLoadChoice;
using kvq::exporter::TakesStoredLoad;

TEST(StoredLoadChoice, SelfWeightAndHandedOnFloorLoadsStayOutOnlyWhereTheyWouldCountTwice) {
  const struct {
    StoredLoadChoice choice;
    int origin;
    bool taken;
  } cases[] = {
      {{false, false}, kvq::model::kLoadSelfWeight, true},
      {{true, false}, kvq::model::kLoadSelfWeight, false},
      {{false, true}, kvq::model::kLoadSelfWeight, true},
      {{false, false}, kvq::model::kLoadSlabOnSolidNodes, true},
      {{false, true}, kvq::model::kLoadSlabOnSolidNodes, false},
      {{true, false}, kvq::model::kLoadSlabOnSolidNodes, true},
      // Loads the engineer applied, or that other steps moved, always reach the file.
      {{true, true}, kvq::model::kLoadFromHost, true},
      {{true, true}, kvq::model::kLoadMovedToSolidNodes, true},
      {{true, true}, kvq::model::kLoadSkin, true},
      {{true, true}, kvq::model::kLoadPlateFromSlab, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.choice.selfWeightFromMaterials << c.choice.floorLoadsOnSlabs << " "
                                      << c.origin);
    EXPECT_EQ(TakesStoredLoad(c.choice, c.origin), c.taken);
  }
}

}  // namespace
