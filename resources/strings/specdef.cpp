// Texts of the special definitions' default rules.
#include "resources/StringTable.h"
#include "resources/strings/SpecDefRulesStringIds.h"

namespace {
const kvq::res::StringTableFragment kSpecDefRuleStrings{
    {kStrRefreshingDefaults, L"刷新特殊构件定义信息默认值...", nullptr},
    {kStrRefreshingFloorDefaults, L"    生成第%d标准层特殊构件定义信息默认值...", nullptr},
    {kStrDefaultsRefreshed, L"刷新特殊构件定义信息完毕!", nullptr},
    {kStrCompositeDataKept, L"已经存在组合梁数据,自动生成时不会覆盖已有数据,若需全部重生成请先清空组合梁数据。",
     nullptr},
    {kStrBeamStiffnessParameterAbsent, L"分析参数%d未给出，%d根梁的刚度放大系数按1.0取值（不放大）",
     L"Analysis parameter %d is not given: the stiffness factor of %d beams is taken from it as 1.0 (no "
     L"amplification)"},
    {kStrCraneRailJointMissing, L"吊车 %d 的轨道节点 %d 不在本标准层上，这条轨道下的梁不标为吊车梁。",
     L"Crane %d names rail joint %d, which the standard floor does not have; no beam under that rail is marked "
     L"as a crane beam."},
};
}  // namespace
