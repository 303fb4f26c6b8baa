// Rigid end zones: the part of a beam inside the column it frames into (analysis parameter 609) and
// the part of a column top inside the beams framing into it (parameter 650) act as rigid. The zones
// come from the plan outlines of the column sections (and of braces that stand in for columns), and
// are cut onto the member segments in metres.
#include "building/KvqFloors.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "geometry/GePolygon.h"
#include "geometry/GeSect.h"
#include "model/BarAxes.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kBeamZonesParameter = 609;
constexpr int kColumnTopZonesParameter = 650;
constexpr int kBraceAsColumnAngleParameter = 530;  // degrees from the vertical
constexpr double kDegree = 3.1415926535898 / 180.0;
constexpr float kShortestZone = 50.0f;  // mm; a zone of this or less is none
constexpr float kStoreyShortfall = 50.0f;

bool IsSteel(const CPBar& bar) { return bar.material != nullptr && bar.material->Kind() == CPMat::kSteel; }

// The first ring of the member's section outline, turned by angle (radians) and placed at (x, y).
std::optional<gePolygon2d> PlacedOutline(const CPBar& bar, double angle, double x, double y) {
  if (bar.section == nullptr) return std::nullopt;
  const geSect* section = GetMemberSect(*bar.section);
  if (section == nullptr) return std::nullopt;
  std::vector<gePolygon2d> rings = section->Outline();
  if (rings.empty() || rings.front().GetCount() < 3) return std::nullopt;
  gePolygon2d outline = rings.front();
  outline.RotateBy(angle);
  for (gePoint2d& p : outline.Points()) p = {p.x + x, p.y + y};
  return outline;
}

// The storey height (mm) of a natural floor; 0 when the host does not know the floor.
float StoreyHeight(int32_t floor) {
  const ModelRelationData* host = Get();
  if (host == nullptr || host->naturalHeights == nullptr || host->naturalCount == nullptr || floor < 1 ||
      floor > *host->naturalCount)
    return 0.0f;
  return static_cast<float>(host->naturalHeights[floor - 1]);
}

// True when the natural floor's standard floor has a negative id in the host.
bool OnFloorOfNegativeId(int32_t floor) {
  const ModelRelationData* host = Get();
  if (host == nullptr || host->naturalToStandard == nullptr || host->naturalCount == nullptr || floor < 1 ||
      floor > *host->naturalCount)
    return false;
  int id = 0;
  return kvqGetBzcId(host->naturalToStandard[floor - 1], &id) != 0 && id < 0;
}

// The length of [a0, a1] that lies inside [b0, b1].
float Overlap(float a0, float a1, float b0, float b1) { return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0)); }

class RigidEndZones {
 public:
  explicit RigidEndZones(CPDataSS& store)
      : store_(store),
        beamZones_(kvqGetPvel(kBeamZonesParameter)->Int() != 0),
        columnTops_(kvqGetPvel(kColumnTopZonesParameter)->Int() != 0) {}

  void Run() {
    if (!beamZones_ && !columnTops_) return;
    IndexColumnEnds();
    IndexNearVerticalBraces();
    for (auto& [id, beam] : store_.beams) SetBeamZones(beam);
    for (auto& [id, column] : store_.columns) SetColumnZone(column);
  }

 private:
  void IndexColumnEnds() {
    for (auto& [id, column] : store_.columns) {
      if (IsSteel(column)) continue;
      for (const int32_t node : {column.NodeI(), column.NodeJ()}) {
        const auto [at, added] = columnAtNode_.try_emplace(node, &column);
        const CPJD* record = store_.FindNode(node);
        if (!added && record != nullptr && record->floor == column.floor) at->second = &column;
      }
    }
  }

  // Braces that stand nearly upright through their whole storey act as columns at their node i.
  void IndexNearVerticalBraces() {
    const float steepest = kvqGetPvel(kBraceAsColumnAngleParameter)->Float();
    for (auto& [id, brace] : store_.braces) {
      if (brace.hostEntityId == 0 || IsSteel(brace) || OnFloorOfNegativeId(brace.floor)) continue;
      if (columnAtNode_.count(brace.NodeI()) != 0 || columnAtNode_.count(brace.NodeJ()) != 0) continue;
      const Point3f i = store_.GetNodeCoord(brace.NodeI()), j = store_.GetNodeCoord(brace.NodeJ());
      const double rise = std::fabs(i.z - j.z);
      const double fromVertical = std::atan2(std::hypot(i.x - j.x, i.y - j.y), rise) / kDegree;
      if (rise < StoreyHeight(brace.floor) - kStoreyShortfall || fromVertical > steepest) continue;
      braceAtNode_[brace.NodeI()] = &brace;
    }
  }

  // A column's outline: its section turned by its angle about its section centre.
  const std::optional<gePolygon2d>& ColumnOutline(const CPCL& column) {
    const auto [at, added] = outlines_.try_emplace(&column);
    if (added) {
      float x = 0.0f, y = 0.0f;
      column.SectionCentreXY(x, y);
      at->second = PlacedOutline(column, column.angle * kDegree, x, y);
    }
    return at->second;
  }

  // A brace's outline: its section turned by the plan direction of its axis, at its offset node i.
  const std::optional<gePolygon2d>& BraceOutline(const CPBR& brace) {
    const auto [at, added] = outlines_.try_emplace(&brace);
    if (added) {
      kvq::model::Axis3f x{}, second{}, third{};
      brace.GetLocalAxes(x, second, third);
      const Point3f i = store_.GetNodeCoord(brace.NodeI());
      at->second = PlacedOutline(brace, std::atan2(x[1], x[0]), i.x + brace.endOffsetI[0], i.y + brace.endOffsetI[1]);
    }
    return at->second;
  }

  // The largest plan distance from the end point to where the beam's axis crosses the outline.
  static double FarthestCrossing(const gePolygon2d& outline, const gePoint2d& end, const gePoint2d& a,
                                 const gePoint2d& b, const std::optional<gePoint2d>& centre) {
    std::vector<gePoint2d> crossings;
    if (centre)
      outline.IntersectWithArc(geArc2d(a, b, *centre), crossings);
    else
      outline.IntersectWithLine(geLine2d(a, b), crossings);
    double farthest = 0.0;
    for (const gePoint2d& p : crossings) farthest = std::max(farthest, std::hypot(p.x - end.x, p.y - end.y));
    return farthest;
  }

  void SetBeamZones(CPBE& beam) {
    const Point3f ni = store_.GetNodeCoord(beam.NodeI()), nj = store_.GetNodeCoord(beam.NodeJ());
    const gePoint2d a{ni.x + beam.endOffsetI[0], ni.y + beam.endOffsetI[1]};
    const gePoint2d b{nj.x + beam.endOffsetJ[0], nj.y + beam.endOffsetJ[1]};
    std::optional<gePoint2d> centre;
    if (const int32_t c = beam.ArcCentreNode(); c != 0) {
      const Point3f p = store_.GetNodeCoord(c);
      centre = gePoint2d{p.x, p.y};
    }
    const geSect* section = beam.section ? GetMemberSect(*beam.section) : nullptr;
    const double depth = section ? section->H() : 0.0, width = section ? section->B() : 0.0;
    const double direction = std::atan2(b.y - a.y, b.x - a.x);

    for (const bool endI : {true, false}) {
      const int32_t node = endI ? beam.NodeI() : beam.NodeJ();
      const gePoint2d& end = endI ? a : b;
      float& zone = endI ? beam.aux1 : beam.aux2;
      const auto column = columnAtNode_.find(node);
      const std::optional<gePolygon2d>* outline =
          column != columnAtNode_.end() ? &ColumnOutline(*column->second) : nullptr;
      if (outline != nullptr && outline->has_value()) {
        if (beamZones_)
          zone =
              static_cast<float>(std::max<double>(zone, FarthestCrossing(**outline, end, a, b, centre)) - depth / 4.0);
        if (columnTops_) {
          gePolygon2d turned = **outline;
          turned.RotateBy(-direction);
          const geRect2d box = turned.RectBound();
          if (box.Height() > 0.0)
            beamPairs_[node].emplace_back(direction / kDegree, width * depth / box.Height() - box.Width() / 2.0);
        }
      } else if (beamZones_) {
        const auto brace = braceAtNode_.find(node);
        if (brace == braceAtNode_.end()) {
          zone = 0.0f;
        } else if (const std::optional<gePolygon2d>& braceOutline = BraceOutline(*brace->second); braceOutline) {
          zone = static_cast<float>(std::max<double>(zone, FarthestCrossing(*braceOutline, end, a, b, centre)) -
                                    depth / 4.0);
        }
      } else {
        zone = 0.0f;
      }
      if (zone <= kShortestZone || (endI ? beam.endCodeI : beam.endCodeJ) != 0) zone = 0.0f;
    }
    if (beam.aux1 >= 1.0f || beam.aux2 >= 1.0f) {
      std::vector<std::pair<float*, float*>> ends;
      std::vector<float> lengths;
      for (CPBeamEle* segment : beam.segments) {
        if (segment == nullptr) continue;
        ends.emplace_back(&segment->auxA, &segment->auxB);
        lengths.push_back(segment->Length(0));
      }
      CutOntoSegments(beam.aux1, beam.aux2, beam.Length(0), ends, lengths);
    }
  }

  void SetColumnZone(CPCL& column) {
    const auto pairs = beamPairs_.find(column.NodeI());
    if (pairs == beamPairs_.end()) return;
    double u = 0.0, v = 0.0;
    for (const auto& [direction, value] : pairs->second) {
      const double difference = std::fabs(direction - column.angle);
      double& largest = difference <= 45.0 || difference >= 135.0 ? u : v;
      largest = std::max(largest, value);
    }
    column.aux1 = column.endCodeI == 1 ? 0.0f : static_cast<float>((u + v) / 2.0);
    column.aux2 = 0.0f;
    if (column.aux1 < 1.0f) return;
    std::vector<std::pair<float*, float*>> ends;
    std::vector<float> lengths;
    for (CPBarEle* segment : column.segments) {
      if (segment == nullptr) continue;
      ends.emplace_back(&segment->auxA, &segment->auxB);
      lengths.push_back(segment->SpatialLength());
    }
    CutOntoSegments(column.aux1, column.aux2, column.Length(0), ends, lengths);
  }

  // Each segment's share of the start zone [0, atI] and of the end zone [length − atJ, length], m.
  static void CutOntoSegments(float atI, float atJ, float length, const std::vector<std::pair<float*, float*>>& ends,
                              const std::vector<float>& lengths) {
    float s0 = 0.0f;
    for (std::size_t k = 0; k < ends.size(); ++k) {
      const float s1 = s0 + lengths[k];
      *ends[k].first = Overlap(0.0f, atI, s0, s1) * 0.001f;
      *ends[k].second = Overlap(length - atJ, length, s0, s1) * 0.001f;
      s0 = s1;
    }
  }

  CPDataSS& store_;
  const bool beamZones_;
  const bool columnTops_;
  std::map<int32_t, CPCL*> columnAtNode_;
  std::map<int32_t, CPBR*> braceAtNode_;
  std::map<const CPBar*, std::optional<gePolygon2d>> outlines_;
  std::map<int32_t, std::vector<std::pair<double, double>>> beamPairs_;  // node → (direction, value)
};

}  // namespace

void CPProcSS::SetRigidEndZones() { RigidEndZones(*data).Run(); }
