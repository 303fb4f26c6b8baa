// The effective-length commands: set the values of picked columns, braces, beams, portal-frame
// members and wall-columns, reset the page to the program's values, and open the greenhouse
// workbook. Every command but the workbook's enters the page first; the values reach the project
// when the page is left (a reset writes them at once).
#include "coefficients/PageViewCodes.h"
#include "coefficients/ClmuLabels.h"
#include "coefficients/ClmuPage.h"
#include "coefficients/Coefficients.h"
#include "coefficients/PageDrawing.h"

#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/Selection.h"
#include "host/XData.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "services/PropertyPanel.h"
#include "specdef/SpecDef.h"
#include "win/CodePage.h"
#include "win/Paths.h"
#include "win/Shell.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

using namespace ColumnCalcLengthCoef;
using namespace kvq::coefficients;

namespace {

constexpr int kAnyKind = 0;
constexpr int kSecondEnd = 2;
constexpr int kShowNormal = 1;
constexpr int kShellFailureLimit = 32;
constexpr float kProgramDefault = 0.001f;  // a value below it in magnitude asks for the program's
constexpr wchar_t kAHwRow[] = L"a/Hw";
constexpr wchar_t kAHwDescription[] = L"输入门刚梁柱横向加劲肋间距与腹板最大高度的比值。(0表示不设置加劲肋)";
constexpr wchar_t kAHwPrompt[] = L"输入门刚梁柱横向加劲肋间距与腹板最大高度的比值:";
constexpr wchar_t kGreenhouseWorkbook[] = L"温室结构长度系数计算工具.xlsx";

CString Text(UINT id) { return LoadResString(id); }

std::int32_t CurrentFloorKey() { return kvq::services::NaturalFloorKey(CPModuleInterface::GetCurFloor()); }

// The picked member's (kind, id) when it carries "QOTAR" of one of the kinds.
bool PickedMember(const hoxXDataDict& dict, std::initializer_list<int> kinds, std::int32_t& id) {
  const hoxXDataArray* identity = dict.GetXDataset(kQotarSet);
  if (!identity || identity->size() < 2) return false;
  const int kind = identity->at(0).I32();
  for (int accepted : kinds)
    if (kind == accepted) {
      id = identity->at(1).I32();
      return true;
    }
  return false;
}

float RowValue(const PropValueMap& values, UINT nameId, float missing) {
  const auto found = values.find(Text(nameId));
  return found == values.end() ? missing : found->second.fltVal;
}

bool IsProgramDefault(float value) { return std::fabs(value) < kProgramDefault; }

}  // namespace

namespace ColumnCalcLengthCoef {

// Columns: the picked column's lists of one set from the two typed coefficients; the floor key is
// looked up at each call. Both rows at 0 take the program's lists and do not mark the column as
// the engineer's (it keeps the mark it had).
struct CSetColMuDoer {
  int set = 1;
  void operator()(hoxXDataDict& dict, PropValueMap& values) const {
    std::int32_t id = 0;
    if (!PickedMember(dict, {kColumnKind}, id)) return;
    const std::int32_t key = CurrentFloorKey();
    const float x = RowValue(values, kStrClmuRowX, 1.0f), y = RowValue(values, kStrClmuRowY, 1.0f);
    const bool programDefault = IsProgramDefault(x) && IsProgramDefault(y);
    CColMuStore* store = GetColMuStore();
    const bool wasUser = store->userDefined.contains({key, id});
    if (set == 1) {
      SetColMuSet1(key, id, x, y, programDefault ? 0 : 1);
    } else {
      SetColMuSet0(key, id, x, y);
      if (programDefault && !wasUser) store->userDefined.erase({key, id});
    }
  }
};

struct CSetBraceMuDoer {
  std::int32_t floorKey = 0;
  void operator()(hoxXDataDict& dict, PropValueMap& values) const {
    std::int32_t id = 0;
    if (!PickedMember(dict, {kBraceKind}, id)) return;
    SetBraceMu(floorKey, id, RowValue(values, kStrClmuRowInPlane, 1.0f), RowValue(values, kStrClmuRowOutOfPlane, 1.0f),
               1);
  }
};

struct CSetBeamSideLenDoer {
  std::int32_t floorKey = 0;
  void operator()(hoxXDataDict& dict, PropValueMap& values) const {
    std::int32_t id = 0;
    if (PickedMember(dict, {kBeamKind}, id)) SetBeamSideLen(floorKey, id, RowValue(values, kStrClmuRowBeamSideLength, 0));
  }
};

struct CSetBeClAHwDoer {
  std::int32_t floorKey = 0;
  void operator()(hoxXDataDict& dict, PropValueMap& values) const {
    std::int32_t id = 0;
    if (!PickedMember(dict, {kBeamKind, kColumnKind}, id)) return;
    const auto found = values.find(kAHwRow);
    SetBeClAHw(floorKey, id, found == values.end() ? 0.0f : found->second.fltVal);
  }
};

}  // namespace ColumnCalcLengthCoef

namespace {

// Enters the page, shows the command's labels, picks once with the rows and shows them again.
void PickOnce(int viewBit, int kind, const std::vector<PropGridRow>& rows, const CPModuleInterface::Setter& doer,
              const wchar_t* prompt) {
  EnterClmuPage();
  DrawClmuLabels(0, viewBit);
  CPModuleInterface::PickPlanEntitiesOnce(kind, rows, doer, prompt);
  DrawClmuLabels(0, viewBit);
}

void PickAndSetColMu(int set) {
  const CString zeroIsDefault = Text(kStrClmuZeroIsDefault);
  const std::vector<PropGridRow> rows = {{Text(kStrClmuRowX), COleVariant(0.0f), zeroIsDefault},
                                         {Text(kStrClmuRowY), COleVariant(0.0f), zeroIsDefault}};
  PickOnce(set == 1 ? kClmuColumnsSet1 : kClmuColumnsSet0, kColumnKind, rows, CSetColMuDoer{set},
           Text(kStrClmuPickColumns));
}

// Every chain that holds a picked wall part takes the height, each wall at the end its part stands for.
void SetChainHeights(CColMuStore& store, const std::set<std::pair<std::int32_t, std::int32_t>>& picked, float height) {
  const ModelRelationData& floor = *Get();
  const std::int32_t key = CurrentFloorKey();
  auto wallId = [&floor](int number) {
    return number >= 1 && static_cast<std::size_t>(number) <= floor.walls.size()
               ? floor.walls[static_cast<std::size_t>(number) - 1].id
               : 0;
  };
  for (const auto& [number, chain] : store.wallChains) {
    bool hit = false;
    for (const auto& [wall, endCode] : chain) hit = hit || picked.contains({wallId(wall), endCode});
    if (!hit) continue;
    for (const auto& [wall, endCode] : chain) {
      WallColHeights& heights = store.wallColHeights[{key, wallId(wall)}];
      (endCode == kSecondEnd ? heights.second : heights.first) = height;
    }
  }
}

}  // namespace

void OnCmdCLMU_CLCY() { PickAndSetColMu(1); }
void OnCmdCLMU_CLNCY() { PickAndSetColMu(0); }

void OnCmdCLMU_BR() {
  const std::vector<PropGridRow> rows = {{Text(kStrClmuRowInPlane), COleVariant(1.0f), L""},
                                         {Text(kStrClmuRowOutOfPlane), COleVariant(1.0f), L""}};
  EnterClmuPage();
  PickOnce(kClmuBraces, kBraceKind, rows, CSetBraceMuDoer{CurrentFloorKey()}, Text(kStrClmuPickBraces));
}

void OnCmdCLMU_BE() {
  const std::vector<PropGridRow> rows = {{Text(kStrClmuRowBeamSideLength), COleVariant(3.0f), L""}};
  EnterClmuPage();
  PickOnce(kClmuBeams, kBeamKind, rows, CSetBeamSideLenDoer{CurrentFloorKey()}, Text(kStrClmuPickBeams));
}

void OnCmdAHW_BE() {
  const std::vector<PropGridRow> rows = {{kAHwRow, COleVariant(0.0f), kAHwDescription}};
  EnterClmuPage();
  PickOnce(kClmuAHw, kAnyKind, rows, CSetBeClAHwDoer{CurrentFloorKey()}, kAHwPrompt);
}

void OnCmdCLMU_WAH() {
  EnterClmuPage();
  int mode = 0;
  SwitchDrawMode(2, &mode);
  if (mode != kPlanMode) {
    CommandFunc::RefPrint(Text(kStrClmuWallsOnlyInPlan), 1);
    return;
  }
  const CString row = Text(kStrClmuRowWallColumnHeight);
  FillPropertyPanel({{row, COleVariant(0.0f), Text(kStrClmuZeroUsesDefault)}});
  ShowPropertyPanel();
  kvq::specdef::PickWallPartsUntilEnd([&row](const std::set<kvq::specdef::WallPart>& picked) {
    PropValueMap values;
    GetPropertyPanel()->m_dlg.GetPropertyValues(values);
    const auto found = values.find(row);
    SetChainHeights(*GetColMuStore(), picked, found == values.end() ? 0.0f : found->second.fltVal);
    DrawClmuLabels(0, kClmuWalls);
  });
  ClosePropertyPanel();
}

// A workbook the shell cannot open is started once more from its path in the ANSI code page; a
// failure of both gives no message.
void OnCmdCLMU_GH() {
  const std::wstring path =
      kvq::FromFsPath(kvq::ToFsPath(CommandFunc::GetApplicationDataPath()) / kvq::ToFsPath(kGreenhouseWorkbook));
  const HINSTANCE answer = ShellExecuteW(nullptr, L"", path.c_str(), nullptr, nullptr, kShowNormal);
  if (reinterpret_cast<std::intptr_t>(answer) <= kShellFailureLimit) WinExec(kvq::WideToAnsi(path).c_str(), kShowNormal);
}

void OnCmdCLMU_RESET() {
  EnterClmuPage();
  CColMuStore* store = GetColMuStore();
  store->Clear();
  ComputeColumnCalcLength(store);
  SaveClmu(store);
  DrawClmuLabels(0, kKeepClmuViewMode);
}
