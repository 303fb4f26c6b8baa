// Texts of the special definitions: their label texts.
#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"

namespace {
const kvq::res::StringTableFragment kSpecDefStrings{
    {kStrNoRedistributionBeam, L"不调幅梁", nullptr},
    {kStrCouplingBeam, L"连梁", nullptr},
    {kStrWallTransferBeam, L"托墙", nullptr},
    {kStrOtherTransferBeam, L"非托墙", nullptr},
    {kStrPortalSteelBeam, L"门式钢梁", nullptr},
    {kStrSpecialGradeOne, L"特一级", nullptr},
    {kStrNonSeismic, L"非抗震", nullptr},
    {kStrSeismicGrade, L"%d级", nullptr},
    {kStrCrossedRebar, L"交叉配筋", nullptr},
    {kStrDiagonalStrut, L"对角暗撑", nullptr},
    {kStrDiagonalRebar, L"对角斜筋", nullptr},
    {kStrSlitCouplingBeam, L"%d缝连梁", nullptr},
    {kStrHorizontalTransfer, L"水平转换", nullptr},
    {kStrBasementExteriorWall, L"地下室外墙", nullptr},
    {kStrExposedWall, L"临空墙", nullptr},
    {kStrSupportDisplacement, L"支座位移:", nullptr},
    {kStrShellB, L"B向壳元", nullptr},
    {kStrShellH, L"H向壳元", nullptr},
    {kStrTrussWeb, L"腹杆", nullptr},
    {kStrTrussChord, L"弦杆", nullptr},
    {kStrKeyMember, L"关键", nullptr},
    {kStrOrdinaryMember, L"普通", nullptr},
    {kStrDissipativeMember, L"耗能", nullptr},
    {kStrVerticalSeismic, L"竖向地震", nullptr},
    {kStrPlasticDissipative, L"塑性耗能构件", nullptr},
    {kStrChevronBrace, L"人/V支撑", nullptr},
    {kStrCrossBrace, L"十/斜支撑", nullptr},
    {kStrLevelNotConsidered, L"不考虑", nullptr},
    {kStrLevelElastic, L"弹性", nullptr},
    {kStrLevelNoYield, L"不屈服", nullptr},
};
}  // namespace
