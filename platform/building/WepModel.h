#pragma once
// The host's object view of the building model: a project of floors (one per natural floor) whose
// members are segments with their grid lines, supports and levels. Indexes of floors, members and
// sections count from 0 here; plan points are in mm, levels in mm above the floor bottom.
#include "building/FloorIndex.h"
#include "building/HostRecords.h"
#include "geometry/GeSect.h"

#include <cstdint>
#include <memory>
#include <vector>

struct wepPoint2d {
  double x = 0;
  double y = 0;
};

// A grid line of a floor: its axis, its plan line and length.
class wepGridSeg {
 public:
  std::int32_t number = 0;  // 1-based
  std::int32_t axis = 0;    // the axis number (0 none)
  wepPoint2d start, end;
  std::int32_t jointI = 0, jointJ = 0;  // 1-based
  std::int32_t Axis() const { return axis; }
  void LineGrid(wepPoint2d& from, wepPoint2d& to) const {
    from = start;
    to = end;
  }
  double LengthGrid() const;
  // The unit direction from start to end.
  wepPoint2d Direction1() const;
};

// A joint of a floor.
class wepJointSeg {
 public:
  std::int32_t index = 0;  // 0-based
  std::int32_t id = 0;
  std::int32_t kindFlag = 0;
  std::int32_t columnId = 0;  // entity id of the column standing on it, 0 none
  double columnAngle = 0;     // that column's rotation, degrees
  wepPoint2d point;
  std::vector<std::int32_t> grids;  // 0-based grid lines meeting at it
  wepPoint2d PointAnchor() const { return point; }
};

// A support at an end of a beam span: the joint, and whether a column or a wall carries it.
class wepBeamSup {
 public:
  std::int32_t joint = 0;  // 1-based joint number
  bool column = false;
  bool wall = false;
  std::int32_t Joint() const { return joint; }
  bool IsColumnSupport() const { return column; }
  bool IsWallSupport() const { return wall; }
};

class wepBeamSeg;
class wepHostBeam;

// A span of a host beam between two of its supports (or a free end): a run of its segments.
class wepBeamSpan {
 public:
  const wepHostBeam* beam = nullptr;
  int first = 0, last = 0;  // positions of its first and last segment in the host beam
  wepBeamSup startSupport, endSupport;
  // The segment (0-based index on the floor) at parameter t along the span (0 start, 1 end, by
  // length) and the parameter on that segment's grid line (0 at its joint i). 0 when the span is
  // empty.
  int DispatchParamToGrid(double t, int mode, int& segment, double& gridT) const;
  const wepBeamSup& StartSupport() const { return startSupport; }
  const wepBeamSup& EndSupport() const { return endSupport; }
};

// A host beam: the chain of beam segments that follow each other along one axis, with the
// joints that carry it (columns or walls) as its supports, split into spans at them.
class wepHostBeam {
 public:
  std::vector<const wepBeamSeg*> segments;  // in chain order
  std::vector<bool> against;                // the chain runs from the segment's joint j to i
  std::vector<wepBeamSup> supports;         // in chain order
  std::vector<wepBeamSpan> spans;
  // The position of a segment in the chain, -1 when it is not part of it.
  int PositionOf(const wepBeamSeg* segment) const;
  bool RunsAgainst(int position) const {
    return position >= 0 && static_cast<std::size_t>(position) < against.size() && against[position];
  }
  int SupportCount() const { return static_cast<int>(supports.size()); }
  const wepBeamSup* SupportAt(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < supports.size() ? &supports[i] : nullptr;
  }
};

class wepBeamSeg {
 public:
  std::int32_t index = 0;
  kvqhost::HostBeam record;
  const wepGridSeg* grid = nullptr;
  const wepHostBeam* hostBeam = nullptr;
  const wepBeamSpan* span = nullptr;
  const wepBeamSpan* Span() const { return span; }
  const wepHostBeam* HostBeam() const { return hostBeam; }
  const wepGridSeg& Grid() const { return *grid; }
  double Offset() const { return record.offset; }
  wepPoint2d Direction1() const { return grid->Direction1(); }
};

class wepWallSeg {
 public:
  std::int32_t index = 0;
  kvqhost::HostWall record;
  const wepGridSeg* grid = nullptr;
  const wepGridSeg& Grid() const { return *grid; }
  double Offset() const { return record.eccentricity; }
};

// A column's calculation length over a part of its height.
struct wepColCalcLen {
  double top = 0;
  double bottom = 0;
  double coefficient = 1;
};

class wepColSeg {
 public:
  std::int32_t index = 0;
  kvqhost::HostColumn record;
  wepJointSeg anchor;
  std::vector<wepColCalcLen> calcLengths;
  wepPoint2d PointAnchor() const { return anchor.point; }
};

class wepBraceSeg {
 public:
  std::int32_t index = 0;
  kvqhost::HostBrace record;
  double level1 = 0, level2 = 0;  // mm above the floor bottom
  wepPoint2d point1, point2;
  double Level1() const { return level1; }
  double Level2() const { return level2; }
  // The angle between the brace and the vertical, radians.
  double DirectionZ() const;
};

// A slab (room) as an object: its vertices in edge order with their heights.
class wepSlab {
 public:
  std::int32_t index = 0;
  std::vector<wepPoint2d> points;
  std::vector<double> heights;  // mm from the storey top
  int VertexCount() const { return static_cast<int>(points.size()); }
  // Vertex i (0-based) and its height; the origin and 0 out of range.
  wepPoint2d Vertex(int i) const;
  double VertexHeight(int i) const;
  // The unit normal of the slab's plane, by the vertices' turning sense (upwards for a
  // counter-clockwise outline); the zero vector for an outline that encloses no area.
  geVector3d Normal() const;
};

class wepModelFloor {
 public:
  std::int32_t naturalFloor = 0;
  std::int32_t standardFloor = 0;
  double height = 0;  // storey height, mm

  // Readies the floor's data; the flags say which (16 columns, 4096 beams, 8192 walls): all are
  // ready here.
  void Prepare(int flags) { (void)flags; }
  int NumBeamSeg() const { return static_cast<int>(beams_.size()); }
  const wepBeamSeg* BeamSegAt(int i) const { return At(beams_, i); }
  const wepColSeg* ColSegAt(int i) const { return At(columns_, i); }
  const wepWallSeg* WallSegAt(int i) const { return At(walls_, i); }
  const wepBraceSeg* BraceSegAt(int i) const { return At(braces_, i); }
  const wepSlab* SlabAt(int i) const { return At(slabs_, i); }
  const wepJointSeg* JointAt(int i) const { return At(joints_, i); }
  // The grid line with the given 0-based index (a joint's `grids` hold such indexes).
  const wepGridSeg* GridAt(int i) const { return At(grids_, i); }
  const wepJointSeg* JointById(std::int32_t id) const;
  // The walls (0-based) ending at joint i (0-based).
  std::vector<std::int32_t> FindWallsByJoint(int i) const;

 private:
  friend class wepProjectInfo;
  template <class T>
  static const T* At(const std::vector<T>& items, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < items.size() ? &items[i] : nullptr;
  }
  std::vector<wepJointSeg> joints_;
  std::vector<wepGridSeg> grids_;
  std::vector<wepBeamSeg> beams_;
  std::vector<wepHostBeam> hostBeams_;
  void ChainBeams();
  // Joint (1-based) as a support: whether a column stands or a wall ends there.
  wepBeamSup SupportAt(std::int32_t joint) const;
  std::vector<wepColSeg> columns_;
  std::vector<wepWallSeg> walls_;
  kvqhost::GroupedNumbers wallsAtJoint_;  // by joint from 1: the walls (from 0) whose grid line ends there
  std::vector<wepBraceSeg> braces_;
  std::vector<wepSlab> slabs_;
};

// How the joints and grid lines of one natural floor correspond to those of another: a joint to
// the joint of the other floor at its plan position (StructModelRelationExport::JDMap), a grid line
// to the grid lines of the other floor that run between the joints its two ends correspond to.
class wepFloorRelation {
 public:
  std::int32_t fromFloor = 0;  // natural floors; 0 when the relation is empty
  std::int32_t toFloor = 0;
  bool IsEmpty() const { return fromFloor == 0 || toFloor == 0; }
  // The joint of the other floor (1-based), 0 when none.
  std::int32_t JointAt(int joint) const;
  // The grid lines of the other floor (1-based, in their order) that cover grid line `grid`: a
  // straight one is covered by the straight grid lines lying on the segment between the joints
  // its ends correspond to (within the distance tolerance), an arc by a grid line joining those
  // two joints. Empty when an end has no corresponding joint.
  std::vector<std::int32_t> GridsAt(int grid) const;
};

class wepProjectInfo {
 public:
  // The host's one project object.
  static wepProjectInfo& Instance();

  // Builds the floors from the open building model.
  void LoadProjectInfo();
  void ClearData();
  void SetCodeFamily(int family) { codeFamily_ = family; }
  int CodeFamily() const { return codeFamily_; }
  int FloorCount() const { return static_cast<int>(floors_.size()); }
  // Natural floor i + 1; null out of range.
  wepModelFloor* FloorAt(int i);
  // The relation of natural floor from + 1 to natural floor to + 1 (flag 0), read from the open
  // model whether or not the floors are loaded; empty when a floor is out of range.
  wepFloorRelation FloorRelationAt(int from, int to, int flag) const;
  // The project's beam, column and brace sections (0-based) as section objects, built from their
  // records on first use and kept until the project information is cleared; null out of range.
  geSect* BeamSectAt(int i) const;
  geSect* ColSectAt(int i) const;
  geSect* BraceSectAt(int i) const;
  // The host records behind them.
  const kvqhost::HostSection* BeamSectRecordAt(int i) const;
  const kvqhost::HostSection* ColSectRecordAt(int i) const;
  const kvqhost::HostSection* BraceSectRecordAt(int i) const;
  // Counts the clearings of the section objects: a section object handed out before the count
  // changed no longer exists.
  std::uint64_t SectionGeneration() const { return sectionGeneration_; }

 private:
  std::vector<std::unique_ptr<wepModelFloor>> floors_;
  int codeFamily_ = 0;
  mutable std::vector<std::unique_ptr<geSect>> beamSects_, columnSects_, braceSects_;
  std::uint64_t sectionGeneration_ = 0;
};
