#pragma once
// The host's object view of the building model: a project of floors (one per natural floor) whose
// members are segments with their grid lines, supports and levels. Indexes of floors, members and
// sections count from 0 here; plan points are in mm, levels in mm above the floor bottom.
#include "building/FloorIndex.h"
#include "building/HostRecords.h"
#include "geometry/GePolygon.h"
#include "geometry/GeSect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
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
  std::span<const std::int32_t> grids;  // 0-based grid lines meeting at it (a part of its floor's list)
  wepPoint2d PointAnchor() const { return point; }
};

// A node of a continuous beam as a support: the joint, and what carries the beam there (a column
// standing on it, a wall ending at it, another beam; nothing at a free end).
class wepBeamSup {
 public:
  std::int32_t joint = 0;  // 1-based joint number
  bool column = false;
  bool wall = false;
  bool beam = false;
  std::int32_t Joint() const { return joint; }
  bool IsColumnSupport() const { return column; }
  bool IsWallSupport() const { return wall; }
  bool IsBeamSupport() const { return beam; }
  bool IsSupported() const { return column || wall || beam; }
};

class wepBeamSeg;
class wepCntBeam;
class wepSlab;

// A span of a continuous beam between two of its supported nodes (or a free end): a run of its
// segments, positions first to last.
class wepBeamSpan {
 public:
  static constexpr int kSteel = 5;
  static constexpr int kConcrete = 6;

  const wepCntBeam* beam = nullptr;
  int first = 0, last = 0;  // positions of its first and last segment in the continuous beam
  wepBeamSup startSupport, endSupport;
  bool cantilever = false;
  int material = kConcrete;
  double heightStart = 0, heightEnd = 0;  // section heights at its start and end, mm

  int IndexSegStart() const { return first; }
  int IndexSegEnd() const { return last; }
  // The first or last span of its continuous beam, free at its outer end and carried at the other.
  bool IsCantilever() const { return cantilever; }
  // 5 steel, 6 concrete, else the section's own material code (of its first segment).
  int Material() const { return material; }
  bool IsConcrete() const { return material == kConcrete; }
  // The material of a beam section as spans report it (concrete for none).
  static int MaterialOf(const kvqhost::HostSection* section);
  bool IsNonFrame() const;
  double SectHeightStart() const { return heightStart; }
  double SectHeightEnd() const { return heightEnd; }
  // The sum of its segments' grid-line lengths, mm.
  double Length() const;
  // The segment (0-based index on the floor) at parameter t along the span (0 start, 1 end, by
  // length) and the parameter on that segment's grid line (0 at its joint i). 0 when the span is
  // empty.
  int DispatchParamToGrid(double t, int mode, int& segment, double& gridT) const;
  const wepBeamSup& StartSupport() const { return startSupport; }
  const wepBeamSup& EndSupport() const { return endSupport; }
};

// A continuous beam: the chain of beam segments that follow each other along one axis, its nodes
// with what carries it at each, split into spans at the carried nodes inside it. docs/building-model.md
// states what is carried, secondary and a cantilever. Its lists are parts of its floor's lists,
// which hold those of all the floor's continuous beams one after another.
class wepCntBeam {
 public:
  static constexpr std::uint8_t kSecondary = 0x10;

  std::span<const wepBeamSeg* const> segments;  // in chain order
  std::span<const std::uint8_t> against;        // non-zero: the chain runs from the segment's joint j to i
  std::span<const wepBeamSup> nodes;            // segments + 1 nodes in chain order, with their support
  std::span<const wepBeamSup> supports;         // the nodes with a column or a wall, in chain order
  std::span<const wepBeamSpan> spans;
  std::uint8_t flag = 0;

  int NumSeg() const { return static_cast<int>(segments.size()); }
  const wepBeamSeg* SegAt(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < segments.size() ? segments[k] : nullptr;
  }
  int NumSpan() const { return static_cast<int>(spans.size()); }
  const wepBeamSpan* SpanAt(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < spans.size() ? &spans[i] : nullptr;
  }
  // Node k (0 … NumSeg()): the start node of segment k, the end node of segment k - 1.
  std::int32_t NodeAt(int k) const { return k >= 0 && static_cast<std::size_t>(k) < nodes.size() ? nodes[k].joint : 0; }
  bool IsSupportedNode(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < nodes.size() && nodes[k].IsSupported();
  }
  // A secondary beam: no column or wall carries it, other beams do.
  bool IsNonFrame() const { return (flag & kSecondary) != 0; }
  // Carried at one node only, with a free end.
  bool IsCantiLever() const;
  // Every beam of it lies along a wall: the floor model does not classify it.
  bool IsExcluded() const;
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

// Other parts of the host call the continuous beam the host beam.
using wepHostBeam = wepCntBeam;

// The walls that a coupling beam joins, as the host relates them: the walls on each side (0-based
// numbers on the floor) and the beam's clear length between them (mm).
struct wepWallBeamRelation {
  std::vector<std::int32_t> firstWalls;
  std::vector<std::int32_t> secondWalls;
  double length = 0;
};

class wepBeamSeg {
 public:
  static constexpr int kLeft = 0;  // sides seen along its grid line from joint i to joint j
  static constexpr int kRight = 1;

  std::int32_t index = 0;
  kvqhost::HostBeam record;
  const wepGridSeg* grid = nullptr;
  const geSect* section = nullptr;  // its beam section, null when the project has none
  const wepCntBeam* hostBeam = nullptr;
  const wepBeamSpan* span = nullptr;
  int material = wepBeamSpan::kConcrete;              // of its section (wepBeamSpan::MaterialOf)
  double slabThickness[2] = {0, 0};                   // of the slab on each side, mm (0: none)
  const wepSlab* slabBeside[2] = {nullptr, nullptr};  // the slab that gives each side its thickness
  bool onWall = false;                                // its grid line carries a wall of the floor

  // How it relates to the walls it joins as a coupling beam (its floor keeps the relations); null
  // for a beam that joins no walls.
  const wepWallBeamRelation* wallBeamRelation = nullptr;

  const wepBeamSpan* Span() const { return span; }
  const wepWallBeamRelation* WallBeamRelation() const { return wallBeamRelation; }
  const wepCntBeam* HostBeam() const { return hostBeam; }
  const wepGridSeg& Grid() const { return *grid; }
  double Offset() const { return record.offset; }
  wepPoint2d Direction1() const { return grid->Direction1(); }
  // The thickness of the slab on side kLeft or kRight, 0 without one.
  double SlabThickness(int side) const { return side == kLeft || side == kRight ? slabThickness[side] : 0; }
  // The slab on side kLeft or kRight, null without one.
  const wepSlab* SlabBeside(int side) const { return side == kLeft || side == kRight ? slabBeside[side] : nullptr; }
  // A beam lying along a wall rests on it over its length: the floor model does not classify it.
  bool IsNotClassified() const { return onWall; }
  // The beam's section with the slab flanges that act with it (docs/building-model.md); the bare
  // section when no slab does; an empty section when the beam has none.
  geBeamSect TSection() const;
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

// Where a column's axis stands in plan: its joint moved by its offsets.
struct wepColAnchor {
  wepPoint2d point;
};

class wepColSeg {
 public:
  static constexpr int kSet0 = 0;  // the two sets of calculation lengths the host keeps
  static constexpr int kSet1 = 1;

  std::int32_t index = 0;
  kvqhost::HostColumn record;
  wepColAnchor anchor;
  // The calculation lengths in the lists set 1 X, set 1 Y, set 0 X, set 0 Y: those the model gives,
  // one after another, with their counts; a list of count 0 is storeyLength (the code's coefficient).
  std::vector<wepColCalcLen> givenLengths;
  std::array<std::uint32_t, 4> givenCounts{};
  wepColCalcLen storeyLength;  // one segment over the storey, its height down to the column's bottom
  wepPoint2d PointAnchor() const { return anchor.point; }
  // The calculation lengths of the column in a plan direction (radians: along X when it lies
  // nearer X than Y, else along Y) and set (kSet0 or kSet1), replacing lengths. False for another
  // set.
  bool CalcLenList(double angle, int set, std::vector<wepColCalcLen>& lengths) const;
  // The plan outline of the column's section, scaled by factor about the section's centre, turned
  // by the column's rotation with its offsets and placed at its joint; empty when the section is
  // unknown or has no outline.
  gePolygon2d Outline(double factor) const;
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
  // The host's check of a brace segment: its two ends are apart (in plan or in level).
  bool IsValid() const;
  // The plan outline of a brace standing upright: its section outline turned by its rotation and
  // placed at its first end; empty when the section is unknown or has no outline.
  gePolygon2d Outline() const;
};

// A slab (room) as an object: its vertices in edge order with their heights. Its lists are those of
// its room in the installed model, which it views: the floors go when another model is installed.
class wepSlab {
 public:
  static constexpr int kLevel = 0;     // slab kinds
  static constexpr int kInclined = 1;  // its vertices lie at different heights

  std::int32_t index = 0;
  std::int32_t hostId = 0;  // the room's entity id
  double thickness = 0;     // mm
  bool hole = false;
  std::span<const std::int32_t> edges;       // its edge grid lines (1-based)
  std::span<const kvqhost::Point3> outline;  // its vertices: plan points, and heights mm from the storey top
  int VertexCount() const { return static_cast<int>(outline.size()); }
  // Vertex i (0-based) and its height; the origin and 0 out of range.
  wepPoint2d Vertex(int i) const;
  double VertexHeight(int i) const;
  // The unit normal of the slab's plane, by the vertices' turning sense (upwards for a
  // counter-clockwise outline); the zero vector for an outline that encloses no area.
  geVector3d Normal() const;
  std::int32_t HostId() const { return hostId; }
  // kLevel or kInclined.
  int SlabKind() const;
  // The mean height of its vertices, mm from the storey top (0 without vertices).
  double Elevation() const;
};

class wepModelFloor {
 public:
  std::int32_t naturalFloor = 0;
  std::int32_t standardFloor = 0;
  double height = 0;  // storey height, mm

  // Readies the floor's data; the flags say which (16 columns, 1024 slabs, 4096 beams, 8192 walls,
  // 8183 the continuous beams and what carries them): all are ready here.
  void Prepare(int flags) { (void)flags; }
  int NumBeamSeg() const { return static_cast<int>(beams_.size()); }
  const wepBeamSeg* BeamSegAt(int i) const { return At(beams_, i); }
  // Beam segment i as the continuous beams hold it (the floor model does not split beams: every
  // beam segment is a main segment).
  const wepBeamSeg* BeamSegMainAt(int i) const { return At(beams_, i); }
  const wepBeamSpan* FindBeamSpanBySeg(const wepBeamSeg* segment) const { return segment ? segment->span : nullptr; }
  int NumCntBeam() const { return static_cast<int>(hostBeams_.size()); }
  const wepCntBeam* CntBeamAt(int i) const { return At(hostBeams_, i); }
  int NumColSeg() const { return static_cast<int>(columns_.size()); }
  const wepColSeg* ColSegAt(int i) const { return At(columns_, i); }
  int NumBraceSeg() const { return static_cast<int>(braces_.size()); }
  const wepWallSeg* WallSegAt(int i) const { return At(walls_, i); }
  const wepBraceSeg* BraceSegAt(int i) const { return At(braces_, i); }
  int NumSlab() const { return static_cast<int>(slabs_.size()); }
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
  kvqhost::GroupedNumbers gridsAtJoint_;  // by joint from 1: its grid lines (from 0), which it views
  std::vector<wepGridSeg> grids_;
  std::vector<wepBeamSeg> beams_;
  std::vector<wepWallBeamRelation> wallBeamRelations_;  // of the coupling beams, in beam order
  std::vector<wepCntBeam> hostBeams_;
  // The lists of the continuous beams, beam after beam: each continuous beam views its part.
  std::vector<const wepBeamSeg*> chainSegments_;
  std::vector<std::uint8_t> chainAgainst_;
  std::vector<wepBeamSup> chainNodes_;
  std::vector<wepBeamSup> chainSupports_;
  std::vector<wepBeamSpan> chainSpans_;
  void ChainBeams();
  // A continuous beam's nodes, for the floor to say what carries it at each.
  std::span<wepBeamSup> NodesOf(const wepCntBeam& chain);
  // What carries each continuous beam at its nodes, its flag, spans and their cantilevers.
  void FindSupportsAndSpans();
  // The slab thickness on each side of every beam segment, and which lie along walls.
  void FindSlabsBesideBeams();
  // The floor's slabs from its rooms, in their order.
  void BuildSlabs(const std::vector<kvqhost::Room>& rooms);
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

  // Builds the floors from the open building model and takes its code family. The floors built
  // stay until the data are cleared (as installing another model does): the installed model does
  // not change under them, so a second load finds them built.
  void LoadProjectInfo();
  void ClearData();
  // The detailing-parameter library: sets a parameter (the host records the call).
  void DetailParaLib(int parameter, int value);
  // The host's recompute of the columns' calculation lengths (recorded; the lengths are those of
  // the model).
  void UpdateProjectForColCalcLen();
  void SetCodeFamily(int family) { codeFamily_ = family; }
  int CodeFamily() const { return codeFamily_; }
  int FloorCount() const { return static_cast<int>(floors_.size()); }
  // Natural floor i + 1; null out of range. A floor that ReleaseFloors let go is built again here.
  wepModelFloor* FloorAt(int i);
  // Lets every floor's objects go while the model stays installed, for a run that is past its
  // reading of them: the floors count as before, and a floor asked for again is built anew from the
  // same model, alike in every answer. The section objects stay.
  void ReleaseFloors();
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
  // Natural floor n + 1 from the installed model.
  std::unique_ptr<wepModelFloor> BuildFloor(std::size_t n) const;
  std::vector<std::unique_ptr<wepModelFloor>> floors_;  // null: let go, built again when asked for
  int codeFamily_ = 0;
  mutable std::vector<std::unique_ptr<geSect>> beamSects_, columnSects_, braceSects_;
  std::uint64_t sectionGeneration_ = 0;
  bool floorsBuilt_ = false;
};
