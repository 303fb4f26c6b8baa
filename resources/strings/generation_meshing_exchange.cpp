// Texts of the outside wall mesher's exchange files.
#include "resources/StringTable.h"
#include "resources/strings/MeshPartsStringIds.h"

namespace {
const kvq::res::StringTableFragment kMeshExchangeStrings{
    {kStrMeshInputNotWritten, L"墙元剖分数据文件 %s 无法写入：%s",
     L"The wall-mesh input file %s cannot be written: %s"},
    {kStrMeshResultBadLine, L"墙元剖分结果文件 %s 第 %d 行格式有误,其后的结果未读入",
     L"The wall-mesh result file %s is malformed at line %d: the results from there on are not read"},
    {kStrMeshResultTooManyCorners, L"墙元剖分结果第 %d 块的单元 %d 角点多于四个,该单元被忽略",
     L"In block %d of the wall-mesh result, element %d has more than four corners: it is left out"},
    {kStrMeshResultUnknownPoint, L"墙元剖分结果第 %d 块的单元 %d 引用未定义的点 %d,该单元被忽略",
     L"In block %d of the wall-mesh result, element %d refers to the undefined point %d: it is left out"},
    {kStrMeshResultTooLarge, L"墙元剖分结果第 %d 块的点数或单元数 %d 超出范围,该块及其后的结果未读入",
     L"Block %d of the wall-mesh result gives %d points or elements, out of range: it and the rest are not read"},
};
}  // namespace
