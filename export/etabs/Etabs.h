#pragma once
// The ETABS interface as the rest of the module sees it: its dialog, which converts the analysis
// model into an ETABS text file (.e2k) each time the engineer presses "转换" and stays open for a
// further conversion until "关闭"; and the integer scanner that readers of result texts share.
#include "export/common/NumberReaders.h"
#include "export/etabs/EtabsModel.h"
#include "export/etabs/EtabsProgress.h"
#include "mfc/CString.h"
#include "services/DllDialog.h"

#include <cstdint>
#include <filesystem>
#include <string>

class CPDataSS;

class DlgKvqToEtabs : public CDllDialog, public kvq::etabs::EtabsProgress {
 public:
  static constexpr UINT kTemplateId = 1011;
  // Controls.
  static constexpr UINT kConvert = 1;
  static constexpr UINT kClose = 2;
  static constexpr UINT kOpenFolder = 1055;
  static constexpr UINT kVersion = 1228;           // combo: "9.X.X", "201X"
  static constexpr UINT kBasicModel = 1190;        // 基本模型
  static constexpr UINT kCouplingModel = 1077;     // 连梁刚度折减模型
  static constexpr UINT kRigidFloorModel = 1090;   // 强制刚性楼板模型
  static constexpr UINT kMassSame = 1021;          // radio group 1021, 1022
  static constexpr UINT kMassEtabs = 1022;
  static constexpr UINT kWindSame = 1026;          // radio group 1026, 1027
  static constexpr UINT kWindEtabs = 1027;
  static constexpr UINT kFloorLoadsToMembers = 1053;  // radio group 1053, 1054
  static constexpr UINT kFloorLoadsOnSlabs = 1054;
  static constexpr UINT kWallLoadsOnBeams = 1108;  // radio group 1108, 1106
  static constexpr UINT kWallLoadsAsNodal = 1106;
  static constexpr UINT kSlabRegions = 1125;       // radio group 1125, 1126, 1144
  static constexpr UINT kSlabPieces = 1126;
  static constexpr UINT kSlabMesh = 1144;
  static constexpr UINT kWallWhole = 1142;         // radio group 1142, 1143
  static constexpr UINT kWallMesh = 1143;
  static constexpr UINT kSeismic = 1033;
  static constexpr UINT kStatic = 1029;
  static constexpr UINT kConstructionOrder = 1030;
  static constexpr UINT kWallBeamSize = 1087;
  static constexpr UINT kWallColumnSize = 1088;
  static constexpr UINT kSlabSize = 1068;
  static constexpr UINT kWallBeamWhole = 1114;     // "不划分" beside 1087
  static constexpr UINT kWallColumnWhole = 1115;   // beside 1088
  static constexpr UINT kSlabWhole = 1113;         // beside 1068
  static constexpr UINT kWallColumnLabel = 1245;
  static constexpr UINT kArcSegment = 1145;
  static constexpr UINT kExplanation = 1107;
  static constexpr UINT kStageText = 1058;
  static constexpr UINT kProgressBar = 1056;
  static constexpr UINT kPercentLabel = 1059;
  static constexpr UINT kStageLabel = 1057;

  // A dialog over the analysis data store a transfer generation left.
  explicit DlgKvqToEtabs(const CPDataSS& store, CWnd* parent = nullptr);

  // The members the controls are exchanged with.
  int basicModel = 0;
  int couplingModel = 0;
  int rigidFloorModel = 0;
  int seismic = 0;
  int statics = 0;
  int massRadio = 0;
  int windRadio = 0;
  int floorLoadRadio = 0;
  int constructionOrder = 0;
  int wallLoadRadio = 0;
  CString explanation;
  int slabRadio = 0;
  CString arcSegmentText;
  int wallRadio = 0;
  // The option block of the last conversion.
  kvq::etabs::EtabsOptions options;

  // How many conversions wrote their file.
  int FilesWritten() const { return filesWritten_; }

  // Reads the controls into the option block; false, with a message, when the arc-segment length
  // is not a positive number.
  bool GatherOptions();
  // Whether the conversion may go on: the type's file does not exist, or the engineer agrees to
  // replace it (it is deleted then).
  bool ConfirmOverwrite(int modelType);
  void ShowProgress(int percent, const std::wstring& stage) override;
  void OnHover(UINT control) override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // "转换": one conversion; the dialog stays open.
  void OnOK() override;

 private:
  void EnableStaticLoadGroup(BOOL enable);
  void OnBasicModel();
  void OnCouplingModel();
  void OnStatic();
  void OnConstructionOrder();
  void OnMassSame();
  void OnMassEtabs();
  void OnWholeBox(UINT box, UINT edit);
  void OnSlabRegions();
  void OnSlabMesh();
  void OnWallWhole();
  void OnWallMesh();
  void OnVersionChange();
  void OnOpenFolder();

  const CPDataSS& store_;
  int filesWritten_ = 0;
};

namespace kvq::etabs {

// What one conversion is asked for: the option block and the construction-order box.
struct EtabsRequest {
  EtabsOptions options;
  int constructionOrder = 0;  // 1: the members are staged in their construction order
};
// What a new dialog asks for when it is confirmed at once: the coupling-beam reduction model, the
// seismic and the static cases, masses, wind, floor loads and wall loads as ETABS takes them, one
// area a slab and one wall element a piece, arcs in 1000 mm segments, ETABS 9.2, and the wall and
// slab mesh sizes of the analysis parameters (the wall beams half the wall mesh).
EtabsRequest DefaultEtabsRequest();
// One conversion of the store into the .e2k file of the request's model type in the ETABS folder
// below the output folder (none: the project folder); false when the file was not written (said in
// a message box).
bool WriteEtabs(const CPDataSS& store, const EtabsRequest& request, EtabsProgress& progress,
                const std::filesystem::path& output = {});

// The estimate of ETABS's import time of a file of that many bytes ("" for none).
std::wstring ImportTimeText(std::int64_t bytes);
// The explanation the dialog shows for a control.
std::wstring ParameterHelpText(UINT control);

// The reader of integers the exporters share (export/common/NumberReaders.h).
using kvq::exporter::NextIntInString;

}  // namespace kvq::etabs
