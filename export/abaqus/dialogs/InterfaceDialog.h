#pragma once
// What the ABAQUS interface dialog and the elasto-plastic dialog share: the option members bound to
// their controls, the wave and bar-subdivision grids, the window set-up, the damping controls, the
// wave choice, the floor and slab-ratio dialogs, and the regeneration of the analysis model before
// a conversion. Each dialog adds its own controls, handlers and OK road.
#include "export/abaqus/deck/Accelerograms.h"
#include "export/abaqus/dialogs/InterfaceOptions.h"
#include "export/abaqus/model/DataModel.h"
#include "generation/RunProduct.h"
#include "mfc/GridCtrl.h"
#include "services/DllDialog.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace kvq::abaqus {

class InterfaceDialog : public CDllDialog {
 public:
  // Controls of both templates.
  static constexpr UINT kLinear = 1033;
  static constexpr UINT kPushover = 1034;
  static constexpr UINT kImplicit = 1035;
  static constexpr UINT kExplicit = 1036;
  static constexpr UINT kStrengthDesign = 1105;
  static constexpr UINT kStrengthCharacteristic = 1106;
  static constexpr UINT kStrengthMean = 1027;
  static constexpr UINT kB31 = 1080;
  static constexpr UINT kB32 = 1081;
  static constexpr UINT kB33 = 1026;
  static constexpr UINT kRigidSlab = 1076;
  static constexpr UINT kShellSlab = 1077;
  static constexpr UINT kOwnWallElement = 1021;
  static constexpr UINT kWallPanels = 1022;
  static constexpr UINT kFibres = 1078;
  static constexpr UINT kHinges = 1079;
  static constexpr UINT kRebarAsSteel = 1029;
  static constexpr UINT kConstructSeq = 1030;
  static constexpr UINT kIgnoreEndHinge = 1031;
  static constexpr UINT kIgnoreMinor = 1032;
  static constexpr UINT kMinorGeometric = 1108;
  static constexpr UINT kMinorDrawings = 1124;
  static constexpr UINT kGeomNonlinear = 1115;
  static constexpr UINT kShortBeamConnector = 1116;
  static constexpr UINT kBasementFixed = 1127;
  static constexpr UINT kShortBarB31 = 1128;
  static constexpr UINT kShortBarLimit = 1129;
  static constexpr UINT kSlabElastic = 1141;
  static constexpr UINT kDeadFactor = 1114;
  static constexpr UINT kLiveFactor = 1068;
  static constexpr UINT kPeakAccel = 1136;
  static constexpr UINT kCpus = 1140;
  static constexpr UINT kT1 = 1152;
  static constexpr UINT kT2 = 1154;
  static constexpr UINT kDamping1 = 1155;
  static constexpr UINT kDamping2 = 1153;
  static constexpr UINT kAlpha = 1156;
  static constexpr UINT kBeta = 1157;
  static constexpr UINT kUseAlpha = 1158;
  static constexpr UINT kUseBeta = 1159;
  static constexpr UINT kModal = 1166;
  static constexpr UINT kDirect = 1167;
  static constexpr UINT kBulkViscosity = 1131;
  static constexpr UINT kSteelWall = 1180;
  static constexpr UINT kUnits = 1112;
  static constexpr UINT kFloorSettings = 1119;
  static constexpr UINT kSlabRatios = 1130;
  static constexpr UINT kChooseWave = 1137;
  static constexpr UINT kDeleteWave = 1139;
  static constexpr UINT kHelpFolder = 1097;
  static constexpr UINT kOpenFolder = 1103;
  // The grids take the ids of the frames they are built in.
  static constexpr UINT kWaveGrid = 1135;
  static constexpr UINT kSubdivisionGrid = 1160;
  // Unit choices of the combo.
  static constexpr int kUnitNmm = 0;
  static constexpr int kUnitNm = 2;

  InterfaceDialog(UINT templateId, CWnd* parent);
  ~InterfaceDialog() override;

  DataModel& Model() { return *model_; }
  // Deletes the export model and makes a new empty one.
  void RenewDataModel();
  // Reads the controls (unless the automatic run is on) and copies the options into the model.
  virtual void OptionsToModel() = 0;
  // Checks the bar-subdivision grid, putting bad cells back to "1" or "1500" (false then), and marks
  // the regeneration pending when a code changed.
  bool CheckBarSubdivision();
  // With the regeneration pending: publishes the subdivision request, runs the transfer
  // generation, withdraws the request and clears the mark.
  void RegenerateIfPending();
  // The transfer generation under the published request (the generation's own by default), and
  // the analysis model of its last run, which the conversions read; none before the first run.
  std::function<std::shared_ptr<const kvq::gen::RunResult>()> m_runTransfer;
  std::shared_ptr<const kvq::gen::RunResult> m_lastRun;
  // The installation's default wave and the peak acceleration of the seismic intensity.
  void InitDefaultWave();
  void CreateGrids();
  // The wave grid's rows as the accelerogram writer takes them.
  AccelerogramRequest WaveRequest(WaveDialog dialog, const CString& outputFolder) const;
  // The first two mode periods, their damping and alpha from the host's period table.
  void ReadPeriods();

  CGridCtrl& WaveGrid() { return waveGrid_; }
  CGridCtrl& SubdivisionGrid() { return subdivisionGrid_; }

  // Options bound to the controls (the defaults are those of a new dialog).
  int m_nAutoRun = 0;
  CString m_strDefaultWave;
  int m_nAnalysisRadio = 3;
  int m_nStrengthKind = 1;
  int m_nBeamElemRadio = 1;
  int m_nSlabRadio = 1;
  int m_nWallElemRadio = 0;
  int m_nBarModelRadio = 0;  // fibres or hinges: no part of the model
  int m_bBarRebarAsSteel = 1;
  int m_bConstructSeq = 0;
  int m_bIgnoreEndHinge = 0;
  int m_bIgnoreMinor = 0;
  int m_nMinorKind = 0;
  int m_bGeomNonlinear = 1;
  int m_bShortBeamConnector = 0;
  int m_bBasementFixed = 0;
  int m_bShortBarB31 = 1;
  double m_dB31LengthLimit = 500.0;
  int m_bSlabElastic = 0;
  double m_dFixedPercent = 0.5;
  std::vector<int> m_vecMinorFloor;
  std::vector<double> m_vecSlabRatio;
  std::vector<double> m_vecDefaultSlabRatio;
  CString m_strDeadFactor = L"1.0";
  CString m_strLiveFactor = L"0.5";
  int m_bRegenerate = 1;
  std::array<int, 3> m_nSubdivisionCodes{0, 3, 1500};
  double m_dPeakAccel = 220.0;
  int m_nCpus = 1;
  RayleighDamping m_damping;
  float m_fBulkViscosity = 0.06f;
  int m_nDynamicSolver = 1;
  int m_nUnit = kUnitNm;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Runs a handler between reading the controls and showing the members again.
  void Handle(const std::function<void()>& change);
  // The options both dialogs copy alike.
  void CommonOptionsToModel(DataModel& model) const;
  // The project folder (the host's project path up to its last separator).
  CString ProjectFolder() const;
  // Range check of a number read from a control: the range message when outside.
  static void CheckRange(CDataExchange* dx, UINT id, double value, double low, double high);
  // What choosing an analysis kind changes in both dialogs: linear elastic makes the slabs elastic
  // and the bars plain with B33 allowed; the non-linear kinds turn B33 into B32 and the bar
  // reinforcement into steel sections, and the explicit one also opens the slab, strength and
  // bulk-viscosity choices. Members only: the caller reads and shows the controls.
  void ApplyAnalysisKind(UINT radio);
  void OnChooseWave();
  void OnDeleteWave();
  void OnFloorSettings();
  void OnSlabRatios();
  void OnIgnoreMinor();
  void OnDampingBox(bool alphaBox);

 private:
  std::unique_ptr<DataModel> model_;
  CGridCtrl waveGrid_;
  CGridCtrl subdivisionGrid_;
};

}  // namespace kvq::abaqus
