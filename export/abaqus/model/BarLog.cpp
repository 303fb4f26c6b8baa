// The bars' part of the run log: minor members left out with the nodes that took their mass and
// loads, elements that may be too short, and members whose reinforcement could not be read.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/IdListText.h"
#include "win/TextStream.h"

namespace kvq::abaqus {

namespace {

using ShortTable = DataModel::PairMap<DmShortElement>;
using FailureTable = std::map<FeaInfoReader::FloorMember, int>;

void WriteShortElements(TextStream& out, const ShortTable& table, const wchar_t* header, const wchar_t* line) {
  if (table.empty()) return;
  out.Print(L"\n%s\n", header);
  for (const auto& [key, element] : table) out.Print(line, key.first, key.second, element.empty() ? 0.0 : element[0]);
}

void WriteFailures(TextStream& out, const FailureTable& table, const wchar_t* line) {
  for (const auto& entry : table) out.Print(line, entry.first.first, entry.first.second);
}

}  // namespace

void FeaInfoReader::WriteBarLog(DataModel& model, TextStream& out) const {
  if (!model.m_mapMinorMember.empty()) {
    out.Print(L"\n%s\n", L"忽略的次要构件及质量荷载转移到的节点数和具体节点建模编号:");
    CString list;
    for (const auto& [key, member] : model.m_mapMinorMember)
      out.Print(L"梁 第%2d层建模编号%4d，%d(%s)\n", key.first, key.second, static_cast<int>(member.targetJoints.size()),
                FormatIdListPadded(list, member.targetJoints).GetString());
  }
  WriteShortElements(out, model.m_mapShortBeam, L"以下梁单元长度可能过短，小于指定最小值或截面尺寸中的较大值",
                     L"梁 第%2d层建模编号%4d，单元长度%.0fmm\n");
  WriteShortElements(out, model.m_mapShortColumn, L"以下柱单元长度可能过短，小于指定最小值或截面尺寸中的较大值",
                     L"柱 第%2d层建模编号%4d，单元长度%.0fmm\n");
  WriteShortElements(out, model.m_mapShortBrace, L"以下支撑单元长度可能过短，小于指定最小值或截面尺寸中的较大值",
                     L"支撑 第%4d层建模编号%4d，单元长度%.0fmm\n");
  model.m_mapShortBeam.clear();
  model.m_mapShortColumn.clear();
  model.m_mapShortBrace.clear();
  if (m_mapBeamRebarFail.empty() && m_mapColumnRebarFail.empty() && m_mapBraceRebarFail.empty()) return;
  out.Print(L"\n读取配筋异常的杆件(配筋率按5%s处理):\n", L"%");
  WriteFailures(out, m_mapBeamRebarFail, L"梁 第%2d层建模编号%4d\n");
  WriteFailures(out, m_mapColumnRebarFail, L"柱 第%2d层建模编号%4d\n");
  WriteFailures(out, m_mapBraceRebarFail, L"支撑 第%2d层建模编号%4d\n");
}

}  // namespace kvq::abaqus
