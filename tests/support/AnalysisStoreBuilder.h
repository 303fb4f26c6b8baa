#pragma once
// A builder of analysis data stores for tests of the steps that read a generated model: nodes,
// grid lines, materials, bars divided into segments with their line loads, a meshed wall with an
// opening and a meshed slab, put in by code, into a store of the builder's own (current while the
// builder lives) or one the caller gives.
// Ids are floor × 1,000,000 + n, as the generation gives them.
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace kvqtest {

inline constexpr int kStoreFloorIds = 1000000;
inline int StoreId(int floor, int number) { return floor * kStoreFloorIds + number; }

// The opening of a wall: start along the wall from end i, sill above the bottom, width, height (mm).
struct WallOpening {
  int start = 0;
  int sill = 0;
  int width = 0;
  int height = 0;
};

// A (position, value) point of a line load as the analysis model holds it: a position of 0 or more
// in metres, a negative one a fraction of the length.
using LinePoint = std::array<float, 2>;

class AnalysisStoreBuilder {
 public:
  // A store of its own, current while the builder lives.
  AnalysisStoreBuilder() : owned_(std::make_unique<CPDataSS>()), store_(owned_.get()) { CurrentAnalysisData = store_; }
  // Builds into a store the caller owns and makes current.
  explicit AnalysisStoreBuilder(CPDataSS& store) : store_(&store) {}
  ~AnalysisStoreBuilder() {
    if (owned_ && CurrentAnalysisData == owned_.get()) CurrentAnalysisData = nullptr;
  }
  AnalysisStoreBuilder(const AnalysisStoreBuilder&) = delete;
  AnalysisStoreBuilder& operator=(const AnalysisStoreBuilder&) = delete;

  CPDataSS& Store() { return *store_; }

  CPJD& Node(int id, float x, float y, float z, int kind = 2) {
    CPJD& node = store_->nodes[id];
    node.id = id;
    node.floor = id / kStoreFloorIds;
    node.numberOnFloor = id % kStoreFloorIds;
    node.x = x;
    node.y = y;
    node.z = z;
    node.kind = kind;
    if (store_->floorCount < node.floor) store_->floorCount = node.floor;
    return node;
  }

  // The node's local axes: two direction vectors, as the store keeps them (of any length).
  void NodeAxes(int id, std::array<double, 3> first, std::array<double, 3> second) {
    store_->nodeAxes[id] = {first[0], first[1], first[2], second[0], second[1], second[2]};
  }

  // A nodal load of one load case on the node's list: Fx, Fy, Fz, Mx, My, Mz.
  void NodalLoad(CPJD& node, int loadCase, std::array<float, 6> components, int origin = 0) {
    CPLoadJD load;
    load.origin = origin;
    load.components = components;
    const int id = store_->loads.AddLoad(loadCase, load);
    node.loads.push_back({loadCase, &store_->loads.NodalLoadAt(id)});
  }

  CPWG& GridLine(int id, int nodeI, int nodeJ, int centre = 0) {
    CPWG& line = store_->gridLines[id];
    line.id = id;
    line.floor = id / kStoreFloorIds;
    line.numberOnFloor = id % kStoreFloorIds;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    line.arcCentre = centre;
    return line;
  }

  CPMat& Material(int id, int kind, float concreteGrade, float steelCode = 0) {
    CPMat& material = store_->materials[id];
    material.id = id;
    material.kind = kind;
    material.concreteGrade = concreteGrade;
    material.steelGrade = steelCode;
    return material;
  }

  // A line load of one load case on a member's or a segment's list, in global axes.
  void LineLoad(kvq::model::LineLoadList& list, int loadCase, int distribution, int direction,
                const std::vector<LinePoint>& points, int origin = 2) {
    CPLoadLn load;
    load.origin = origin;
    load.distribution = distribution;
    load.direction = direction;
    load.pointCount = static_cast<int32_t>(points.size());
    for (std::size_t k = 0; k < points.size() && k < std::size(load.points); ++k) {
      load.points[k][CPLoadLn::kPosition] = points[k][0];
      load.points[k][CPLoadLn::kValue] = points[k][1];
    }
    const int id = store_->loads.AddLoad(loadCase, load);
    list.push_back({loadCase, &store_->loads.LineLoadAt(id)});
  }

  // A panel load of one load case on a mesh face: its first four values.
  void FaceLoad(kvq::model::MeshFace& face, int loadCase, std::array<float, 4> values) {
    CPLoadPn load;
    load.distribution = kvq::model::kDistributedForce;
    std::copy(values.begin(), values.end(), load.values.begin());
    const int id = store_->loads.AddLoad(loadCase, load);
    if (!face.loads) face.loads = std::make_shared<kvq::model::FaceLoadList>();
    face.loads->push_back({loadCase, &store_->loads.PanelLoadAt(id)});
  }

  // A beam over the nodes in order: its grid line (id = the beam's) from the first node to the last,
  // one segment between each pair of neighbours, numbered from firstSegment.
  CPBE& SegmentedBeam(int id, const std::vector<int>& nodes, int firstSegment, CPMat* material = nullptr) {
    return Segmented<CPBE, CPBeamEle>(
        store_->beams, store_->beamElements, id, nodes, firstSegment, material,
        [this](const CPBE& beam) { store_->AddBeam(beam); }, [this](const CPBeamEle& s) { store_->AddBeamEle(s); });
  }
  // A column over the nodes in order, from its bottom, as the beam above.
  CPCL& SegmentedColumn(int id, const std::vector<int>& nodes, int firstSegment, CPMat* material = nullptr) {
    return Segmented<CPCL, CPBarEle>(
        store_->columns, store_->columnElements, id, nodes, firstSegment, material,
        [this](const CPCL& column) { store_->AddColumn(column); }, [this](const CPBarEle& s) { store_->AddColumnEle(s); });
  }
  // A brace over the nodes in order, as the beam above.
  CPBR& SegmentedBrace(int id, const std::vector<int>& nodes, int firstSegment, CPMat* material = nullptr) {
    return Segmented<CPBR, CPBarEle>(
        store_->braces, store_->braceElements, id, nodes, firstSegment, material,
        [this](const CPBR& brace) { store_->AddBrace(brace); }, [this](const CPBarEle& s) { store_->AddBraceEle(s); });
  }

  // A wall on its corners (bottom-i, bottom-j, top-j, top-i) with four boundary grid lines made
  // here (ids firstLine … firstLine + 3: bottom, side j, top, side i), 200 mm thick, and a mesh of
  // the eight rectangles around the opening: mesh points on the lines s = 0, start, start + width,
  // length and t = 0, sill, sill + height, height, row by row from the bottom; the corner points
  // carry the corner nodes, the others no node. The mesh's opening corners are the points at the
  // opening's corners (bottom-left, bottom-right, top-right, top-left).
  CPWA& MeshedWallWithOpening(int id, std::array<int, 4> corners, int firstLine, WallOpening opening,
                              CPMat* material = nullptr) {
    GridLine(firstLine, corners[kvq::model::kBottomI], corners[kvq::model::kBottomJ]);
    GridLine(firstLine + 1, corners[kvq::model::kBottomJ], corners[kvq::model::kTopJ]);
    GridLine(firstLine + 2, corners[kvq::model::kTopJ], corners[kvq::model::kTopI]);
    GridLine(firstLine + 3, corners[kvq::model::kTopI], corners[kvq::model::kBottomI]);
    CPWA wall;
    SetMember(wall, id, material);
    wall.thickness = 200;
    wall.corners = corners;
    wall.boundary = {firstLine, firstLine + 1, firstLine + 2, firstLine + 3};
    wall.openingStart = static_cast<int16_t>(opening.start);
    wall.openingSill = static_cast<int16_t>(opening.sill);
    wall.openingWidth = static_cast<int16_t>(opening.width);
    wall.openingHeight = static_cast<int16_t>(opening.height);

    const CPJD& bottomI = store_->nodes.at(corners[kvq::model::kBottomI]);
    const CPJD& bottomJ = store_->nodes.at(corners[kvq::model::kBottomJ]);
    const CPJD& topI = store_->nodes.at(corners[kvq::model::kTopI]);
    const float length = std::hypot(bottomJ.x - bottomI.x, bottomJ.y - bottomI.y);
    const float height = topI.z - bottomI.z;
    const std::array<float, 4> along{0, static_cast<float>(opening.start),
                                     static_cast<float>(opening.start + opening.width), length};
    const std::array<float, 4> up{0, static_cast<float>(opening.sill),
                                  static_cast<float>(opening.sill + opening.height), height};
    auto mesh = std::make_shared<CPSup>();
    for (std::size_t row = 0; row < 4; ++row) {
      for (std::size_t column = 0; column < 4; ++column) {
        int node = 0;
        if (row == 0 && column == 0) node = corners[kvq::model::kBottomI];
        if (row == 0 && column == 3) node = corners[kvq::model::kBottomJ];
        if (row == 3 && column == 3) node = corners[kvq::model::kTopJ];
        if (row == 3 && column == 0) node = corners[kvq::model::kTopI];
        mesh->points.push_back({node, 0, along[column], up[row], 0, 0});
      }
    }
    const auto point = [](std::size_t row, std::size_t column) { return static_cast<int16_t>(row * 4 + column + 1); };
    for (std::size_t row = 0; row < 3; ++row) {
      for (std::size_t column = 0; column < 3; ++column) {
        if (row == 1 && column == 1) continue;  // the opening
        kvq::model::MeshFace face;
        face.pointCount = 4;
        face.points = {point(row, column), point(row, column + 1), point(row + 1, column + 1), point(row + 1, column)};
        mesh->faces.push_back(face);
      }
    }
    mesh->openingCorners = {point(1, 1), point(1, 2), point(2, 1), point(2, 2)};  // as the mesher records them
    wall.mesh = mesh;
    store_->AddWall(wall);
    return *store_->walls.Find(id);
  }

  // A rectangular slab on four corner nodes (in boundary order, the first and the third opposite),
  // bounded by the grid lines between them (a line already joining two corners, say a wall's top,
  // is shared; a missing one is made with id firstLine + its side), 120 mm thick, elastic (kind 2), with a
  // mesh of divisions × divisions rectangles: points row by row from the first corner's y, the
  // corner points carrying the corner nodes.
  CPSB& MeshedSlab(int id, std::array<int, 4> corners, int firstLine, int divisions, CPMat* material = nullptr) {
    CPSB slab;
    SetMember(slab, id, material);
    slab.thickness = 120;
    slab.slabKind = 2;
    for (std::size_t k = 0; k < 4; ++k) {
      const int from = corners[k], to = corners[(k + 1) % 4];
      int line = LineBetween(from, to);
      if (line == 0) line = GridLine(firstLine + static_cast<int>(k), from, to).id;
      slab.boundary.push_back(line);
    }
    const CPJD& first = store_->nodes.at(corners[0]);
    const CPJD& opposite = store_->nodes.at(corners[2]);
    auto mesh = std::make_shared<CPSup>();
    const auto steps = static_cast<std::size_t>(divisions);
    for (std::size_t row = 0; row <= steps; ++row) {
      for (std::size_t column = 0; column <= steps; ++column) {
        const float x = first.x + (opposite.x - first.x) * static_cast<float>(column) / static_cast<float>(steps);
        const float y = first.y + (opposite.y - first.y) * static_cast<float>(row) / static_cast<float>(steps);
        int node = 0;
        for (int corner : corners) {
          const CPJD& at = store_->nodes.at(corner);
          if (at.x == x && at.y == y) node = corner;
        }
        mesh->points.push_back({node, 0, x, y, first.z, 0});
      }
    }
    const auto point = [steps](std::size_t row, std::size_t column) {
      return static_cast<int16_t>(row * (steps + 1) + column + 1);
    };
    for (std::size_t row = 0; row < steps; ++row) {
      for (std::size_t column = 0; column < steps; ++column) {
        kvq::model::MeshFace face;
        face.pointCount = 4;
        face.points = {point(row, column), point(row, column + 1), point(row + 1, column + 1), point(row + 1, column)};
        mesh->faces.push_back(face);
      }
    }
    slab.mesh = mesh;
    store_->AddSlab(slab);
    return *store_->slabs.Find(id);
  }

 private:
  template <class Member, class Segment, class Members, class Segments, class AddMember, class AddSegment>
  Member& Segmented(Members& members, Segments& segments, int id, const std::vector<int>& nodes, int firstSegment,
                    CPMat* material, AddMember addMember, AddSegment addSegment) {
    GridLine(id, nodes.front(), nodes.back());
    Member member;
    SetMember(member, id, material);
    member.gridLine = &store_->gridLines.at(id);
    addMember(member);
    Member& stored = *members.Find(id);
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
      Segment segment;
      segment.id = firstSegment + static_cast<int>(k);
      segment.nodeI = nodes[k];
      segment.nodeJ = nodes[k + 1];
      segment.member = &stored;
      addSegment(segment);
      stored.segments.push_back(segments.Find(segment.id));
    }
    return stored;
  }

  // The grid line joining two nodes in either direction; 0 for none.
  int LineBetween(int a, int b) const {
    for (const auto& [id, line] : store_->gridLines)
      if ((line.nodeI == a && line.nodeJ == b) || (line.nodeI == b && line.nodeJ == a)) return id;
    return 0;
  }

  template <class Member>
  void SetMember(Member& member, int id, CPMat* material) {
    member.id = id;
    member.floor = id / kStoreFloorIds;
    member.numberOnFloor = id % kStoreFloorIds;
    member.material = material;
  }

  std::unique_ptr<CPDataSS> owned_;
  CPDataSS* store_;
};

// One storey of one bay, 6000 × 6000 and 3000 high, the fixture the ABAQUS export tests start from:
// - floor 0: four supports (kind 1) at the corners; floor 1: the four corners and a node in the
//   middle of the first beam;
// - material 1 C30 concrete;
// - a beam along y = 0 in two segments with a uniform dead load of -10 on each segment and a live
//   point load of -20 at the middle of the second; four columns of one segment each;
// - a wall along y = 6000 from x 6000 to x 0 with an opening 1500 from its start, sill 900,
//   1200 wide and 1500 high, meshed into eight rectangles;
// - a slab on the four corners of floor 1, meshed 2 × 2.
struct OneBayStorey {
  static constexpr int kCorner1 = kStoreFloorIds + 1;  // (0, 0, 3000), then counter-clockwise
  static constexpr int kBeamMiddle = kStoreFloorIds + 5;
  static constexpr int kConcrete = 1;
  static constexpr int kBeam = kStoreFloorIds + 11;
  static constexpr int kFirstBeamSegment = kStoreFloorIds + 101;
  static constexpr int kFirstColumn = kStoreFloorIds + 21;
  static constexpr int kFirstColumnSegment = kStoreFloorIds + 201;
  static constexpr int kWall = kStoreFloorIds + 31;
  static constexpr int kWallFirstLine = kStoreFloorIds + 41;
  static constexpr int kSlab = kStoreFloorIds + 51;
  static constexpr int kSlabFirstLine = kStoreFloorIds + 61;

  explicit OneBayStorey(AnalysisStoreBuilder& builder) {
    constexpr std::array<std::array<float, 2>, 4> plan{{{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}};
    for (int k = 0; k < 4; ++k) {
      const auto& xy = plan[static_cast<std::size_t>(k)];
      builder.Node(StoreId(0, k + 1), xy[0], xy[1], 0, 1);
      builder.Node(StoreId(1, k + 1), xy[0], xy[1], 3000);
    }
    builder.Node(kBeamMiddle, 3000, 0, 3000);
    CPMat& concrete = builder.Material(kConcrete, CPMat::kConcrete, 30);
    CPBE& beam = builder.SegmentedBeam(kBeam, {kCorner1, kBeamMiddle, kCorner1 + 1}, kFirstBeamSegment, &concrete);
    for (CPBeamEle* segment : beam.segments) builder.LineLoad(segment->lineLoads, 1, 3, 2, {{0, -10}, {-1, -10}});
    builder.LineLoad(beam.segments[1]->lineLoads, 2, 1, 2, {{-0.5f, -20}});
    for (int k = 0; k < 4; ++k)
      builder.SegmentedColumn(kFirstColumn + k, {StoreId(0, k + 1), StoreId(1, k + 1)}, kFirstColumnSegment + k,
                              &concrete);
    builder.MeshedWallWithOpening(kWall, {StoreId(0, 3), StoreId(0, 4), StoreId(1, 4), StoreId(1, 3)}, kWallFirstLine,
                                  {1500, 900, 1200, 1500}, &concrete);
    builder.MeshedSlab(kSlab, {StoreId(1, 1), StoreId(1, 2), StoreId(1, 3), StoreId(1, 4)}, kSlabFirstLine, 2,
                       &concrete);
  }
};

}  // namespace kvqtest
