// The civil air-defence mark ("AD") of picked walls and room slabs.
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/commands/SpecSetters.h"

using namespace kvq::specdef;
using SpecialDefine::SSlab;
using SpecialDefine::SWall;

void OnCmdSPECAD_WA() {
  LabelPickCommand<SWall>(ToggleWallAirDefence,
                          &SWall::WallCivilDefenceText);
}

// The slabs are drawn without their rigid-slab blocks, and all of them again when the pick ends.
void OnCmdSPECAD_SB() {
  EnterSpecView();
  GetSpecText()->showRigidSlabBlocks = 0;
  const SpecLabelOp<SSlab> label = &SSlab::SlabCivilDefenceText;
  InstallKindRedraw<SSlab>(label);
  PickApplySlab([](SSlab& s) { s.civilDefence = CivilDefenceFlipped(s.civilDefence); }, RefreshLabelOf<SSlab>(label),
                {}, L"");
  SpecKindRedraw();
}
