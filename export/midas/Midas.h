#pragma once
// The MIDAS Gen interface as the rest of the module sees it: its dialog, which converts the
// analysis model into a MIDAS Gen text file (.mgt) each time the engineer presses "转换" and stays
// open for a further conversion until "关闭".
#include "services/DllDialog.h"

#include <memory>

class CPDataSS;
namespace kvq::midas {
struct MidasModel;
}

class DlgTransMidas : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1028;
  // Controls: the buttons, the radio groups by their first button, and the check boxes.
  static constexpr UINT kConvert = 1;
  static constexpr UINT kClose = 2;
  static constexpr UINT kOpenFolder = 1103;
  static constexpr UINT kVersion = 1091;             // Ver.730, Ver.800
  static constexpr UINT kConstructionOrder = 1033;   // 转换施工模拟次序
  static constexpr UINT kMassSource = 1021;          // 同KVQ, MIDAS自算
  static constexpr UINT kWallConversion = 1151;      // 板, 墙单元
  static constexpr UINT kBuckling = 1034;            // 转换屈曲分析
  static constexpr UINT kFloorLoads = 1106;          // 导到周围梁墙, 板上均布荷载
  static constexpr UINT kSlabRepresentation = 1108;  // 楼板分块(3/4节点), KVQ网格划分

  // A dialog over the analysis data store a transfer generation left.
  explicit DlgTransMidas(const CPDataSS& store, CWnd* parent = nullptr);
  ~DlgTransMidas() override;

  // The engineer's options, as the controls last gave them.
  int version = 0;
  int constructionOrder = 0;
  int massSource = 0;
  int wallConversion = 0;
  int buckling = 0;
  int floorLoads = 0;
  int slabRepresentation = 1;

  // The model of the last conversion (empty before the first).
  const kvq::midas::MidasModel& Model() const { return *model_; }
  // How many conversions wrote their file.
  int FilesWritten() const { return filesWritten_; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // "转换": one conversion; the dialog stays open.
  void OnOK() override;

 private:
  void OpenOutputFolder();

  const CPDataSS& store_;
  std::unique_ptr<kvq::midas::MidasModel> model_;
  int filesWritten_ = 0;
};
