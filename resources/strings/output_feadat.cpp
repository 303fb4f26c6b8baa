// The calculation data file (fea.dat): progress texts and what its writers report.
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

namespace {
const kvq::res::StringTableFragment kOutputFeaDatStrings{
    {kStrFeaWriting, L"输出计算模型数据...", nullptr},
    {kStrFeaCaption, L"生成计算模型——输出计算模型数据", nullptr},
    {kStrFeaDone, L"输出计算模型数据完毕!", nullptr},
    {kStrFeaNotWritten, L"计算数据文件 %s 无法写入：%s", L"The calculation data file %s cannot be written: %s"},
    {kStrFeaWallsNotMeshed, L"墙元未剖分，模型不完整", L"the walls are not meshed and the model is incomplete"},
    {kStrFeaNonFiniteNumbers, L"有%d个数值为无穷大或非数（inf/nan），模型数据超出范围",
     L"%d numbers are infinite or not a number (inf/nan): the model's values are out of range"},
    {kStrFeaNodeNotWritten, L"计算数据文件 %s 段引用的节点 %d 没有写出，按节点 0 输出",
     L"Section %s of the calculation data file refers to node %d, which is not written; node 0 is written "
     L"instead"},
    {kStrFeaStoreyWithoutTower, L"第 %d 层塔 %d 没有塔楼数据，楼层按高度和宽度为 0 输出",
     L"Floor %d tower %d has no tower data; its storey is written with height and widths 0"},
    {kStrFeaStoreyWithoutArea, L"第 %d 层塔 %d 的塔楼轮廓面积为 0，楼层宽度按 0 输出",
     L"The outline of floor %d tower %d has no area; its storey widths are written as 0"},
    {kStrFeaParameterTableShort, L"分析参数 %d 的表只有 %d 项，少于所需的 %d 项，只读入已有的项",
     L"The table of analysis parameter %d has %d entries, fewer than the %d needed; only those are read"},
    {kStrFeaBucklingTableColumns, L"分析参数 656 的屈曲工况表只有 %d 列，每行至少需要工况号和系数两列，表未输出",
     L"The buckling-case table of analysis parameter 656 has %d columns; a row needs at least a case and a "
     L"coefficient, so the table is left out"},
    {kStrSideFileNotWritten, L"文件 %s 无法写入：%s", L"The file %s cannot be written: %s"},
    {kStrFeaGroundTypeOutOfRange, L"欧洲规范场地类别 %d 或反应谱类型 %d 超出范围，按最近的有效值输出",
     L"European ground type %d or spectrum type %d is out of range; the nearest valid one is written"},
    {kStrFeaMovingLoadLost, L"坐标(%g,%g)位置移动荷载丢失", L"The moving load at (%g,%g) is lost"},
    {kStrFeaSectionWithoutShape, L"截面 %d 没有可计算的截面形状，截面特性按 0 输出",
     L"Section %d has no shape that can be computed; its properties are written as 0"},
    {kStrFeaLinkNodeMissing, L"由于%d节点丢失,相关约束信息被忽略",
     L"Node %d is missing, so the link that refers to it is left out"},
};
}  // namespace
