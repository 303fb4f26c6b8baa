#include "specdef/dialogs/FloorCopyDialog.h"

#include "building/ModelRelationData.h"
#include "plugin/services/ModuleInterface.h"
#include "resources/StringTable.h"
#include "resources/strings/FloorCopyStringIds.h"

#include <initializer_list>

namespace {

struct Family {
  unsigned int text;
  std::initializer_list<unsigned int> attributes;
};

// The categories and their attributes, in the order the tree shows them.
const Family kFamilies[] = {
    {kStrCopyBeams, {kStrCopyNoRedistribution,     kStrCopyCouplingBeam,     kStrCopyCouplingSlits,
                     kStrCopyCouplingRebar,        kStrCopyStiffnessFactor,  kStrCopyTorsionReduction,
                     kStrCopyRedistributionFactor, kStrCopyEndRestraint,     kStrCopyEndRelease,
                     kStrCopyBarStiffness,         kStrCopySeismicGrade,     kStrCopyMaterialGrade,
                     kStrCopyImportance,           kStrCopyCompositeBeam,    kStrCopyCivilDefence,
                     kStrCopyPerformanceType,      kStrCopyPerformanceLevel, kStrCopyPlasticDissipative,
                     kStrCopyWidthThickness,       kStrCopyDuctility,        kStrCopyBetaE,
                     kStrCopySolidElement,         kStrCopyVerticalSeismic}},
    {kStrCopyColumns,
     {kStrCopyCornerColumn, kStrCopyTransferColumn, kStrCopyShearFactor, kStrCopyAxialRatioDelta, kStrCopyEndRestraint,
      kStrCopyEndRelease, kStrCopyBarStiffness, kStrCopySeismicGrade, kStrCopyMaterialGrade, kStrCopyImportance,
      kStrCopyCivilDefence, kStrCopyPerformanceType, kStrCopyPerformanceLevel, kStrCopyPlasticDissipative,
      kStrCopyWidthThickness, kStrCopyDuctility, kStrCopyBetaE, kStrCopySolidElement, kStrCopyVerticalSeismic}},
    {kStrCopyBraces,
     {kStrCopyTransferColumn, kStrCopyLink, kStrCopyEndRestraint, kStrCopyEndRelease, kStrCopyBarStiffness,
      kStrCopySeismicGrade, kStrCopyMaterialGrade, kStrCopyImportance, kStrCopyCivilDefence, kStrCopyPerformanceType,
      kStrCopyPerformanceLevel, kStrCopyPlasticDissipative, kStrCopyWidthThickness, kStrCopyDuctility, kStrCopyBetaE,
      kStrCopyVerticalSeismic, kStrCopyTensionOnly, kStrCopyCompressionOnly, kStrCopyNodeWeight}},
    {kStrCopyWalls,
     {kStrCopyOpeningBeamStiffness, kStrCopyVerticalRebarRatio, kStrCopyCouplingSlits, kStrCopyCouplingRebar,
      kStrCopyShortPier, kStrCopySeismicGrade, kStrCopyMaterialGrade, kStrCopySteelPlateStiffness,
      kStrCopyOutOfPlaneStiffness, kStrCopyAxialStiffness, kStrCopyDualLimb, kStrCopyImportance, kStrCopyCivilDefence,
      kStrCopyPerformanceType, kStrCopyPerformanceLevel, kStrCopySolidElement, kStrCopyVerticalSeismic,
      kStrCopyBucklingRestrainedPlate}},
    {kStrCopySlabs, {kStrCopySlabModel, kStrCopyLocalFrame, kStrCopyCivilDefence}},
};

constexpr UINT kUncheckedImage = 1;
constexpr UINT kCheckedImage = 2;

}  // namespace

CDlgSpecFlrCopy::CDlgSpecFlrCopy() : CDialog(kTemplateId) {
  OnButton(kTreeAll, [this] { TickWholeTree(true); });
  OnButton(kTreeClear, [this] { TickWholeTree(false); });
  OnButton(kFloorsAll, [this] {
    for (FloorItem& item : floors_) item.ticked = true;
  });
  OnButton(kFloorsClear, [this] {
    for (FloorItem& item : floors_) item.ticked = false;
  });
}

BOOL CDlgSpecFlrCopy::OnInitDialog() {
  CDialog::OnInitDialog();
  FillTree();
  FillFloorList();
  return TRUE;
}

void CDlgSpecFlrCopy::FillTree() {
  tree_.DeleteAllItems();
  for (const Family& family : kFamilies) {
    HTREEITEM root = tree_.InsertItem(LoadResString(family.text), TVI_ROOT, TVI_LAST);
    for (unsigned int attribute : family.attributes) tree_.InsertItem(LoadResString(attribute), root, TVI_LAST);
    tree_.Expand(root, TVE_EXPAND);
  }
}

// Every standard floor but the current one, also those no natural floor uses; none ticked.
void CDlgSpecFlrCopy::FillFloorList() {
  floors_.clear();
  const ModelRelationData* relation = Get();
  const int count = relation->standardCount ? *relation->standardCount : 0;
  const int current = CPModuleInterface::GetCurFloor();
  for (int floor = 1; floor <= count; ++floor) {
    if (floor == current) continue;
    CString text;
    text.Format(LoadResString(kStrCopyFloorItem), floor);
    floors_.push_back({floor, text, false});
  }
}

void CDlgSpecFlrCopy::TickWholeTree(bool tick) {
  const UINT state = INDEXTOSTATEIMAGEMASK(tick ? kCheckedImage : kUncheckedImage);
  for (HTREEITEM root = tree_.GetRootItem(); root; root = tree_.GetNextSiblingItem(root)) {
    tree_.SetItemState(root, state, TVIS_STATEIMAGEMASK);
    for (HTREEITEM child = tree_.GetChildItem(root); child; child = tree_.GetNextSiblingItem(child))
      tree_.SetItemState(child, state, TVIS_STATEIMAGEMASK);
  }
}

HTREEITEM CDlgSpecFlrCopy::FindTreeItem(const std::wstring& path) const {
  const std::size_t slash = path.find(L'/');
  const std::wstring first = path.substr(0, slash);
  for (HTREEITEM root = tree_.GetRootItem(); root; root = tree_.GetNextSiblingItem(root)) {
    if (tree_.GetItemText(root).str() != first) continue;
    if (slash == std::wstring::npos) return root;
    const std::wstring rest = path.substr(slash + 1);
    for (HTREEITEM child = tree_.GetChildItem(root); child; child = tree_.GetNextSiblingItem(child))
      if (tree_.GetItemText(child).str() == rest) return child;
    return nullptr;
  }
  return nullptr;
}

bool CDlgSpecFlrCopy::ClickItemCheckBox(UINT control, const std::wstring& item) {
  if (control == kFloorList) {
    for (FloorItem& floor : floors_)
      if (floor.text.str() == item) {
        floor.ticked = !floor.ticked;
        return true;
      }
    return false;
  }
  if (control != kTree) return false;
  HTREEITEM found = FindTreeItem(item);
  if (!found) return false;
  // The click goes through the tree's own handling: a category takes its attributes along, and a
  // category whose attributes are all ticked becomes ticked.
  const CRect box = tree_.StateIconRect(found);
  tree_.ClickAt(CPoint(box.left + 1, box.top + 1));
  return true;
}

void CDlgSpecFlrCopy::OnOK() {
  TargetFloors.clear();
  CopyItems.clear();
  for (HTREEITEM root = tree_.GetRootItem(); root; root = tree_.GetNextSiblingItem(root)) {
    const CString family = tree_.GetItemText(root);
    if (tree_.GetCheck(root)) CopyItems[family];
    for (HTREEITEM child = tree_.GetChildItem(root); child; child = tree_.GetNextSiblingItem(child))
      if (tree_.GetCheck(child)) CopyItems[family].push_back(tree_.GetItemText(child));
  }
  for (const FloorItem& floor : floors_)
    if (floor.ticked) TargetFloors.push_back(floor.floor);
  CDialog::OnOK();
}
