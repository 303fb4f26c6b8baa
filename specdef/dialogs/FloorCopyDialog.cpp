#include "specdef/dialogs/FloorCopyDialog.h"

#include "services/ModuleInterface.h"
#include "resources/strings/FloorCopyStringIds.h"
#include "specdef/FloorScope.h"

namespace {

// The categories and their attributes, in the order the tree shows them.
const std::vector<kvq::specdef::TreeFamily> kFamilies = {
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

}  // namespace

CDlgSpecFlrCopy::CDlgSpecFlrCopy() : FamilyFloorDialog(kTemplateId, nullptr) {}

// The list offers every standard floor but the current one, also those no natural floor uses.
BOOL CDlgSpecFlrCopy::OnInitDialog() {
  FamilyFloorDialog::OnInitDialog();
  FillTree(kFamilies);
  const int count = kvq::specdef::StandardFloorCount();
  const int current = CPModuleInterface::GetCurFloor();
  std::vector<int> floors;
  for (int floor = 1; floor <= count; ++floor)
    if (floor != current) floors.push_back(floor);
  FillFloorList(floors);
  return TRUE;
}

void CDlgSpecFlrCopy::OnOK() {
  CopyItems = TickedProperties();
  TargetFloors = TickedFloors();
  CDialog::OnOK();
}
