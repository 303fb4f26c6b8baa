#pragma once
// The ABAQUS and elasto-plastic interfaces as the rest of the module sees them: their dialogs, the
// automatic ABAQUS run, the entry functions for the host and sibling modules, and their commands.
#include "services/CommandRows.h"
#include "services/FolderTreeCtrl.h"
#include "export/abaqus/dialogs/InterfaceDialog.h"
#include "export/common/Export.h"
#include "services/DllDialog.h"

#include <filesystem>
#include <functional>
#include <vector>

class InterFacePb;
namespace kvq::abaqus {
class MailControl;
}

// The ABAQUS interface dialog: the engineer's options, the waves and the bar subdivision; "转换"
// writes the decks of the chosen analysis kind and the window stays open.
class DlgTransAbaqus : public kvq::abaqus::InterfaceDialog {
 public:
  static constexpr UINT kTemplateId = 1027;
  static constexpr UINT kFullExplicit = 1194;
  static constexpr UINT kInitStepElastic = 1195;
  static constexpr UINT kBeforeVersion612 = 1177;
  static constexpr UINT kVersion612 = 1178;
  static constexpr UINT kBeamEndLoads = 1200;
  static constexpr UINT kBeamUniformLoads = 1201;
  static constexpr UINT kHiddenColumnBeam = 1203;
  static constexpr UINT kHiddenColumnTruss = 1204;
  static constexpr UINT kOutputVelocity = 1345;
  static constexpr UINT kOutputAccel = 1346;
  static constexpr UINT kOutputSlabInner = 1347;
  static constexpr UINT kDirectIncrement = 1199;
  static constexpr UINT kIncrement = 1107;
  static constexpr UINT kBulkViscosityLabel = 1196;
  static constexpr UINT kT2Label = 1192;
  static constexpr UINT kDamping2Label = 1193;
  explicit DlgTransAbaqus(CWnd* parent = nullptr);

  void OptionsToModel() override;
  // The job folder of the model's analysis kind below the project folder, made when missing.
  CString GetOutputFolder();
  // Shows the second-mode period and damping with the beta box (true) or the bulk viscosity.
  void ShowDampingControls(bool secondMode);
  // How many conversions wrote their job.
  int JobsWritten() const { return jobsWritten_; }

  // The options only this dialog has.
  int m_bRebarAsSteelWall = 0;
  int m_bInitStepElastic = 0;
  int m_nAbaqusVersion = 0;
  int m_nBeamLoadMode = 0;
  int m_nHiddenColumnRebar = 0;
  int m_bOutputNodeVelocity = 1;
  int m_bOutputNodeAccel = 1;
  int m_bOutputSlabInnerNode = 0;
  double m_dExplicitIncrement = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // The conversion.
  void OnOK() override;
  // F1: the interface's help topic in the host's help file beside the host program.
  void OnHelp() override;

 private:
  void OnAnalysisKind(UINT radio);
  void OpenHelpFolder();
  // Writes the decks; false when the engineer stopped it at a question or the export failed.
  bool Convert();
  int jobsWritten_ = 0;
};

// The elasto-plastic dialog: the options of the ABAQUS dialog for the elasto-plastic solver; OK
// writes the wave records and the solver's parameter file (project path + ".para") and closes.
class CDlgElastoPlasticity : public kvq::abaqus::InterfaceDialog {
 public:
  static constexpr UINT kTemplateId = 1045;
  static constexpr UINT kForcedRigidFloor = 1194;
  static constexpr UINT kWallMeshShells = 1181;
  static constexpr UINT kWallMeshPanels = 1182;
  static constexpr UINT kPeriodAnalysis = 1199;
  // The analysis kind of the model is the radio's index plus this (2 linear to 5 explicit).
  static constexpr int kAnalysisKindOffset = 2;
  explicit CDlgElastoPlasticity(CWnd* parent = nullptr);

  void OptionsToModel() override;

  int m_nWallMesh = 0;
  int m_nPeriodAnalysis = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  void OnAnalysisKind(UINT radio);
  bool WriteParameterFile();
};

// The floor dialog of the elasto-plastic choices: one root item and a child "第N自然层" per natural
// floor in a tree with check boxes (control kFloorTree) whose ticks pass between the root and its
// floors. A floor starts ticked when it is in m_floors, which is empty after construction, and the
// root when the list holds as many floors as the building; OK puts the ticked floors, in
// ascending order, into it.
class CDlgAbaqusParaSet : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1031;
  static constexpr UINT kFloorTree = 1001;
  static constexpr std::uintptr_t kRootData = 10000;
  CDlgAbaqusParaSet(CWnd* parent, const CString& caption);

  CString m_strCaption;  // the window caption when not empty
  std::vector<int> m_floors;

  bool ClickItemCheckBox(UINT control, const std::wstring& item) override;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void CollectTicked(HTREEITEM item);
  CFolderTreeCtrl tree_;
};

namespace kvq::abaqus {

// How one conversion runs besides its options.
struct AbaqusJobRun {
  int runMode = 1;  // 0 interactive (the progress window is driven), 1 automatic
  int cpus = 1;
  // Told, once the wave records are written, whether a usable wave was, with the driver that will
  // write the job (its column data may be loaded here): false ends the conversion, and nothing of
  // it is put in place. None: the conversion goes on.
  std::function<bool(bool waves, MailControl& driver)> afterWaves;
  // The progress window of an interactive run, shown when the job's files are about to be written.
  std::function<InterFacePb*()> showProgress;
};

// One ABAQUS conversion of the store with the dialog's model and wave grid. The wave records and
// the job's files go into the job folder of the model's analysis kind below the output folder (none:
// the project folder) as one set: they are written into a staging folder beside it, which takes the
// job folder's place only when every file was written; the decks name the job folder itself. A
// conversion that fails or is ended leaves the job folder as the last export left it.
kvq::exporter::ExportStatus WriteAbaqusJob(DlgTransAbaqus& dialog, const CPDataSS& store, const AbaqusJobRun& run,
                                           const std::filesystem::path& output = {});

// The automatic conversion of a run's product with a dialog that is not shown: the dialog's
// defaults, the installation's default wave, analysis kind 3 in N-mm. Without a usable wave it
// writes an error into the check report and no deck (failed).
kvq::exporter::ExportStatus WriteAutomaticAbaqus(DlgTransAbaqus& dialog, const kvq::gen::RunResult& run,
                                                 const std::filesystem::path& output = {});

}  // namespace kvq::abaqus

// Without showing the dialog: runs the transfer generation and writes the ABAQUS files of analysis
// kind 3 in N-mm with the installation's default wave (WriteAutomaticAbaqus) into the project
// folder.
void RunAutoAbaqus(DlgTransAbaqus& dialog);

// The entry functions of the interfaces, exported for the host and sibling modules.
extern "C" {
void GenFEAModel_ABAQUS();
void GenFEAModel_AutoABAQUS();
void GenFEAModel_EPTimeHistory();
}

namespace kvq::abaqus {
CommandRows Commands();
}  // namespace kvq::abaqus
