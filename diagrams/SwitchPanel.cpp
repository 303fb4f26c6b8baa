// The display-switch panel: its tree of switches and load cases, the locate field and the
// load-sketch button.
#include "diagrams/SwitchPanel.h"

#include "diagrams/DiagramState.h"
#include "diagrams/LoadSketchWindow.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

#include <array>
#include <optional>

using namespace kvq::diagrams;

namespace {

struct SwitchItem {
  unsigned int text;
  DiagramSwitch which;
};

// The tree's top-level items in order, each bound to the switch of the same text.
constexpr std::array<SwitchItem, 18> kSwitchItems{{
    {kStrPanelNodeIds, kShowNodeIds},
    {kStrPanelNodeMass, kShowNodeMass},
    {kStrPanelSupports, kShowSupports},
    {kStrPanelColumnIds, kShowColumnIds},
    {kStrPanelColumnLengthCoefs, kShowColumnLengthCoefs},
    {kStrPanelBeamIds, kShowBeamIds},
    {kStrPanelBraceIds, kShowBraceIds},
    {kStrPanelWallIds, kShowWallIds},
    {kStrPanelSections, kShowSections},
    {kStrPanelEndRestraints, kShowEndRestraints},
    {kStrPanelLinkProps, kShowLinkProps},
    {kStrPanelRigidSlabLinks, kShowRigidSlabLinks},
    {kStrPanelStrongRigidLinks, kShowStrongRigidLinks},
    {kStrPanelWallMesh, kShowWallMesh},
    {kStrPanelSlabMesh, kShowSlabMesh},
    {kStrPanelWallSurfaceLoads, kShowWallSurfaceLoads},
    {kStrPanelSlabLoads, kShowSlabLoads},
    {kStrPanelMemberLoads, kShowMemberLoads},
}};

// The kinds of object the locate field offers, with their tag kind codes.
struct LocateKind {
  unsigned int text;
  int kind;
};
constexpr std::array<LocateKind, 5> kLocateKinds{{
    {kStrPanelNodeIds, -1},
    {kStrPanelColumnIds, 11},
    {kStrPanelBeamIds, 12},
    {kStrPanelBraceIds, 13},
    {kStrPanelWallIds, 1},
}};

std::optional<DiagramSwitch> SwitchOfItem(const CString& text) {
  for (const SwitchItem& item : kSwitchItems)
    if (text == LoadResString(item.text)) return item.which;
  return std::nullopt;
}

// The filter key of a load-case group item; none for other items.
std::optional<int> FilterKeyOf(const CString& text) {
  if (text == LoadResString(kStrPanelWallSurfaceLoads)) return kFilterWallSurfaceLoads;
  if (text == LoadResString(kStrPanelMemberLoads)) return kFilterMemberLoads;
  return std::nullopt;
}

kvq::services::DockedPanel<CDlgJSJT3DSwitch>& SwitchPanel() {
  static kvq::services::DockedPanel<CDlgJSJT3DSwitch> panel(L"display-switch panel",
                                                            kvq::services::FloatingLayout(CRect(80, 250, 273, 618)));
  return panel;
}

CDlgJSJT3DSwitch& PanelDialog() { return GetSwitchPanel()->m_dlg; }

// A switch item carries 0; a load-case item its case number plus one, so that case 0 is a case.
constexpr std::uintptr_t kSwitchItemData = 0;
std::uintptr_t ItemDataOfCase(int loadCase) { return static_cast<std::uintptr_t>(loadCase) + 1; }
int CaseOfItemData(std::uintptr_t data) { return static_cast<int>(data - 1); }

}  // namespace

BOOL CDlgJSJT3DSwitch::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateChildControl(tree_, this, CRect(0, kTopStrip, 130, 286), kSwitchTree);
  tree_.SetItemChangedHandler([this](HTREEITEM item, UINT, UINT) { OnItemChanged(item); });
  for (const SwitchItem& item : kSwitchItems) {
    HTREEITEM inserted = tree_.InsertItem(LoadResString(item.text));
    tree_.SetItemData(inserted, kSwitchItemData);
    if (item.which == kShowWallMesh || item.which == kShowSlabMesh) tree_.SetCheck(inserted, TRUE);
  }
  DialogControl& kinds = Control(kLocateKind);
  kinds.items.clear();
  for (const LocateKind& kind : kLocateKinds) kinds.items.push_back(LoadResString(kind.text).str());
  kinds.selection = 0;
  OnButton(kLocateButton, [this] { Locate(); });
  OnButton(kSketchButton, [this] { OpenLoadSketch(); });
  return TRUE;
}

void CDlgJSJT3DSwitch::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kLocateNumber, number_);
}

void CDlgJSJT3DSwitch::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!tree_.GetSafeHwnd()) return;
  CRect client;
  GetClientRect(&client);
  tree_.MoveWindow(client.left, client.top + kTopStrip, client.Width(), client.Height() - kTopStrip);
}

HTREEITEM CDlgJSJT3DSwitch::FindTopItem(const CString& text) const {
  for (HTREEITEM item = tree_.GetRootItem(); item; item = tree_.GetNextSiblingItem(item))
    if (tree_.GetItemText(item) == text) return item;
  return nullptr;
}

HTREEITEM CDlgJSJT3DSwitch::FindItem(const std::wstring& path) const {
  const std::size_t slash = path.find(L'/');
  HTREEITEM top = FindTopItem(CString(path.substr(0, slash)));
  if (!top || slash == std::wstring::npos) return top;
  const CString child(path.substr(slash + 1));
  for (HTREEITEM item = tree_.GetChildItem(top); item; item = tree_.GetNextSiblingItem(item))
    if (tree_.GetItemText(item) == child) return item;
  return nullptr;
}

bool CDlgJSJT3DSwitch::ClickItemCheckBox(UINT control, const std::wstring& item) {
  if (control != kSwitchTree) return false;
  HTREEITEM found = FindItem(item);
  if (!found) return false;
  const CRect box = tree_.StateIconRect(found);
  if (box.Width() == 0) return false;
  tree_.ClickAt(CPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
  return true;
}

void CDlgJSJT3DSwitch::OnItemChanged(HTREEITEM item) {
  if (!GetSafeHwnd() || !tree_.GetSafeHwnd() || !settings) return;
  const bool ticked = tree_.GetCheck(item) != FALSE;
  const CString text = tree_.GetItemText(item);
  const auto data = tree_.GetItemData(item);
  if (data != kSwitchItemData) {
    OnCaseItemChanged(item, ticked, CaseOfItemData(data));
    return;
  }
  const std::optional<DiagramSwitch> which = SwitchOfItem(text);
  if (text.IsEmpty() || !which) return;
  int& value = settings->switches[*which];
  if (ticked == (value != 0)) return;
  if (FilterKeyOf(text))
    for (HTREEITEM child = tree_.GetChildItem(item); child; child = tree_.GetNextSiblingItem(child))
      tree_.SetCheck(child, ticked);
  if (handlers.onSwitch) handlers.onSwitch(&value, 1);
}

// A load case ticked or unticked: the filter follows; when the engineer's cursor is on another
// item than the group (the case itself), the group's content is redrawn without flipping its
// switch. While the group item is being ticked the cursor is on it, so its cases do not redraw one
// by one.
void CDlgJSJT3DSwitch::OnCaseItemChanged(HTREEITEM item, bool ticked, int loadCase) {
  HTREEITEM parent = tree_.GetParentItem(item);
  const CString parentText = tree_.GetItemText(parent);
  const std::optional<int> key = FilterKeyOf(parentText);
  if (!key) return;
  std::set<int>& cases = settings->loadCaseFilter[*key];
  if (ticked)
    cases.insert(loadCase);
  else
    cases.erase(loadCase);
  CPoint cursor;
  if (!tree_.GetCursorPoint(&cursor)) return;
  UINT where = 0;
  HTREEITEM under = tree_.HitTest(cursor, &where);
  if (!under || !(where & TVHT_ONITEM) || under == parent) return;
  const std::optional<DiagramSwitch> which = SwitchOfItem(parentText);
  if (which && handlers.onSwitch) handlers.onSwitch(&settings->switches[*which], 0);
}

void CDlgJSJT3DSwitch::FillLoadCaseItems(const CString& itemText, const LoadCaseItems& items) {
  HTREEITEM group = FindTopItem(itemText);
  if (!group) return;
  while (HTREEITEM child = tree_.GetChildItem(group)) tree_.DeleteItem(child);
  // The ticks follow the module's filter, which the panel may not be pointed at yet.
  const auto& filter = ModuleDiagramSettings().loadCaseFilter;
  const std::optional<int> key = FilterKeyOf(itemText);
  for (const auto& [loadCase, name] : items) {
    HTREEITEM child = tree_.InsertItem(name, group);
    tree_.SetItemData(child, ItemDataOfCase(loadCase));
    if (!key) continue;
    const auto cases = filter.find(*key);
    if (cases != filter.end() && cases->second.count(loadCase) != 0) tree_.SetCheck(child, TRUE);
  }
  tree_.Expand(group, TVE_EXPAND);
}

void CDlgJSJT3DSwitch::Locate() {
  if (!UpdateData(TRUE)) return;
  if (number_ <= 0 || !handlers.onLocate) return;
  const DialogControl& kinds = Control(kLocateKind);
  int kind = 0;
  if (kinds.selection >= 0 && kinds.selection < static_cast<int>(kinds.items.size()))
    for (const LocateKind& entry : kLocateKinds)
      if (kinds.items[static_cast<std::size_t>(kinds.selection)] == LoadResString(entry.text).str()) kind = entry.kind;
  handlers.onLocate(kind, number_);
}

void CDlgJSJT3DSwitch::OpenLoadSketch() {
  std::vector<gePoint3d> points;
  GraphicFunc::DrawEraserLine(points, 2, 0);
  if (points.size() != 2) return;
  ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
  CDlgLoadSketch sketch(QGetMainCWnd());
  std::function<void()> draw;
  if (handlers.onLoadSketch) {
    const auto a = points[0], b = points[1];
    draw = [onLoadSketch = handlers.onLoadSketch, a, b] {
      onLoadSketch(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.z), static_cast<float>(b.x),
                   static_cast<float>(b.y), static_cast<float>(b.z));
    };
  }
  sketchRedraw_ = std::make_unique<VwiRILoadSketch>(std::move(draw));
  sketch.View().redrawInterface = sketchRedraw_.get();
  const int lineWidthShown = CommandFunc::IsShowLineWidth();
  const double lineWidthScale = CommandFunc::GetShowScaleofLineWidth();
  CommandFunc::SetShowLineWidth(1);
  CommandFunc::SetShowScaleofLineWidth(4);
  sketch.DoModal();
  CommandFunc::SetShowLineWidth(lineWidthShown);
  CommandFunc::SetShowScaleofLineWidth(lineWidthScale);
}

CDlgJSJT3DSwitch_QManagerWnd* GetSwitchPanel() { return SwitchPanel().Get(); }

namespace kvq::diagrams {

void ShowSwitchPanel(DiagramSettings& settings, SwitchPanelHandlers handlers) {
  CDlgJSJT3DSwitch& panel = PanelDialog();
  panel.settings = &settings;
  panel.handlers = std::move(handlers);
  SwitchPanel().Show();
}

void CloseSwitchPanel() { SwitchPanel().Close(); }

void FillLoadCaseItems(const CString& itemText, const LoadCaseItems& items) {
  PanelDialog().FillLoadCaseItems(itemText, items);
}

void LocateEntity(int kind, int number) {
  const auto& index = DiagramEntityIndex();
  const auto entity = index.find({kind, number});
  if (entity == index.end()) return;
  CommandFunc::ZoomEntity(entity->second, 0);
  CommandFunc::ZoomByScale(0.3);
}

}  // namespace kvq::diagrams
