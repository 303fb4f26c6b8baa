// The bars' part of the run log: minor members left out with the nodes that took their mass and
// loads, elements that may be too short, and members whose reinforcement could not be read.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/IdListText.h"
#include "export/abaqus/model/LogText.h"
#include "resources/strings/AbaqusStringIds.h"

namespace kvq::abaqus {

namespace {

using ShortTable = DataModel::PairMap<DmShortElement>;
using FailureTable = std::map<FeaInfoReader::FloorMember, int>;

// A section of the log: a blank line, then its header.
void PrintHeader(TextStream& out, unsigned int headerId) {
  out.Print(L"\n");
  PrintTableLine(out, headerId);
}

void WriteShortElements(TextStream& out, const ShortTable& table, unsigned int headerId, unsigned int lineId) {
  if (table.empty()) return;
  PrintHeader(out, headerId);
  for (const auto& [key, element] : table)
    PrintTableLine(out, lineId, key.first, key.second, element.empty() ? 0.0 : element[0]);
}

void WriteFailures(TextStream& out, const FailureTable& table, unsigned int lineId) {
  for (const auto& entry : table) PrintTableLine(out, lineId, entry.first.first, entry.first.second);
}

}  // namespace

void FeaInfoReader::WriteBarLog(DataModel& model, TextStream& out) const {
  if (!model.m_mapMinorMember.empty()) {
    PrintHeader(out, kStrAbaqusLogMinorMembers);
    CString list;
    for (const auto& [key, member] : model.m_mapMinorMember)
      PrintTableLine(out, kStrAbaqusLogMinorMemberLine, key.first, key.second,
                     static_cast<int>(member.targetJoints.size()),
                     FormatIdListPadded(list, member.targetJoints).GetString());
  }
  WriteShortElements(out, model.m_mapShortBeam, kStrAbaqusLogShortBeams, kStrAbaqusLogShortBeamLine);
  WriteShortElements(out, model.m_mapShortColumn, kStrAbaqusLogShortColumns, kStrAbaqusLogShortColumnLine);
  WriteShortElements(out, model.m_mapShortBrace, kStrAbaqusLogShortBraces, kStrAbaqusLogShortBraceLine);
  model.m_mapShortBeam.clear();
  model.m_mapShortColumn.clear();
  model.m_mapShortBrace.clear();
  if (m_mapBeamRebarFail.empty() && m_mapColumnRebarFail.empty() && m_mapBraceRebarFail.empty()) return;
  PrintHeader(out, kStrAbaqusLogRebarFailures);
  WriteFailures(out, m_mapBeamRebarFail, kStrAbaqusLogRebarFailureBeam);
  WriteFailures(out, m_mapColumnRebarFail, kStrAbaqusLogRebarFailureColumn);
  WriteFailures(out, m_mapBraceRebarFail, kStrAbaqusLogRebarFailureBrace);
}

}  // namespace kvq::abaqus
