// Why the analysis data archive (.pmd) could not be read or written.
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

namespace {
const kvq::res::StringTableFragment kModelArchiveStrings{
    {kStrArchiveLoadRecordDamaged, L"荷载记录已损坏", nullptr},
    {kStrArchiveWallListCount, L"墙列表的个数超出范围", nullptr},
    {kStrArchiveRecordDamaged, L"记录已损坏", nullptr},
    {kStrArchiveEndedEarly, L"文件提前结束", nullptr},
    {kStrArchiveReadWriteError, L"读写错误", nullptr},
    {kStrArchiveNewerVersion, L"文件版本比本程序新", nullptr},
    {kStrArchiveTrailingData, L"文件末尾有多余的数据", nullptr},
    {kStrArchiveNotCreated, L"文件不能创建", nullptr},
    {kStrArchiveNotWritten, L"文件不能写入（%s）", nullptr},
    {kStrArchiveNotReplaced, L"文件不能替换", nullptr},
    {kStrArchiveNotOpened, L"文件不能打开", nullptr},
    {kStrArchiveNegativeCount, L"个数为负", nullptr},
    {kStrArchiveCountBeyondFile, L"个数超出文件的剩余长度", nullptr},
    {kStrArchiveBarRecordDamaged, L"杆件记录已损坏", nullptr},
    {kStrArchiveIdDiffersFromKey, L"记录的编号与其在表中的键不一致", nullptr},
    {kStrArchiveMissingRecord, L"引用了文件中不存在的记录", nullptr},
    {kStrArchiveKeyTwice, L"表中有重复的键", nullptr},
};
}  // namespace
