// Texts of the solid-element generation.
#include "resources/StringTable.h"
#include "resources/strings/SolidStringIds.h"

namespace {
const kvq::res::StringTableFragment kSolidStrings{
    {kStrSolidExchangeNotWritten, L"无法写入实体网格交换文件%s(%s)，该层实体构件未划分",
     L"The solid-mesh exchange file %s cannot be written (%s): the floor's solid members are not meshed"},
    {kStrSolidResultMissing, L"实体网格划分未给出结果文件%s，该层实体构件未划分",
     L"The solid mesher gave no result file %s: the floor's solid members are not meshed"},
    {kStrSolidResultCutShort, L"实体网格结果文件%s第%d行有误或数量超出文件，其后内容被忽略",
     L"The solid-mesh result file %s is wrong at line %d or its count runs past the file: the rest is ignored"},
    {kStrSolidResultUnknownNode, L"实体网格结果引用了节点表中没有的节点%d，构件不生成实体(%s)",
     L"The solid-mesh result refers to node %d, which its node list does not hold: the member gets no solid (%s)"},
    {kStrWallColumnShellAndSolid, L"墙柱同时包含壳元和实体元,内力计算将被忽略(%s)",
     L"The wall column holds both shell and solid elements: its internal forces are ignored (%s)"},
    {kStrSolidSlabsAlone, L"模型中只有实体楼板而无实体梁、柱、墙，实体楼板按原方式计算",
     L"The model's only solid members are slabs, which get no solid elements without solid beams, columns or walls"},
};
}  // namespace
