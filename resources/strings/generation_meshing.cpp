// Texts of the wall meshing.
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

namespace {
const kvq::res::StringTableFragment kMeshingStrings{
    {kStrWallMeshTraceNotWritten, L"无法创建墙元剖分记录文件%s，剖分继续进行",
     L"The wall-meshing trace file %s cannot be created: the meshing goes on without it"},
};
}  // namespace
