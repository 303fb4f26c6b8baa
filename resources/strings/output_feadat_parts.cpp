// Texts of the shell parts and member records of the calculation data file.
#include "resources/StringTable.h"
#include "resources/strings/MeshPartsStringIds.h"

namespace {
const kvq::res::StringTableFragment kFeaPartStrings{
    {kStrFeaWallShapeIrregular, L"墙元形状不规则,建议检查墙在上下层对位关系(%s)",
     L"The wall element has an irregular shape: check how the wall lines up with the floors above and below (%s)"},
    {kStrFeaWallColumnInvalid, L"墙柱信息有误(%s)", L"The wall column is wrong (%s)"},
    {kStrFeaWallBeamInvalid, L"墙梁信息有误(%s)", L"The wall beam is wrong (%s)"},
    {kStrFeaWallBeamIdDuplicate, L"超梁与墙梁ID重复(%s)", L"The beam has the id of a wall beam (%s)"},
    {kStrFeaWallColumnWithoutPieces, L"墙柱 %d 没有墙段,墙柱信息有误",
     L"Wall column %d has no wall pieces: it is wrong"},
};
}  // namespace
