// The old design-data file (TODES.QRX): missing, unreadable, or refused for what it says.
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

namespace {
const kvq::res::StringTableFragment kOutputProviderStrings{
    {kStrTodesQrxMissing, L"Error, can't find pre-proc data!", L"Error, can't find pre-proc data!"},
    {kStrTodesQrxNotRead, L"旧版设计数据文件 %s 无法读取：%s。该文件未被采用。",
     L"The old design-data file %s cannot be read: %s. The file is not used."},
    {kStrTodesQrxNegativeCount,
     L"旧版设计数据文件 %s 已损坏：数据段 %s 第 %I64d 字节处的个数 %I64d 为负。该文件未被采用。",
     L"The old design-data file %s is damaged: in section %s the count at byte %I64d is %I64d, which is negative. "
     L"The file is not used."},
    {kStrTodesQrxCountBeyondFile,
     L"旧版设计数据文件 %s 已损坏：数据段 %s 第 %I64d 字节处的个数 %I64d 超出文件剩余的 %I64d "
     L"字节所能容纳的数目。该文件未被采用。",
     L"The old design-data file %s is damaged: in section %s the count at byte %I64d is %I64d, more entries than "
     L"the %I64d bytes left can hold. The file is not used."},
    {kStrTodesQrxEndedEarly, L"旧版设计数据文件 %s 已损坏：数据段 %s 在第 %I64d 字节处提前结束。该文件未被采用。",
     L"The old design-data file %s is damaged: section %s ends early, at byte %I64d. The file is not used."},
    {kStrTodesQrxSeqNoOutOfRange,
     L"旧版设计数据文件 %s 已损坏：数据段 %s 第 %I64d 字节处的构件序号 %I64d 不在该层的 1 到 %I64d "
     L"之间。该文件未被采用。",
     L"The old design-data file %s is damaged: in section %s at byte %I64d the member's place %I64d is not within "
     L"1 to its floor's count %I64d. The file is not used."},
    {kStrTodesQrxAuxiliaryIndex,
     L"旧版设计数据文件 %s 已损坏：数据段 %s 第 %I64d 字节处的记录号 %I64d 不在 1 到 %I64d 之间。该文件未被采用。",
     L"The old design-data file %s is damaged: in section %s the record number at byte %I64d is %I64d, not within "
     L"1 to %I64d. The file is not used."},
    {kStrTodesQrxTooManyPairs,
     L"旧版设计数据文件 %s 已损坏：数据段 %s 第 %I64d 字节处的相关塔个数 %I64d 超过 %I64d。该文件未被采用。",
     L"The old design-data file %s is damaged: in section %s the count of related towers at byte %I64d is %I64d, "
     L"more than %I64d. The file is not used."},
};
}  // namespace
