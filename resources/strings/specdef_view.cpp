// Texts of the definition view: the legend.
#include "resources/StringTable.h"
#include "resources/strings/SpecViewStringIds.h"

namespace {
const kvq::res::StringTableFragment kSpecViewStrings{
    {kStrLegendTitle, L"特殊构件定义图例", nullptr},
    {kStrLegendRedistributedBeam, L"调幅梁", nullptr},
    {kStrLegendCouplingBeam, L"连梁", nullptr},
    {kStrLegendWallTransferBeam, L"转换梁(托墙)", nullptr},
    {kStrLegendOtherTransferBeam, L"转换梁(非托墙)", nullptr},
    {kStrLegendDissipativeBeam, L"耗能梁", nullptr},
    {kStrLegendPortalBeam, L"门式刚梁", nullptr},
    {kStrLegendCornerColumn, L"角柱", nullptr},
    {kStrLegendTransferColumn, L"转换柱", nullptr},
    {kStrLegendPortalColumn, L"门式刚柱", nullptr},
    {kStrLegendRigidSlab, L"刚性板", nullptr},
    {kStrLegendElasticSlab3, L"弹性板3", nullptr},
    {kStrLegendElasticSlab6, L"弹性板6", nullptr},
    {kStrLegendElasticMembrane, L"弹性膜", nullptr},
    {kStrLegendBasementWall, L"地下室外墙", nullptr},
    {kStrLegendExposedWall, L"临空墙", nullptr},
    {kStrLegendShortPierWall, L"短肢剪力墙", nullptr},
    {kStrLegendDualLimbWall, L"双肢墙", nullptr},
    {kStrLegendHingedEnd, L"杆端铰接", nullptr},
    {kStrLegendSlidingEnd, L"杆端滑动", nullptr},
    {kStrLegendSlabNumber, L"板号", nullptr},
    {kStrLegendSlabThickness, L"板厚", nullptr},
    {kStrLegendSolidSlab, L"实体元板", nullptr},
};
}  // namespace
