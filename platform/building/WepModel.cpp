#include "building/WepModel.h"

#include "geometry/SteelShapes.h"

#include "building/HostState.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace kvqhost;

double wepGridSeg::LengthGrid() const { return std::hypot(end.x - start.x, end.y - start.y); }

wepPoint2d wepGridSeg::Direction1() const {
  double length = LengthGrid();
  if (length == 0) return {1, 0};
  return {(end.x - start.x) / length, (end.y - start.y) / length};
}

double wepBraceSeg::DirectionZ() const {
  double plan = std::hypot(point2.x - point1.x, point2.y - point1.y);
  return std::atan2(plan, std::fabs(level1 - level2));
}

const wepJointSeg* wepModelFloor::JointById(std::int32_t id) const {
  auto it = std::find_if(joints_.begin(), joints_.end(), [id](const wepJointSeg& j) { return j.id == id; });
  return it == joints_.end() ? nullptr : &*it;
}

std::vector<std::int32_t> wepModelFloor::FindWallsByJoint(int i) const {
  const std::span<const std::int32_t> walls = wallsAtJoint_.Of(i + 1);
  return {walls.begin(), walls.end()};
}

int wepHostBeam::PositionOf(const wepBeamSeg* segment) const {
  auto it = std::find(segments.begin(), segments.end(), segment);
  return it == segments.end() ? -1 : static_cast<int>(it - segments.begin());
}

int wepBeamSpan::DispatchParamToGrid(double t, int, int& segment, double& gridT) const {
  if (!beam || first > last) return 0;
  double total = 0;
  for (int k = first; k <= last; ++k) total += beam->segments[k]->grid->LengthGrid();
  double at = std::clamp(t, 0.0, 1.0) * total, before = 0;
  for (int k = first; k <= last; ++k) {
    double length = beam->segments[k]->grid->LengthGrid();
    if (at <= before + length || k == last) {
      double local = length > 0 ? std::clamp((at - before) / length, 0.0, 1.0) : 0;
      segment = beam->segments[k]->index;
      gridT = beam->against[k] ? 1 - local : local;
      return 1;
    }
    before += length;
  }
  return 0;
}

wepBeamSup wepModelFloor::SupportAt(std::int32_t joint) const {
  return wepBeamSup{joint, joints_[joint - 1].columnId != 0, !FindWallsByJoint(joint - 1).empty()};
}

// Strings the beam segments into host beams: segments on one axis that share a joint follow
// each other (a segment without an axis is a host beam of its own); a joint of the chain with a
// column or a wall at it is a support, and the spans run between supports and free ends.
void wepModelFloor::ChainBeams() {
  std::vector<bool> used(beams_.size(), false);
  auto jointsOf = [&](const wepBeamSeg& b) { return std::make_pair(b.grid->jointI, b.grid->jointJ); };
  // The segments of each axis at each joint.
  std::map<std::pair<std::int32_t, std::int32_t>, std::vector<int>> atJoint;
  for (std::size_t k = 0; k < beams_.size(); ++k) {
    const wepGridSeg& g = *beams_[k].grid;
    if (g.axis == 0) continue;
    atJoint[{g.axis, g.jointI}].push_back(static_cast<int>(k));
    atJoint[{g.axis, g.jointJ}].push_back(static_cast<int>(k));
  }
  auto next = [&](std::int32_t axis, std::int32_t joint) -> int {
    auto it = atJoint.find({axis, joint});
    if (axis == 0 || it == atJoint.end()) return -1;
    for (int k : it->second)
      if (!used[k]) return k;
    return -1;
  };
  auto isEnd = [&](std::size_t k, std::int32_t joint) {
    std::int32_t axis = beams_[k].grid->axis;
    return axis == 0 || atJoint[{axis, joint}].size() < 2;
  };
  hostBeams_.reserve(beams_.size());
  for (std::size_t start = 0; start < beams_.size(); ++start) {
    // Begin at a segment whose joint i or j ends its chain, so that chains are walked whole.
    if (used[start]) continue;
    auto [i, j] = jointsOf(beams_[start]);
    if (!isEnd(start, i) && !isEnd(start, j)) continue;
    wepHostBeam beam;
    std::int32_t joint = isEnd(start, i) ? i : j;
    std::vector<std::int32_t> chainJoints{joint};
    for (int k = static_cast<int>(start); k >= 0; k = next(beams_[start].grid->axis, joint)) {
      used[k] = true;
      bool against = beams_[k].grid->jointJ == joint;
      joint = against ? beams_[k].grid->jointI : beams_[k].grid->jointJ;
      beam.segments.push_back(&beams_[k]);
      beam.against.push_back(against);
      chainJoints.push_back(joint);
    }
    hostBeams_.push_back(std::move(beam));
    wepHostBeam& chain = hostBeams_.back();
    std::vector<int> cuts{0};
    for (std::size_t k = 0; k < chainJoints.size(); ++k) {
      wepBeamSup support = SupportAt(chainJoints[k]);
      if (support.column || support.wall) {
        chain.supports.push_back(support);
        if (k > 0 && k + 1 < chainJoints.size()) cuts.push_back(static_cast<int>(k));
      }
    }
    cuts.push_back(static_cast<int>(chain.segments.size()));
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c)
      chain.spans.push_back(
          {&chain, cuts[c], cuts[c + 1] - 1, SupportAt(chainJoints[cuts[c]]), SupportAt(chainJoints[cuts[c + 1]])});
  }
  // Segments on a closed ring of one axis have no end; each becomes a host beam of its own.
  for (std::size_t k = 0; k < beams_.size(); ++k) {
    if (used[k]) continue;
    wepHostBeam beam;
    beam.segments.push_back(&beams_[k]);
    beam.against.push_back(false);
    hostBeams_.push_back(std::move(beam));
    wepHostBeam& chain = hostBeams_.back();
    wepBeamSup a = SupportAt(beams_[k].grid->jointI), b = SupportAt(beams_[k].grid->jointJ);
    for (const wepBeamSup& s : {a, b})
      if (s.column || s.wall) chain.supports.push_back(s);
    chain.spans.push_back({&chain, 0, 0, a, b});
  }
  for (wepHostBeam& chain : hostBeams_)
    for (wepBeamSpan& span : chain.spans)
      for (int k = span.first; k <= span.last; ++k) {
        auto* segment = const_cast<wepBeamSeg*>(chain.segments[k]);
        segment->hostBeam = &chain;
        segment->span = &span;
      }
}

namespace {

wepPoint2d PointOf(const HostJoint& joint) { return {joint.x, joint.y}; }

// The level of a brace end: height code 1 is the joint's top, any other h is h above the bottom.
double BraceLevel(std::int32_t code, const HostJoint& joint, double storey) {
  return code == 1 ? storey + joint.dz : code;
}

}  // namespace

wepProjectInfo& wepProjectInfo::Instance() {
  static wepProjectInfo project;
  return project;
}

void wepProjectInfo::ClearData() {
  floors_.clear();
  beamSects_.clear();
  columnSects_.clear();
  braceSects_.clear();
  ++sectionGeneration_;
}

void wepProjectInfo::LoadProjectInfo() {
  ClearData();
  const BuildingModel& model = State().model;
  codeFamily_ = model.codeFamily;
  for (std::size_t n = 0; n < model.naturalFloors.size(); ++n) {
    const NaturalFloor& natural = model.naturalFloors[n];
    const StandardFloor& source = model.standardFloors[natural.standardFloor - 1];
    auto floor = std::make_unique<wepModelFloor>();
    floor->naturalFloor = static_cast<std::int32_t>(n + 1);
    floor->standardFloor = natural.standardFloor;
    floor->height = natural.height;
    for (std::size_t j = 0; j < source.joints.size(); ++j) {
      wepJointSeg joint;
      joint.index = static_cast<std::int32_t>(j);
      joint.id = source.joints[j].id;
      joint.kindFlag = j < source.jointInfo.size() ? source.jointInfo[j].kindFlag : 0;
      joint.point = PointOf(source.joints[j]);
      floor->joints_.push_back(joint);
    }
    for (std::size_t g = 0; g < source.grids.size(); ++g) {
      const HostGrid& grid = source.grids[g];
      floor->grids_.push_back({static_cast<std::int32_t>(g + 1), grid.axis, PointOf(source.joints[grid.jointI - 1]),
                               PointOf(source.joints[grid.jointJ - 1]), grid.jointI, grid.jointJ});
      floor->joints_[grid.jointI - 1].grids.push_back(static_cast<std::int32_t>(g));
      floor->joints_[grid.jointJ - 1].grids.push_back(static_cast<std::int32_t>(g));
    }
    for (std::size_t c = 0; c < source.columns.size(); ++c) {
      const HostColumn& column = source.columns[c];
      wepJointSeg& joint = floor->joints_[column.joint - 1];
      joint.columnId = column.id;
      joint.columnAngle = column.angle;
      wepColSeg seg;
      seg.index = static_cast<std::int32_t>(c);
      seg.record = column;
      seg.anchor = joint;
      seg.anchor.point = {joint.point.x + column.offsetX, joint.point.y + column.offsetY};
      seg.calcLengths.push_back({static_cast<double>(natural.height), static_cast<double>(column.bottom), 1});
      floor->columns_.push_back(seg);
    }
    for (std::size_t w = 0; w < source.walls.size(); ++w)
      floor->walls_.push_back(
          {static_cast<std::int32_t>(w), source.walls[w], &floor->grids_[source.walls[w].grid - 1]});
    floor->wallsAtJoint_ = kvqhost::GroupedNumbers::Build(source.joints.size(), [&walls = floor->walls_](auto emit) {
      for (const wepWallSeg& wall : walls) {
        emit(wall.grid->jointI, wall.index);
        if (wall.grid->jointJ != wall.grid->jointI) emit(wall.grid->jointJ, wall.index);
      }
    });
    for (std::size_t b = 0; b < source.beams.size(); ++b) {
      wepBeamSeg seg;
      seg.index = static_cast<std::int32_t>(b);
      seg.record = source.beams[b];
      seg.grid = &floor->grids_[seg.record.grid - 1];
      floor->beams_.push_back(seg);
    }
    floor->ChainBeams();
    for (std::size_t r = 0; r < source.braces.size(); ++r) {
      const HostBrace& brace = source.braces[r];
      const HostJoint& a = source.joints[brace.jointI - 1];
      const HostJoint& b = source.joints[brace.jointJ - 1];
      wepBraceSeg seg;
      seg.index = static_cast<std::int32_t>(r);
      seg.record = brace;
      seg.level1 = BraceLevel(brace.heightI, a, natural.height);
      seg.level2 = BraceLevel(brace.heightJ, b, natural.height);
      seg.point1 = {a.x + brace.offsetXI, a.y + brace.offsetYI};
      seg.point2 = {b.x + brace.offsetXJ, b.y + brace.offsetYJ};
      floor->braces_.push_back(seg);
    }
    for (std::size_t s = 0; s < source.rooms.size(); ++s) {
      wepSlab slab;
      slab.index = static_cast<std::int32_t>(s);
      for (const Point3& p : source.rooms[s].outline) {
        slab.points.push_back({p.x, p.y});
        slab.heights.push_back(p.z);
      }
      floor->slabs_.push_back(std::move(slab));
    }
    floors_.push_back(std::move(floor));
  }
}

wepPoint2d wepSlab::Vertex(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < points.size() ? points[i] : wepPoint2d{};
}

double wepSlab::VertexHeight(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < heights.size() ? heights[i] : 0;
}

geVector3d wepSlab::Normal() const {
  // Newell's sum over the edges: twice the projected areas on the three coordinate planes.
  geVector3d n;
  const int count = VertexCount();
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    const double zi = VertexHeight(i), zj = VertexHeight(j);
    n.x += (points[i].y - points[j].y) * (zi + zj);
    n.y += (zi - zj) * (points[i].x + points[j].x);
    n.z += (points[i].x - points[j].x) * (points[i].y + points[j].y);
  }
  n.Normalize();
  return n;
}

wepModelFloor* wepProjectInfo::FloorAt(int i) {
  return i >= 0 && static_cast<std::size_t>(i) < floors_.size() ? floors_[i].get() : nullptr;
}

namespace {
const HostSection* SectionAt(const std::vector<HostSection>& sections, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < sections.size() ? &sections[i] : nullptr;
}
}  // namespace

const HostSection* wepProjectInfo::BeamSectRecordAt(int i) const { return SectionAt(State().model.beamSections, i); }
const HostSection* wepProjectInfo::ColSectRecordAt(int i) const { return SectionAt(State().model.columnSections, i); }
const HostSection* wepProjectInfo::BraceSectRecordAt(int i) const { return SectionAt(State().model.braceSections, i); }

namespace {
// A section object from a host section record: the shape kind, then its values b, h and the
// further dimensions in order. A kind made of rolled shapes takes its shape from the section
// tables by the section's shape name; one the tables cannot make has no shape (and no area).
template <class Section>
std::unique_ptr<geSect> SectionObject(const HostSection& record, const std::wstring& shapeName) {
  auto section = std::make_unique<Section>();
  const auto& d = record.dims;
  section->SetShapeValue(record.type, record.b, record.h, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
  section->SetName(shapeName);
  if (geIsSteelTableKind(record.type)) {
    int block[geShape::kBlockSize] = {record.b, record.h};
    std::copy(std::begin(d), std::end(d), block + 2);
    if (auto shape = geShape::CreateBy26Sect(record.type, block, shapeName.c_str())) section->SetShape(*shape);
  }
  return section;
}

template <class Section>
geSect* CachedSection(std::vector<std::unique_ptr<geSect>>& cache, const std::vector<HostSection>& records,
                      const std::vector<std::wstring>& shapes, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= records.size()) return nullptr;
  if (cache.size() != records.size()) {
    cache.clear();
    for (std::size_t k = 0; k < records.size(); ++k)
      cache.push_back(SectionObject<Section>(records[k], k < shapes.size() ? shapes[k] : std::wstring()));
  }
  return cache[static_cast<std::size_t>(i)].get();
}
}  // namespace

geSect* wepProjectInfo::BeamSectAt(int i) const {
  return CachedSection<geBeamSect>(beamSects_, State().model.beamSections, State().model.beamSectionShapes, i);
}
geSect* wepProjectInfo::ColSectAt(int i) const {
  return CachedSection<geColSect>(columnSects_, State().model.columnSections, State().model.columnSectionShapes, i);
}
geSect* wepProjectInfo::BraceSectAt(int i) const {
  return CachedSection<geColSect>(braceSects_, State().model.braceSections, State().model.braceSectionShapes, i);
}
