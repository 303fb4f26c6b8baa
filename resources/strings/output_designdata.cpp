// Why the design-data file (.2ds) could not be read whole or could not be written.
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

namespace {
const kvq::res::StringTableFragment kOutputDesignDataStrings{
    {kStrDesignDataNegativeCount,
     L"设计数据文件 %s 已损坏：数据段 %s 第 %I64d 字节处的个数 %I64d 为负。只保留此前读入的完整记录。",
     L"The design-data file %s is damaged: in section %s the count at byte %I64d is %I64d, which is negative. Only "
     L"the whole records read before it are kept."},
    {kStrDesignDataCountBeyondFile,
     L"设计数据文件 %s 已损坏：数据段 %s 第 %I64d 字节处的个数 %I64d 超出文件剩余的 %I64d "
     L"字节所能容纳的数目。只保留此前读入的完整记录。",
     L"The design-data file %s is damaged: in section %s the count at byte %I64d is %I64d, more entries than the "
     L"%I64d bytes left can hold. Only the whole records read before it are kept."},
    {kStrDesignDataEndedEarly,
     L"设计数据文件 %s 已损坏：数据段 %s 在第 %I64d 字节处提前结束。只保留此前读入的完整记录。",
     L"The design-data file %s is damaged: section %s ends early, at byte %I64d. Only the whole records read before "
     L"it are kept."},
    {kStrDesignDataNotRead, L"设计数据文件 %s 无法读取：%s", L"The design-data file %s cannot be read: %s"},
    {kStrDesignDataNotWritten, L"设计数据文件 %s 无法写入：%s", L"The design-data file %s cannot be written: %s"},
    {kStrDesignDataRelatedTowersFull, L"设计数据：第 %d 层塔 %d 的相关塔列表超过 %d 项，其余 %d 项未记录。",
     L"Design data: the related-tower list of floor %d, tower %d holds more than %d entries; the other %d are not "
     L"recorded."},
    {kStrDesignDataCaseCodesFull, L"设计数据：第 %d 层塔 %d 的荷载工况超过 %d 个，工况 %d 未记录。",
     L"Design data: floor %d, tower %d has more than %d load cases; case %d is not recorded."},
    {kStrDesignDataMergedBeamsFull, L"设计数据：并入墙内连梁 %d 的连梁超过 %d 根，连梁 %d 未列入其合并列表。",
     L"Design data: coupling beam %d in walls has more than %d coupling beams merged into it; coupling beam %d is "
     L"not listed among them."},
    {kStrDesignDataFloorsWithoutRebarLevels,
     L"设计数据：标准层 %s 的楼层参数未给出梁、柱、墙的钢筋等级，这些构件取分析参数 808～810 的默认钢筋等级。",
     L"Design data: the floor parameters of standard floor(s) %s give no rebar levels for beams, columns or walls; "
     L"their members take the default rebar grades of analysis parameters 808 to 810."},
    {kStrDesignDataNoDefaultSeismicGrade,
     L"设计数据：分析参数 %d 的值 %d 不是抗震等级，未定义抗震等级的构件按非抗震（70106）记录。",
     L"Design data: analysis parameter %d holds %d, which is no seismic grade; members without a seismic grade "
     L"are recorded as non-seismic (70106)."},
};
}  // namespace
