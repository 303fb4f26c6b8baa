// Rafts and foundation beams of the lowest natural floor of a standard floor: they lie on the floor
// below. Each piece of a raft becomes a slab with its own vertex nodes and edge grid lines, with
// haunches along the edges of grids that carry raft-haunch properties; each placed foundation beam
// becomes a beam between the nodes under its host member's joints.
#include "building/KvqDefinitions.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/FloorMembers.h"
#include "generation/loading/JointNodes.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/PipelineGeometry.h"
#include "generation/loads/LoadRegistry.h"
#include "geometry/GePolygon.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace kvq::gen;

namespace {

constexpr int32_t kRaftSlabKind = 3;
constexpr float kRaftGrade = 40.0f;
constexpr double kRaftGivenLoad = 0.001;
constexpr int32_t kVerticalPressure = 1;

// The haunches of a host grid line along a raft edge: widths and heights of its left and right
// side, mm.
struct RaftHaunch {
  int32_t grid = 0;
  int32_t leftWidth = 0, leftHeight = 0, rightWidth = 0, rightHeight = 0;
};

// The raft haunches of the floor's grids by their joint pair (smaller first), and the joints of
// those grids by plan position.
struct RaftHaunchTable {
  std::map<std::pair<int32_t, int32_t>, RaftHaunch> byJoints;
  PlanPointMapXY jointsXY;
  PlanPointMapYX jointsYX;

  int32_t JointAt(float x, float y) const {
    const int32_t* joint = jointsXY.Find({x, y});
    if (joint == nullptr) joint = jointsYX.Find({x, y});
    return joint ? *joint : 0;
  }
};

// Width and height of a haunch property: an array whose first two values are both at least 1.
bool HaunchProperty(int32_t entity, const wchar_t* name, int32_t& width, int32_t& height) {
  int type = 0, count = 0;
  double values[2] = {};
  kvqGetLayerPropertyEx(entity, name, &type, &count, values, 2);
  if (type != kvqhost::kPropertyArray || count < 2 || values[0] < 1.0 || values[1] < 1.0) return false;
  width = static_cast<int32_t>(values[0]);
  height = static_cast<int32_t>(values[1]);
  return true;
}

RaftHaunchTable ReadRaftHaunches() {
  const ModelRelationData& host = *Get();
  RaftHaunchTable table;
  for (std::size_t k = 0; k < host.grids.size(); ++k) {
    const kvqhost::HostGrid& grid = host.grids[k];
    RaftHaunch haunch;
    haunch.grid = static_cast<int32_t>(k) + 1;
    const bool left = HaunchProperty(grid.id, L"RaftjyL", haunch.leftWidth, haunch.leftHeight);
    const bool right = HaunchProperty(grid.id, L"RaftjyR", haunch.rightWidth, haunch.rightHeight);
    if (!left && !right) continue;
    table.byJoints[std::minmax(grid.jointI, grid.jointJ)] = haunch;
    for (const int32_t joint : {grid.jointI, grid.jointJ}) {
      const kvqhost::HostJoint& record = host.joints[static_cast<std::size_t>(joint - 1)];
      const PlanPoint point{static_cast<float>(record.x), static_cast<float>(record.y)};
      table.jointsXY.Insert(point, joint);
      table.jointsYX.Insert(point, joint);
    }
  }
  return table;
}

// The centre joint of a grid line on an arc axis, else 0.
int32_t ArcCentreJointOfGrid(const kvqhost::HostGrid& grid) {
  const ModelRelationData& host = *Get();
  if (grid.axis < 1 || static_cast<std::size_t>(grid.axis) > host.axes.size()) return 0;
  const kvqhost::HostAxis& axis = host.axes[static_cast<std::size_t>(grid.axis - 1)];
  return axis.IsArc() ? -axis.first : 0;
}

// The concrete of rafts and foundation beams, stored once.
CPMat* RaftMaterial(CPDataSS& store) {
  CPMat material;
  material.kind = CPMat::kConcrete;
  material.concreteGrade = kRaftGrade;
  const int32_t id = store.AddMaterial(material);
  return id != 0 ? &store.materials.at(id) : nullptr;
}

// Whether the host grid line, moved sideways by offset (positive to its left), has its middle
// inside the raft piece.
bool ShiftedGridInside(const kvqhost::HostGrid& grid, double offset, const gePolygon2d& piece) {
  const ModelRelationData& host = *Get();
  const kvqhost::HostJoint& i = host.joints[static_cast<std::size_t>(grid.jointI - 1)];
  const kvqhost::HostJoint& j = host.joints[static_cast<std::size_t>(grid.jointJ - 1)];
  const double dx = j.x - i.x, dy = j.y - i.y, length = std::hypot(dx, dy);
  if (length <= 0.0) return false;
  const gePoint2d middle{(i.x + j.x) / 2 - dy / length * offset, (i.y + j.y) / 2 + dx / length * offset};
  return piece.PtIn(middle, xTol(1.0, 0.001));
}

void AddEdgeHaunches(CPDataSS& store, const RaftHaunchTable& table, const CPSB& slab, const gePolygon2d& piece) {
  const ModelRelationData& host = *Get();
  for (const int32_t lineId : slab.boundary) {
    const CPWG* line = store.FindGridLine(lineId);
    const CPJD* a = line ? store.FindNode(line->nodeI) : nullptr;
    const CPJD* b = line ? store.FindNode(line->nodeJ) : nullptr;
    if (a == nullptr || b == nullptr) continue;
    const auto found = table.byJoints.find(std::minmax(table.JointAt(a->x, a->y), table.JointAt(b->x, b->y)));
    if (found == table.byJoints.end()) continue;
    const RaftHaunch& haunch = found->second;
    const kvqhost::HostGrid& grid = host.grids[static_cast<std::size_t>(haunch.grid - 1)];
    if (haunch.leftWidth > 0 && haunch.leftHeight > 0 && ShiftedGridInside(grid, haunch.leftWidth, piece)) {
      store.wallOffsets[slab.id].push_back(
          {lineId, static_cast<float>(haunch.leftWidth), static_cast<float>(haunch.leftHeight)});
    }
    if (haunch.rightWidth > 0 && haunch.rightHeight > 0 && ShiftedGridInside(grid, -haunch.rightWidth, piece)) {
      store.wallOffsets[slab.id].push_back(
          {lineId, static_cast<float>(haunch.rightWidth), static_cast<float>(haunch.rightHeight)});
    }
  }
}

// A node on floor `floor` at a plan point and elevation (mm) without a host joint.
int32_t PlacedNode(CPProcSS& pipeline, StructureLoading& run, int floor, double x, double y, double z) {
  CPJD node;
  node.floor = floor;
  node.x = static_cast<float>(x);
  node.y = static_cast<float>(y);
  node.z = static_cast<float>(z);
  int* counter = run.nodeCounters.At(floor);
  return counter ? pipeline.data->FindOrAddNode(node, *counter, -1) : kUnsetId;
}

void LoadRaftPiece(CPProcSS& pipeline, StructureLoading& run, const kvqhost::Raft& raft,
                   const kvqhost::RaftPiece& piece, CPMat* material, const RaftHaunchTable& haunches) {
  CPDataSS& store = *pipeline.data;
  const FloorLoading& floor = run.current;
  const double z = floor.baseElevation * 1000 + raft.elevation * 1000 + raft.thickness;
  std::vector<int32_t> nodes;
  std::vector<gePoint2d> outline;
  for (const kvqhost::Point3& p : piece.outline) {
    const int32_t node = PlacedNode(pipeline, run, floor.prevFloor, p.x, p.y, z);
    if (node == kUnsetId) return;
    nodes.push_back(node);
    outline.push_back({p.x, p.y});
  }
  if (nodes.empty()) return;
  const CPJD& first = *store.FindNode(nodes.front());
  int* counter = run.raftCounters.At(first.floor);
  if (counter == nullptr) return;
  CPSB slab;
  slab.floor = first.floor;
  slab.tower = first.tower;
  slab.id = first.floor * kIdsPerFloor + ++*counter;
  slab.slabKind = kRaftSlabKind;
  slab.thickness = raft.thickness;
  slab.deadPressure = static_cast<float>(piece.values[0] + piece.values[3]);
  slab.livePressure = static_cast<float>(piece.values[1]);
  slab.specialValue = static_cast<float>(piece.values[2]);
  slab.material = material;
  slab.boundary = AddLoopGridLines(pipeline, run, slab.floor, slab.tower, nodes);
  const gePolygon2d polygon(std::move(outline));
  if (!haunches.byJoints.empty()) AddEdgeHaunches(store, haunches, slab, polygon);
  if (!slab.IsClosedBoundary()) return;
  for (const kvqhost::CaseValue& load : piece.loads) {
    if (std::fabs(load.value) < kRaftGivenLoad) continue;
    CPLoadPn pressure;
    pressure.coordFlag = 1;
    pressure.distribution = kPanelValueList;
    pressure.direction = kVerticalPressure;
    pressure.values[0] = static_cast<float>(load.value);
    AddSlabOwnLoad(store, slab, load.loadCase, pressure);
  }
  store.AddSlab(slab);
}

void LoadRafts(CPProcSS& pipeline, StructureLoading& run, CPMat* material) {
  int count = 0;
  const kvqhost::Raft* rafts = nullptr;
  kvqGetRaft(&count, &rafts);
  if (count <= 0 || rafts == nullptr) return;
  CPDataSS& store = *pipeline.data;
  StartAtLargestSlabNumbers(store, run.raftCounters);
  const RaftHaunchTable haunches = ReadRaftHaunches();
  for (int r = 0; r < count; ++r)
    for (const kvqhost::RaftPiece& piece : rafts[r].pieces)
      LoadRaftPiece(pipeline, run, rafts[r], piece, material, haunches);
}

// Elevation (mm) of the foundation-beam node under a joint: the bottom of its tower, the beam's
// elevation and the section's height.
double FoundationBeamTop(const FloorLoading& floor, int32_t joint, double elevation, double height) {
  return floor.jointTowers[static_cast<std::size_t>(joint - 1)].bottom + elevation * 1000 + height;
}

void LoadFoundationBeam(CPProcSS& pipeline, StructureLoading& run, const kvqhost::FoundationBeam& placed,
                        int32_t number, CPMat* material) {
  CPDataSS& store = *pipeline.data;
  const FloorLoading& floor = run.current;
  const ModelRelationData& host = *Get();
  const auto section = run.foundationBeamSections.find(placed.key);
  int hostFloor = 0, kind = 0, member = 0, gridNumber = 0;
  if (section == run.foundationBeamSections.end() ||
      !kvqGetGJById(placed.memberId, &hostFloor, &kind, &member, &gridNumber) || gridNumber < 1 ||
      static_cast<std::size_t>(gridNumber) > host.grids.size()) {
    return;
  }
  CPSect& sect = store.sections.at(section->second);
  const geSect* shape = GetMemberSect(sect);
  const double height = shape ? shape->H() : 0.0;
  const kvqhost::HostGrid& grid = host.grids[static_cast<std::size_t>(gridNumber - 1)];
  // A node under a joint at the elevation of the tower bottom of another (the arc centre takes the
  // second end's).
  auto nodeAt = [&](int32_t joint, int32_t towerJoint) {
    const kvqhost::HostJoint& record = host.joints[static_cast<std::size_t>(joint - 1)];
    return PlacedNode(pipeline, run, floor.prevFloor, record.x, record.y,
                      FoundationBeamTop(floor, towerJoint, placed.elevation, height));
  };
  const int32_t nodeI = nodeAt(grid.jointI, grid.jointI);
  const int32_t nodeJ = nodeAt(grid.jointJ, grid.jointJ);
  if (nodeI == kUnsetId || nodeJ == kUnsetId || nodeI == nodeJ) return;
  CPWG line;
  line.floor = std::max(store.FindNode(nodeI)->floor, store.FindNode(nodeJ)->floor);
  line.numberOnFloor = number;
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  if (const int32_t centre = ArcCentreJointOfGrid(grid); centre != 0) {
    line.arcCentre = nodeAt(centre, grid.jointJ);
    if (line.arcCentre == kUnsetId) return;
  }
  int* counter = run.gridCounters.At(floor.floor);
  if (counter == nullptr) return;
  const int32_t lineId = store.AddGridLine(line, *counter);
  if (lineId == kUnsetId) return;
  CPBE beam;
  beam.id = lineId;
  beam.floor = line.floor;
  beam.tower = floor.jointTowers[static_cast<std::size_t>(grid.jointI - 1)].tower;
  beam.numberOnFloor = number;
  beam.gridLine = &store.gridLines.at(lineId);
  beam.section = &sect;
  store.AddBeam(beam);
  CPBE& stored = *store.beams.Find(lineId);
  stored.section = &sect;
  stored.material = material;
  stored.extraValue = static_cast<float>(placed.value);
  StorePlanEndPoints(stored);
}

void LoadFoundationBeams(CPProcSS& pipeline, StructureLoading& run, CPMat* material) {
  int count = 0;
  const kvqhost::FoundationBeam* placed = nullptr;
  kvqGetFBeamApp(&count, &placed);
  for (int k = 0; placed && k < count; ++k) LoadFoundationBeam(pipeline, run, placed[k], -(k + 1), material);
}

}  // namespace

namespace kvq::gen {

void LoadRaftsAndFoundationBeams(CPProcSS& pipeline, StructureLoading& run) {
  int rafts = 0, beams = 0;
  kvqGetRaft(&rafts, nullptr);
  kvqGetFBeamApp(&beams, nullptr);
  if (rafts <= 0 && beams <= 0) return;
  CPMat* material = RaftMaterial(*pipeline.data);
  LoadRafts(pipeline, run, material);
  LoadFoundationBeams(pipeline, run, material);
}

}  // namespace kvq::gen
