// Texts of the slab mesher and the polygon wall meshers.
#include "resources/StringTable.h"
#include "resources/strings/SlabMeshStringIds.h"

namespace {
const kvq::res::StringTableFragment kSlabMeshStrings{
    {kStrSlabBoundaryPointsBeyondLimit, L"弹性板出口节点过多忽略(%s),可尝试提高细分尺寸",
     L"The elastic slab has too many boundary nodes and is left unmeshed (%s): try a larger mesh size"},
    {kStrSlabNotMeshed, L"弹性板网格划分失败,未剖分(%s)",
     L"The elastic slab's boundary cannot be meshed: it is left unmeshed (%s)"},
    {kStrSlabMeshSizeInvalid, L"弹性板网格尺寸无效(%g，%s),弹性板未剖分",
     L"The slab mesh size %g (%s) is not positive: the slabs are not meshed"},
    {kStrSlabMeshSizeParameter, L"分析参数637", L"analysis parameter 637"},
    {kStrStairMeshSizeKey, L"设计控制参数“楼梯板网格细分尺度(m)”", L"the design-control key of the stairs' mesh size"},
    {kStrWallPolygonNotMeshed, L"墙元多边形网格划分失败,未剖分(%s)",
     L"The wall panel's polygon cannot be meshed: it gets no elements (%s)"},
};
}  // namespace
