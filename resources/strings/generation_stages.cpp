// Progress texts of the generation's stages: the model adjustment and the calculation information.
#include "resources/StringTable.h"
#include "resources/strings/GenerationStringIds.h"

namespace {
const kvq::res::StringTableFragment kGenerationStageStrings{
    {kStrAdjustRunning, L"模型修正调整...", nullptr},
    {kStrAdjustCaption, L"生成计算模型——模型修正调整", nullptr},
    {kStrAdjustDone, L"模型修正调整完毕!", nullptr},
    {kStrCalcInfoRunning, L"生成计算相关信息...", nullptr},
    {kStrCalcInfoCaption, L"生成计算模型——生成计算相关信息", nullptr},
    {kStrVerticalMembersRunning, L"    竖向构件调整...", nullptr},
    {kStrMeshWallsRunning, L"    墙元剖分...", nullptr},
    {kStrCalcInfoDone, L"计算信息生成完毕!", nullptr},
};
}  // namespace
