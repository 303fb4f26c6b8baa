// Texts of the floor copy of special definitions and its dialog (those no other folder registers).
#include "resources/StringTable.h"
#include "resources/strings/FloorCopyStringIds.h"

namespace {
const kvq::res::StringTableFragment kFloorCopyStrings{
    {kStrCopySlabs, L"板属性", nullptr},
    {kStrCopyCouplingSlits, L"连梁分缝数", nullptr},
    {kStrCopyOpeningBeamStiffness, L"连梁刚度折减", L"Coupling-beam stiffness reduction"},
    {kStrCopyVerticalRebarRatio, L"竖向分布筋配筋率", nullptr},
    {kStrCopySeismicGrade, L"抗震等级", L"Seismic grade"},
    {kStrCopyShearFactor, L"剪力系数", nullptr},
    {kStrCopyEndRestraint, L"杆端约束", nullptr},
    {kStrCopyMaterialGrade, L"材料强度", nullptr},
    {kStrCopyImportance, L"重要性系数", nullptr},
    {kStrCopyCouplingRebar, L"连梁特殊配筋", nullptr},
    {kStrCopyLink, L"连接单元", nullptr},
    {kStrCopySteelPlateStiffness, L"钢板砼刚度放大", nullptr},
    {kStrCopyAxialStiffness, L"轴向刚度折减系数", L"Axial stiffness reduction factor"},
    {kStrCopyDualLimb, L"双肢墙", nullptr},
    {kStrCopyCivilDefence, L"人防", L"Civil air defence"},
    {kStrCopySlabModel, L"板模型", nullptr},
    {kStrCopyLocalFrame, L"局部坐标系", nullptr},
    {kStrCopyPerformanceType, L"性能设计类型", L"Performance design type"},
    {kStrCopyEndRelease, L"杆端释放", nullptr},
    {kStrCopySpaceType, L"空间属性", nullptr},
    {kStrCopySolidElement, L"实体元", nullptr},
    {kStrCopyCraneBeam, L"吊车梁", L"Crane beam"},
    {kStrCopyBucklingRestrainedPlate, L"防屈曲钢板墙", L"Buckling-restrained steel-plate wall"},
    {kStrCopyPerformanceLevel, L"抗规性能水准", nullptr},
    {kStrCopyWidthThickness, L"宽厚比等级", nullptr},
    {kStrCopyDuctility, L"延性等级", nullptr},
    {kStrCopyBetaE, L"非耗能构件内力调整系数βe", nullptr},
    {kStrCopyBarStiffness, L"构件刚度系数", nullptr},
    {kStrCopyOutOfPlaneStiffness, L"墙面外刚度系数", nullptr},
    {kStrCopyPickSources, L"请选择需要复制参数的构件:", nullptr},
    {kStrCopyDone, L"层间复制完成。", nullptr},
    {kStrCopyFloorItem, L"%d层", nullptr},
};
}  // namespace
