// The space-type pick: the engineer picks beams, braces or columns while the space-type panel says
// which structure type and member type to give them (or to delete theirs); each picked member's
// record is written and its label redrawn.
#include "specdef/view/ViewSupport.h"

#include "host/Selection.h"
#include "services/SpaceTypePanel.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecViewStringIds.h"
#include "specdef/commands/MemberPicks.h"
#include "specrecords/SpecialDefinitions.h"

#include <utility>
#include "building/MemberKinds.h"

using namespace SpecialDefine;

namespace {

struct TextCode {
  unsigned int text;
  std::int32_t code;
};

const TextCode kStructureCodes[] = {
    {kStrSpaceGrid, 1},
    {kStrSpaceDoubleShell, 2},
    {kStrSpaceSingleShell, 3},
    {kStrSpaceTruss3D, 4},
    {kStrSpaceGeneralTruss, 5},
    {kStrSpaceFrameCentricBrace, 6},
    {kStrSpaceFrameEccentricBrace, 7},
    {kStrSpacePortalBrace, 8},
    {kStrSpaceGreenhouse, 9},
};

const TextCode kMemberCodes[] = {
    {kStrRoleChordAndSupportWeb, 1}, {kStrRoleUpperChord, 1},  {kStrRoleShellInPlane, 1}, {kStrRoleWeb, 2},
    {kStrRoleShellOutOfPlane, 2},    {kStrRoleMiddleChord, 3}, {kStrRoleLowerChord, 4},   {kStrRoleSupportWeb, 5},
    {kStrRoleMainBearing, 6},        {kStrRoleArch, 7},        {kStrRoleOther, 8},
};

// The code of a text the panel shows; 0 for a text that is none of the list's.
template <size_t N>
std::int32_t CodeOf(const CString& text, const TextCode (&list)[N]) {
  for (const TextCode& entry : list)
    if (text == LoadResString(entry.text)) return entry.code;
  return 0;
}

// The structure type and member type the panel assigns now (both 0 when it deletes).
std::pair<std::int32_t, std::int32_t> PanelCodes() {
  const CDlgSpaceType& panel = GetSpaceTypePanel()->m_dlg;
  if (panel.RadioChoice() != 0) return {0, 0};
  return {CodeOf(panel.StructureText(), kStructureCodes), CodeOf(panel.MemberText(), kMemberCodes)};
}

template <class Record>
void WriteSpaceType(int hostId, std::pair<std::int32_t, std::int32_t> codes, void (*get)(std::int32_t, Record&),
                    void (*put)(std::int32_t, const Record&)) {
  Record record;
  get(hostId, record);
  record.spaceStructureKind = codes.first;
  record.trussMemberRole = codes.second;
  put(hostId, record);
  GetSpecText()->RefreshLabel(SpecLabelOp<Record>(&Record::SpaceMemberText), record, hostId);
}

void SetSpaceType(int kind, int hostId) {
  const auto codes = PanelCodes();
  switch (kind) {
    case kBeamKind: WriteSpaceType<SBeam>(hostId, codes, &GetSBeam, &PutSBeam); break;
    case kBraceKind: WriteSpaceType<SBrace>(hostId, codes, &GetSBrace, &PutSBrace); break;
    case kColumnKind: WriteSpaceType<SColumn>(hostId, codes, &GetSColumn, &PutSColumn); break;
    default: break;
  }
}

}  // namespace

void SpaceTypeSet(int kind) {
  ShowSpaceTypePanel();
  kvq::specdef::PickMembersUntilEnd(hxcQotarCompare(kind, 0), [kind](int, int hostId) { SetSpaceType(kind, hostId); });
  CloseSpaceTypePanel();
}
