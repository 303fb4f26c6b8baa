// Texts of the wind subsystem: the warnings of the wind code factors, the rows of the room
// shape-factor panel, and the member-load panel with its messages.
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"

namespace {
const kvq::res::StringTableFragment kWindStrings{
    {kStrWindAspectRatioProtected, L"标高%gm位置高宽比超出规范限值8,可能导致横风向风振计算结果异常,进行保护", nullptr},
    {kStrWindFactorInputNotPositive, L"%s：%s = %g 不大于0，该项按0计",
     L"%s: %s = %g is not positive; the term is taken as 0"},
    {kStrWindFactorNotFinite, L"%s：计算结果不是有限数，该项按0计",
     L"%s: the result is not a finite number; the term is taken as 0"},
    {kStrWindRoomMuPlusX, L"+X向体型系数", nullptr},
    {kStrWindRoomMuMinusX, L"-X向体型系数", nullptr},
    {kStrWindRoomMuPlusY, L"+Y向体型系数", nullptr},
    {kStrWindRoomMuMinusY, L"-Y向体型系数", nullptr},
    {kStrWindRoughnessUnknown, L"风荷载：地面粗糙度参数 %d 不是 20101～20104 之一，风压按0计",
     L"Wind loads: the terrain roughness %d is not one of 20101 to 20104; the wind pressure is taken as 0"},
    {kStrWindExposureUnknown, L"风荷载：风压暴露类别参数 %d 不是 25401～25403 之一，风压按0计",
     L"Wind loads: the exposure %d is not one of 25401 to 25403; the wind pressure is taken as 0"},
    {kStrWindCaseFloorMissing, L"风荷载：工况 %d 没有第%d层的荷载表，该层该工况不加自动风荷载",
     L"Wind loads: case %d has no load table of floor %d; the floor gets no automatic wind load in that case"},
    {kStrWindDeviceUnconnected, L"风荷载：第%d层石化设备(ID %d)没有连接节点，不属于任何塔，不加风荷载",
     L"Wind loads: floor %d: petrochemical device (ID %d) connects to no joint; it belongs to no tower and gets no wind load"},
    {kStrWindNoPortalAxis, L"门刚风荷载：第%d层没有门式刚架轴线(与横向平行且有门刚柱的直轴线)，未计算门刚风荷载",
     L"Portal-frame wind: floor %d has no portal-frame axis (a straight axis along the transverse direction with a "
     L"portal-frame column); no portal-frame wind loads were computed"},
    {kStrWindAutoProgress, L"生成风荷载信息...", nullptr},
    {kStrWindAutoCaption, L"生成风荷载信息", nullptr},
    {kStrWindAutoFloor, L"    生成第%d层风荷载...", nullptr},
    {kStrWindAutoDone, L"生成风荷载信息完毕!", nullptr},
    {kStrWindRunAutomaticFirst, L"请先运行自动生成风荷载功能。", L"Run the automatic wind loads first."},
    {kStrWindCustomDirectionNoMemberLoads, L"自定义风向暂不支持屋面风荷载。",
     L"Member wind loads cannot be set for a custom wind direction."},
    {kStrWindBarRowX, L"X向", nullptr},
    {kStrWindBarRowY, L"Y向", nullptr},
    {kStrWindBarRowXNote, L"杆件截面X轴(3轴)方向的荷载", nullptr},
    {kStrWindBarRowYNote, L"杆件截面Y轴(2轴)方向的荷载", nullptr},
    {kStrWindSubCasePositive, L"+i", nullptr},
    {kStrWindSubCaseNegative, L"-i/不平衡", nullptr},
    {kStrWindSubCaseUnbalanced, L"不平衡2", nullptr},
    {kStrWindEnclosureClosed, L"封闭式", nullptr},
    {kStrWindEnclosurePartly, L"部分封闭式", nullptr},
    {kStrWindEnclosureOpen, L"敞开式", nullptr},
    {kStrWindTransverseY, L"Y", nullptr},
    {kStrWindTransverseX, L"X", nullptr},
    {kStrWindFloorsBelowNegative, L"与下方整体计算的层数不能为负数。",
     L"The number of floors computed together with those below cannot be negative."},
};
}  // namespace
