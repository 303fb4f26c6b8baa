#pragma once
// The SAP2000 interface as the rest of the module sees it: its dialog, which converts the analysis
// model of a transfer run into a SAP2000 model each time the engineer presses "转换" and stays open
// for a further conversion until "关闭". The engineer's choices are the module's SAP2000 settings.
#include "services/DllDialog.h"

#include <memory>

namespace kvq::gen {
class RunResult;
}
namespace kvq::sap2000 {
struct SapModel;
}

class ZX_DlgTranSAP : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1044;
  // Buttons and the controls the dialog's handlers name.
  static constexpr UINT kConvert = 1;
  static constexpr UINT kClose = 2;
  static constexpr UINT kOpenFolder = 1119;
  static constexpr UINT kToggleParameters = 1097;
  static constexpr UINT kParameterGroup = 1175;
  static constexpr UINT kProgress = 1191;
  static constexpr UINT kExplanation = 1107;
  static constexpr UINT kModelType = 1089;  // radio group 1089, 1077, 1078
  static constexpr UINT kReducedStiffnessModel = 1077;
  static constexpr UINT kMassFromAddedMass = 1021;  // radio group 1021, 1022
  static constexpr UINT kMassFromLoads = 1022;
  static constexpr UINT kSlabRepresentation = 1125;  // radio group 1125, 1126, 1144
  static constexpr UINT kWallAsMembers = 1142;       // radio group 1142, 1143
  static constexpr UINT kWallAsMesh = 1143;
  static constexpr UINT kArcWallLength = 1145;
  static constexpr UINT kSeismicCases = 1034;
  static constexpr UINT kStaticCases = 1176;
  static constexpr UINT kFloorLoads = 1177;  // radio group 1177, 1178
  static constexpr UINT kFloorLoadsOnSlabs = 1178;
  static constexpr UINT kWindAsNodalLoads = 1108;  // radio group 1108, 1106
  static constexpr UINT kWindByDiaphragms = 1106;
  static constexpr UINT kConstructionSequence = 1179;
  static constexpr UINT kGrouping = 1033;
  static constexpr UINT kBackgroundColour = 1189;
  static constexpr UINT kElastoPlastic = 1112;
  static constexpr UINT kHingeFloors = 1139;
  static constexpr UINT kSlabSelfWeight = 1029;
  static constexpr UINT kTemperatureLoads = 1030;
  static constexpr UINT kSeismicCalculation = 1180;
  static constexpr UINT kCouplingBeamsAsShells = 1031;
  static constexpr UINT kWallBeamMeshSize = 1181, kWallColumnMeshSize = 1182, kSlabMeshSize = 1183;
  static constexpr UINT kWallBeamNoMesh = 1184, kWallColumnNoMesh = 1185, kSlabNoMesh = 1186;
  static constexpr UINT kPDelta = 1032;
  static constexpr UINT kMergeTolerance = 1129;
  static constexpr UINT kGravity = 1140;
  static constexpr UINT kMaxModes = 1187;
  static constexpr UINT kModalType = 1188;
  static constexpr UINT kEurocode = 1115;

  // A dialog over the product of a transfer run.
  explicit ZX_DlgTranSAP(const kvq::gen::RunResult& run, CWnd* parent = nullptr);
  ~ZX_DlgTranSAP() override;

  // The SAP2000 model of the last conversion that got past its model steps; null before.
  const kvq::sap2000::SapModel* LastModel() const { return model_.get(); }
  // Whether the calculation parameters are shown.
  bool Expanded() const;
  // How many conversions wrote their file.
  int FilesWritten() const { return filesWritten_; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // "转换": one conversion; the dialog stays open.
  void OnOK() override;
  // Hover help: the explanation of the control under the pointer.
  void OnPointerMove(CPoint point) override;

 private:
  void TakeModelParameters();
  void ToggleParameters();
  void Collapse();
  void Expand();
  void ApplyStaticCaseState(bool checked);
  void SetNoMesh(UINT box, UINT edit);
  void ChooseRadio(UINT first, UINT chosen);
  void ToggleCheck(UINT box);
  void ChooseHingeFloors();
  void OpenOutputFolder();
  void ShowProgress(int percent, const std::wstring& text);
  void CollectCombos();

  const kvq::gen::RunResult& run_;
  std::unique_ptr<kvq::sap2000::SapModel> model_;
  int filesWritten_ = 0;
};
