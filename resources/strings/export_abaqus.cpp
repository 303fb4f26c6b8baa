// Texts of the ABAQUS exporter.
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"

namespace {
const kvq::res::StringTableFragment kAbaqusStrings{
    {kStrAbaqusFloorOutOfRange, L"ABAQUS数据：楼层%d超出了0到%d的范围，该层的节点和单元未编号。",
     L"ABAQUS data: floor %d is outside 0 to %d; its nodes and elements get no numbers."},
    {kStrAbaqusWmassUnreadable, L"打开wmass.out文件出错，请先完成上部结构计算与设计！",
     L"wmass.out could not be opened: run the analysis and design of the superstructure first."},
    {kStrAbaqusSteelGradeNotTabled, L"ABAQUS数据：材料%s的屈服强度%d不在钢材强度表中，其塑性参数未写出。",
     L"ABAQUS data: material %s: the yield strength %d is not in the steel strength table; its plastic data "
     L"are not written."},
    {kStrAbaqusFloorTreeRoot, L"全部自然层", L"All natural floors"},
    {kStrAbaqusFloorTreeItem, L"第%d自然层", L"Natural floor %d"},
};
}  // namespace
