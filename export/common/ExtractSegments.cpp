// The element segments of the bars: one export segment per beam, column and brace segment of the
// analysis model, with its ends, offsets, length and loads.
#include "export/common/ExportExtraction.h"
#include "export/common/ExportGeometry.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"

#include <cmath>
#include <utility>

namespace kvq::exporter {

namespace {

constexpr float kMetresToMm = 1000.0f;

// The fields every kind of element segment fills alike. The loads keep the load-case codes of the
// bars' loads, so that a case has one code in every record.
template <class Element>
void FillSegment(const ExportModel& model, const Element& element, ExportSegment& segment) {
  segment.id = element.id;
  segment.nodeI = element.nodeI;
  segment.nodeJ = element.nodeJ;
  const ExportNode* nodeI = FindExportRecord(model.nodes, element.nodeI, L"nodes");
  const ExportNode* nodeJ = FindExportRecord(model.nodes, element.nodeJ, L"nodes");
  segment.nodeIXyz = ExportNodeXyz(nodeI);
  segment.nodeJXyz = ExportNodeXyz(nodeJ);
  segment.rigidLengthI = element.auxA * kMetresToMm;
  segment.rigidLengthJ = element.auxB * kMetresToMm;
  segment.releaseI = element.endCodeI;
  segment.releaseJ = element.endCodeJ;
  segment.endOffsets = RoundedEndOffsets(element.offsetI, element.offsetJ);
  AppendMemberLoads(element.lineLoads, nodeI && nodeJ ? NodeDistance(*nodeI, *nodeJ) : 0, segment.memberLoads);
}

// The segment's member: its id and whether the host model has a member behind it.
void SetParent(const CPBar* member, int barKind, ExportSegment& segment) {
  segment.barKind = barKind;
  segment.parentId = member ? member->id : 0;
  segment.generated = member == nullptr || member->HasNoHostEntity() ? 1 : 0;
}

}  // namespace

void SegmentFromBeamElement(const ExportModel& model, const CPBeamEle& element, ExportSegment& segment) {
  FillSegment(model, element, segment);
  segment.length = element.Length(0);
}

void SegmentFromColumnElement(const ExportModel& model, const CPBarEle& element, ExportSegment& segment) {
  FillSegment(model, element, segment);
  segment.length = element.LengthByMode(0);
}

void SegmentFromBraceElement(const ExportModel& model, const CPBarEle& element, ExportSegment& segment) {
  FillSegment(model, element, segment);
  segment.length = element.SpatialLength();
}

void ExtractBeamSegments(const CPDataSS& store, ExportModel& model) {
  if (!ExportFloorCountFits(store.floorCount)) return;
  store.MaxNodeIndexPerFloor(store.beamElements, model.maxBeamSegmentNoPerFloor.data());
  for (const auto& [id, element] : store.beamElements) {
    ExportSegment segment;
    SetParent(element.member, 0, segment);
    SegmentFromBeamElement(model, element, segment);
    segment.haunchIncrements = {element.haunchI[0], element.haunchI[1], element.haunchJ[0], element.haunchJ[1]};
    model.beamSegments.try_emplace(id, std::move(segment));
  }
}

void ExtractColumnSegments(const CPDataSS& store, ExportModel& model) {
  if (!ExportFloorCountFits(store.floorCount)) return;
  store.MaxNodeIndexPerFloor(store.columnElements, model.maxColumnSegmentNoPerFloor.data());
  for (const auto& [id, element] : store.columnElements) {
    ExportSegment segment;
    SetParent(element.member, 1, segment);
    SegmentFromColumnElement(model, element, segment);
    model.columnSegments.try_emplace(id, std::move(segment));
  }
}

void ExtractBraceSegments(const CPDataSS& store, ExportModel& model) {
  for (const auto& [id, element] : store.braceElements) {
    ExportSegment segment;
    SetParent(element.member, 2, segment);
    SegmentFromBraceElement(model, element, segment);
    model.braceSegments.try_emplace(id, std::move(segment));
  }
}

}  // namespace kvq::exporter
