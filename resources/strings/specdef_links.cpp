// Texts of the link dialogs and the brace damper commands.
#include "resources/StringTable.h"
#include "resources/strings/LinkDialogStringIds.h"

namespace {
const kvq::res::StringTableFragment kLinkStrings{
    {kStrLinkDampingHeader, L"阻尼\nC(kN.s/m)", L"Damping\nC(kN.s/m)"},
    {kStrLinkExponentHeader, L"阻尼指数\nexp", L"Damping\nexp"},
    {kStrLinkTensionStiffnessHeader, L"抗拉刚度\nKt(kN/m)", L"Tension stiff.\nKt(kN/m)"},
    {kStrLinkAreaHeader, L"截面积\nA(m2)", L"Area\nA(m2)"},
    {kStrLinkYieldForceHeader, L"屈服力\nKY(kN)", L"Yield force\nKY(kN)"},
    {kStrLinkPostYieldRatioHeader, L"屈服后\n刚度比KYR", L"Post-yield\nratio KYR"},
    {kStrLinkGapStiffnessHeader, L"刚度\nK(kN/m)", L"Stiffness\nK(kN/m)"},
    {kStrLinkGapOpeningHeader, L"间隙\nOpen(m)", L"Gap\nOpen(m)"},
    {kStrLinkNoDefinition, L"无相关定义", L"No definition"},
    {kStrLinkDefinitionName, L"连接属性%d", L"Link property %d"},
    {kStrLinkTypeLinear, L"线性", L"Linear"},
    {kStrLinkTypeBuckling, L"屈曲约束支撑", L"Buckling-restrained brace"},
    {kStrLinkTypeDamper, L"阻尼器", L"Damper"},
    {kStrLinkTypeWen, L"塑性单元(Wen)", L"Plastic (Wen)"},
    {kStrLinkTypeIsolator, L"隔震支座", L"Isolator"},
    {kStrLinkTypeGap, L"间隙", L"Gap"},
    {kStrPickBracesForDampers, L"请选择需要指定为减震单元的斜杆", L"Pick the braces that become damping elements"},
    {kStrPickDamperToChange, L"请选择需要修改的减震单元", L"Pick the damping element to change"},
    {kStrPickDampersToDelete, L"请选择需要删除的减震单元", L"Pick the damping elements to delete"},
    {kStrLinkExpandCatalogue, L"↓ 打开数据库 ↓", L"↓ Open database ↓"},
    {kStrLinkFoldCatalogue, L"↑ 收起 ↑", L"↑ Fold ↑"},
    {kStrProductDatabaseUnreadable, L"产品数据库“%s”无法读取：%s", L"The product database \"%s\" cannot be read: %s"},
    {kStrLinkNameTooLong, L"名称过长（超过1023字节），未采用。", L"The name is too long (over 1,023 bytes) and was not taken."},
};
}  // namespace
