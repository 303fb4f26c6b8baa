// The solid-element and vertical-earthquake switches: each picked member's setting turned over (0
// becomes 1, anything else 0) and its label redrawn, whatever its kind. A beam set to solid elements
// takes its whole continuous beam with it.
#include "building/MemberKinds.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/view/SpecView.h"
#include "specdef/picks/RecordIo.h"

#include <set>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

// The setting a switch turns over, by member kind; a kind without one (null) is left alone.
struct SwitchedSetting {
  std::int32_t SBeam::*beam;
  std::int32_t SColumn::*column;
  std::int32_t SBrace::*brace;
  std::int32_t SWall::*wall;
  int (SBeam::*beamLabel)(CString&);
  int (SColumn::*columnLabel)(CString&);
  int (SBrace::*braceLabel)(CString&);
  int (SWall::*wallLabel)(CString&);
  bool alongContinuousBeam;
};

const SwitchedSetting kSolidElements{&SBeam::solidElement,       &SColumn::solidElement,
                                     nullptr,                    &SWall::solidElement,
                                     &SBeam::SolidElementText,   &SColumn::SolidElementText,
                                     nullptr,                    &SWall::SolidElementText,
                                     true};
const SwitchedSetting kVerticalSeismic{&SBeam::verticalSeismic,     &SColumn::verticalSeismic,
                                       &SBrace::verticalSeismic,     &SWall::verticalSeismic,
                                       &SBeam::VerticalSeismicText,  &SColumn::VerticalSeismicText,
                                       &SBrace::VerticalSeismicText, &SWall::VerticalSeismicText,
                                       false};

// The member's setting given the value (none: turned over), written and its label redrawn; the
// value it has now.
template <class S>
std::int32_t SetAndRedraw(int hostId, std::int32_t S::*field, int (S::*label)(CString&),
                          const std::int32_t* value = nullptr) {
  S record;
  RecordIo<S>::Read(hostId, record);
  record.*field = value ? *value : Switched(record.*field);
  RecordIo<S>::Write(hostId, record);
  GetSpecText()->RefreshLabel(SpecLabelOp<S>(label), record, hostId);
  return record.*field;
}

// The beam's new setting given to the other segments of its continuous beam, when the floor has one.
void SpreadAlongBeam(int hostId, std::int32_t value, const SwitchedSetting& setting, std::set<int>& done) {
  wepModelFloor* floor = CurrentFloorBeamLines();
  if (!floor) return;
  std::set<int> segments;
  CollectBeamSpanSegs(*floor, CurrentFloorBeam(hostId), segments);
  for (int other : segments) {
    if (other == hostId) continue;
    SetAndRedraw<SBeam>(other, setting.beam, setting.beamLabel, &value);
    done.insert(other);
  }
}

// One pick: each member turned over once, also when its continuous beam took it along already.
void SwitchPicked(const std::vector<PickedMember>& members, const SwitchedSetting& setting) {
  std::set<int> done;
  for (const PickedMember& member : members) {
    if (!done.insert(member.hostId).second) continue;
    switch (member.kind) {
      case kBeamKind: {
        const std::int32_t value = SetAndRedraw<SBeam>(member.hostId, setting.beam, setting.beamLabel);
        if (setting.alongContinuousBeam) SpreadAlongBeam(member.hostId, value, setting, done);
        break;
      }
      case kColumnKind: SetAndRedraw<SColumn>(member.hostId, setting.column, setting.columnLabel); break;
      case kBraceKind:
        if (setting.brace) SetAndRedraw<SBrace>(member.hostId, setting.brace, setting.braceLabel);
        break;
      case kWallKind: SetAndRedraw<SWall>(member.hostId, setting.wall, setting.wallLabel); break;
      default: break;
    }
  }
}

void RunSwitch(const SwitchedSetting& setting, void (*drawLabels)()) {
  EnterSpecView();
  GetSpecText()->showRigidSlabBlocks = 0;
  SpecKindRedraw = drawLabels;
  SpecKindRedraw();
  PickMemberBatchesUntilEnd(nullptr, [&setting](const std::vector<PickedMember>& members) {
    SwitchPicked(members, setting);
  });
}

// While the solid-element switch runs, beams drawn as solids go onto their own layer.
class SolidDisplayScope {
 public:
  SolidDisplayScope() { SpecSolidDisplay = 1; }
  ~SolidDisplayScope() { SpecSolidDisplay = 0; }
  SolidDisplayScope(const SolidDisplayScope&) = delete;
  SolidDisplayScope& operator=(const SolidDisplayScope&) = delete;
};

}  // namespace

void OnCmdSPECSOLID_ALL() {
  SolidDisplayScope solid;
  RunSwitch(kSolidElements, RedrawSolidDefs);
}

void OnCmdSPECVSEIS_ALL() { RunSwitch(kVerticalSeismic, RedrawVertSeismicDefs); }
