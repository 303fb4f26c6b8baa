// An arc wall as a chain of plane pieces on chords of its arc: the division angles, the nodes on
// the arc at the wall's bottom and top, the end corners moved onto their chords, the opening's two
// ends inserted as vertices, the pieces beside, under and over the opening, and their top loads.
#include "export/etabs/EtabsArcWalls.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsWalls.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "win/Format.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kvq::etabs {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kParameterTemperatureLoads = 113;  // 1: temperature loads on
constexpr double kNearVertex = 180;              // mm: a division point this near a corner is no vertex
constexpr float kSmallestPart = 10;              // mm of sill, or of wall over the opening, that makes a piece
constexpr int kBottomSupport = 3;                // the kind of a node on a wall's supported bottom

using Plan = std::pair<double, double>;

double Distance(Plan a, Plan b) { return std::hypot(a.first - b.first, a.second - b.second); }

// The angle of a plan point about the centre, in [0, 2π).
double AngleAbout(Plan centre, Plan p) {
  const double a = std::atan2(p.second - centre.second, p.first - centre.first);
  return a < 0 ? a + kTwoPi : a;
}

// A vertex of the chain: its bottom node, its angle about the centre, its top node once made.
struct Vertex {
  int bottom = 0;
  double angle = 0;
  int top = 0;
};

class ArcWallReader {
 public:
  ArcWallReader(EtabsModel& model, const CPDataSS& store, const CPWA& wall)
      : model_(model), store_(store), wall_(wall), story_(model.StoryOfFloor(wall.floor)) {}

  void Read() {
    if (!Geometry()) return;
    const std::vector<double> divisions = DivisionAngles();
    std::vector<Vertex> chain = Chain(divisions);
    std::optional<std::pair<std::size_t, std::size_t>> opening;
    if (wall_.HasOpening()) opening = InsertOpening(chain);
    const ArcTopLoads loads = CollectArcTopLoads(model_, store_, wall_);
    for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
      const bool inside = opening && opening->first <= j && j < opening->second;
      if (inside) {
        UnderAndOver(chain, j, loads);
        continue;
      }
      // The side of the opening the piece stands on, or the whole wall without one.
      const bool beforeOpening = !opening || j < opening->first;
      const bool firstEndSide = startIsFirst_ ? beforeOpening : !beforeOpening;
      EtabsArea piece = Fresh();
      piece.readingName = kvq::FormatWide(L"W%dS%d", BaseNumber(), static_cast<int>(j) + 1);
      const int column = firstEndSide || !opening ? wall_.wallColumnKeys[0] : wall_.wallColumnKeys[1];
      piece.pierSpandrel = kvq::FormatWide(L"WC%d", column);
      piece.wallPart = 1;
      SetArcSegmentProperties(model_, wall_, piece, static_cast<int>(j));
      const int topA = Top(chain[j]);
      const int topB = Top(chain[j + 1]);
      Place(piece, chain[j].bottom, chain[j + 1].bottom, topB, topA);
      AddLoads(piece, chain, j, loads);
      Append(piece);
    }
  }

 private:
  Plan PlanOf(int node) {
    const NodeRec& rec = model_.allNodes[node];
    return {rec.x, rec.y};
  }
  static Point3f Own(const CPDataSS& store, int node) {
    const auto found = store.nodes.find(node);
    return found == store.nodes.end() ? Point3f{} : found->second.Position();
  }

  // Centre, radius, levels, the corners the chain starts and ends at, its angles and the step.
  bool Geometry() {
    const Point3f centre = Own(store_, wall_.ArcCentreNode());
    centre_ = {centre.x, centre.y};
    const Point3f c1 = Own(store_, wall_.corners[kvq::model::kBottomI]);
    const Point3f c2 = Own(store_, wall_.corners[kvq::model::kBottomJ]);
    const Point3f c3 = Own(store_, wall_.corners[kvq::model::kTopJ]);
    const Point3f c4 = Own(store_, wall_.corners[kvq::model::kTopI]);
    radius_ = Distance(centre_, {c1.x, c1.y});
    if (!(radius_ > 0)) return false;
    bottom_ = (c1.z + c2.z) / 2;
    top_ = (c3.z + c4.z) / 2;
    const double t1 = AngleAbout(centre_, {c1.x, c1.y});
    double t2 = AngleAbout(centre_, {c2.x, c2.y});
    if (t1 > kPi && t2 < 1e-6) t2 = kTwoPi;
    // The chain runs in increasing angle; across angle 0 its start is the corner past it, taken
    // one turn back, so that the span is the arc's own.
    if (std::fabs(t1 - t2) <= kPi) {
      startIsFirst_ = t1 < t2;
      alpha_ = std::min(t1, t2);
      beta_ = std::max(t1, t2);
    } else {
      startIsFirst_ = t1 > t2;
      alpha_ = std::max(t1, t2) - kTwoPi;
      beta_ = std::min(t1, t2);
    }
    span_ = beta_ - alpha_;
    divisions_ = ArcDivisions(radius_, model_.options.arcSegmentLength);
    step_ = ArcStep(radius_, span_, divisions_);
    return true;
  }

  int Corner(kvq::model::WallCorner corner) const { return wall_.corners[static_cast<std::size_t>(corner)]; }
  int StartCorner() const { return Corner(startIsFirst_ ? kvq::model::kBottomI : kvq::model::kBottomJ); }
  int EndCorner() const { return Corner(startIsFirst_ ? kvq::model::kBottomJ : kvq::model::kBottomI); }
  int StartTop() const { return Corner(startIsFirst_ ? kvq::model::kTopI : kvq::model::kTopJ); }
  int EndTop() const { return Corner(startIsFirst_ ? kvq::model::kTopJ : kvq::model::kTopI); }

  // The multiples of the step strictly inside the span, ascending; the corners are moved onto the
  // chords next to the first and the last (onto one chord when the span holds none).
  std::vector<double> DivisionAngles() {
    std::vector<double> angles;
    const int from = static_cast<int>(-kTwoPi / step_);
    for (int k = from; k < kTwoPi / step_; ++k) {
      const double a = k * step_;
      if (alpha_ < a && a < beta_) angles.push_back(a);
    }
    double first = 0, last = 0;
    if (!angles.empty()) {
      first = angles.front();
      last = angles.back();
    } else {
      const double k = std::floor(alpha_ / step_) + 1;
      first = k * step_;
      last = (k - 1) * step_;
    }
    MoveOntoChord(StartCorner(), first - step_, first);
    MoveOntoChord(EndCorner(), last, last + step_);
    MoveAbove(StartTop(), StartCorner());
    MoveAbove(EndTop(), EndCorner());
    return angles;
  }

  void MoveOntoChord(int node, double a1, double a2) {
    NodeRec& rec = model_.allNodes[node];
    if (rec.planMoved != 0) return;
    const auto [x, y] = ProjectOntoChord({rec.x, rec.y}, a1, a2, radius_, centre_);
    rec.x = static_cast<float>(x);
    rec.y = static_cast<float>(y);
    rec.planMoved = 1;
    model_.usedNodes[node] = rec;
  }
  // A top corner takes the plan place of the bottom corner below it.
  void MoveAbove(int top, int bottom) {
    NodeRec& rec = model_.allNodes[top];
    if (rec.planMoved != 0) return;
    const NodeRec& below = model_.allNodes[bottom];
    rec.x = below.x;
    rec.y = below.y;
    rec.planMoved = 1;
    model_.usedNodes[top] = rec;
  }

  // A node made on the wall: at the bottom on the story below (a support on the first story), else
  // on the wall's story.
  int MakeNode(Plan at, float z, bool bottom) {
    NodeRec rec;
    rec.x = static_cast<float>(at.first);
    rec.y = static_cast<float>(at.second);
    rec.z = z;
    rec.floor = bottom ? story_ - 1 : story_;
    rec.storyOffset = model_.StoryElevation(rec.floor) - z;
    if (bottom && story_ == 1) rec.kind = kBottomSupport;
    return AddWallNode(model_, rec);
  }

  // The start corner, the division nodes more than 180 mm from both corners, the end corner.
  std::vector<Vertex> Chain(const std::vector<double>& angles) {
    std::vector<Vertex> chain{{StartCorner(), alpha_, StartTop()}};
    const Plan start = PlanOf(StartCorner()), end = PlanOf(EndCorner());
    for (const double a : angles) {
      const Plan at{centre_.first + radius_ * std::cos(a), centre_.second + radius_ * std::sin(a)};
      const int node = MakeNode(at, bottom_, true);
      if (Distance(at, start) > kNearVertex && Distance(at, end) > kNearVertex) chain.push_back({node, a, 0});
    }
    chain.push_back({EndCorner(), beta_, EndTop()});
    return chain;
  }

  // The opening's two ends as vertices on their cells' chords; the first and the last vertex of
  // the opening.
  std::pair<std::size_t, std::size_t> InsertOpening(std::vector<Vertex>& chain) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    wall_.OpeningPlanPoints(x1, y1, x2, y2, 0);
    std::array<std::pair<Plan, double>, 2> ends{{{{x1, y1}, 0.0}, {{x2, y2}, 0.0}}};
    for (auto& [at, angle] : ends) {
      angle = AngleAbout(centre_, at);
      if (angle > beta_) angle -= kTwoPi;
    }
    if (ends[1].second < ends[0].second) std::swap(ends[0], ends[1]);
    std::array<std::size_t, 2> vertex{0, chain.size() - 1};
    std::size_t from = 0;
    for (std::size_t e = 0; e < 2; ++e) {
      auto& [at, angle] = ends[e];
      const auto [low, high] = AngleCell(angle, divisions_);
      at = ProjectOntoChord(at, low, high, radius_, centre_);
      const int node = MakeNode(at, bottom_, true);
      for (std::size_t j = from; j + 1 < chain.size(); ++j) {
        if (angle < chain[j].angle || angle > chain[j + 1].angle) continue;
        if (Distance(at, PlanOf(chain[j + 1].bottom)) <= kNearVertex) {
          vertex[e] = j + 1;
        } else if (Distance(at, PlanOf(chain[j].bottom)) <= kNearVertex) {
          vertex[e] = j;
        } else {
          chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(j + 1), Vertex{node, angle, 0});
          vertex[e] = j + 1;
        }
        break;
      }
      from = vertex[e];
    }
    return {vertex[0], std::max(vertex[0], vertex[1])};
  }

  int Top(Vertex& v) {
    if (v.top == 0) v.top = MakeNode(PlanOf(v.bottom), top_, false);
    return v.top;
  }
  int Above(int bottom, float z) { return MakeNode(PlanOf(bottom), z, false); }

  // The pieces of a stretch of the opening: under its sill, over its head.
  void UnderAndOver(std::vector<Vertex>& chain, std::size_t j, const ArcTopLoads& loads) {
    const float sill = wall_.openingSill, head = sill + static_cast<float>(wall_.openingHeight);
    const float height = WallHeightSpan(wall_);
    const int number = static_cast<int>(j) + 1;
    const int a = chain[j].bottom, b = chain[j + 1].bottom;
    if (sill > kSmallestPart) {
      EtabsArea piece = Fresh();
      piece.readingName = kvq::FormatWide(L"W%dS%dA", BaseNumber(), number);
      Spandrel(piece, wall_.wallBeamKeys2[0]);
      SetArcSegmentProperties(model_, wall_, piece, 0);
      const int sillA = Above(a, bottom_ + sill);
      const int sillB = Above(b, bottom_ + sill);
      Place(piece, a, b, sillB, sillA);
      Append(piece);
    }
    if (height - head > kSmallestPart) {
      EtabsArea piece = Fresh();
      piece.readingName = kvq::FormatWide(L"W%dS%dB", BaseNumber(), number);
      Spandrel(piece, wall_.wallBeamKeys1[0]);
      SetArcSegmentProperties(model_, wall_, piece, static_cast<int>(j));
      const int headA = Above(a, bottom_ + head);
      const int headB = Above(b, bottom_ + head);
      const int topA = Top(chain[j]);
      const int topB = Top(chain[j + 1]);
      Place(piece, headA, headB, topB, topA);
      AddLoads(piece, chain, j, loads);
      Append(piece);
    }
  }

  static void Spandrel(EtabsArea& piece, int wallBeam) {
    if (wallBeam != 0) {
      piece.pierSpandrel = kvq::FormatWide(L"WB%d", wallBeam);
      piece.wallPart = 2;
    } else {
      piece.wallPart = 3;
    }
  }

  // Corners from the first end's side to the second's along the bottom, then back along the top;
  // a and b bottom and top nodes in the chain's order.
  void Place(EtabsArea& piece, int bottomA, int bottomB, int topB, int topA) const {
    piece.nodes = startIsFirst_ ? std::array{bottomA, bottomB, topB, topA} : std::array{bottomB, bottomA, topA, topB};
  }

  // Every case's distributed load, and the concentrated loads whose place lies on this stretch of
  // the chain. Where a stretch gets more than one load of a case, they are added into one
  // distributed load over its chord, so that none is lost.
  void AddLoads(EtabsArea& piece, const std::vector<Vertex>& chain, std::size_t j, const ArcTopLoads& loads) {
    const double chord = Distance(PlanOf(chain[j].bottom), PlanOf(chain[j + 1].bottom));
    for (const auto& [name, load] : loads) {
      std::vector<std::pair<float, float>> here;
      for (const auto& [place, force] : load.points) {
        const double angle = startIsFirst_ ? alpha_ + place * span_ : beta_ - place * span_;
        if (StretchOf(chain, angle) != j) continue;
        const double within = (angle - chain[j].angle) / (chain[j + 1].angle - chain[j].angle);
        here.emplace_back(static_cast<float>(startIsFirst_ ? within : 1 - within), force);
      }
      if (!load.distributed && here.empty()) continue;
      LoadPoints& points = piece.topLoads[name];
      if (!load.distributed && here.size() == 1) {
        points.emplace(here[0].first, here[0].second);
        continue;
      }
      float intensity = load.intensity;
      for (const auto& [within, force] : here) intensity += chord > 0 ? force / static_cast<float>(chord / 1000.0) : 0.0f;
      points.emplace(0.0f, intensity);
      points.emplace(1.0f, intensity);
    }
  }
  // The stretch of the chain whose angles hold the angle; the last holds its end.
  static std::size_t StretchOf(const std::vector<Vertex>& chain, double angle) {
    for (std::size_t j = 0; j + 1 < chain.size(); ++j)
      if (angle < chain[j + 1].angle || j + 2 == chain.size()) return j;
    return 0;
  }

  EtabsArea Fresh() {
    EtabsArea piece;
    piece.tower = wall_.tower;
    if (kvqGetPvel(kParameterTemperatureLoads)->Short() == 1)
      MeanNodeTemperatures(model_, {wall_.corners.begin(), wall_.corners.end()}, piece.tempUp, piece.tempDown);
    WallFaceLoads(*Get(), wall_, piece.faceLoads);
    // The pieces are built with their wall.
    piece.constructionStep = wall_.constructionStage != 0 ? wall_.constructionStage : wall_.floor;
    model_.memberStage.try_emplace(piece.constructionStep, 1);
    return piece;
  }

  int BaseNumber() const { return story_ * 100000 + wall_.numberOnFloor; }

  // A piece whose first two corners share their plan place in whole millimetres is no piece.
  void Append(EtabsArea& piece) {
    const NodeRec& a = model_.allNodes[piece.nodes[0]];
    const NodeRec& b = model_.allNodes[piece.nodes[1]];
    if (std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y)) return;
    for (const int node : piece.nodes) model_.usedNodes.try_emplace(node, model_.allNodes[node]);
    model_.areas.push_back(piece);
  }

  EtabsModel& model_;
  const CPDataSS& store_;
  const CPWA& wall_;
  int story_ = 0;
  Plan centre_{};
  double radius_ = 0, alpha_ = 0, beta_ = 0, span_ = 0, step_ = 0;
  float bottom_ = 0, top_ = 0;
  int divisions_ = 1;
  bool startIsFirst_ = true;
};

}  // namespace

int ArcDivisions(double radius, double segmentLength) {
  const double half = std::atan2(segmentLength / 2, radius);
  if (!(segmentLength > 0) || !(half > 0)) return 1;
  return std::max(1, static_cast<int>(std::min(kPi / half, 1.0e6)));
}

double ArcStep(double radius, double span, int divisions) {
  return radius < 5000 && span > kPi / 6 ? kPi / 12 : kTwoPi / std::max(divisions, 1);
}

std::pair<double, double> AngleCell(double angle, int n) {
  const double step = kTwoPi / std::max(n, 1);
  double low = 0;
  for (int i = -n; i < n; ++i)
    if (i * step <= angle && angle <= (i + 1) * step) low = i * step;
  return {low, low + step};
}

std::pair<double, double> ProjectOntoChord(std::pair<double, double> point, double angle1, double angle2, double radius,
                                           std::pair<double, double> centre) {
  const Plan a{centre.first + radius * std::cos(angle1), centre.second + radius * std::sin(angle1)};
  const Plan b{centre.first + radius * std::cos(angle2), centre.second + radius * std::sin(angle2)};
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double length2 = dx * dx + dy * dy;
  if (!(length2 > 0)) return a;
  const double t = ((point.first - a.first) * dx + (point.second - a.second) * dy) / length2;
  return {a.first + t * dx, a.second + t * dy};
}

void ReadArcWall(EtabsModel& model, const CPDataSS& store, const CPWA& wall) { ArcWallReader(model, store, wall).Read(); }

}  // namespace kvq::etabs
