// Strings of the plug-in frame and of the analysis objects' descriptions.
#include "resources/StringTable.h"

namespace {
const kvq::res::StringTableFragment kFrameStrings{
    {1433, L"%d:%d层%d号，(%.f,%.f,%.f)-(%.f,%.f,%.f)", nullptr},
    {1465, L"已进入前处理模块,可直接点击菜单进行后续操作", nullptr},
    {1466, L"第%d标准层", nullptr},
    {1467, L"第%d自然层", nullptr},
};
}  // namespace
