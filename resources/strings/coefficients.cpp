// Texts of the member-coefficient subsystem: what its automatic rules report, and the rows,
// prompts and messages of its pages.
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"

namespace {
const kvq::res::StringTableFragment kCoefficientStrings{
    {kStrCoefHostHasNoMember, L"自然层%d构件%d：宿主楼层模型中没有该构件，未自动计算其系数",
     L"natural floor %d, member %d: the host's floor model does not have it; its coefficients were not computed"},
    {kStrCoefHostHasNoFloor, L"自然层%d：宿主没有该层的楼层模型，未自动计算该层构件的系数",
     L"natural floor %d: the host has no floor model for it; its members' coefficients were not computed"},
    {kStrClmuRowX, L"X向计算长度系数", L"X effective-length coefficient"},
    {kStrClmuRowY, L"Y向计算长度系数", L"Y effective-length coefficient"},
    {kStrClmuRowInPlane, L"面内计算长度系数", L"in-plane effective-length coefficient"},
    {kStrClmuRowOutOfPlane, L"面外计算长度系数", L"out-of-plane effective-length coefficient"},
    {kStrClmuRowBeamSideLength, L"梁面外长(m)", L"beam out-of-plane length (m)"},
    {kStrClmuZeroIsDefault, L"0表示使用程序默认值。", L"0 uses the program's default."},
    {kStrClmuPickColumns, L"请选择需要设置计算长度系数的柱", L"pick the columns to set effective-length coefficients of"},
    {kStrClmuPickBraces, L"请选择需要设置计算长度系数的支撑", L"pick the braces to set effective-length coefficients of"},
    {kStrClmuPickBeams, L"请选择需要设置面外长度的梁(m)", L"pick the beams to set the out-of-plane length (m) of"},
    {kStrClmuRowWallColumnHeight, L"墙柱计算高度(m)", L"wall-column calculation height (m)"},
    {kStrClmuZeroUsesDefault, L"0表示使用默认", L"0 uses the default"},
    {kStrClmuWallsOnlyInPlan, L"三维方式暂不支持墙柱选取,请切换至二维模式",
     L"wall columns cannot be picked in 3D; switch to the plan view"},
    {kStrLlcoRowReduce, L"活荷折减系数", L"live-load reduction coefficient"},
    {kStrLlcoRowGravity, L"活荷重力荷载代表值系数", L"gravity-representative coefficient of the live load"},
    {kStrLlcoPickReduce, L"请选择需要指定活荷折减系数的构件",
     L"pick the members to set the live-load reduction coefficient of"},
    {kStrLlcoPickGravity, L"请选择需要指定活荷重力荷载代表值系数的构件",
     L"pick the members to set the gravity-representative coefficient of the live load of"},
    {kStrLlcoBasicCase, L"基本活荷", L"basic live load"},
    {kStrLlcoRowCaseFactor, L"折减系数", L"reduction factor"},
};
}  // namespace
