// Transfer beams and coupling beams set along a beam line: the floor model splits one continuous
// beam into segments at its intermediate joints, so the picked segment is changed and, with it, the
// other segments of its span (and of the next span up to its first column).
#include "building/WepModel.h"
#include "building/MemberKinds.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/commands/MemberRoutines.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/commands/SpecSetters.h"

#include <set>

using namespace kvq::specdef;
using SpecialDefine::SBeam;

namespace {

constexpr int kWallTransferBeam = 1;
constexpr int kTransferBeam = 2;
constexpr int kCouplingBeams = 3;

void ApplyLineChange(SBeam& beam, int type) {
  if (type == kCouplingBeams)
    beam.ToggleLinkBeam();
  else
    SetTransferBeamType(beam, type);
}

// Whether a segment of the line still differs from the picked beam after its change.
bool DiffersFrom(const SBeam& segment, const SBeam& picked, int type) {
  return type == kCouplingBeams ? segment.couplingBeam != picked.couplingBeam
                                : segment.transferBeam != picked.transferBeam;
}

// One pick: each picked beam is changed, then every other segment of its line that differs from it
// afterwards gets the same change; a segment changed once in the pick is not changed again as a
// picked beam.
void ChangePickedLines(const std::vector<PickedMember>& members, int type,
                       const SpecialDefine::PickRedraw<SBeam>& redraw) {
  wepModelFloor* floor = nullptr;
  std::set<std::int32_t> done;
  for (const PickedMember& member : members) {
    if (member.kind != kBeamKind) continue;
    if (!floor) floor = CurrentFloorBeamLines();
    if (!floor) continue;
    const std::int32_t hostId = member.hostId;
    if (done.count(hostId)) continue;
    SBeam picked;
    GetSBeam(hostId, picked);
    ApplyLineChange(picked, type);
    PutSBeam(hostId, picked);
    redraw(picked, hostId);
    done.insert(hostId);

    std::set<int> line;
    CollectBeamSpanSegs(*floor, CurrentFloorBeam(hostId), line);
    for (int other : line) {
      if (other == hostId) continue;
      SBeam segment;
      GetSBeam(other, segment);
      if (DiffersFrom(segment, picked, type)) ApplyLineChange(segment, type);
      PutSBeam(other, segment);
      redraw(segment, other);
      done.insert(other);
    }
  }
}

SpecLabelOp<SBeam> LineLabel(int type) {
  return type == kCouplingBeams ? &SBeam::CouplingBeamText : &SBeam::TransferBeamText;
}

void BeamLineCommand(int type) {
  EnterSpecView();
  InstallKindRedraw<SBeam>(LineLabel(type));
  TransferBeamSet(type);
}

}  // namespace

void TransferBeamSet(int type) {
  const SpecialDefine::PickRedraw<SBeam> redraw = RefreshLabelOf<SBeam>(LineLabel(type));
  PickMemberBatchesUntilEnd(hxcQotarCompare(kBeamKind, 0), [&](const std::vector<PickedMember>& members) {
    ChangePickedLines(members, type, redraw);
  });
}

void OnCmdSPECBEAM_ZH() { BeamLineCommand(kWallTransferBeam); }
void OnCmdSPECBEAM_NWAZH() { BeamLineCommand(kTransferBeam); }
void OnCmdSPECBEAM_LL() { BeamLineCommand(kCouplingBeams); }
