// A pick loop over members drawn in the view, each picked member handled once a pick.
#include "specdef/commands/MemberPicks.h"

#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/XData.h"

#include <set>

namespace kvq::specdef {

void PickMembersUntilEnd(std::shared_ptr<const hoxCondition> filter,
                         const std::function<void(int kind, int hostId)>& routine) {
  for (;;) {
    hoxSelection selection;
    selection.SetFilter(filter);
    const int result = CommandFunc::GetEntitiesC(selection, L"");
    if (result == -1) continue;
    if (result != 0 || selection.GetCount() == 0) return;
    GraphicFunc::OpenCurrentDB(1);
    std::set<int> done;
    for (hoxEntityId id : selection.ids()) {
      hoxXDataDict data;
      if (!GraphicFunc::GetXDataDictAt(id, data)) continue;
      const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
      if (!qotar || qotar->size() < 2) continue;
      const int hostId = qotar->at(1).I32();
      if (hostId != 0 && done.insert(hostId).second) routine(qotar->at(0).I32(), hostId);
    }
    GraphicFunc::CloseCurrentDB();
  }
}

}  // namespace kvq::specdef
