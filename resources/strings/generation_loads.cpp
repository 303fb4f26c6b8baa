// Texts of the loads on members and joints: the host loads and library records that cannot be
// taken over, each named and left out.
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"

namespace {
const kvq::res::StringTableFragment kLoadsStrings{
    {kStrUnknownLoadType, L"无法识别的荷载类型%d，该荷载未计入(%s)",
     L"Unrecognized load type! Type %d is left out (%s)"},
    {kStrUnknownEquivalentLoad, L"等效荷载的类型%d或方向%d无法识别，该荷载未计入(%s)",
     L"An equivalent load of kind %d or direction %d that is not recognized is left out (%s)"},
    {kStrLoadDefinitionMissing, L"荷载定义%d不存在，该荷载未计入(%s)",
     L"Load definition %d does not exist: the load is left out (%s)"},
    {kStrLibraryRecordsOutOfRange, L"荷载库中构件%d的荷载记录超出范围，未计入(第%d层)",
     L"The load library's records of member %d lie outside its answer and are left out (floor %d)"},
    {kStrWallTopWithoutLength, L"墙顶两端平面位置重合，平面外荷载未计入(%s)",
     L"The wall's top ends lie at one plan point: its out-of-plane load is left out (%s)"},
    {kStrWallWithoutBoundary, L"墙没有边界网格线，荷载未计入(%s)",
     L"The wall has no boundary grid line: its loads are left out (%s)"},
    {kStrPointLoadMovedToMemberEnd, L"集中荷载位置超出构件端部，已移至端部(%s)",
     L"A point load past the member's end is moved onto the end (%s)"},
    {kStrMovingLoadDefinitionMissing, L"移动荷载%d的荷载定义%d不存在，未计入(第%d层)",
     L"Moving load %d names load definition %d, which does not exist: it is left out (floor %d)"},
    {kStrTransferRoomUnsupported, L"房间%d没有梁或墙支承，其楼面荷载未导算(标准层%d)",
     L"Room %d rests on no beam and no wall: its floor loads are not transferred (standard floor %d)"},
    {kStrTransferUnitWeightMissing, L"未给出混凝土容重(参数801)，楼板自重未计入导算荷载",
     L"The concrete unit weight (parameter 801) is not given: the slabs' self-weight is left out of the transferred loads"},
    {kStrConcreteUnitWeightAbsent,
     L"未给出混凝土容重(参数801)，以下自重按0计：%d根梁、柱、支撑的混凝土自重及质量，"
     L"%d片墙的自重及质量(含洞口上方的墙)，%d块楼板的自重，柱帽的重量，楼面荷载导算中的楼板自重",
     L"The concrete unit weight (parameter 801) is not given: these self-weights are taken as 0: the concrete of %d "
     L"beams, columns and braces (weight and mass), %d walls (weight and mass, the wall above openings included), "
     L"%d slabs, the column capitals, and the slabs' self-weight in the floor-load transfer"},
    {kStrSteelUnitWeightAbsent,
     L"未给出钢材容重(参数803)，以下自重按0计：%d根梁、柱、支撑的钢材自重及质量，%d片钢墙或钢板墙中钢板的自重及质量",
     L"The steel unit weight (parameter 803) is not given: these self-weights are taken as 0: the steel of %d beams, "
     L"columns and braces (weight and mass), and of %d steel walls or walls with steel plates (weight and mass)"},
    {kStrFixedModulusUnitWeightAbsent, L"未给出固定模量材料的容重(参数804)，%d片该材料墙的自重及质量按0计",
     L"The unit weight of the fixed-modulus material (parameter 804) is not given: the weight and mass of %d walls of "
     L"that material are taken as 0"},
    {kStrBasementSoilParameterAbsent, L"未给出地下室土压力参数(参数%d)，%d片地下室外墙的土压力按0计",
     L"The basement soil parameter %d is not given: the earth pressure on %d basement walls is taken as 0"},
    {kStrCodeStiffnessFactorAbsent, L"未给出刚度系数(参数%d)，%d根梁、柱或支撑的该项刚度按0计",
     L"The stiffness factor of parameter %d is not given: %d beams, columns or braces take that stiffness as 0"},
    {kStrTransferSelfWeightSwitch, L"楼面荷载导算：楼板自重计入恒载 = %d，混凝土容重 %g kN/m3",
     L"Floor-load transfer: slab self-weight with the dead load = %d, concrete unit weight %g kN/m3"},
    {kStrTransferCaseTotals, L"楼面荷载导算：工况%d 房间荷载合计 %.3f kN，传给梁墙合计 %.3f kN",
     L"Floor-load transfer: case %d, room loads %.3f kN in all, handed to beams and walls %.3f kN"},
    {kStrTransferAirDefenceTotals, L"楼面荷载导算：人防荷载 房间荷载合计 %.3f kN，传给梁墙合计 %.3f kN",
     L"Floor-load transfer: air defence, room loads %.3f kN in all, handed to beams and walls %.3f kN"},
    {kStrTransferSlabPointLineTotals, L"楼面荷载导算：工况%d 板上集中荷载与线荷载合计 %.3f kN（计入传给梁墙合计）",
     L"Floor-load transfer: case %d, slab point and line loads %.3f kN in all (within what is handed to beams and "
     L"walls)"},
    {kStrInfillChainWithoutLength, L"填充墙链总长度为零，不计其刚度(第%d层，端部构件%d、%d)",
     L"An infill-wall chain has no length: it gets no stiffness (floor %d, end members %d and %d)"},
    {kStrInfillPanelWithoutHeight, L"填充墙净高或长度不大于零，不计其刚度(%s)",
     L"The infill wall's clear height or length is not above zero: it adds no stiffness (%s)"},
    {kStrSeismicEarthPressureWithoutHeight, L"地下室地震土压力的作用高度不大于零，未计入(第%d层)",
     L"The seismic earth pressure of the basement has no height to act over: it is left out (floor %d)"},
    {kStrSkinRecordMissing, L"未找到第%d号蒙皮，其面荷载未分配到节点(%s)",
     L"The host has no skin number %d: its pressures are not handed to nodes (%s)"},
    {kStrSkinTriangleOffOutline, L"蒙皮的第%d个三角形有顶点不在蒙皮边界点上，该三角形的面荷载未计入(%s)",
     L"Triangle %d of the skin has a corner that is none of the skin's outline points: its pressure is left out (%s)"},
};
}  // namespace
