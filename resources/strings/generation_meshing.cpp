// Texts of the wall meshing.
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

namespace {
const kvq::res::StringTableFragment kMeshingStrings{
    {kStrWallMeshTraceNotWritten, L"无法创建墙元剖分记录文件%s，剖分继续进行",
     L"The wall-meshing trace file %s cannot be created: the meshing goes on without it"},
    {kStrWallExitNodesBeyondLimit, L"墙元出口节点超限,请手工增加节点打断(%s)",
     L"The wall element has too many exit nodes: add nodes by hand to break it (%s)"},
    {kStrWallExitNodesCoincide, L"超单元出口节点重合忽略(%s)",
     L"Coincident exit nodes of the super-element ignored (%s)"},
    {kStrWallEdgesUnequal, L"墙元对边长度相差过大,未能剖分(%s)",
     L"Opposite edges of the wall element differ too much in length: it is not meshed (%s)"},
    {kStrWallMeshSizeInvalid, L"墙元网格尺寸无效(%g),墙元未剖分",
     L"The wall mesh size %g is not positive: the walls are not meshed"},
    {kStrWallSubdivisionWrong, L"墙元细分不正确(%s)", L"The wall element is not subdivided correctly (%s)"},
};
}  // namespace
