// Texts of the definition commands: their panel rows and the progress of the floor-wide deletes.
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"

namespace {
const kvq::res::StringTableFragment kSpecCommandStrings{
    {kStrHingeEndPrompt, L"请指定需要设置为铰接的梁端:", nullptr},
    {kStrSlidingEndPrompt, L"请指定需要设置为滑动支座的梁端:", nullptr},
    {kStrRedistributionFactorRow, L"调幅系数", nullptr},
    {kStrTorsionReductionRow, L"扭矩折减系数", nullptr},
    {kStrStiffnessFactorRow, L"刚度系数", nullptr},
    {kStrShearFactorXRow, L"x向剪力系数", nullptr},
    {kStrShearFactorYRow, L"y向剪力系数", nullptr},
    {kStrAxialRatioDeltaRow, L"轴压比限值增减量", nullptr},
    {kStrDeletingDefinitions, L"删除特殊构件定义信息...", nullptr},
    {kStrDeletingDefinitionsCaption, L"删除特殊构件定义信息", nullptr},
    {kStrDeletingFloorDefinitions, L"    删除第%d标准层特殊构件定义信息...", nullptr},
    {kStrDefinitionsDeleted, L"删除特殊构件定义信息完毕!", nullptr},
    {kStrReleaseEndPrompt, L"请设置好自由度释放比例后点选或框选相应梁端", nullptr},
    {kStrRotationReleaseRow, L"转动释放比例(%)", nullptr},
    {kStrRotationReleaseRowDescription, L"100表示完全释放，即完全铰接；0表示完全约束，即固接。", nullptr},
    {kStrFlangeWidthRow, L"砼翼板有效宽度be", nullptr},
    {kStrSlabThicknessRow, L"砼翼板厚度hc1", nullptr},
    {kStrHaunchHeightRow, L"板托高度hc2", nullptr},
    {kStrHaunchTopWidthRow, L"板托顶部宽度", nullptr},
    {kStrHaunchBottomWidthRow, L"板托底部宽度", nullptr},
    {kStrMillimetreUnit, L"单位(mm)", nullptr},
    {kStrSteelPlateThicknessRow, L"钢板厚(mm)", nullptr},
    {kStrSteelPlateHeightRow, L"钢板高(mm)", nullptr},
    {kStrSectionAreaRow, L"截面积", nullptr},
    {kStrShearArea2Row, L"2向剪切面积", nullptr},
    {kStrShearArea3Row, L"3向剪切面积", nullptr},
    {kStrTorsionConstantRow, L"扭转常数", nullptr},
    {kStrInertia2Row, L"绕2轴惯性矩", nullptr},
    {kStrInertia3Row, L"绕3轴惯性矩", nullptr},
    {kStrNodeWeightRow, L"节点自重比例(%)", nullptr},
    {kStrNodeWeightRowDescription, L"节点自重占杆件自重的百分比,如5%则填入5", nullptr},
    {kStrFunctionNotOpen, L"该功能暂未开放。", L"This function is not available yet."},
    {kStrRotationReleaseOutOfRange, L"转动释放比例应在0到100之间，%d未采用，梁端未修改。",
     L"The rotational release ratio must lie between 0 and 100: %d was not taken and no beam end was changed."},
};
}  // namespace
