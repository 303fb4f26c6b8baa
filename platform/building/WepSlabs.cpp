// The slabs of a floor as objects, the slabs beside each beam segment and the T-section they make
// with it (the rules are stated in docs/building-model.md).
#include "building/WepModel.h"

#include "geometry/GePolygon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace {

// Heights of one slab's vertices closer than this make a level slab, mm.
constexpr double kLevelTolerance = 1.0;
// How far beside a grid line's middle the side test looks, mm (at most a tenth of its length).
constexpr double kSideProbe = 50.0;
// A slab flange reaches this many slab thicknesses beyond the beam, and no more than this share of
// the span.
constexpr double kFlangeThicknesses = 6.0;
constexpr double kFlangeSpanShare = 1.0 / 6.0;

// How far beyond a slab's vertex box a point may still be inside its outline or on it, mm: the
// outline's point tolerance is a thousandth of a millimetre, so a millimetre leaves ample room.
constexpr double kBoxSlack = 1.0;

// A slab's outline as a polygon and the centre of its vertices, made once for all its edges. One
// shape serves a floor's slabs in turn: its list of points keeps its room from slab to slab.
struct SlabShape {
  void Take(const wepSlab& slab) {
    std::vector<gePoint2d>& points = outline.Points();
    points.clear();
    for (const kvqhost::Point3& p : slab.outline) points.push_back({p.x, p.y});
    box = outline.RectBound();
    cx = cy = 0;
    for (const kvqhost::Point3& p : slab.outline) cx += p.x / slab.outline.size(), cy += p.y / slab.outline.size();
  }
  // The outline's own test, skipped for a point clear of the vertex box: there no edge is within
  // the tolerance and the ray from the point crosses the closed outline an even number of times.
  bool Holds(const gePoint2d& p) const {
    if (p.x < box.minX - kBoxSlack || p.x > box.maxX + kBoxSlack || p.y < box.minY - kBoxSlack ||
        p.y > box.maxY + kBoxSlack)
      return false;
    return outline.PtIn(p);
  }

  gePolygon2d outline;
  geRect2d box;
  double cx = 0, cy = 0;
};

// The side of the grid line on which the slab lies: wepBeamSeg::kLeft or kRight. The slab's outline
// is probed just beside the line's middle; when that does not decide, the side of its vertices'
// centre does.
int SideOfSlab(const wepGridSeg& grid, const SlabShape& slab) {
  const wepPoint2d d = grid.Direction1();
  const double probe = std::min(kSideProbe, grid.LengthGrid() / 10);
  const gePoint2d middle{(grid.start.x + grid.end.x) / 2, (grid.start.y + grid.end.y) / 2};
  const bool left = slab.Holds({middle.x - d.y * probe, middle.y + d.x * probe});
  const bool right = slab.Holds({middle.x + d.y * probe, middle.y - d.x * probe});
  if (left != right) return left ? wepBeamSeg::kLeft : wepBeamSeg::kRight;
  const double cross = d.x * (slab.cy - middle.y) - d.y * (slab.cx - middle.x);
  return cross >= 0 ? wepBeamSeg::kLeft : wepBeamSeg::kRight;
}

}  // namespace

wepPoint2d wepSlab::Vertex(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= outline.size()) return {};
  return {outline[i].x, outline[i].y};
}

double wepSlab::VertexHeight(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < outline.size() ? outline[i].z : 0;
}

geVector3d wepSlab::Normal() const {
  // Newell's sum over the edges: twice the projected areas on the three coordinate planes.
  geVector3d n;
  const int count = VertexCount();
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    const kvqhost::Point3 &a = outline[i], &b = outline[j];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  n.Normalize();
  return n;
}

int wepSlab::SlabKind() const {
  if (outline.empty()) return kLevel;
  const auto height = [](const kvqhost::Point3& a, const kvqhost::Point3& b) { return a.z < b.z; };
  const auto [low, high] = std::minmax_element(outline.begin(), outline.end(), height);
  return high->z - low->z < kLevelTolerance ? kLevel : kInclined;
}

double wepSlab::Elevation() const {
  if (outline.empty()) return 0;
  double sum = 0;
  for (const kvqhost::Point3& p : outline) sum += p.z;
  return sum / static_cast<double>(outline.size());
}

// A beam lies along a wall when a wall of the floor stands on its grid line. A slab (a room that is
// no hole, of a thickness above 0) lies beside the beams on each of its edge grid lines, on the side
// where its outline is; the first such room in room order gives a side its thickness.
void wepModelFloor::FindSlabsBesideBeams() {
  // The beams on each grid line (numbered from 0), in floor order.
  const auto gridOf = [this](const wepGridSeg* grid) { return static_cast<std::int32_t>(grid - grids_.data()); };
  const kvqhost::GroupedNumbers beamsOn = kvqhost::GroupedNumbers::Build(grids_.size(), [&](auto emit) {
    for (const wepBeamSeg& beam : beams_) emit(gridOf(beam.grid), beam.index);
  });
  for (const wepWallSeg& wall : walls_)
    for (std::int32_t b : beamsOn.Of(gridOf(wall.grid))) beams_[static_cast<std::size_t>(b)].onWall = true;
  SlabShape shape;
  for (const wepSlab& slab : slabs_) {
    // A slab without an outline lies on no side.
    if (slab.hole || slab.thickness <= 0 || slab.outline.empty()) continue;
    bool shaped = false;  // the shape is taken at the slab's first edge that carries beams
    for (std::int32_t edge : slab.edges) {
      const wepGridSeg* grid = GridAt(edge - 1);
      if (grid == nullptr) continue;
      const std::span<const std::int32_t> onGrid = beamsOn.Of(edge - 1);
      if (onGrid.empty()) continue;
      if (!shaped) shape.Take(slab), shaped = true;
      const int side = SideOfSlab(*grid, shape);
      for (std::int32_t b : onGrid)
        if (wepBeamSeg& beam = beams_[static_cast<std::size_t>(b)]; beam.slabThickness[side] == 0) {
          beam.slabThickness[side] = slab.thickness;
          beam.slabBeside[side] = &slab;
        }
    }
  }
}

// Each side with a slab adds a flange of the slab's thickness t at the top of the section, reaching
// 6 t beyond it but no more than a sixth of the span. Steel beams act with their slab only as
// composite beams (their composite-beam data): their T-section is the bare one.
geBeamSect wepBeamSeg::TSection() const {
  if (section == nullptr) return {};
  geBeamSect bare(section->Shape(), section->Name());
  std::vector<gePolygon2d> rings = section->Outline();
  if (rings.empty() || material == wepBeamSpan::kSteel) return bare;
  geRect2d box = rings.front().RectBound();
  for (const gePolygon2d& ring : rings) {
    const geRect2d r = ring.RectBound();
    box = {std::min(box.minX, r.minX), std::min(box.minY, r.minY), std::max(box.maxX, r.maxX),
           std::max(box.maxY, r.maxY)};
  }
  const double span = this->span != nullptr ? this->span->Length() : grid->LengthGrid();
  bool flanged = false;
  for (int side : {kLeft, kRight}) {
    const double t = slabThickness[side];
    if (t <= 0) continue;
    const double reach = std::min(kFlangeThicknesses * t, kFlangeSpanShare * span);
    const double inner = side == kLeft ? box.minX : box.maxX;
    const double outer = side == kLeft ? box.minX - reach : box.maxX + reach;
    const double x0 = std::min(inner, outer), x1 = std::max(inner, outer);
    rings.push_back(gePolygon2d({{x0, box.maxY - t}, {x1, box.maxY - t}, {x1, box.maxY}, {x0, box.maxY}}));
    flanged = flanged || reach > 0;
  }
  if (!flanged) return bare;
  return geBeamSect(geShape::Custom(std::make_shared<const geCustomShape>(std::move(rings), 0.0)), section->Name());
}
