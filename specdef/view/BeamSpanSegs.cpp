// The beam segments that belong with a picked segment's span for the composite-beam commands: the
// segments of its span, and those of the next span up to the first column.
#include "specdef/view/ViewSupport.h"

#include "building/WepModel.h"

namespace {

bool CarriesColumn(const ModelRelationData& floor, std::int32_t joint) { return !floor.JointColumn(joint).empty(); }

void AddSegment(const wepCntBeam& line, int position, std::set<int>& ids) {
  if (const wepBeamSeg* segment = line.SegAt(position)) ids.insert(segment->record.id);
}

}  // namespace

void CollectBeamSpanSegs(const wepModelFloor& floor, int segment, std::set<int>& ids) {
  const wepBeamSeg* picked = floor.BeamSegMainAt(segment - 1);
  const wepBeamSpan* span = floor.FindBeamSpanBySeg(picked);
  const wepCntBeam* line = picked ? picked->HostBeam() : nullptr;
  if (!span || !line) return;
  for (int k = span->IndexSegStart(); k <= span->IndexSegEnd(); ++k) AddSegment(*line, k, ids);

  const ModelRelationData& relations = kvq::specdef::ViewFloor();
  int d = 0;
  while (d < line->NumSpan() && line->SpanAt(d) != span) ++d;
  // The span's segments from its first column on are among those already added; the next span's
  // are added up to its first column.
  if (const wepBeamSpan* next = line->SpanAt(d + 1))
    for (int k = next->IndexSegStart(); k <= next->IndexSegEnd(); ++k) {
      if (CarriesColumn(relations, line->NodeAt(k))) break;
      AddSegment(*line, k, ids);
    }
}
