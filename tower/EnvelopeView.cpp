// The envelope view and its four commands: members marked for envelope design, by floor and kind
// or by pick, unmarked by pick, or all cleared.
#include "tower/EnvelopeView.h"

#include "tower/MemberLabel.h"
#include "tower/MemberViews.h"
#include "tower/Tower.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "host/GraphicFunc.h"
#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/DlgSelMultiFloor.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"

namespace {

// The marks live in the tower data's m_setEnvGJ as pairs of natural floor identifier and member
// number, and the code here changes that set and draws labels from it. Each command enters the
// view first, then edits the set, and has the labels drawn again by DrawEnvelope. Member tables in
// the host belong to one standard floor at a time, so the host must have read the right floor
// before members are marked or labelled.
constexpr wchar_t kEnvelopeLayer[] = L"VORN_ENVELOPE";
constexpr int kEnvelopeColour = 15;

// Every member of the current floor of the ticked kinds under the floor identifier, in the host's
// table order.
void MarkFloorMembers(const CDlgSelMultiFloor& dialog, std::int32_t identifier) {
  // The tables are those of the floor the host read last, so the caller reads the matching
  // standard floor first. A member already marked stays marked once, since the set ignores a
  // repeated pair.
  const ModelRelationData& host = *Get();
  auto& envelope = GetTowerData()->m_setEnvGJ;
  auto mark = [&](int on, const auto& members) {
    if (on == 0) return;
    for (const auto& member : members) envelope.insert({identifier, member.id});
  };
  mark(dialog.m_bColumn, host.columns);
  mark(dialog.m_bBeam, host.beams);
  mark(dialog.m_bWall, host.walls);
  mark(dialog.m_bBrace, host.braces);
}

}  // namespace

void EnterEnvelopeView() { kvq::tower::EnterMemberView(kModeEnvelope, RedrawEnvelopeView); }

void RedrawEnvelopeView() {
  const int floor = CPModuleInterface::GetCurFloor();
  // Without a current floor nothing is drawn, and the redraw function set earlier stays in force.
  if (floor == 0) return;
  const int mode = kvq::tower::BeginMemberViewRedraw(floor);
  GraphicFunc::OpenCurrentDB(1);
  kvq::tower::DrawFloorMembers(floor, mode);
  // DrawEnvelope opens and closes the database itself as well, because the commands also call it
  // on its own; each open here has its own close.
  DrawEnvelope(floor, mode);
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(RedrawEnvelopeView);
}

void DrawEnvelope(int floor, int drawMode) {
  if (drawMode == 0) drawMode = kvq::tower::MemberViewDrawMode();
  GraphicFunc::OpenCurrentDB(1);
  kvq::tower::PrepareLabelLayer(kEnvelopeLayer, kEnvelopeColour);
  GraphicFunc::SetCurrentLayer(kEnvelopeLayer);
  const std::int32_t identifier = kvq::services::NaturalFloorId(floor);
  const CString label = LoadResString(kStrEnvelopeLabel);
  for (const auto& [floorId, member] : GetTowerData()->m_setEnvGJ) {
    // The set holds the marks of all floors together, so those of other floors are passed over.
    if (floorId != identifier) continue;
    int standard = 0, kind = 0, number = 0;
    if (kvqGetGJById(member, &standard, &kind, &number) == 1)
      kvq::tower::DrawMemberLabel(kind, number, drawMode, label.GetString());
  }
  GraphicFunc::CloseCurrentDB();
}

void PickEnvelopeMembers(bool add) {
  kvq::tower::PickPanelMembers(
      LoadResString(kStrEnvelopePick).GetString(), false,
      [add](const CDlgBuildOrderGJ&, StructureTowerInfo::CPTowPre::FloorKey key) {
        auto& envelope = GetTowerData()->m_setEnvGJ;
        // The result tells whether the set really changed: marking a marked member or unmarking an
        // unmarked one gives false.
        return add ? envelope.insert(key).second : envelope.erase(key) != 0;
      },
      [](int floor) { DrawEnvelope(floor, 0); });
}

void OnCmdTOWER_ENVCOMP() {
  EnterEnvelopeView();
  PickEnvelopeMembers(true);
}

void OnCmdTOWER_ENVCOMPDEL() {
  EnterEnvelopeView();
  PickEnvelopeMembers(false);
}

void OnCmdTOWER_ENVFLR() {
  EnterEnvelopeView();
  CDlgSelMultiFloor dialog(QGetMainCWnd());
  dialog.m_bShowKinds = 1;
  {
    ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
    if (dialog.DoModal() != IDOK) return;
  }
  if (dialog.m_vFloors.empty() || (!dialog.m_bColumn && !dialog.m_bBeam && !dialog.m_bWall && !dialog.m_bBrace)) return;
  ModelRelationData& host = *Get();
  // The loop below makes the host read other floors, so its own is kept for the end; 0 stands for
  // none.
  const int remembered = host.currentFloor ? *host.currentFloor : 0;
  const int viewFloor = CPModuleInterface::GetCurFloor();
  for (int floor : dialog.m_vFloors) {
    // Must precede the marking, which takes the members from the host's tables. Two natural floors
    // of one standard floor get the same member numbers under different identifiers.
    host.ReadFlr(kvq::services::NaturalFloorStandard(floor));
    MarkFloorMembers(dialog, kvq::services::NaturalFloorId(floor));
    // Drawn inside the loop because the host has this floor loaded just now, as DrawEnvelope
    // requires.
    if (floor == viewFloor) DrawEnvelope(floor, 0);
  }
  if (remembered != 0) host.ReadFlr(remembered);
}

void OnCmdTOWER_ENVCLEAR() {
  EnterEnvelopeView();
  // Removes the marks of every floor, not just the one in view.
  GetTowerData()->m_setEnvGJ.clear();
  DrawEnvelope(CPModuleInterface::GetCurFloor(), 0);
}
