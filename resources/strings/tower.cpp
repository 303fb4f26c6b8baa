// Texts of the tower subsystem.
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"

namespace {
const kvq::res::StringTableFragment kTowerStrings{
    {kStrTowerFloorsChanged, L"楼层组装变化，自动刷新多塔数据。", nullptr},
    {kStrTowerResetConfirm, L"确认要重置所有楼层属性及材料信息?", nullptr},
    {kStrBuildOrderTransferBeam, L"%d层%d号梁为转换梁,该层与其上两层合并施工次序", nullptr},
    {kStrBuildOrderTransferColumn, L"%d层%d号柱为转换柱,该层与其上两层合并施工次序", nullptr},
    {kStrBuildOrderTransferBrace, L"%d层%d号斜杆为水平转换构件,该层与其上两层合并施工次序", nullptr},
    {kStrBuildOrderColumnOnBeams, L"%d层%d号柱为梁托柱,该层与%d层合并施工次序", nullptr},
    {kStrBuildOrderBraceOnBeams, L"%d层%d号斜杆为梁托斜杆,该层与%d层合并施工次序", nullptr},
    {kStrBuildOrderDropMemberSteps, L"存在指定过施工次序的构件,是否删除数据?", nullptr},
    {kStrTowerSwitchOffQuestion,
     L"%d层存在未正确分塔构件,是否改为不考虑多塔?\n(若选择否，则应在多塔平面中使用“增加围区”功能，\n"
     L"将未分塔的构件或节点围入已有的多塔围区中。\n详见帮助文档\"多塔自动生成\"功能说明(F1帮助))。",
     nullptr},
    {kStrTowerAnalysisText, L"模型塔信息分析...", nullptr},
    {kStrTowerAnalysisCaption, L"模型塔信息分析", nullptr},
    {kStrTowerManualNumbers, L"手工进行过塔号指定,程序不再自动生成多塔信息。", nullptr},
    {kStrTowerManualNumbersNotice, L"注意：手工进行过塔号指定，程序不再自动生成多塔信息。", nullptr},
    {kStrTowerFloorCountQuestion, L"手工指定分塔后模型层数变化,是否清空手工划分的多塔数据?\n(选否继续运行可能出错)", nullptr},
    {kStrTowerRegionSearchText, L"    各层分塔围区搜索...", nullptr},
    {kStrTowerNumberingText, L"    形成塔号及多塔连接关系...", nullptr},
    {kStrTowerDefaultsText, L"    形成各塔属性默认值...", nullptr},
    {kStrTowerOrderKept, L"手工指定施工次序,程序不再自动生成。", nullptr},
    {kStrTowerOrderStale, L"手工指定的施工次序失效,程序自动刷新。", nullptr},
    {kStrTowerEnvelopeFewStoreys, L"多塔最高层数不高于8层，不建议使用多塔包络计算功能。", nullptr},
    {kStrTowerAnalysisDone, L"模型塔信息分析完毕!", nullptr},
    {kStrTowerQuestionNo, L"未选“是”，按“否”继续：%s", L"Not answered Yes, going on as No: %s"},
    {kStrTowerGradeFileCut, L"%s 末尾 %d 字节不足一条记录，未读入。",
     L"%s: the last %d bytes are not a whole record and were not read."},
    // The same text in every language.
    {kStrTowerRelationError, L"Tower relation error!", nullptr},
};
}  // namespace
