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
    // The same text in every language.
    {kStrTowerRelationError, L"Tower relation error!", nullptr},
};
}  // namespace
