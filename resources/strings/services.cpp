// Texts of the shared services: the log's stand-in for an unusable message, the refusals of the
// named-section file, the work folders and the model-check entries, and the check-result box.
#include "resources/StringTable.h"
#include "resources/strings/ServicesStringIds.h"

namespace {
const kvq::res::StringTableFragment kServicesStrings{
    {kStrLogTextInvalid, L"非法的日志信息.", nullptr},

    {kStrWorkFolderNotCreated, L"工作目录 %s 无法创建。", L"The work folder %s cannot be created."},
    {kStrLoadFileNotCopied, L"%s 无法复制到工作目录 %s 中。", L"%s cannot be copied into the work folder %s."},
    // The same text in every language.
    {kStrAutoFileUnreadable, L"Read AUTO file error!", nullptr},
    {kStrAutoFileUnwritable, L"子模型列表文件 %s 无法写入。", L"The part file %s cannot be written."},
    {kStrWorkFolderNotEntered, L"无法进入工作目录 %s。", L"The work folder %s cannot be entered."},
    {kStrPartWithoutFolder, L"子模型 %d 没有工作目录。", L"Part %d has no work folder."},
    {kStrProjectFolderNotReentered, L"无法重新进入工程目录 %s。", L"The project folder %s cannot be entered again."},

    {kStrSectionFileDamagedNotRead, L"数据段文件 %s 已损坏，数据段 %s 未读入。",
     L"The section file %s is damaged; section %s was not read."},
    {kStrSectionLargerThanExpected, L"数据段 %s（文件 %s）有 %I64d 字节，超过预期的 %I64d 字节，未读入。",
     L"The section %s of %s holds %I64d bytes, more than the %I64d expected; it was not read."},
    {kStrSectionUnreadable, L"数据段 %s（文件 %s）无法读入。", L"The section %s of %s could not be read."},
    {kStrSectionBadNameOrData, L"数据段\"%s\"无法写入 %s：名称或数据无效。",
     L"The section \"%s\" cannot be written to %s: bad name or data."},
    {kStrSectionFileNotOpened, L"数据段文件 %s 无法打开，数据段 %s 未写入。",
     L"The section file %s cannot be opened; section %s was not written."},
    {kStrSectionFileDamagedNotWritten, L"数据段文件 %s 已损坏，数据段 %s 未写入。",
     L"The section file %s is damaged; section %s was not written."},
    {kStrSectionFileTooLarge, L"数据段文件 %s 将超出允许的大小，数据段 %s 未写入。",
     L"The section file %s would grow too large; section %s was not written."},
    {kStrSectionFileFull, L"数据段文件 %s 已有 %d 个数据段，数据段 %s 未添加。",
     L"The section file %s already holds %d sections; section %s was not added."},
    {kStrSectionFileNotWritten, L"数据段文件 %s 无法写入，数据段 %s 未写入。",
     L"The section file %s cannot be written; section %s was not written."},

    {kStrSectionDamaged, L"数据段 %s（文件 %s）已损坏（第 %I64d 字节处），未读入；内存中的数据保持不变。",
     L"The section %s of %s is damaged (at byte %I64d); it was not read and the data in memory was kept."},
    {kStrSectionTooLargeToWrite, L"数据段 %s 有 %I64d 字节，超过允许的 %I64d 字节，未写入 %s；原有数据段保持不变。",
     L"The section %s would hold %I64d bytes, more than the %I64d allowed; it was not written to %s and the stored "
     L"section was kept."},

    {kStrCheckEntryRefused, L"数检条目 %d（构件 %d，编号 %d）未记入：自然层 %d 不存在。",
     L"Model-check entry %d for element %d (id %d) refused: natural floor %d does not exist."},

    {kStrCheckBoxCaption, L"KVQ生成数据及数检", L"Check Result"},
    {kStrCheckBoxViewDetail, L"查看", L"View Detail"},
    {kStrCheckBoxClose, L"关闭", L"Close"},

    {kStrDesignControlNotWritten, L"设计控制文件 %s 无法写入，参数\"%s\"未写回。",
     L"The design-control file %s cannot be written; the key \"%s\" was not written back."},
    {kStrDesignControlValueUnreadable, L"设计控制文件 %s 中参数\"%s\"的值无法识别，使用默认值\"%s\"。",
     L"The design-control file %s holds an unreadable value for the key \"%s\"; the default \"%s\" is used."},
    {kStrDesignControlTemplateNotCopied, L"设计控制模板 %s 无法复制到工程目录。",
     L"The design-control template %s cannot be copied into the project folder."},
    {kStrFileNotWrittenInFull, L"未能完整写入", L"could not be written in full"},

    {kStrGridValueNotNumber, L"\"%s\"的值\"%s\"不是数字，未修改。",
     L"\"%s\" does not take \"%s\": it is no number; the row is unchanged."},
    {kStrGridValueNotWholeNumber, L"\"%s\"的值\"%s\"不是整数，未修改。",
     L"\"%s\" does not take \"%s\": it is no whole number; the row is unchanged."},
    {kStrGridValueNotInList, L"\"%s\"的值\"%s\"不在可选项中，未修改。",
     L"\"%s\" does not take \"%s\": it is not one of its options; the row is unchanged."},
    {kStrGridNameCaption, L"参数名", L"Name"},
    {kStrGridValueCaption, L"参数值", L"Value"},
};
}  // namespace
