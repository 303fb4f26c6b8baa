// Texts of the calculation-information steps: walls, vertical members, transfer beams, rigid floors
// and mass centres, short beams.
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

namespace {
const kvq::res::StringTableFragment kCalcInfoStrings{
    {kStrMassCentreNodeSkipped, L"质心统计时跳过格式异常节点(%s)", nullptr},
    {kStrShortBeamNotLinked, L"短梁未能转换为刚性连接(%s)", nullptr},
    {kStrTransferBeamOnWallTop, L"边框梁定义为转换梁时不转换为壳元计算(%s)", nullptr},
    {kStrVirtualTransferBeam, L"虚梁定义为转换梁(%s)", nullptr},
    {kStrTransferBeamEndUnsupported, L"托墙转换梁一端未与柱正确连接,建议将连接构件设置为同截面转换梁(%s)", nullptr},
    {kStrWallBeamWallsBeyondCapacity, L"墙梁一侧的墙超过%d片，墙%d未计入该墙梁(%s)",
     L"One side of the wall beam holds more than %d walls: wall %d is left out of it (%s)"},
    {kStrWallBeamWithoutHeight, L"墙梁的墙高度之和为0，厚度取0(%s)",
     L"The heights of the wall beam's walls add up to 0: its thickness is taken as 0 (%s)"},
    {kStrWallColumnWithoutLength, L"墙柱%d的长度为0，厚度取0",
     L"Wall column %d has no length: its thickness is taken as 0"},
    {kStrFloorBeyondCounters, L"第%d层超出编号范围，该层的构件未调整(%s)",
     L"Floor %d lies beyond the numbering range: its member is not adjusted (%s)"},
};
}  // namespace
