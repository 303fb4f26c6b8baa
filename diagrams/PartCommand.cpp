// "jsjt3dat": the parts of a split model. The whole model is drawn grey, then the part chosen in
// the floor list (which lists the parts) in colour from the archive of its folder.
#include "diagrams/CommandSteps.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "host/GraphicFunc.h"
#include "model/DataStore.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/ModuleInterface.h"
#include "services/ProjectFolders.h"

namespace {

constexpr int kOverlayBackground = 1;
constexpr int kOverlayPart = 2;

void StoreOverlay(int overlayMode) {
  kvq::diagrams::StoreSettings([overlayMode](kvq::diagrams::DiagramSettings& s) { s.overlayMode = overlayMode; });
}

// Draws the part from the archive in its folder. A folder that cannot be entered is reported and
// nothing is read: the project's own archive must not be drawn as the part. A folder without an
// archive leaves the part's store empty.
void DrawPart(ProjectFolders& folders, int part) {
  using namespace kvq::diagrams;
  if (!folders.EnterPartFolder(part)) return;
  CPDataSS partStore;
  partStore.Load();
  folders.RestoreProjectDir();
  StoreOverlay(kOverlayPart);
  {
    const DiagramStoreOverride override(partStore);
    DrawStoredView();
  }
  CurrentAnalysisData = DiagramStore();
}

// Puts the overlay mode back when the part view ends, however its draws ended.
class OverlayRestore {
 public:
  explicit OverlayRestore(int overlayMode) : overlayMode_(overlayMode) {}
  ~OverlayRestore() { StoreOverlay(overlayMode_); }
  OverlayRestore(const OverlayRestore&) = delete;
  OverlayRestore& operator=(const OverlayRestore&) = delete;

 private:
  int overlayMode_;
};

}  // namespace

void OnCmdJsjt3dat() {
  using namespace kvq::diagrams;
  EnterDiagramMode();
  ProjectFolders* folders = GetProjectFolders();
  std::vector<int> parts;
  if (folders) folders->PartNumbers(parts);
  if (parts.empty()) {
    SayNothingToDraw(kStrDiagramNoParts);
    return;
  }
  if (!CPModuleInterface::IsHookFunc(OnCmdJsjt3dat)) FillNumberedFloorList(kStrFloorListPart, parts);
  Set3DLineView(false);
  ClearDiagramView();
  OpenDiagramView();
  GetDiagramBase()->CreateLayers();

  int overlayBefore = 0;
  StoreSettings([&overlayBefore](DiagramSettings& settings) {
    settings.floors = AllFloors();
    settings.viewKind = kView3DLine;
    settings.constructionStep = 0;
    overlayBefore = settings.overlayMode;
    settings.overlayMode = kOverlayBackground;
  });
  {
    const OverlayRestore restore(overlayBefore);
    DrawStoredView();
    if (const int part = CPModuleInterface::GetCurFloor(); part != 0) DrawPart(*folders, part);
  }
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(OnCmdJsjt3dat);
}
