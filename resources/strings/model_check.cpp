// Names of the module's model-check codes 1001 to 1023, in code order.
#include "resources/StringTable.h"

namespace {
const kvq::res::StringTableFragment kModelCheckStrings{
    {1442, L"荷载超界保护", nullptr},
    {1443, L"梁两端嵌固", nullptr},
    {1444, L"柱两端嵌固", nullptr},
    {1445, L"斜杆两端嵌固", nullptr},
    {1446, L"节点关联构件均铰接", nullptr},
    {1447, L"悬臂梁单侧铰", nullptr},
    {1448, L"悬臂柱单侧铰", nullptr},
    {1449, L"悬臂支撑单侧铰", nullptr},
    {1450, L"梁悬空", nullptr},
    {1451, L"柱悬空", nullptr},
    {1452, L"支撑悬空", nullptr},
    {1453, L"梁悬臂", nullptr},
    {1454, L"柱悬臂", nullptr},
    {1455, L"支撑悬臂", nullptr},
    {1456, L"边框梁定义为转换梁", nullptr},
    {1457, L"虚梁定义为转换梁", nullptr},
    {1458, L"转换梁未与柱正确连接", nullptr},
    {1459, L"斜墙洞口忽略", nullptr},
    {1460, L"墙元过长", nullptr},
    {1461, L"墙元细分不正确", nullptr},
    {1462, L"弧形墙顶部倾斜被忽略", nullptr},
    {1463, L"洞口尺寸过小或位置异常(洞口被忽略)", nullptr},
    {1464, L"杆件重合", nullptr},
};
}  // namespace
