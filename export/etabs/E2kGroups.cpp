// The construction sequence of the .e2k file, when the construction order is on: one cumulative group
// per construction step (lines and walls built up to that step; slabs in none), and the staged
// dead-load case that activates the groups in order.
#include "export/etabs/E2kFile.h"

namespace kvq::etabs {

namespace {

constexpr int kWallArea = 1;

// Story 0 is the base: its objects are placed by the base's name.
std::wstring GroupStory(const EtabsModel& model, int story, int tower) {
  return StoryName(model, story != 0 ? story : -1, tower);
}

}  // namespace

void WriteGroups(E2kOutput& out) {
  const EtabsModel& model = out.model;
  if (model.constructionOrder == 0) return;
  out.file.Write(L"\n$ GROUPS\n");
  int k = 0;
  for (const auto& [step, used] : model.memberStage) {
    ++k;
    for (const EtabsLine& line : model.lines)
      if (line.constructionStep <= step)
        out.file.Print(L"GROUP \"S%d\"    LINE \"%s\"  \"%s\"\n", k, line.label.c_str(),
                       GroupStory(model, line.story, line.tower).c_str());
    for (const EtabsArea& area : model.areas)
      if (area.areaKind == kWallArea && area.constructionStep <= step)
        out.file.Print(L"GROUP \"S%d\"    AREA \"%s\"  \"%s\"\n", k, area.outputName.c_str(),
                       GroupStory(model, area.story, area.tower).c_str());
  }
}

void WriteStaticNonlinearCases(E2kOutput& out) {
  const EtabsModel& model = out.model;
  if (model.constructionOrder == 0) return;
  out.file.Write(L"\n$ STATIC NONLINEAR CASES\n");
  out.file.Print(L"STATICNLCASE \"DEAD-SQ\"  CONTROL \"FORCE\"  STORY \"%s\"  POINT \"1\"  DOF \"UZ\"  \n",
                 StoryName(model, model.StoryCount() - 1, 1).c_str());
  out.file.Write(L"STATICNLCASE \"DEAD-SQ\"  GEONONLIN \"PDELTA\"  \n");
  out.file.Write(L"STATICNLCASE \"DEAD-SQ\"  MINSTEPS 1  MAXNULLSTEPS 50  MAXTOTALSTEPS 200  MAXITER 10\n");
  out.file.Write(L"STATICNLCASE \"DEAD-SQ\"  ITERTOL .0001  EVENTTOL .01\n");
  out.file.Write(L"STATICNLCASE \"DEAD-SQ\"  LOADTYPE \"STATIC\"  LOAD \"DEAD\"  SCALEFACTOR 1\n");
  for (std::size_t k = 1; k <= model.memberStage.size(); ++k)
    out.file.Print(L"STATICNLCASE \"DEAD-SQ\"  ACTIVEGROUP \"S%d\"\n", static_cast<int>(k));
  out.file.Write(L"STATICNLCASE \"DEAD-SQ\"  LOADNEWONLY \"YES\"  \n");
  out.file.Write(L"STATICNLCASE \"DEAD-SQ\"  AUTOCONSTRCASE \"YES\"  AUTOSTRUCTURE \"NO\"\n");
}

}  // namespace kvq::etabs
