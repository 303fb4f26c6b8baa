// Texts of the solid-element division of members and of the loads it carries onto the solids.
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

namespace {
const kvq::res::StringTableFragment kModelSolidStrings{
    {kStrSectionMeshTooLarge, L"%s: 截面网格超过网格划分的容量(%d个节点, %d个单元), 不划分实体单元", nullptr},
    {kStrSectionMeshFailed, L"%s: 截面轮廓无法划分网格, 不划分实体单元", nullptr},
    {kStrSolidColumnNotRectangular, L"非矩形截面柱设置实体后单元划分可能不正确(%s)", nullptr},
    {kStrSolidWithoutTopFace, L"%s: 实体单元没有顶面, 工况%d的荷载未能施加", nullptr},
    {kStrSolidAxisInvalid, L"%s: 实体轴线长度为0或两端截面不一致, 不划分实体单元", nullptr},
    {kStrSolidWithoutLoadedFace, L"%s: 实体单元没有受荷面, 工况%d的线荷载未能施加", nullptr},
    {kStrLineLoadWidthZero, L"%s: 受荷宽度为0, 工况%d的线荷载未能施加", nullptr},
    {kStrLineLoadOffFaces, L"%s: 工况%d的线荷载没有落到实体单元的面上", nullptr},
    {kStrSolidElementSizeInvalid, L"设计控制参数\"实体元尺寸\"的值(%s)不是正数, 构件不划分实体单元", nullptr},
    {kStrWallLoadBandZero, L"%s: 墙面荷载的作用带高度为0, 工况%d的荷载未能施加", nullptr},
    {kStrWallLoadOffFaces, L"%s: 工况%d的墙面荷载没有落到实体单元的面上", nullptr},
    {kStrSlabSolidTopAreaZero, L"%s: 楼板实体单元的顶面面积为0, 楼板荷载未能施加", nullptr},
    {kStrSlabLoadAreaZero, L"%s: 工况%d的楼板荷载作用面积为0, 未能施加", nullptr},
    {kStrSlabLoadOffFaces, L"%s: 工况%d的楼板荷载没有落到实体单元的面上", nullptr},
    {kStrSolidNodeFloorOutOfRange, L"%s: 楼层号超出节点计数表范围(0..%d), 不划分实体单元", nullptr},
};
}  // namespace
