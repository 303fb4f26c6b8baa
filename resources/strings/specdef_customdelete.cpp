// Texts of the custom delete dialog (those no other folder registers).
#include "resources/StringTable.h"
#include "resources/strings/CustomDeleteStringIds.h"

namespace {
const kvq::res::StringTableFragment kCustomDeleteStrings{
    {kStrDelNodes, L"节点属性", nullptr},
    {kStrDelExposedWallLoad, L"临空墙荷载", nullptr},
    {kStrDelDamper, L"减震单元", nullptr},
    {kStrDelWallKind, L"地下外墙/临空墙", nullptr},
    {kStrDelVerticalRebarRatio, L"竖向配筋率", L"Vertical reinforcement ratio"},
    {kStrDelAddedMass, L"附加质量", nullptr},
    {kStrDelNodeConstraint, L"节点约束", nullptr},
    {kStrDelTransferBeam, L"转换梁", nullptr},
    {kStrDelSolidBeam, L"实体梁", nullptr},
    {kStrDelSolidColumn, L"实体柱", nullptr},
    {kStrDelSolidWall, L"实体墙", nullptr},
    {kStrDelVerticalBeam, L"梁", nullptr},
    {kStrDelVerticalColumn, L"柱", nullptr},
    {kStrDelVerticalBrace, L"支撑", nullptr},
    {kStrDelVerticalWall, L"墙", nullptr},
    {kStrDelWindColumn, L"门刚抗风柱", nullptr},
};
}  // namespace
