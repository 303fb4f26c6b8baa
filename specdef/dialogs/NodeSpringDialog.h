#pragma once
// The node spring dialog: for each of the six directions of a node, or of a linear link between two
// nodes, either a rigid connection (ticked) or a spring stiffness. A rigid direction's stiffness is
// 0 and closed. "全选" (button 3) makes all six rigid, "全清" (button 4) frees them, keeping the
// stiffness of the directions that were free.
#include "mfc/Dialog.h"

#include <array>

class CDlgNodeCons : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1015;
  static constexpr int kDirections = 6;
  static constexpr UINT kFirstBox = 1036;
  static constexpr UINT kFirstStiffness = 1042;
  static constexpr UINT kTickAll = 3;
  static constexpr UINT kClearAll = 4;
  static constexpr UINT kNote = 1052;

  CDlgNodeCons();
  BOOL OnInitDialog() override;
  // Reads the controls, zeroes and closes the stiffness of every rigid direction, opens the others
  // and writes the values back; false (the refusal shown) when a stiffness is no number.
  bool UpdateSprings();

  // X, Y, Z translation and X, Y, Z rotation: 1 rigid.
  std::array<int, kDirections> fixedDirs{};
  // kN/m for translations, kN·m/rad for rotations.
  std::array<float, kDirections> springStiffness{};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void SetAll(int check);
};
