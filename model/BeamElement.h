#pragma once
// An element segment of a beam: one of the straight pieces between two nodes into which the
// adjustment stage divides a beam for the solver. A plain record, kept by value in the store's
// beam-element table.
#include "model/Bar.h"

#include <utility>

class CPBE;
class CPDataSS;

namespace kvq::model {
class RecordSink;
class RecordSource;
}  // namespace kvq::model

class CPBeamEle {
 public:
  // The plan arc length about the beam's centre for a segment of a curved beam, whatever the mode;
  // otherwise as CPBarEle::LengthByMode. mm.
  float Length(int32_t mode) const;
  // Length(0) and Length(1), the spatial and the plan length, from one look-up of each node. mm.
  std::pair<float, float> SpatialAndPlanLengths() const;
  // String 1433 with the segment's id, the beam's floor and number and the two node positions.
  CString Describe() const;

  // Adds the segment's vertical line loads to the gravity totals of nodes a and b, the ends of the
  // stretch of beam that carries them (b on the side of nodeJ, swapped when given the other way).
  void LumpLoadsToNodes(int32_t nodeA, int32_t nodeB);
  // The same onto the segment's own end nodes.
  void LumpLoadsToEndNodes();

  // The segment's archive record: ids, beam id, carried values, end codes, loads, offsets and from
  // archives later than 20131023 the haunches. Reading gives false, the segment unchanged, for a
  // record cut short or damaged; the beam is resolved in the beam table (made empty when absent).
  void WriteRecord(kvq::model::RecordSink& sink) const;
  bool ReadRecord(kvq::model::RecordSource& source, CPDataSS& store);

  int32_t id = kUnsetId;  // floor × 1,000,000 + running number
  int32_t nodeI = 0;
  int32_t nodeJ = 0;
  CPBE* member = nullptr;  // the beam the segment belongs to
  float auxA = 0.0f;       // rigid-zone lengths, carried and archived unchanged
  float auxB = 0.0f;
  int32_t endCodeI = 0;  // the beam's end code where this end is the beam's own end, else 0
  int32_t endCodeJ = 0;
  std::array<float, 3> offsetI{};
  std::array<float, 3> offsetJ{};
  std::array<float, 2> haunchI{};  // the beam's two haunch dimensions at the segment's start
  std::array<float, 2> haunchJ{};
  kvq::model::LineLoadList lineLoads;
  std::shared_ptr<CPBar::SEndRelease> endReleaseI;  // shared with the beam at the beam's own ends
  std::shared_ptr<CPBar::SEndRelease> endReleaseJ;

 private:
  void LumpLoads(int32_t nodeA, int32_t nodeB, bool ownEnds);
};
