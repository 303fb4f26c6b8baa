// The end offsets of element segments and the beams' line loads on their segments. A member's end
// offsets hold for the member as a whole: a straight beam's segments take them by linear
// interpolation along the beam, an arc beam's inner nodes the offset onto the arc of the mean radius
// through its offset ends, and a column's segments those of its top except at its bottom end.
#include "generation/driver/CPProcSS.h"
#include "generation/loads/SplitLineLoad.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"

#include <cmath>
#include <utility>
#include <vector>
#include "services/Pi.h"

using kvq::model::CaseLoad;

namespace {

using kvq::kPi;
constexpr float kShortestBeam = 0.001f;

using Offsets = std::array<float, 3>;

Offsets Interpolated(const Offsets& atI, const Offsets& atJ, float k) {
  Offsets offsets{};
  for (std::size_t c = 0; c < 3; ++c) offsets[c] = (1.0f - k) * atI[c] + k * atJ[c];
  return offsets;
}

// Each segment end of a straight beam: the beam's end offsets weighed by its distance from node i.
void InterpolateStraightOffsets(const CPDataSS& store, CPBE& beam, float length) {
  const Point3f start = store.GetNodeCoord(beam.NodeI());
  auto at = [&](int32_t node) {
    return Interpolated(beam.endOffsetI, beam.endOffsetJ,
                        kvq::model::SpatialDistance(start, store.GetNodeCoord(node)) / length);
  };
  for (CPBeamEle* segment : beam.segments) {
    if (segment == nullptr) continue;
    segment->offsetI = at(segment->nodeI);
    segment->offsetJ = at(segment->nodeJ);
  }
}

// Each segment end of an arc beam: the beam's own plan offsets at its end nodes, and at an inner
// node the plan offset onto the circle of the mean radius of the offset ends, in the node's own
// direction from the centre. Vertical offsets stay.
void PlaceArcOffsets(const CPDataSS& store, CPBE& beam, int32_t centreNode) {
  const Point3f c = store.GetNodeCoord(centreNode);
  const Point3f pi = store.GetNodeCoord(beam.NodeI()), pj = store.GetNodeCoord(beam.NodeJ());
  const double ri = std::hypot(pi.x + beam.endOffsetI[0] - c.x, pi.y + beam.endOffsetI[1] - c.y);
  const double rj = std::hypot(pj.x + beam.endOffsetJ[0] - c.x, pj.y + beam.endOffsetJ[1] - c.y);
  const double radius = 0.5 * (ri + rj);
  auto place = [&](int32_t node, Offsets& offsets) {
    if (node == beam.NodeI()) {
      offsets[0] = beam.endOffsetI[0], offsets[1] = beam.endOffsetI[1];
    } else if (node == beam.NodeJ()) {
      offsets[0] = beam.endOffsetJ[0], offsets[1] = beam.endOffsetJ[1];
    } else {
      const Point3f n = store.GetNodeCoord(node);
      const double degrees = std::atan2(double(n.y) - c.y, double(n.x) - c.x) * 180.0 / kPi;
      const double a = degrees * kPi / 180.0;
      offsets[0] = static_cast<float>(c.x + radius * std::cos(a) - n.x);
      offsets[1] = static_cast<float>(c.y + radius * std::sin(a) - n.y);
    }
  };
  for (CPBeamEle* segment : beam.segments) {
    if (segment == nullptr) continue;
    place(segment->nodeI, segment->offsetI);
    place(segment->nodeJ, segment->offsetJ);
  }
}

// The beam's line loads split over its segments along the chain of their nodes (each with the
// offsets of its segment end); a single segment takes the beam's list as it stands.
// The lists one beam's loads are split with, kept from beam to beam.
struct SplitLists {
  std::vector<int32_t> chain;
  std::vector<Point3f> offsets;
  std::vector<std::pair<int, CPLoadLn>> pieces;
};

void CarryBeamLoads(CPProcSS& pipeline, CPBE& beam, SplitLists& lists) {
  if (beam.segments.empty() || beam.segments.front() == nullptr) return;
  if (beam.segments.size() == 1) {
    beam.segments.front()->lineLoads = beam.lineLoads;
    return;
  }
  std::vector<int32_t>& chain = lists.chain;
  std::vector<Point3f>& offsets = lists.offsets;
  chain.assign(1, beam.segments.front()->nodeI);
  offsets.clear();
  auto addOffset = [&offsets](const Offsets& o) { offsets.push_back({o[0], o[1], o[2]}); };
  addOffset(beam.segments.front()->offsetI);
  for (const CPBeamEle* segment : beam.segments) {
    if (segment == nullptr) continue;
    if (segment->nodeI == chain.back()) {
      chain.push_back(segment->nodeJ);
      addOffset(segment->offsetJ);
    } else if (segment->nodeJ == chain.back()) {
      chain.push_back(segment->nodeI);
      addOffset(segment->offsetI);
    }
  }
  CPDataSS& store = *pipeline.data;
  std::vector<std::pair<int, CPLoadLn>>& pieces = lists.pieces;  // each split starts it afresh
  for (const CaseLoad<CPLoadLn>& entry : beam.lineLoads) {
    if (entry.load == nullptr) continue;
    if (SplitLineLoad(pipeline, *entry.load, beam.ArcCentreNode(), chain, pieces, &offsets))
      ReportLoadMovedToMemberEnd(beam);
    for (auto& [piece, load] : pieces) {
      if (piece < 0 || static_cast<std::size_t>(piece) >= beam.segments.size() || beam.segments[piece] == nullptr)
        continue;
      const int32_t id = store.loads.AddLoad(entry.loadCase, load);
      if (id != 0) beam.segments[piece]->lineLoads.push_back({entry.loadCase, &store.loads.lineLoads.at(id)});
    }
  }
}

}  // namespace

void CPProcSS::DistributeSegmentOffsetsAndLoads() {
  SplitLists lists;
  for (auto& [id, beam] : data->beams) {
    if (const int32_t centre = beam.ArcCentreNode(); centre != 0) {
      PlaceArcOffsets(*data, beam, centre);
    } else {
      const float length = beam.Length(0);
      if (length < kShortestBeam) continue;
      InterpolateStraightOffsets(*data, beam, length);
    }
    CarryBeamLoads(*this, beam, lists);
  }
  for (auto& [id, column] : data->columns) {
    column.ComputeEndZones();
    for (CPBarEle* segment : column.segments) {
      if (segment == nullptr) continue;
      segment->offsetI = column.endOffsetI;
      segment->offsetJ = segment == column.segments.back() ? column.endOffsetJ : column.endOffsetI;
    }
  }
  for (auto& [id, brace] : data->braces) brace.ComputeEndZones();
}
