// Texts of the ABAQUS exporter.
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"

namespace {
const kvq::res::StringTableFragment kAbaqusStrings{
    {kStrAbaqusFloorOutOfRange, L"ABAQUS数据：楼层%d超出了0到%d的范围，该层的节点和单元未编号。",
     L"ABAQUS data: floor %d is outside 0 to %d; its nodes and elements get no numbers."},
    {kStrAbaqusFloorTreeRoot, L"全部自然层", L"All natural floors"},
    {kStrAbaqusFloorTreeItem, L"第%d自然层", L"Natural floor %d"},
};
}  // namespace
