// Texts of the generation driver: the end of a run and the summary of the check report.
#include "resources/StringTable.h"
#include "resources/strings/GenerationStringIds.h"

namespace {
const kvq::res::StringTableFragment kGenerationStrings{
    {kStrGenerationFinished, L"计算模型数据生成结束，可开始计算!", nullptr},
    {kStrCheckHint, L"提示：部分数检项目可返回建模菜单，使用[楼层组装->计算数检]功能进行定位查询。", nullptr},
    {kStrCheckSummaryHead, L"注意：数检报告中共有", nullptr},
    {kStrCheckSummaryErrors, L" %d个错误", nullptr},
    {kStrCheckSummaryWarnings, L" %d个警告", nullptr},
    {kStrCheckSummaryOthers, L" %d个其他信息", nullptr},
    {kStrCheckNoProblem, L"[%s]:数检未发现问题", nullptr},
    {kStrCheckReportUnwritable, L"错误：数检报告 %s 无法写入，数检结果缺失。", nullptr},
    {kStrLastCheckReportMissing, L"上次生成数据的数检报告 %s 未能写入，没有可查看的数检结果。",
     L"The check report %s of the last run could not be written; there are no check results to show."},
    {kStrModelCheckListNotSaved, L"模型检查列表未能保存。", L"The model-check list could not be saved."},
    {kStrReportNotOpened, L"无法打开", L"cannot be opened"},
    {kStrNoCheckReport, L"没有数检报告 %s，请先生成数据(gendata)。",
     L"There is no check report %s: generate the data (gendata) first."},
    {kStrOutputSetKept, L"错误：本次生成的文件未能全部写入，保留上次生成的全部结果文件。",
     L"Error: not every file of this run could be written; the files of the previous run are kept."},
    {kStrOutputSetOlderThanLastRun, L"上次生成数据未完成，现有结果是更早一次生成（%s）的，没有可查看的数检结果。",
     L"The last run did not finish; the results in place are those of an earlier run (%s): there are no check "
     L"results of the last run to show."},
    {kStrOutputSetIncomplete, L"生成的结果文件不完整（%s 缺失或已改变），没有可查看的数检结果。",
     L"The files of the last run are not whole (%s is missing or changed): there are no check results to show."},
    {kStrOutputSetOlderThanModel, L"模型在生成现有结果（%s）之后已修改，没有可查看的本模型的数检结果。",
     L"The model changed after the results in place were made (%s): there are no check results of this model to "
     L"show."},
};
}  // namespace
