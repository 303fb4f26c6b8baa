// The single pick of the definition view: each member picked is shown in the member panel, until the
// engineer ends the pick; the panel closes then.
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "services/ModuleInterface.h"
#include "specdef/SpecDef.h"
#include "specdef/dialogs/SpecPanels.h"
#include "specdef/view/SpecView.h"

void OnCmdSPEC_PICKSINGLE() {
  if (!CPModuleInterface::IsMode(kModeSpecDef)) return;
  const CString prompt = LoadResString(kStrPickMemberPrompt);
  for (;;) {
    hoxEntityId entity = 0;
    hoxPoint3d point;
    const int result = CommandFunc::GetEntityS(prompt, entity, point);
    if (result != 0 && result != -1) {
      CloseProcExPanel();
      return;
    }
    hoxXDataDict data;
    if (result == 0 && GraphicFunc::GetXDataDictAt(entity, data)) ShowPickedMember(data);
  }
}
