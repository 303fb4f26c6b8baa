#include "generation/loads/SplitLineLoad.h"

#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "model/DataStore.h"
#include "model/PlanGeometry.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"
#include "services/LogManager.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace kvq::model;

namespace {

float Metres(float millimetres) { return static_cast<float>(millimetres * 0.001); }

// Distances along the member from its start point, in metres.
class MemberMeasure {
 public:
  MemberMeasure(const Point3f& start, const CPJD* centre, const CPLoadLn& load) : start_(start) {
    if (centre != nullptr) {
      mode_ = kArc;
      cx_ = centre->x;
      cy_ = centre->y;
    } else if (load.coordFlag == 0 && load.origin != kvq::gen::kSelfWeightLoad) {
      mode_ = kPlan;
    } else if (load.coordFlag == 1 || load.origin == kvq::gen::kSelfWeightLoad) {
      mode_ = kSpatial;
    }
  }

  // Lengths in single precision, turned into metres with the exact 0.001 of a double: 3000 mm
  // is 3 m to the last bit, so that a load at a cut lands on the piece after it.
  float operator()(const Point3f& q) const {
    const float dx = q.x - start_.x, dy = q.y - start_.y, dz = q.z - start_.z;
    switch (mode_) {
      case kArc: return Metres(ArcLength2d(start_.x, start_.y, q.x, q.y, cx_, cy_));
      case kPlan: return Metres(std::sqrt(dx * dx + dy * dy));
      case kSpatial: return Metres(std::sqrt(dx * dx + dy * dy + dz * dz));
      default: return 0.0f;
    }
  }

  bool OnArc() const { return mode_ == kArc; }

 private:
  enum Mode { kNone, kArc, kPlan, kSpatial };
  Point3f start_;
  Mode mode_ = kNone;
  float cx_ = 0.0f, cy_ = 0.0f;
};

// A piece of the member: its start C and end B along the member.
struct Piece {
  float start;
  float end;
};

// The load with its points replaced.
CPLoadLn WithPoints(const CPLoadLn& load, std::initializer_list<std::array<float, 2>> points) {
  CPLoadLn piece = load;
  piece.pointCount = static_cast<int32_t>(points.size());
  int k = 0;
  for (const auto& point : points) {
    piece.points[k][CPLoadLn::kPosition] = point[0];
    piece.points[k][CPLoadLn::kValue] = point[1];
    ++k;
  }
  for (; k < CPLoadLn::kMaxPoints; ++k) piece.points[k][CPLoadLn::kPosition] = piece.points[k][CPLoadLn::kValue] = 0.0f;
  return piece;
}

// A position from the piece's start, as a fraction of the piece (never below -1) on an arc.
float PiecePosition(float x, const Piece& piece, bool arc) {
  if (!arc) return x;
  const float length = piece.end - piece.start;
  if (!(length > 0.0f)) return 0.0f;
  return std::max(-x / length, -1.0f);
}

// The part of segment (D, vD)-(E, vE) that overlaps the piece, positions from the piece's start;
// false when the segment does not reach into the piece.
bool Overlap(float d, float vd, float e, float ve, const Piece& piece, std::array<float, 2>& first,
             std::array<float, 2>& second) {
  const float c = piece.start, b = piece.end;
  auto at = [&](float x) { return e == d ? vd : vd + (ve - vd) * (x - d) / (e - d); };
  if (d >= c && d < b && b <= e) {
    first = {d - c, vd}, second = {b - c, at(b)};
  } else if (d >= c && (b > e || (d == e && e == b))) {
    first = {d - c, vd}, second = {e - c, ve};
  } else if (d <= c && b <= e) {
    first = {0.0f, at(c)}, second = {b - c, at(b)};
  } else if (d <= c && c < e && e <= b) {
    first = {0.0f, at(c)}, second = {e - c, ve};
  } else {
    return false;
  }
  return true;
}

void SplitDistributed(const CPLoadLn& load, const std::vector<Piece>& pieces, float total, bool arc,
                      std::vector<std::pair<int, CPLoadLn>>& out) {
  auto absolute = [total](float p) { return p < 0.0f ? -p * total : p; };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int index = static_cast<int>(i);
    // A temperature load (a uniform temperature, or a gradient over the section) holds for the
    // whole member: each piece takes it as it is.
    if (load.origin == kvq::gen::kTemperatureLoad) {
      out.emplace_back(index, load);
      continue;
    }
    for (int j = 0; j + 1 < load.UsedPoints(); ++j) {
      std::array<float, 2> first{}, second{};
      if (!Overlap(absolute(load.points[j][CPLoadLn::kPosition]), load.points[j][CPLoadLn::kValue],
                   absolute(load.points[j + 1][CPLoadLn::kPosition]), load.points[j + 1][CPLoadLn::kValue], pieces[i],
                   first, second))
        continue;
      first[0] = PiecePosition(first[0], pieces[i], arc);
      second[0] = PiecePosition(second[0], pieces[i], arc);
      out.emplace_back(index, WithPoints(load, {first, second}));
    }
  }
}

// A point that passes the member's end by more than this (m) was placed beyond the member.
constexpr float kEndTolerance = 0.001f;

// Each point on the piece it lies on; a point at or past the member's end on the end of the last
// piece. True when a point lay more than a millimetre past the end.
bool SplitConcentrated(const CPLoadLn& load, const std::vector<Piece>& pieces, float total, bool arc,
                       std::vector<std::pair<int, CPLoadLn>>& out) {
  bool moved = false;
  for (int k = 0; k < load.UsedPoints(); ++k) {
    float p = load.points[k][CPLoadLn::kPosition];
    if (p < 0.0f) p = -p * total;
    const float value = load.points[k][CPLoadLn::kValue];
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (piece.start <= p && p < piece.end) {
        out.emplace_back(static_cast<int>(i), WithPoints(load, {{PiecePosition(p - piece.start, piece, arc), value}}));
        break;
      }
      if (i + 1 == pieces.size() && p >= piece.end) {
        out.emplace_back(static_cast<int>(i), WithPoints(load, {{-1.0f, value}}));
        moved = moved || p > piece.end + kEndTolerance;
      }
    }
  }
  return moved;
}

}  // namespace

bool SplitLineLoad(CPProcSS& pipeline, const CPLoadLn& load, int32_t arcCentre, const std::vector<int32_t>& chain,
                   std::vector<std::pair<int, CPLoadLn>>& pieces, const std::vector<Point3f>* offsets) {
  pieces.clear();
  if (chain.size() < 2) return false;
  const CPDataSS& store = *pipeline.data;
  const bool offset = offsets != nullptr && offsets->size() == chain.size();
  std::vector<Point3f> points;
  points.reserve(chain.size());
  for (std::size_t k = 0; k < chain.size(); ++k) {
    Point3f p = store.GetNodeCoord(chain[k]);
    if (offset) p = {p.x + (*offsets)[k].x, p.y + (*offsets)[k].y, p.z + (*offsets)[k].z};
    points.push_back(p);
  }
  const MemberMeasure measure(points.front(), arcCentre != 0 ? store.FindNode(arcCentre) : nullptr, load);
  std::vector<Piece> parts;
  parts.reserve(points.size() - 1);
  for (std::size_t k = 0; k + 1 < points.size(); ++k) parts.push_back({measure(points[k]), measure(points[k + 1])});
  const float total = measure(points.back());
  switch (load.distribution) {
    case kDistributedForce:
    case kDistributedMoment: SplitDistributed(load, parts, total, measure.OnArc(), pieces); return false;
    case kConcentratedForce:
    case kConcentratedMoment: return SplitConcentrated(load, parts, total, measure.OnArc(), pieces);
    default: return false;
  }
}

void ReportLoadMovedToMemberEnd(const CPObj& member) {
  LogWarning(LoadResString(kStrPointLoadMovedToMemberEnd), kvq::gen::DescriptionOf(member).GetString());
}

void SplitRegisteredLoads(CPProcSS& pipeline, const CPObj& member, const std::vector<CaseLoad<CPLoadLn>>& loads,
                          int32_t arcCentre, const std::vector<int32_t>& chain,
                          const std::function<void(int, const CaseLoad<CPLoadLn>&)>& append) {
  CPDataSS& store = *pipeline.data;
  std::vector<std::pair<int, CPLoadLn>> pieces;
  for (const CaseLoad<CPLoadLn>& entry : loads) {
    if (entry.load == nullptr) continue;
    if (SplitLineLoad(pipeline, *entry.load, arcCentre, chain, pieces)) ReportLoadMovedToMemberEnd(member);
    for (auto& [piece, load] : pieces) {
      const int32_t id = store.loads.AddLoad(entry.loadCase, load);
      if (id == 0) continue;
      append(piece, CaseLoad<CPLoadLn>{entry.loadCase, &store.loads.lineLoads.at(id)});
    }
  }
}
