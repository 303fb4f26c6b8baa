// Which stored loads a program's file takes.
#include "export/common/StoredLoadChoice.h"

#include "model/CPLoad.h"

namespace kvq::exporter {

bool TakesStoredLoad(const StoredLoadChoice& choice, int origin) {
  if (origin == kvq::model::kLoadSelfWeight) return !choice.selfWeightFromMaterials;
  if (origin == kvq::model::kLoadSlabOnSolidNodes) return !choice.floorLoadsOnSlabs;
  return true;
}

}  // namespace kvq::exporter
