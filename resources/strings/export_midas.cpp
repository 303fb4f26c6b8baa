// Texts of the MIDAS Gen exporter.
#include "resources/StringTable.h"
#include "resources/strings/MidasStringIds.h"

namespace {
const kvq::res::StringTableFragment kMidasStrings{
    {kStrMidasWritten, L"生成GEN数据完毕!", L"The GEN data are written."},
    {kStrMidasBucklingQuestion, L"您勾选了屈曲分析，反应谱和特性值将不会输出，请问继续吗？",
     L"Buckling analysis is ticked: the response spectrum and the eigenvalue control will not be written. Go on?"},
    {kStrMidasWallsWithOutOfPlaneLoadsAsPlates, L"转换完毕，有面外荷载的墙依旧按照板元处理！",
     L"Converted; walls with out-of-plane loads are still plate elements."},
    {kStrMidasArcAndSlopedWallsAsPlates, L"转换完毕，弧墙、斜墙( 含偏心造成的）依旧按照板元处理！",
     L"Converted; arc walls and sloped walls (eccentricity included) are still plate elements."},
    {kStrMidasWallGroupOverflow, L"墙的组编号超过了9999,为保证正确导入，已全部置为1，但不能进行墙配筋设计!",
     L"Wall group numbers passed 9999; all were set to 1 so that the file imports, but walls cannot be designed."},
    {kStrMidasFileNotWritten, L"GEN文件%s未能写成，GEN数据未生成。",
     L"The GEN file %s could not be written; no GEN data were made."},
    {kStrMidasMissingRecord, L"MIDAS模型的%s表中没有%s，引用它的行未写出。",
     L"The MIDAS model's table %s has no %s; the lines that refer to it were left out."},
    {kStrMidasGroundLinkHeldFixed, L"节点%d接地的连接单元(类型%d)未写入MIDAS文件，该节点按固定支座导出。",
     L"The link of node %d to the ground (type %d) is not in the MIDAS file: the node is written as a fixed support."},
    {kStrMidasGroundLinkLeftOut, L"节点%d接地的连接单元(类型%d)未写入MIDAS文件，该节点在此无支座。",
     L"The link of node %d to the ground (type %d) is not in the MIDAS file: the node has no support there."},
    {kStrMidasNodeNotANumber, L"节点%d的坐标不是数，未转换到MIDAS模型。",
     L"The coordinates of node %d are not numbers; the node was left out of the MIDAS model."},
    {kStrMidasWallFaceCorners, L"墙%d的网格单元%d有%d个角点，未转换到MIDAS模型。",
     L"Wall %d: mesh element %d has %d corners; it was left out of the MIDAS model."},
    {kStrMidasSlabNotSplit, L"楼板%d的边界不能剖分(少于3点、无面积或自相交)，未转换到MIDAS模型。",
     L"Slab %d: its outline cannot be split (fewer than 3 points, no area or crossing itself); it was left out of "
     L"the MIDAS model."},
    {kStrMidasSlabTooManyPoints, L"楼板%d的边界有%d个点，超过999个，未转换到MIDAS模型。",
     L"Slab %d: its outline has %d points, more than 999; it was left out of the MIDAS model."},
    {kStrMidasSlabTooManyPieces, L"楼板%d剖分后超过99块，未转换到MIDAS模型。",
     L"Slab %d: its outline splits into more than 99 pieces; it was left out of the MIDAS model."},
    {kStrMidasSlabPieceCorner, L"楼板%d的第%d块的角点(%.1f, %.1f)在1mm内没有边界节点，该块未转换到MIDAS模型。",
     L"Slab %d: piece %d has a corner (%.1f, %.1f) with no boundary node within 1 mm; the piece was left out of "
     L"the MIDAS model."},
    {kStrMidasUserCaseLeftOut, L"MIDAS文件只含恒、活、风和温度工况：自定义工况%s（%d）的荷载未导出。",
     L"The MIDAS file holds the dead, live, wind and temperature cases only: the loads of the user case %s (%d) "
     L"were left out."},
    {kStrMidasSpectrumTgTooShort, L"特征周期Tg=%.2fs小于0.15s，未输出反应谱函数和反应谱工况。",
     L"The characteristic period Tg = %.2f s is below 0.15 s; no spectrum function and no spectrum load cases "
     L"were written."},
};
}  // namespace
