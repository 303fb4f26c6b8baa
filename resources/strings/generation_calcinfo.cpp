// Texts of the calculation-information steps: rigid floors and mass centres, short beams.
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

namespace {
const kvq::res::StringTableFragment kCalcInfoStrings{
    {kStrMassCentreNodeSkipped, L"质心统计时跳过格式异常节点(%s)", nullptr},
    {kStrShortBeamNotLinked, L"短梁未能转换为刚性连接(%s)", nullptr},
};
}  // namespace
