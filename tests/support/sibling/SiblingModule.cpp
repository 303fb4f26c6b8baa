// A sibling module of the host, for the host program's tests: a plug-in of its own (group
// "kvqsibling") whose one command, exportmodel, asks the module for its ABAQUS export model as a
// sibling module does (DataModel::Instance), and prints on the host's command line the label of the
// current ribbon page it saw, then what the model was filled with.
#include "export/abaqus/model/DataModel.h"
#include "host/CommandFunc.h"
#include "host/HostApp.h"
#include "host/PluginBase.h"
#include "mfc/CString.h"

namespace {

constexpr const wchar_t* kSiblingName = L"kvqsibling";
constexpr int kSiblingVersion = 1;
constexpr int kSiblingVMCL = 1;

void PrintExportModel() {
  CString line;
  line.Format(L"ribbon label: %s", QGetCurrentRibbonLabel());
  CommandFunc::RefPrint(line.GetString());
  using kvq::abaqus::DataModel;
  const DataModel* model = DataModel::Instance();
  line.Format(L"export model: kind %d, period analysis %d, section switch %d, nodes %d", model->m_nAnalysisKind,
              model->m_nPeriodAnalysis, DataModel::bBoxRebarOrFiber, static_cast<int>(model->m_mapNode.size()));
  CommandFunc::RefPrint(line.GetString());
  DataModel::FreeInstance();
}

class SiblingPlugin : public PluginBase {
 public:
  const wchar_t* GetPluginName() override { return kSiblingName; }
  PluginBase* GetSelf() override { return this; }
  int GetVersion() override { return kSiblingVersion; }
  void RegisterCommands() override {
    CommandFunc::AddCommand(kSiblingName, L"exportmodel", &PrintExportModel, 0, L"", nullptr, -1, nullptr);
  }
  unsigned long UnregisterCommands() override { return CommandFunc::RemoveCmdGroup(kSiblingName); }
};

SiblingPlugin g_sibling;

}  // namespace

extern "C" {

unsigned long kvqPluginRegistry(int* version, int* reserved, const wchar_t** name) {
  if (version == nullptr || reserved == nullptr || name == nullptr) return 1;
  *version = g_sibling.GetVersion();
  *reserved = 0;
  *name = kSiblingName;
  return 0;
}

int kvqVMCL() { return kSiblingVMCL; }

unsigned long kvqEntryPoint(unsigned long reason, void* data) { return g_sibling.EntryPoint(reason, data); }

}  // extern "C"
