// The coincident-member check of the model check stage: bars that share their id with a bar of
// another kind are reported as members that may coincide; the wall-link table loses its
// references to walls without content.
#include "generation/adjust/ModelCheckMarks.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelCheckStringIds.h"

#include <vector>

namespace {

using kvq::gen::DescriptionOf;

constexpr int kCoincidentCode = 1023;

// A wall without mesh and without solid, or one the wall table does not hold.
bool IsEmptyWall(const CPDataSS& store, int32_t id) {
  const CPWA* wall = store.walls.Find(id);
  return wall == nullptr || (!wall->mesh && !wall->solid);
}

void RemoveEmptyWallLinks(CPDataSS& store) {
  std::vector<int32_t> emptied;
  for (auto& [key, pairs] : store.wallLinks) {
    std::erase_if(pairs, [&store](const auto& pair) { return IsEmptyWall(store, pair.first); });
    if (pairs.empty()) emptied.push_back(key);
  }
  for (int32_t key : emptied) store.wallLinks.erase(key);
}

}  // namespace

void CPProcSS::CheckCoincidentMembers() {
  CPDataSS& store = *data;
  for (const auto& [id, column] : store.columns) {
    if (store.beams.Contains(id)) {
      LogWarning(LoadResString(kStrColumnMayCoincideWithBeam), DescriptionOf(column).GetString());
      MarkCheckColumn(kCoincidentCode, column);
    }
    if (store.braces.Contains(id)) {
      LogWarning(LoadResString(kStrColumnMayCoincideWithBrace), DescriptionOf(column).GetString());
      MarkCheckColumn(kCoincidentCode, column);
    }
  }
  for (const auto& [id, brace] : store.braces) {
    if (!store.beams.Contains(id)) continue;
    LogWarning(LoadResString(kStrBraceMayCoincideWithBeam), DescriptionOf(brace).GetString());
    MarkCheckBrace(kCoincidentCode, brace);
  }
  RemoveEmptyWallLinks(store);
}
