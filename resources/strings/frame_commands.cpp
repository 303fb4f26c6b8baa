// Strings of the frame's commands that the module adds to its table.
#include "resources/StringTable.h"
#include "resources/strings/FrameStringIds.h"

namespace {
const kvq::res::StringTableFragment kFrameCommandStrings{
    {kStrCommandUnavailable, L"%s: 此功能尚未提供", L"%s: not available yet"},
    {kStrExportNoFloors, L"转换生成的模型没有楼层，未导出。",
     L"The transfer generation left no floors; nothing was exported."},
    {kStrCommandStopped, L"命令 %s 中止：%s", L"The command %s stopped: %s"},
    {kStrUnknownFailure, L"未知的错误", L"an unknown failure"},
};
}  // namespace
