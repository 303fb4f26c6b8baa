// Texts of the common export model and its files.
#include "resources/StringTable.h"
#include "resources/strings/ExportStringIds.h"

namespace {
const kvq::res::StringTableFragment kExportCommonStrings{
    {kStrExportTooManyFloors, L"模型有%d层，导出最多处理%d层，未导出。",
     L"The model has %d floors; an export takes at most %d, so nothing was exported."},
    {kStrExportDanglingId, L"导出模型的%s表中没有编号%d，引用它的内容未导出。",
     L"The export model's table %s has no id %d; what refers to it was left out."},
    {kStrExportFileNotWritten, L"文件%s未能写成，原有文件保留：%s",
     L"The file %s could not be written; the earlier file is kept: %s"},
    {kStrExportFolderNotCreated, L"无法创建导出文件夹%s。", L"The export folder %s cannot be created."},
    {kStrExportFileUnreadable, L"无法读取文件%s，文件未改动。", L"The file %s cannot be read; it is left as it was."},
    {kStrExportUnknownLoadCase, L"工程中没有荷载工况%d，其荷载按该编号导出，但工况未列出。",
     L"The project has no load case %d; its loads keep that number, but the case is not listed."},
    {kStrExportFloorNotInHost, L"模型的第%d层不在工程的%d个自然层中，该层未导出层信息。",
     L"Floor %d of the model is not among the project's %d natural floors; its floor data were left out."},
    {kStrExportEdgeMemberUnusable, L"设计库给出的墙边缘构件%d没有钢筋组，或钢筋间距不大于0，该构件未导出。",
     L"Wall edge member %d of the design library has no bar sets, or a bar spacing of 0 or less; it was left out."},
    {kStrExportEdgeBarsUnusable, L"设计库给出的边缘构件%s用于墙%d的配筋不全，或其间距、墙高不大于0，未导出。",
     L"The edge bars %s of wall %d from the design library are incomplete, or their spacing or the wall height is 0 or less; they were left out."},
    {kStrExportWallNoNetArea, L"墙%d扣除洞口后面积不大于0，按面积分摊的荷载无法导出。",
     L"Wall %d has no area left beside its opening; loads spread over its area cannot be exported."},
    {kStrExportWallLoadNoLine, L"墙%d的网格线%d不存在或长度为0，其上的荷载未导出。",
     L"Wall %d: its grid line %d is missing or has no length; the load on it was left out."},
    {kStrExportMemberMomentLoad, L"构件%d上的弯矩荷载不能折算为节点荷载，未导出。",
     L"Member %d: a moment load cannot be turned into end-node loads; it was left out."},
    {kStrExportMemberLoadDirection, L"构件%d上荷载的方向%d既非重力方向也非构件局部轴，该荷载未导出。",
     L"Member %d: load direction %d is neither gravity nor a local axis of the member; the load was left out."},
    {kStrExportMemberNoLength, L"构件%d长度为0，其荷载无法折算为节点荷载，未导出。",
     L"Member %d has no length; its loads cannot be turned into end-node loads and were left out."},
    {kStrExportArcChordLength, L"弧墙%d的半弦长%g不大于0，未划分为直墙段。",
     L"Arc wall %d: the half chord length %g is not above 0; the wall is not divided into chords."},
    {kStrOpenSeesWritten, L"生成OpenSEES数据成功", L"The OpenSees data were written."},
    {kStrOpenSeesFileError, L"打开文件出错！", L"The file could not be written!"},
    {kStrOpenSeesAreasLeftOut, L"OpenSEES脚本只含杆件：%d片墙、%d块板未导出。",
     L"The OpenSees script holds bars only: %d walls and %d slabs are left out."},
    {kStrExportBadFormat, L"导出文件%s的格式串有误：%s", L"A malformed format in the export file %s: %s"},
};
}  // namespace
