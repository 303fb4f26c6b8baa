// Texts of the member-coefficient subsystem: what its automatic rules report.
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"

namespace {
const kvq::res::StringTableFragment kCoefficientStrings{
    {kStrCoefHostHasNoMember, L"自然层%d构件%d：宿主楼层模型中没有该构件，未自动计算其系数",
     L"natural floor %d, member %d: the host's floor model does not have it; its coefficients were not computed"},
    {kStrCoefHostHasNoFloor, L"自然层%d：宿主没有该层的楼层模型，未自动计算该层构件的系数",
     L"natural floor %d: the host has no floor model for it; its members' coefficients were not computed"},
};
}  // namespace
