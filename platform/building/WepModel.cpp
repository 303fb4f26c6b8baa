/*
 * Turns the installed building model's records into one object graph per natural floor and answers
 * geometric queries on columns, braces, joints and sections. LoadProjectInfo fills the project's
 * floor list through BuildFloor, which makes joints, grid lines, columns, walls, beams, braces and
 * slabs in that order and then strings the beams into continuous beams. Members refer to each
 * other by raw pointers and views into the floor's own lists, into the section caches and into the
 * installed model, so a floor must not outlive the sections or the model it was built from.
 * ReleaseFloors empties the floor slots and FloorAt refills them on demand, while ClearData drops
 * floors and sections together.
 */
#include "building/WepModel.h"

#include "geometry/SteelShapes.h"

#include "building/HostState.h"
#include "win/Format.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

using namespace kvqhost;

namespace {

// The calculation-length coefficient of a frame column when the model gives none, GB 50010-2010
// clause 6.2.20, table 6.2.20-2: with cast-in-place floors 1.0 H for the bottom storey and 1.25 H for
// the others, with precast floors 1.25 H and 1.5 H.
double DefaultColumnLengthCoefficient(bool bottomStorey, bool precastFloor) {
  if (precastFloor) return bottomStorey ? 1.25 : 1.5;
  return bottomStorey ? 1.0 : 1.25;
}

// A floor with a precast slab is taken as precast: the larger coefficients are on the safe side.
bool HasPrecastSlab(const StandardFloor& floor) {
  // One precast room is enough for the whole floor, but a room marked as a hole does not count
  // even when it is flagged precast.
  return std::any_of(floor.rooms.begin(), floor.rooms.end(), [](const Room& room) { return room.precast && !room.hole; });
}

}  // namespace

double wepGridSeg::LengthGrid() const { return std::hypot(end.x - start.x, end.y - start.y); }

wepPoint2d wepGridSeg::Direction1() const {
  double length = LengthGrid();
  // A line without length has no direction; the X axis stands in so that the division below cannot
  // give NaN.
  if (length == 0) return {1, 0};
  return {(end.x - start.x) / length, (end.y - start.y) / length};
}

double wepBraceSeg::DirectionZ() const {
  double plan = std::hypot(point2.x - point1.x, point2.y - point1.y);
  // The plan run goes first, so the angle is measured from the vertical: a run of 3000 over a rise
  // of 3000 gives pi/4, an upright brace 0 and a level one pi/2. The absolute rise makes the
  // result the same whichever end is higher.
  return std::atan2(plan, std::fabs(level1 - level2));
}

bool wepBraceSeg::IsValid() const {
  return std::hypot(point2.x - point1.x, point2.y - point1.y) > 0 || level1 != level2;
}

bool wepColSeg::CalcLenList(double angle, int set, std::vector<wepColCalcLen>& lengths) const {
  // For an unknown set, lengths keeps what the caller had in it.
  if (set != kSet0 && set != kSet1) return false;
  // Comparing absolute sine and cosine takes any angle, negative or beyond a full turn, without
  // normalising it; a tie counts as X.
  const bool alongY = std::fabs(std::sin(angle)) > std::fabs(std::cos(angle));
  // Set 1 takes lists 0 and 1, set 0 lists 2 and 3, with Y the second of each pair: set 0 along Y
  // is list 3.
  const std::size_t list = (set == kSet1 ? 0 : 2) + (alongY ? 1 : 0);
  if (givenCounts[list] == 0) {
    lengths.assign(1, storeyLength);
    return true;
  }
  // The lists lie end to end, so a list begins after the sum of the counts before it. With counts
  // 2, 0, 1, 3, list 3 begins at element 3 and takes three.
  std::size_t first = 0;
  for (std::size_t l = 0; l < list; ++l) first += givenCounts[l];
  lengths.assign(givenLengths.begin() + static_cast<std::ptrdiff_t>(first),
                 givenLengths.begin() + static_cast<std::ptrdiff_t>(first + givenCounts[list]));
  return true;
}

gePolygon2d wepBraceSeg::Outline() const {
  // Section numbers count from 1 in the record; a number of 0 becomes -1, finds no section and so
  // gives an empty outline.
  const geSect* section = wepProjectInfo::Instance().BraceSectAt(record.sect - 1);
  const std::vector<gePolygon2d> rings = section ? section->Outline() : std::vector<gePolygon2d>{};
  if (rings.empty()) return {};
  const double a = record.rotation / xAngle::DEGREE, c = std::cos(a), s = std::sin(a);
  std::vector<gePoint2d> points;
  // Each point is turned about the section's origin before it is moved to the first end; the other
  // order would swing the outline about the plan origin. Only the first ring is used, so inner
  // rings are left out.
  for (const gePoint2d& p : rings.front().Points()) points.emplace_back(p.x * c - p.y * s + point1.x, p.x * s + p.y * c + point1.y);
  return gePolygon2d(std::move(points));
}

gePolygon2d wepColSeg::Outline(double factor) const {
  const geSect* section = wepProjectInfo::Instance().ColSectAt(record.sect - 1);
  if (section == nullptr) return {};
  const std::vector<gePolygon2d> rings = section->Outline();
  if (rings.empty()) return {};
  const double a = record.angle / xAngle::DEGREE, c = std::cos(a), s = std::sin(a);
  const double ox = record.offsetX, oy = record.offsetY;
  // The anchor is the joint moved by the unturned offsets.
  const double jx = anchor.point.x - ox, jy = anchor.point.y - oy;
  std::vector<gePoint2d> points;
  for (const gePoint2d& p : rings.front().Points()) {
    // The factor scales the section but not the offsets, and the offsets are added before turning
    // so that they turn with the column. A vertex at (200, 0) with factor 1.5, X offset 100 and a
    // rotation of 90 degrees lands at (0, 400) from the joint.
    const double x = p.x * factor + ox, y = p.y * factor + oy;
    points.emplace_back(x * c - y * s + jx, x * s + y * c + jy);
  }
  return gePolygon2d(std::move(points));
}

const wepJointSeg* wepModelFloor::JointById(std::int32_t id) const {
  // The id is the joint's entity id, not its number, so the list is searched from the start and
  // the first match wins.
  auto it = std::find_if(joints_.begin(), joints_.end(), [id](const wepJointSeg& j) { return j.id == id; });
  return it == joints_.end() ? nullptr : &*it;
}

std::vector<std::int32_t> wepModelFloor::FindWallsByJoint(int i) const {
  // The table counts joints from 1, the caller from 0. The result is a copy and stays valid after
  // the floor is released.
  const std::span<const std::int32_t> walls = wallsAtJoint_.Of(i + 1);
  return {walls.begin(), walls.end()};
}

namespace {

wepPoint2d PointOf(const HostJoint& joint) { return {joint.x, joint.y}; }

// The level of a brace end: height code 1 is the joint's top, any other h is h above the bottom.
double BraceLevel(std::int32_t code, const HostJoint& joint, double storey) {
  // The joint's dz moves only an end with code 1: in a storey of 3300 with dz -200 that end is at
  // 3100, while a code of 1500 stays at 1500.
  return code == 1 ? storey + joint.dz : code;
}

}  // namespace

// Each slab views its room's edges and outline: a floor's slabs copy none of their lists.
void wepModelFloor::BuildSlabs(const std::vector<Room>& rooms) {
  slabs_.reserve(rooms.size());
  for (std::size_t s = 0; s < rooms.size(); ++s) {
    const Room& room = rooms[s];
    // Holes get a slab as well, which keeps a slab's index equal to its room's position.
    wepSlab& slab = slabs_.emplace_back();
    slab.index = static_cast<std::int32_t>(s);
    slab.hostId = room.id;
    slab.thickness = room.thickness;
    slab.hole = room.hole;
    slab.edges = room.edges;
    slab.outline = room.outline;
  }
}

wepProjectInfo& wepProjectInfo::Instance() {
  static wepProjectInfo project;
  return project;
}

void wepProjectInfo::ClearData() {
  // Beam segments hold raw pointers to the cached section objects, so the floors must go whenever
  // the caches do.
  floors_.clear();
  beamSects_.clear();
  columnSects_.clear();
  braceSects_.clear();
  ++sectionGeneration_;
  floorsBuilt_ = false;
}

void wepProjectInfo::DetailParaLib(int parameter, int value) {
  // The call is only logged; no parameter is kept in the project.
  State().recordedCalls.push_back(kvq::FormatWide(L"DetailParaLib(%d,%d)", parameter, value));
}

void wepProjectInfo::UpdateProjectForColCalcLen() {
  State().recordedCalls.push_back(L"UpdateProjectForColCalcLen()");
}

void wepProjectInfo::LoadProjectInfo() {
  const BuildingModel& model = State().model;
  // Taken before the early return, so each load resets the code family to the model's, even over a
  // value given to SetCodeFamily.
  codeFamily_ = model.codeFamily;
  if (floorsBuilt_) return;
  ClearData();
  // Must follow ClearData, which sets the flag back to false.
  floorsBuilt_ = true;
  for (std::size_t n = 0; n < model.naturalFloors.size(); ++n) floors_.push_back(BuildFloor(n));
}

std::unique_ptr<wepModelFloor> wepProjectInfo::BuildFloor(std::size_t n) const {
  const BuildingModel& model = State().model;
  const NaturalFloor& natural = model.naturalFloors[n];
  // Standard floors are numbered from 1, and several natural floors may name the same one; each
  // still gets objects of its own, as height and column coefficient can differ.
  const StandardFloor& source = model.standardFloors[natural.standardFloor - 1];
  auto floor = std::make_unique<wepModelFloor>();
  floor->naturalFloor = static_cast<std::int32_t>(n + 1);
  floor->standardFloor = natural.standardFloor;
  floor->height = natural.height;
  // Walls and beams keep addresses of grid lines, and the continuous beams keep addresses of beam
  // segments. None of these lists may grow once something points into it.
  floor->joints_.reserve(source.joints.size());
  floor->grids_.reserve(source.grids.size());
  floor->columns_.reserve(source.columns.size());
  floor->walls_.reserve(source.walls.size());
  floor->beams_.reserve(source.beams.size());
  floor->braces_.reserve(source.braces.size());
  // Each joint's grid lines in their order, one list for the floor.
  floor->gridsAtJoint_ = kvqhost::GroupedNumbers::Build(source.joints.size(), [&grids = source.grids](auto emit) {
    for (std::size_t g = 0; g < grids.size(); ++g) {
      emit(grids[g].jointI, static_cast<std::int32_t>(g));
      emit(grids[g].jointJ, static_cast<std::int32_t>(g));
    }
  });
  for (std::size_t j = 0; j < source.joints.size(); ++j) {
    wepJointSeg& joint = floor->joints_.emplace_back();
    joint.index = static_cast<std::int32_t>(j);
    joint.id = source.joints[j].id;
    // The joint info list may be shorter than the joint list; joints past its end get 0.
    joint.kindFlag = j < source.jointInfo.size() ? source.jointInfo[j].kindFlag : 0;
    joint.point = PointOf(source.joints[j]);
    // A view into gridsAtJoint_, which therefore has to be built before this loop and left
    // unchanged after it.
    joint.grids = floor->gridsAtJoint_.Of(static_cast<std::int32_t>(j + 1));
  }
  for (std::size_t g = 0; g < source.grids.size(); ++g) {
    const HostGrid& grid = source.grids[g];
    floor->grids_.push_back({static_cast<std::int32_t>(g + 1), grid.axis, PointOf(source.joints[grid.jointI - 1]),
                             PointOf(source.joints[grid.jointJ - 1]), grid.jointI, grid.jointJ});
  }
  // Only the first natural floor counts as the bottom storey, and all columns of a floor share the
  // value: the second floor with a precast slab gets 1.5.
  const double lengthCoefficient = DefaultColumnLengthCoefficient(n == 0, HasPrecastSlab(source));
  for (std::size_t c = 0; c < source.columns.size(); ++c) {
    const HostColumn& column = source.columns[c];
    wepJointSeg& joint = floor->joints_[column.joint - 1];
    // SupportAt later reads a non-zero columnId as a column carrying the beams here. When several
    // columns name one joint, the last one's id and angle stay.
    joint.columnId = column.id;
    joint.columnAngle = column.angle;
    wepColSeg seg;
    seg.index = static_cast<std::int32_t>(c);
    seg.record = column;
    // The offsets are added unturned, and wepColSeg::Outline subtracts them again to recover the
    // joint; the two must change together.
    seg.anchor.point = {joint.point.x + column.offsetX, joint.point.y + column.offsetY};
    seg.storeyLength = {static_cast<double>(natural.height), static_cast<double>(column.bottom), lengthCoefficient};
    if (c < source.columnExtras.size()) {
      const auto& given = source.columnExtras[c].calcLengths;
      // Lists beyond the four that givenCounts holds are ignored; missing ones keep count 0 and
      // fall back to storeyLength.
      const std::size_t lists = std::min(given.size(), seg.givenCounts.size());
      std::size_t total = 0;
      for (std::size_t l = 0; l < lists; ++l) total += given[l].size();
      seg.givenLengths.reserve(total);
      for (std::size_t l = 0; l < lists; ++l) {
        for (const auto& [top, bottom, coefficient] : given[l]) seg.givenLengths.push_back({top, bottom, coefficient});
        // CalcLenList finds a list by summing these counts, so each must equal the number of
        // lengths pushed for it.
        seg.givenCounts[l] = static_cast<std::uint32_t>(given[l].size());
      }
    }
    floor->columns_.push_back(std::move(seg));
  }
  for (std::size_t w = 0; w < source.walls.size(); ++w)
    floor->walls_.push_back(
        {static_cast<std::int32_t>(w), source.walls[w], &floor->grids_[source.walls[w].grid - 1]});
  floor->wallsAtJoint_ = kvqhost::GroupedNumbers::Build(source.joints.size(), [&walls = floor->walls_](auto emit) {
    for (const wepWallSeg& wall : walls) {
      emit(wall.grid->jointI, wall.index);
      // A wall whose grid line starts and ends at the same joint is listed there once.
      if (wall.grid->jointJ != wall.grid->jointI) emit(wall.grid->jointJ, wall.index);
    }
  });
  // Each beam's wall relation: the last one that names it.
  std::vector<const WallBeamRelation*> relationOf(source.beams.size(), nullptr);
  // Relations whose beam number lies outside 1 to the number of beams are passed over.
  for (const WallBeamRelation& relation : source.wallBeamRelations)
    if (relation.beam >= 1 && static_cast<std::size_t>(relation.beam) <= source.beams.size())
      relationOf[static_cast<std::size_t>(relation.beam) - 1] = &relation;
  // The beams point into the list of relations: it is made at its final size at once.
  floor->wallBeamRelations_.reserve(static_cast<std::size_t>(
      std::count_if(relationOf.begin(), relationOf.end(), [](const WallBeamRelation* r) { return r != nullptr; })));
  for (std::size_t b = 0; b < source.beams.size(); ++b) {
    wepBeamSeg seg;
    seg.index = static_cast<std::int32_t>(b);
    seg.record = source.beams[b];
    seg.grid = &floor->grids_[seg.record.grid - 1];
    // Asking for a section may build the whole beam section cache; the segment keeps the raw
    // pointer, null for a number out of range.
    seg.section = BeamSectAt(seg.record.sect - 1);
    seg.material = wepBeamSpan::MaterialOf(BeamSectRecordAt(seg.record.sect - 1));
    if (const WallBeamRelation* relation = relationOf[b]) {
      // Takes the list by value, so the numbers are shifted to count from 0 in a copy and the
      // model's own stay as they are.
      auto fromZero = [](std::vector<std::int32_t> walls) {
        for (std::int32_t& wall : walls) --wall;
        return walls;
      };
      seg.wallBeamRelation = &floor->wallBeamRelations_.emplace_back(
          wepWallBeamRelation{fromZero(relation->firstWalls), fromZero(relation->secondWalls), relation->length});
    }
    floor->beams_.push_back(std::move(seg));
  }
  for (std::size_t r = 0; r < source.braces.size(); ++r) {
    const HostBrace& brace = source.braces[r];
    const HostJoint& a = source.joints[brace.jointI - 1];
    const HostJoint& b = source.joints[brace.jointJ - 1];
    wepBraceSeg seg;
    seg.index = static_cast<std::int32_t>(r);
    seg.record = brace;
    seg.level1 = BraceLevel(brace.heightI, a, natural.height);
    seg.level2 = BraceLevel(brace.heightJ, b, natural.height);
    // Each end starts from its own joint and adds its own offsets, so a brace between two joints
    // can still be upright in plan, or the reverse.
    seg.point1 = {a.x + brace.offsetXI, a.y + brace.offsetYI};
    seg.point2 = {b.x + brace.offsetXJ, b.y + brace.offsetYJ};
    floor->braces_.push_back(seg);
  }
  floor->BuildSlabs(source.rooms);
  // Needs the joints' columnId and wallsAtJoint_ filled, since SupportAt reads both for each node
  // of a chain.
  floor->ChainBeams();
  floor->FindSlabsBesideBeams();
  // Completes the chains that ChainBeams made, and writes each segment's hostBeam and span back
  // into beams_.
  floor->FindSupportsAndSpans();
  return floor;
}

wepModelFloor* wepProjectInfo::FloorAt(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= floors_.size()) return nullptr;
  std::unique_ptr<wepModelFloor>& floor = floors_[static_cast<std::size_t>(i)];
  // An empty slot in range means a released floor. The rebuilt one has new addresses, so pointers
  // into the old floor cannot be used with it.
  if (floor == nullptr) floor = BuildFloor(static_cast<std::size_t>(i));
  return floor.get();
}

void wepProjectInfo::ReleaseFloors() {
  // Only the slots are emptied: clearing the list would change FloorCount and make FloorAt return
  // null. Pointers to floors and their members end here.
  for (std::unique_ptr<wepModelFloor>& floor : floors_) floor.reset();
}

namespace {
const HostSection* SectionAt(const std::vector<HostSection>& sections, int i) {
  // Callers pass a record's section number less 1, so a number of 0 arrives as -1 and yields null.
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
    // The block holds b and h, then the further dimensions from position 2; places left over are
    // zero.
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
  // The cache is filled whole on the first request and taken as current while its size matches the
  // records. Records replaced by an equal number of others are noticed only after ClearData.
  if (cache.size() != records.size()) {
    cache.clear();
    // A section without an entry in the shape names gets an empty name.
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
// Braces are built as column section objects, but from their own records and in their own cache.
geSect* wepProjectInfo::BraceSectAt(int i) const {
  return CachedSection<geColSect>(braceSects_, State().model.braceSections, State().model.braceSectionShapes, i);
}
