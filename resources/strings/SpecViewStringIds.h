#pragma once
// Ids of the definition view's strings (specdef/view): the legend.

// The system's own texts.
constexpr unsigned int kStrLegendTitle = 1080;
constexpr unsigned int kStrLegendRedistributedBeam = 1081;
constexpr unsigned int kStrLegendCouplingBeam = 1082;
constexpr unsigned int kStrLegendWallTransferBeam = 1083;
constexpr unsigned int kStrLegendOtherTransferBeam = 1084;
constexpr unsigned int kStrLegendDissipativeBeam = 1085;
constexpr unsigned int kStrLegendPortalBeam = 1086;
constexpr unsigned int kStrLegendCornerColumn = 1087;
constexpr unsigned int kStrLegendTransferColumn = 1088;
constexpr unsigned int kStrLegendPortalColumn = 1089;
constexpr unsigned int kStrLegendRigidSlab = 1090;
constexpr unsigned int kStrLegendElasticSlab3 = 1091;
constexpr unsigned int kStrLegendElasticSlab6 = 1092;
constexpr unsigned int kStrLegendElasticMembrane = 1093;
constexpr unsigned int kStrLegendBasementWall = 1094;
constexpr unsigned int kStrLegendExposedWall = 1095;
constexpr unsigned int kStrLegendShortPierWall = 1096;
constexpr unsigned int kStrLegendDualLimbWall = 1097;
constexpr unsigned int kStrLegendHingedEnd = 1098;
constexpr unsigned int kStrLegendSlidingEnd = 1099;
constexpr unsigned int kStrLegendSlabNumber = 1100;
constexpr unsigned int kStrLegendSlabThickness = 1101;
constexpr unsigned int kStrLegendSolidSlab = 1551;
