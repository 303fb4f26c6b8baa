// Floor-wide deletes and the walks over every standard floor.
#include "specdef/commands/FloorWalks.h"

#include "building/KvqFloors.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "host/GraphicFunc.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/FloorScope.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"

#include <algorithm>
#include <numeric>
#include <set>

using namespace kvq::specdef;

void DeleteFloorSlabDefs() {
  const ModelRelationData& floor = Relations();
  for (int slab = 1; slab <= floor.slabCount; ++slab) {
    std::int32_t id = 0;
    floor.SlabHostId(slab, id);
    kvqDelLayerProperty(id, L"SpSlab");
  }
}

void DeleteFloorDefs() {
  DeleteFloorBeamDefs();
  DeleteFloorCombBeamDefs();
  DeleteFloorColumnDefs();
  DeleteFloorBraceDefs();
  DeleteFloorLinkDefs();
  DeleteFloorWallDefs();
  DeleteFloorNodeDefs();
  DeleteFloorSlabDefs();
}

void ForEachStdFloor(const std::function<void()>& routine) {
  std::vector<int> floors(static_cast<std::size_t>(std::max(StandardFloorCount(), 0)));
  std::iota(floors.begin(), floors.end(), 1);
  ForEachStdFloorOf(floors, routine);
}

void ResetLayerProperty2() {
  std::vector<hoxLayerId> layers;
  GraphicFunc::GetAllLayerID(layers);
  for (hoxLayerId layer : layers) GraphicFunc::SetLayerProperty(layer, GraphicFunc::kLayerPickLock, 0);
}

namespace kvq::specdef {

void ForEachStdFloorOf(const std::vector<int>& floors, const std::function<void()>& routine) {
  Relations().ReloadSectsAndFlr();
  const std::set<int> walked(floors.begin(), floors.end());
  const int count = static_cast<int>(walked.size());
  CVornProgress* progress = VornProc();
  progress->Start();
  progress->SetText(LoadResString(kStrDeletingDefinitions));
  progress->SetCaption(LoadResString(kStrDeletingDefinitionsCaption));
  progress->SetRange(1, count);
  progress->SetMode(1);
  progress->Refresh();
  int done = 0;
  OnStandardFloors(walked, [&](int floor) {
    CString text;
    text.Format(LoadResString(kStrDeletingFloorDefinitions), floor);
    progress->SetText(text);
    progress->Refresh();
    routine();
    progress->SetPos(++done);
    progress->Refresh();
  });
  kvqJzbzc(3, 0);
  progress->SetText(LoadResString(kStrDefinitionsDeleted));
  progress->SetCaption(L"");
  progress->SetPos(count);
  progress->Refresh();
  progress->Finish();
}

}  // namespace kvq::specdef
