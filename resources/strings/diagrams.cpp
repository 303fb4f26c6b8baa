// Texts of the calculation diagrams.
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

namespace {
const kvq::res::StringTableFragment kDiagramStrings{
    {kStrDiagramWallColumnWallMissing, L"墙柱%d的墙%d不在计算模型中, 平面简图未画该墙柱",
     L"Wall column %d: wall %d is not in the calculation model; the plan diagram leaves the wall column out"},
    {kStrDiagramColumnNodeMissing, L"柱%d的节点%d不在计算模型中, 平面简图未画该柱",
     L"Column %d: node %d is not in the calculation model; the plan diagram leaves the column out"},
    {kStrDiagramBraceHostMissing, L"斜杆%d的楼层斜杆%d或其节点不在模型中, 平面简图未画该斜杆",
     L"Brace %d: floor brace %d or its joint is not in the building model; the plan diagram leaves the brace out"},
    {kStrPanelWallSurfaceLoads, L"墙面外荷载", L"Wall out-of-plane loads"},
    {kStrPanelMemberLoads, L"杆件荷载", L"Member loads"},
    {kStrCaseDead, L"恒", L"Dead"},
    {kStrCaseLive, L"活", L"Live"},
    {kStrCaseWindXPlus, L"风X+", L"Wind X+"},
    {kStrCaseWindXMinus, L"风X-", L"Wind X-"},
    {kStrCaseWindYPlus, L"风Y+", L"Wind Y+"},
    {kStrCaseWindYMinus, L"风Y-", L"Wind Y-"},
    {kStrCaseAirDefence, L"人防", L"Civil air defence"},
    {kStrCaseTemperature, L"温度", L"Temperature"},
    {kStrCaseSeismicX, L"水平地震X", L"Horizontal seismic X"},
    {kStrCaseSeismicY, L"水平地震Y", L"Horizontal seismic Y"},
    {kStrCaseGivenForceX, L"指定水平力X", L"Given horizontal force X"},
    {kStrCaseGivenForceY, L"指定水平力Y", L"Given horizontal force Y"},
    {kStrCaseWater, L"水", L"Water"},
    {kStrCaseSoil, L"土", L"Soil"},
    {kStrCaseReactionXPlus, L"反X+", L"Reverse X+"},
    {kStrCaseReactionXMinus, L"反X-", L"Reverse X-"},
    {kStrCaseReactionYPlus, L"反Y+", L"Reverse Y+"},
    {kStrCaseReactionYMinus, L"反Y-", L"Reverse Y-"},
    {kStrTipLoadsHead, L"荷载(kN,m):\n", L"Loads (kN, m):\n"},
    // The host reads the number after "第" from the selected entry: one text in both languages.
    {kStrFloorListPart, L"第%d号塔", nullptr},
    {kStrFloorListStep, L"第%d步", nullptr},
};
}  // namespace
