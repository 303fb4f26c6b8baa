// Texts of the floor loading: its progress and the faults of the host model it reports.
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"

namespace {
const kvq::res::StringTableFragment kLoadingStrings{
    {kStrLoadingRunning, L"载入结构模型及荷载信息...", nullptr},
    {kStrLoadingCaption, L"生成计算模型——载入结构模型", nullptr},
    {kStrLoadingFloor, L"    载入第%d层结构模型...", nullptr},
    {kStrLoadingDone, L"载入结构模型及荷载信息完毕!", nullptr},
    {kStrAnalysisRunning, L"模型分析及处理...", L"Analysing the model..."},
    {kStrAnalysisCaption, L"生成计算模型——模型分析及处理", L"Building the calculation model: model analysis"},
    {kStrAnalysisDone, L"模型分析及处理完毕!", L"Model analysis done!"},
    {kStrTooManyFloors, L"模型有%d个自然层，多于可生成的%d层，未载入结构模型。",
     L"The model has %d natural floors, more than the %d that can be generated: the structural model is not "
     L"loaded."},
    {kStrSectionKindUnknown, L"截面类型%d无法计算截面特性(%s)",
     L"Section kind %d has no shape the section library can compute (%s)"},
    {kStrColumnWithoutHeight, L"第%d层柱(构件号%d)的顶部与底部为同一节点，柱高度为零，未生成该柱",
     L"On floor %d the column (member id %d) has its top and its bottom at one node: it has no height and is left "
     L"out"},
    {kStrSteelShapeNotFound, L"型钢表中没有截面%s，截面类型%d(%s)",
     L"The section table has no shape %s for section kind %d (%s)"},
    {kStrSectionWithoutArea, L"截面尺寸不能构成截面，截面类型%d(%s)",
     L"The section's dimensions make no proper shape of kind %d (%s)"},
    {kStrHollowSlabUnusable, L"空心板定义%d的截面无法计算刚度，房间(%d)按楼板自身厚度计算",
     L"Hollow-slab definition %d has a section whose stiffness cannot be computed: room %d keeps its own thickness"},
    {kStrSlabBoundaryOpen, L"第%d层楼板(%d)的边界不封闭，未生成楼板",
     L"The boundary of the slab on floor %d (%d) does not close: no slab is made"},
    {kStrSkinBoundaryOpen, L"蒙皮(%d)的边界不封闭，未生成蒙皮及其荷载",
     L"The boundary of skin %d does not close: the skin and its loads are left out"},
    {kStrWallOpeningsLeftOut, L"墙只计入一个洞口，其余%d个洞口按实墙计算(%s)",
     L"The wall takes one opening: %d more are meshed solid (%s)"},
    {kStrWallOpeningsOverlapAlong, L"墙的洞口沿墙长方向重叠(%s)",
     L"Openings of the wall overlap along its length, one above another (%s)"},
    {kStrArcWallTopLevelled, L"弧形墙顶部倾斜被忽略(%s)", L"The sloping top of an arc wall is taken as level (%s)"},
    {kStrStairRoomUnusable, L"第%d层第%d个楼梯所在房间%d的角点少于3个或没有边界网格线，未生成该楼梯",
     L"Floor %d, stair %d: its room %d has fewer than three corners or no bounding grid lines; the stair is not "
     L"built"},
    {kStrStairFlightSharesZero, L"第%d层房间%d的楼梯第%d跑：上下梯段比例之和不大于0，未生成该跑",
     L"Floor %d, stair of room %d, flight %d: the shares of its lower and upper runs add up to 0 or less; the "
     L"flight is not built"},
    {kStrStairStripOnSlab, L"第%d层房间%d的楼梯第%d跑：水平段与同标高的楼板重叠，两者均按壳元计算(%s)",
     L"Floor %d, stair of room %d, flight %d: its level strip lies on a slab at the same level; both are meshed "
     L"as shells (%s)"},
};
}  // namespace
