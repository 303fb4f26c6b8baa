// Hinged outer ends of the spans of secondary beams, over a floor or the whole building.
#include "specdef/AutoDefinitions.h"
#include "specdef/FloorScope.h"
#include "specdef/RuleInputs.h"
#include "specdef/dialogs/OptionDialogs.h"

#include "building/WepModel.h"
#include "specrecords/SpecialDefinitions.h"

using namespace kvq::specdef;

namespace {

constexpr std::int32_t kHingedEnd = 1;
constexpr int kHingeWholeBuilding = 1;

// Which span materials the engineer chose; spans of other materials are always taken.
struct HingeChoice {
  bool concrete = false;
  bool steel = false;
  bool Takes(int material) const {
    if (material == wepBeamSpan::kConcrete) return concrete;
    if (material == wepBeamSpan::kSteel) return steel;
    return true;
  }
};

// Hinges the end of a segment's beam that lies at the span's start (atStart) or at its end: end I
// when the segment runs along the continuous beam, end J when it runs against it.
void HingeOuterEnd(const wepCntBeam& line, int position, bool atStart) {
  const wepBeamSeg* segment = line.SegAt(position);
  if (segment == nullptr) return;
  SpecialDefine::SBeam record;
  GetSBeam(segment->record.id, record);
  const bool endI = atStart != line.RunsAgainst(position);
  (endI ? record.leftEndRestraint : record.rightEndRestraint) = kHingedEnd;
  PutSBeam(segment->record.id, record);
}

void HingeFloorSubBeams(int s, const HingeChoice& choice) {
  wepModelFloor* floor = FloorModelOf(s);
  if (floor == nullptr) return;
  floor->Prepare(kFloorTopologyFlags);
  for (int b = 0; b < floor->NumCntBeam(); ++b) {
    const wepCntBeam& line = *floor->CntBeamAt(b);
    if (line.IsExcluded() || !line.IsNonFrame()) continue;
    for (int i = 0; i < line.NumSpan(); ++i) {
      const wepBeamSpan& span = *line.SpanAt(i);
      if (span.IsCantilever() || !choice.Takes(span.Material())) continue;
      HingeOuterEnd(line, span.IndexSegStart(), true);
      HingeOuterEnd(line, span.IndexSegEnd(), false);
    }
  }
}

}  // namespace

void AutoHingeSubBeams(SpecDefStore*) {
  CDlgBeamHingeAuto dialog;
  if (dialog.DoModal() != IDOK) return;
  const HingeChoice choice{dialog.concreteBeams != 0, dialog.steelBeams != 0};
  if (!choice.concrete && !choice.steel) return;
  wepProjectInfo::Instance().LoadProjectInfo();
  OnStandardFloors(ChosenStandardFloors(dialog.scope == kHingeWholeBuilding), [&](int s) { HingeFloorSubBeams(s, choice); });
}
