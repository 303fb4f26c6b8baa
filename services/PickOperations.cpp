// Pick operations: the engineer picks members in the drawing view, the values of the property
// panel are read at each pass, and the setter runs once per member (a member drawn in several
// pieces is hit several times in one pick).
#include "host/GraphicFunc.h"
#include "host/Selection.h"
#include "services/ModuleInterface.h"
#include "services/PropertyPanel.h"

#include <set>
#include <utility>

namespace {

using MemberKey = std::pair<int, int>;  // kind, number

// The panel part shared by the pick operations: shown with the rows before picking, read at each
// pass, closed at the end; not touched at all without rows.
class PanelPart {
 public:
  explicit PanelPart(const std::vector<PropGridRow>& rows) : used_(!rows.empty()) {
    if (!used_) return;
    FillPropertyPanel(rows);
    ShowPropertyPanel();
  }
  ~PanelPart() {
    if (used_) ClosePropertyPanel();
  }
  PanelPart(const PanelPart&) = delete;
  PanelPart& operator=(const PanelPart&) = delete;

  PropValueMap Values() const {
    PropValueMap values;
    if (used_) GetPropertyPanel()->m_dlg.GetPropertyValues(values);
    return values;
  }

 private:
  bool used_;
};

hoxSelection NewSelection(int kind, const std::shared_ptr<const hoxCondition>& filter) {
  hoxSelection selection;
  if (kind != 0) selection.SetFilter(filter);
  return selection;
}

const hoxXDataArray* MemberIdentity(const hoxXDataDict& dict, bool towerViewsToo) {
  if (const hoxXDataArray* qotar = dict.GetXDataset(kQotarSet)) return qotar;
  return towerViewsToo ? dict.GetXDataset(kTower3dSet) : nullptr;
}

// Calls the setter once per member among the selected entities, in selection order.
void ApplyOncePerMember(const hoxSelection& selection, bool towerViewsToo, const CPModuleInterface::Setter& setter,
                        PropValueMap& values) {
  std::set<MemberKey> handled;
  for (hoxEntityId id : selection.ids()) {
    hoxXDataDict dict;
    GraphicFunc::GetXDataDictAt(id, dict);
    const hoxXDataArray* identity = MemberIdentity(dict, towerViewsToo);
    if (!identity) continue;
    if (handled.insert({identity->at(0).I32(), identity->at(1).I32()}).second) setter(dict, values);
  }
}

}  // namespace

int CPModuleInterface::PickPlanEntities(int kind, const std::vector<PropGridRow>& rows, Setter setter, After after,
                                        const wchar_t* prompt) {
  PanelPart panel(rows);
  auto filter = hxcQotarCompare(kind, 0);
  for (;;) {
    hoxSelection selection = NewSelection(kind, filter);
    int result = CommandFunc::GetEntitiesC(selection, prompt);
    if (result == -1) continue;
    if (result != 0 || !setter) break;
    PropValueMap values = panel.Values();
    GraphicFunc::OpenCurrentDB(1);
    ApplyOncePerMember(selection, false, setter, values);
    GraphicFunc::CloseCurrentDB();
    if (after) after();
  }
  return 0;
}

void CPModuleInterface::PickAtPoint(int, const std::vector<PropGridRow>& rows, Finder finder, Setter setter,
                                    After after, const wchar_t* prompt) {
  PanelPart panel(rows);
  for (;;) {
    hoxSelection selection;
    hoxPoint3d first, second;
    int result = CommandFunc::GetEntitiesC(selection, prompt, &first, &second);
    if (result != 0 && result != -1) break;
    if (!setter) {
      if (result == -1) continue;
      break;
    }
    PropValueMap values = panel.Values();
    std::vector<hoxXDataDict> found;
    if (finder) finder(first.x, first.y, second.x, second.y, found);
    // The host's database is opened only for a batch of several things.
    bool opened = found.size() > 1;
    if (opened) GraphicFunc::OpenCurrentDB(1);
    for (auto& dict : found) setter(dict, values);
    if (after) after();
    if (opened) GraphicFunc::CloseCurrentDB();
  }
}

int CPModuleInterface::PickPlanEntitiesOnce(int kind, const std::vector<PropGridRow>& rows, Setter setter,
                                            const wchar_t* prompt) {
  PanelPart panel(rows);
  hoxSelection selection = NewSelection(kind, hxcQotarCompare(kind, 0));
  if (CommandFunc::GetEntitiesM(selection, prompt) == 0 && setter) {
    PropValueMap values = panel.Values();
    ApplyOncePerMember(selection, true, setter, values);
  }
  return 0;
}

void CPModuleInterface::PickPlanEntitiesOnceNoPanel(int kind, Setter setter, const wchar_t* prompt) {
  PickPlanEntitiesOnce(kind, {}, std::move(setter), prompt);
}

void CPModuleInterface::PickPlanEntitiesOnceOneProp(int kind, const wchar_t* name, const COleVariant& value,
                                                    const wchar_t* description, Setter setter, const wchar_t* prompt) {
  PickPlanEntitiesOnce(kind, {PropGridRow{name, value, description}}, std::move(setter), prompt);
}
