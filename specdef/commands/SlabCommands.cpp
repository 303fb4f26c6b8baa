// The slab commands on picked slabs of the current floor: the slab model (rigid, elastic slab "3",
// elastic slab "6", elastic membrane, solid elements), the foundation slab on elastic supports and
// the slabs' local axes.
// The rigid-slab blocks are not hatched while these commands run; after the picks the floor's slab
// definitions are rebuilt and the slabs drawn again.
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/SpecDef.h"
#include "specdef/SpecDefStore.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/commands/SlabLocalAxes.h"
#include "specdef/commands/SpecSetters.h"
#include "specdef/dialogs/NodeUcsPanels.h"

using namespace kvq::specdef;
using SpecialDefine::SSlab;

namespace {

// Opens the view with the slabs drawn (labelled by label, when given), runs the picks, then
// rebuilds the floor's slab definitions and draws the slabs again.
template <class Pick>
void SlabPickCommand(const SpecLabelOp<SSlab>& label, Pick pick) {
  EnterSpecView();
  GetSpecText()->showRigidSlabBlocks = 0;
  InstallKindRedraw<SSlab>(label);
  pick(RefreshLabelOf<SSlab>(label));
  GetSpecDefStore()->RefreshSlabDefs();
  SpecKindRedraw();
}

void SlabModelCommand(void (*setter)(SSlab&)) {
  SlabPickCommand({}, [setter](SpecialDefine::PickRedraw<SSlab> redraw) {
    PickApplySlab(setter, std::move(redraw), {}, L"");
  });
}

}  // namespace

void OnCmdSPECSLAB_RIG() { SlabModelCommand(SetRigidSlab); }
void OnCmdSPECSLAB_3() { SlabModelCommand(SetElasticSlab3); }
void OnCmdSPECSLAB_6() { SlabModelCommand(SetElasticSlab6); }
void OnCmdSPECSLAB_M() { SlabModelCommand(SetElasticMembrane); }
void OnCmdSPECSLAB_S() { SlabModelCommand(SetSolidSlab); }

void OnCmdSPECSLAB_BASE() {
  SlabPickCommand(&SSlab::SlabFoundationStiffnessText, [](SpecialDefine::PickRedraw<SSlab> redraw) {
    PickApplySlabFloatEx(L"", std::move(redraw),
                         {{LoadResString(kStrFoundationStiffnessRow), COleVariant(0.0f),
                           LoadResString(kStrFoundationStiffnessRowDescription), &SetSlabFoundation}});
  });
}

// The slab local axes take x' and y' from the vector panel of the node local axes.
void OnCmdSPECSLAB_LCS() {
  SlabLocalAxesCommand({ShowNodeUCSVecPanel,
                        [](std::array<float, 3>& xPrime, std::array<float, 3>& yPrime) {
                          NodeAxes axes;
                          if (!GetNodeUCSVecPanel()->m_dlg.GetAxes(axes)) return false;
                          xPrime = axes.x;
                          yPrime = axes.y;
                          return true;
                        },
                        CloseNodeUCSVecPanel});
}
