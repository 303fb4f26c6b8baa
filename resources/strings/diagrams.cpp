// Texts of the calculation diagrams.
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

namespace {
const kvq::res::StringTableFragment kDiagramStrings{
    {kStrDiagramWallColumnWallMissing, L"墙柱%d的墙%d不在计算模型中, 平面简图未画该墙柱",
     L"Wall column %d: wall %d is not in the calculation model; the plan diagram leaves the wall column out"},
    {kStrDiagramColumnNodeMissing, L"柱%d的节点%d不在计算模型中, 平面简图未画该柱",
     L"Column %d: node %d is not in the calculation model; the plan diagram leaves the column out"},
    {kStrDiagramBraceHostMissing, L"斜杆%d的楼层斜杆%d或其节点不在模型中, 平面简图未画该斜杆",
     L"Brace %d: floor brace %d or its joint is not in the building model; the plan diagram leaves the brace out"},
};
}  // namespace
