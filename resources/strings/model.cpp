// Texts of the analysis model: the descriptions of its objects and the model's own messages.
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

namespace {
const kvq::res::StringTableFragment kModelStrings{
    {kStrDescriptionHead, L"%d:%d层%d号", nullptr},
    {kStrDescriptionAtCentroid, L"%d:%d层%d号，(%.f,%.f,%.f)", nullptr},
    // The same text in every language.
    {kStrUnhandledComponentLoad, L"Not handled component load.", nullptr},
    {kStrIdOutOfRange, L"编号超出范围: 第%d层第%d号, 楼层须在0..%d之间, 序号须在0..%d之间", nullptr},
    {kStrIdFloorOutOfRange, L"楼层号%d超出计数表范围(0..%d)", nullptr},
    {kStrIdsExhausted, L"编号%d已是最大值, 无法再编新号", nullptr},
    {kStrBarWithoutGridLine, L"%s: 杆件没有所在的网格线", nullptr},
    {kStrCraneLoadMemberInvalid, L"第%d层吊车荷载的构件号%g无效, 该荷载未计入", nullptr},
    {kStrSlabCornerAreaZero, L"楼板网格角点面积为0, 按节点围成面积计算荷载: %s", nullptr},
    {kStrStoreNotSaved, L"分析数据文件 %s 未能保存: %s", nullptr},
    {kStrStoreNotLoaded, L"分析数据文件 %s 未能读入: %s", nullptr},
    {kStrSectionSwapCycle, L"截面记录%d的高度互换引用成环，按无截面处理", nullptr},
    {kStrGeneratedSectionsFull, L"生成截面已达%d个, 截面(%d, %d×%d)未生成", nullptr},
};
}  // namespace
