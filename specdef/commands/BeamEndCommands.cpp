// The beam commands that act on one end of a beam, the end nearer the point where the engineer
// picks it: a hinge or a sliding support toggled there, or a partial rotational release typed in
// the property panel (with a window, on every beam end whose joint the window holds). The changed
// beam's end marks are drawn again; no label is.
#include "building/ModelRelationData.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "services/PropertyPanel.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/commands/MemberRoutines.h"
#include "specdef/picks/SpecDefSetProp.h"
#include "specdef/view/BeamPlanCurve.h"

#include <algorithm>
#include <optional>
#include "building/MemberKinds.h"

using namespace kvq::specdef;
using SpecialDefine::SBeam;

namespace {

constexpr std::int32_t kInitialReleaseRatio = 50;
constexpr std::int32_t kFullRelease = 100;

// The host id of a beam of the current floor that a picked entity stands for, with its number.
struct PickedBeam {
  std::int32_t hostId = 0;
  int number = 0;
};
std::optional<PickedBeam> BeamOfEntity(hoxEntityId entity) {
  hoxXDataDict data;
  if (!GraphicFunc::GetXDataDictAt(entity, data)) return std::nullopt;
  const std::optional<std::int32_t> hostId = PickedMemberOfKind(data, kBeamKind);
  const int number = hostId ? CurrentFloorBeam(*hostId) : 0;
  if (number == 0) return std::nullopt;
  return PickedBeam{*hostId, number};
}

// The restraint of the end nearer the point: the foot of the perpendicular from the point onto the
// beam's plan curve up to the middle chooses end I, beyond it end J. A beam without a curve, or
// one without length, has no nearer end: end I is taken.
std::int32_t& NearerEnd(SBeam& record, int beam, const hoxPoint3d& point) {
  const std::optional<BeamPlanCurve> curve = PlanCurveOf(Relations().beams[static_cast<std::size_t>(beam - 1)]);
  const double t = curve ? curve->ParameterOf(gePoint2d(point.x, point.y)) : 0.0;
  return t <= 0.5 ? record.leftEndRestraint : record.rightEndRestraint;
}

// The beam's record changed by the routine, written back and its end marks drawn again.
template <class Change>
void ChangeBeam(std::int32_t hostId, Change change) {
  SBeam record;
  GetSBeam(hostId, record);
  change(record);
  PutSBeam(hostId, record);
  GetSpecText()->RefreshMarks(record, hostId);
}

// The end code of a rotational release of `ratio` percent: hinged at 100, fixed at 0, otherwise the
// ratio in the tens with the hinge digit 1 (50 percent: 501).
std::int32_t ReleaseCode(std::int32_t ratio) {
  if (ratio == kFullRelease) return kHingedBeamEnd;
  if (ratio == 0) return kFixedBeamEnd;
  return 10 * ratio + kHingedBeamEnd;
}

// The end code of the ratio typed in the panel; none for a ratio outside 0 to 100, which is said on
// the command line.
std::optional<std::int32_t> ReleaseCodeFromPanel() {
  PropValueMap values;
  GetPropertyPanel()->m_dlg.GetPropertyValues(values);
  std::int32_t ratio = -1;
  StoreEnteredValue(values[LoadResString(kStrRotationReleaseRow)], ratio);
  if (ratio < 0 || ratio > kFullRelease) {
    CString message;
    message.Format(LoadResString(kStrRotationReleaseOutOfRange), ratio);
    CommandFunc::RefPrint(message, 1);
    return std::nullopt;
  }
  return ReleaseCode(ratio);
}

// The property panel with the release ratio row, open while the command picks.
class ReleaseRatioPanel {
 public:
  ReleaseRatioPanel() {
    FillPropertyPanel({PropGridRow{LoadResString(kStrRotationReleaseRow), COleVariant(kInitialReleaseRatio),
                                   LoadResString(kStrRotationReleaseRowDescription)}});
    ShowPropertyPanel();
  }
  ~ReleaseRatioPanel() { ClosePropertyPanel(); }
  ReleaseRatioPanel(const ReleaseRatioPanel&) = delete;
  ReleaseRatioPanel& operator=(const ReleaseRatioPanel&) = delete;
};

bool InWindow(double x, double y, const hoxPoint3d& first, const hoxPoint3d& second) {
  return std::min(first.x, second.x) <= x && x <= std::max(first.x, second.x) && std::min(first.y, second.y) <= y &&
         y <= std::max(first.y, second.y);
}

// Every picked beam: each end whose joint lies in the window (its edges included) gets the code.
void ReleaseEndsInWindow(const hoxSelection& selection, const hoxPoint3d& first, const hoxPoint3d& second,
                         std::int32_t code) {
  const ModelRelationData& floor = Relations();
  GraphicFunc::OpenCurrentDB(1);
  for (hoxEntityId entity : selection.ids()) {
    const std::optional<PickedBeam> beam = BeamOfEntity(entity);
    if (!beam) continue;
    const kvqhost::HostGrid* grid =
        NumberedRecord(floor.grids, floor.beams[static_cast<std::size_t>(beam->number - 1)].grid);
    const kvqhost::HostJoint* i = grid ? NumberedRecord(floor.joints, grid->jointI) : nullptr;
    const kvqhost::HostJoint* j = grid ? NumberedRecord(floor.joints, grid->jointJ) : nullptr;
    ChangeBeam(beam->hostId, [&](SBeam& record) {
      if (i && InWindow(i->x, i->y, first, second)) record.leftEndRestraint = code;
      if (j && InWindow(j->x, j->y, first, second)) record.rightEndRestraint = code;
    });
  }
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void BeamHingeSet(int code) {
  const CString prompt = LoadResString(code == kHingedBeamEnd ? kStrHingeEndPrompt : kStrSlidingEndPrompt);
  for (;;) {
    hoxEntityId entity = 0;
    hoxPoint3d point;
    const int result = CommandFunc::GetEntityS(prompt, entity, point);
    if (result == -1) continue;
    if (result != 0) return;
    const std::optional<PickedBeam> beam = BeamOfEntity(entity);
    if (!beam) continue;
    ChangeBeam(beam->hostId, [&](SBeam& record) {
      std::int32_t& end = NearerEnd(record, beam->number, point);
      end = Magnitude(end) == code ? kFixedBeamEnd : code;
    });
  }
}

void BeamSemiHinge() {
  EnterSpecView();
  const ReleaseRatioPanel panel;
  const CString prompt = LoadResString(kStrReleaseEndPrompt);
  for (;;) {
    hoxSelection selection;
    hoxPoint3d first, second;
    const int result = CommandFunc::GetEntitiesC(selection, prompt, &first, &second);
    if (result == -1) continue;
    if (result != 0) return;
    if (selection.GetCount() == 0) continue;
    const std::optional<std::int32_t> code = ReleaseCodeFromPanel();
    if (!code) continue;
    if (first.x != second.x || first.y != second.y) {
      ReleaseEndsInWindow(selection, first, second, *code);
      continue;
    }
    if (const std::optional<PickedBeam> beam = BeamOfEntity(selection.ids().front()))
      ChangeBeam(beam->hostId, [&](SBeam& record) { NearerEnd(record, beam->number, first) = *code; });
  }
}

void OnCmdSPECBEAM_HINGE1() {
  EnterSpecView();
  BeamHingeSet(kHingedBeamEnd);
}

void OnCmdSPECBEAM_SLIDE() {
  EnterSpecView();
  BeamHingeSet(kSlidingBeamEnd);
}
