// Texts of the tower subsystem.
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"

namespace {
const kvq::res::StringTableFragment kTowerStrings{
    {kStrTowerFloorsChanged, L"楼层组装变化，自动刷新多塔数据。", nullptr},
    {kStrTowerResetConfirm, L"确认要重置所有楼层属性及材料信息?", nullptr},
    // The same text in every language.
    {kStrTowerRelationError, L"Tower relation error!", nullptr},
};
}  // namespace
