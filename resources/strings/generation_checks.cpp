// Findings of the model check stage: load-range protection, end fixity, hinges, floating and
// cantilever members, temperature loads in rigid floors, coincident members; values taken from a
// model document edited after its side files were saved.
#include "resources/StringTable.h"
#include "resources/strings/ModelCheckStringIds.h"

namespace {
const kvq::res::StringTableFragment kModelCheckFindingStrings{
    {kStrBeamElementLoadClamped, L"梁单元荷载超界保护(%s)", nullptr},
    {kStrColumnLoadClamped, L"柱单元荷载超界保护(%s)", nullptr},
    {kStrWallPointLoadClamped, L"墙集中荷载超界保护(%s)", nullptr},
    {kStrBeamFixedBothEnds, L"梁两端均被嵌固(%s)", nullptr},
    {kStrColumnFixedBothEnds, L"柱两端均被嵌固(%s)", nullptr},
    {kStrBraceFixedBothEnds, L"支撑两端均被嵌固(%s)", nullptr},
    {kStrSpatialBraceJointRestrained, L"空间层节点关联斜杆均为铰接(%s),自动增加转动约束", nullptr},
    {kStrSpatialBraceEndFixed, L"空间层节点关联斜杆均为铰接(%s),自动修正其中一端为固接", nullptr},
    {kStrJointAllHinged, L"节点关联构件均为铰接(%s)", nullptr},
    {kStrCantileverBeamHinged, L"悬臂梁单侧铰(%s)", nullptr},
    {kStrBeamElementFloating, L"梁单元悬空(%s)", nullptr},
    {kStrBeamElementCantilever, L"梁单元悬臂(%s)", nullptr},
    {kStrCantileverColumnHinged, L"悬臂柱单侧铰(%s)", nullptr},
    {kStrColumnFloating, L"柱单元悬空(%s)", nullptr},
    {kStrColumnCantilever, L"柱单元悬臂(%s)", nullptr},
    {kStrCantileverBraceHinged, L"悬臂支撑单侧铰(%s)", nullptr},
    {kStrBraceFloating, L"支撑悬空(%s)", nullptr},
    {kStrBraceCantilever, L"支撑悬臂(%s)", nullptr},
    {kStrTemperatureInRigidFloor,
     L"第%d层存在需计算温度荷载但被刚性板约束的构件,建议将相关区域楼板指定为弹性膜或弹性板6。", nullptr},
    {kStrColumnMayCoincideWithBeam, L"柱与梁可能重合(%s)", nullptr},
    {kStrColumnMayCoincideWithBrace, L"柱与斜杆可能重合(%s)", nullptr},
    {kStrBraceMayCoincideWithBeam, L"斜杆与梁可能重合(%s)", nullptr},
    {kStrDocumentParameterTaken,
     L"分析参数%d：模型文件在%s保存之后修改过，取模型文件的值%s（%s中为%s）", nullptr},
    {kStrDocumentPropertyTaken,
     L"构件%d的属性%s：模型文件在%s保存之后修改过，取模型文件的值%s（%s中为%s）", nullptr},
    {kStrDocumentValueNotSaved, L"未给出", nullptr},
};
}  // namespace
