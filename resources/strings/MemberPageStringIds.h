#pragma once
// Ids of the member pages' strings (specdef/dialogs): row names, descriptions and the texts of their
// choices. A row whose name the module already shows elsewhere reads that string.
#include "resources/strings/CustomDeleteStringIds.h"

// Texts of the system's own that other parts of the module also show.
constexpr unsigned int kStrPageNoRedistributionRow = kStrNoRedistributionBeam;
constexpr unsigned int kStrPagePortalBeamRow = kStrLegendPortalBeam;
constexpr unsigned int kStrPageDissipativeBeamRow = kStrDissipativeBeamLabel;
constexpr unsigned int kStrPageCraneBeamRow = kStrCopyCraneBeam;
constexpr unsigned int kStrPageCivilDefenceRow = kStrCopyCivilDefence;
constexpr unsigned int kStrPageVerticalSeismicRow = kStrVerticalSeismic;
constexpr unsigned int kStrPageCornerColumnRow = kStrLegendCornerColumn;
constexpr unsigned int kStrPageTransferColumnRow = kStrLegendTransferColumn;
constexpr unsigned int kStrPagePortalColumnRow = kStrLegendPortalColumn;
constexpr unsigned int kStrPageHorizontalTransferRow = kStrHorizontalTransfer;
constexpr unsigned int kStrPageOpeningBeamStiffnessRow = kStrCopyOpeningBeamStiffness;
constexpr unsigned int kStrPageVerticalRebarRatioRow = kStrDelVerticalRebarRatio;
constexpr unsigned int kStrPageAxialStiffnessRow = kStrCopyAxialStiffness;
constexpr unsigned int kStrPageBucklingPlateRow = kStrBucklingRestrainedPlate;
constexpr unsigned int kStrPageDesignTypeRow = kStrPerformanceTypeRow;

// The system's own texts.
constexpr unsigned int kStrPageSeismicGradeFirst = 1425;
constexpr unsigned int kStrPageSeismicGradeSecond = 1426;
constexpr unsigned int kStrPageSeismicGradeThird = 1427;
constexpr unsigned int kStrPageSeismicGradeFourth = 1428;
constexpr unsigned int kStrPageYes = 1429;
constexpr unsigned int kStrPageNo = 1430;

// The module's own additions: row names.
constexpr unsigned int kStrPageTransferBeamRow = 43650;
constexpr unsigned int kStrPageCouplingBeamRow = 43651;
constexpr unsigned int kStrPageCouplingSlitsRow = 43652;
constexpr unsigned int kStrPageCouplingRebarRow = 43653;
constexpr unsigned int kStrPageLeftEndRow = 43654;
constexpr unsigned int kStrPageRightEndRow = 43655;
constexpr unsigned int kStrPageImportanceRow = 43656;
constexpr unsigned int kStrPageSiloSupportRow = 43657;
constexpr unsigned int kStrPageTopEndRow = 43658;
constexpr unsigned int kStrPageBottomEndRow = 43659;
constexpr unsigned int kStrPageFrameSupportRow = 43660;
constexpr unsigned int kStrPageForceModeRow = 43661;
constexpr unsigned int kStrPageBasementWallRow = 43662;
constexpr unsigned int kStrPageExposedWallRow = 43663;
constexpr unsigned int kStrPageExposedWallLoadRow = 43664;
constexpr unsigned int kStrPageSteelPlateStiffnessRow = 43665;
constexpr unsigned int kStrPageOutOfPlaneStiffnessRow = 43666;
constexpr unsigned int kStrPageImportanceLeftRow = 43667;
constexpr unsigned int kStrPageImportanceRightRow = 43668;
constexpr unsigned int kStrPageImportanceBeamRow = 43669;
constexpr unsigned int kStrPageConcreteGradeRow = 43670;
constexpr unsigned int kStrPageSteelGradeRow = 43671;
constexpr unsigned int kStrPageShearFactorXRow = 43672;
constexpr unsigned int kStrPageShearFactorYRow = 43673;

// Row descriptions.
constexpr unsigned int kStrPageNoRedistributionDescription = 43680;
constexpr unsigned int kStrPageTransferBeamDescription = 43681;
constexpr unsigned int kStrPageCouplingBeamDescription = 43682;
constexpr unsigned int kStrPageCouplingSlitsDescription = 43683;
constexpr unsigned int kStrPageCouplingRebarDescription = 43684;
constexpr unsigned int kStrPagePortalBeamDescription = 43685;
constexpr unsigned int kStrPageDissipativeBeamDescription = 43686;
constexpr unsigned int kStrPageCraneBeamDescription = 43687;
constexpr unsigned int kStrPageBeamEndDescription = 43688;
constexpr unsigned int kStrPageStiffnessFactorDescription = 43689;
constexpr unsigned int kStrPageTorsionReductionDescription = 43690;
constexpr unsigned int kStrPageRedistributionDescription = 43691;
constexpr unsigned int kStrPageBeamImportanceDescription = 43692;
constexpr unsigned int kStrPageBeamCivilDefenceDescription = 43693;
constexpr unsigned int kStrPageVerticalSeismicDescription = 43694;
constexpr unsigned int kStrPageCornerColumnDescription = 43695;
constexpr unsigned int kStrPageTransferColumnDescription = 43696;
constexpr unsigned int kStrPagePortalColumnDescription = 43697;
constexpr unsigned int kStrPageSiloSupportDescription = 43698;
constexpr unsigned int kStrPageColumnEndDescription = 43699;
constexpr unsigned int kStrPageShearFactorXDescription = 43700;
constexpr unsigned int kStrPageShearFactorYDescription = 43701;
constexpr unsigned int kStrPageColumnTransferDescription = 43702;
constexpr unsigned int kStrPageAxialRatioDeltaDescription = 43703;
constexpr unsigned int kStrPageColumnImportanceDescription = 43704;
constexpr unsigned int kStrPageColumnCivilDefenceDescription = 43705;
constexpr unsigned int kStrPageBraceTransferDescription = 43706;
constexpr unsigned int kStrPageBraceCornerDescription = 43707;
constexpr unsigned int kStrPageFrameSupportDescription = 43708;
constexpr unsigned int kStrPageBraceEndDescription = 43709;
constexpr unsigned int kStrPageBraceImportanceDescription = 43710;
constexpr unsigned int kStrPageBraceCivilDefenceDescription = 43711;
constexpr unsigned int kStrPageForceModeDescription = 43712;
constexpr unsigned int kStrPageBasementWallDescription = 43713;
constexpr unsigned int kStrPageExposedWallDescription = 43714;
constexpr unsigned int kStrPageExposedWallLoadDescription = 43715;
constexpr unsigned int kStrPageOpeningBeamStiffnessDescription = 43716;
constexpr unsigned int kStrPageVerticalRebarRatioDescription = 43717;
constexpr unsigned int kStrPageSteelPlateStiffnessDescription = 43718;
constexpr unsigned int kStrPageOutOfPlaneStiffnessDescription = 43719;
constexpr unsigned int kStrPageAxialStiffnessDescription = 43720;
constexpr unsigned int kStrPageImportanceLeftDescription = 43721;
constexpr unsigned int kStrPageImportanceRightDescription = 43722;
constexpr unsigned int kStrPageImportanceBeamDescription = 43723;
constexpr unsigned int kStrPageWallCivilDefenceDescription = 43724;
constexpr unsigned int kStrPageBucklingPlateDescription = 43725;
constexpr unsigned int kStrPageDesignTypeDescription = 43726;
constexpr unsigned int kStrPageSeismicGradeDescription = 43727;
constexpr unsigned int kStrPageConcreteGradeDescription = 43728;
constexpr unsigned int kStrPageSteelGradeDescription = 43729;

// The texts of the rows' choices.
constexpr unsigned int kStrPageKeyMember = 43740;
constexpr unsigned int kStrPageOrdinaryVerticalMember = 43741;
constexpr unsigned int kStrPageDissipativeMember = 43742;
constexpr unsigned int kStrPageOrdinaryRebar = 43743;
constexpr unsigned int kStrPageHingedEnd = 43744;
constexpr unsigned int kStrPageFixedEnd = 43745;
constexpr unsigned int kStrPageSlidingEnd = 43746;
constexpr unsigned int kStrPageWallTransferBeam = 43747;
constexpr unsigned int kStrPageOtherTransferBeam = 43748;
constexpr unsigned int kStrPageNoTransferBeam = 43749;
constexpr unsigned int kStrPageTensionOnly = 43750;
constexpr unsigned int kStrPageCompressionOnly = 43751;
constexpr unsigned int kStrPageGeneralMember = 43752;
