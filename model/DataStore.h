#pragma once
// The analysis data store: one generated calculation model with every node, grid line, member,
// section, material and load, the node-level supports, springs, constraints and links, and the
// working indexes through which the model-building stages find or create objects without
// duplicates. One store is the module-wide one (GetAnalysisData); sub-models get stores of their own.
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/GridLine.h"
#include "model/GridLineIndex.h"
#include "model/IdMap.h"
#include "model/LoadContainer.h"
#include "model/MemberTables.h"
#include "model/Node.h"
#include "model/NodePointIndex.h"
#include "model/Point3f.h"
#include "model/WallBeamRecords.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace SpecialDefine {
struct SNLProp;
}

// The archive side of a store: its two operations after the destructor.
class CPData {
 public:
  virtual ~CPData() = default;
  virtual void Save() = 0;
  virtual void Load() = 0;
};

namespace kvq::model {

// A member that bounds a chain of infill walls: side 0 a column, 1 or 2 a wall's first or second
// vertical edge; (0, 0) none.
struct MemberEnd {
  int32_t member = 0;
  int32_t side = 0;
};

// A chain of infill walls between two bounding members, and the shear springs at its ends.
struct InfillSpring {
  int32_t floor = 0;
  MemberEnd endA;
  MemberEnd endB;
  std::vector<int32_t> infillWalls;  // in order along the chain
  std::array<float, 3> direction{};  // unit plan vector (x, y, 0)
  float stiffnessA = 0.0f;
  float stiffnessB = 0.0f;
};

struct ElasticLink {
  int32_t firstNode = 0;
  int32_t secondNode = 0;
  std::array<float, 3> direction{};
  float stiffness = 0.0f;
};

// A node tied to a partner node (flags 0), or lying between the partner and a second node.
struct NodeCoupling {
  int32_t partnerNode = 0;
  int32_t flags = 0;  // only couplings with non-zero flags are exported
};

// A haunch along a slab edge, kept per slab by the loading stage.
struct SlabEdgeHaunch {
  int32_t gridLine = 0;
  float width = 0.0f;
  float height = 0.0f;
};

// A moving load and the points it acts at.
struct MovingLoadRecord {
  int32_t number = 0;
  int32_t floor = 0;
  // Per point: target (a beam's host id, or minus a joint's; later a beam element id or minus a
  // node id), x, y and position.
  std::vector<std::array<double, 4>> points;
  std::array<float, 4> definition{};
  std::array<int32_t, 3> counts{};
};

// Six values per degree of freedom UX, UY, UZ, RX, RY, RZ.
using DofValues = std::array<double, 6>;

// [0] master node, [1] a value the store does not interpret, [2..7] constraint flags UX..RZ.
using NodeConstraint = std::array<int32_t, 8>;

// The key of a grid line's end-node pair: larger id shifted left by 32, or the smaller as unsigned.
int64_t GridLineKey(int32_t nodeI, int32_t nodeJ);

}  // namespace kvq::model

class CPDataSS : public CPData {
 public:
  CPDataSS() = default;
  CPDataSS(const CPDataSS&) = delete;
  CPDataSS& operator=(const CPDataSS&) = delete;
  // A store that is current stops being current when it goes.
  ~CPDataSS() override;

  // Saves the store as the project's archive (named with "_esb" for the elastic-slab variant).
  void Save() override;
  void Load() override;
  // The store is the model of the elastic-slab variant run: its archive is "<project>_esb.pmd".
  bool elasticSlabVariant = false;
  // The store is the model of a run that wrote the calculation data only (into "$QT3D"); not
  // archived.
  bool calculationDataRun = false;

  // Node registries. Each stores a copy of the node under the id it gets and returns that id; the
  // counter is the floor's running counter, owned by the calling stage. A result of -9999 means the
  // floor's id range is used up (reported in the log) and nothing was stored.
  //
  // The node found at its position within the index's 50 mm is accepted when tolerance is -1 or
  // every coordinate lies within tolerance of it; a free node accepted for a support becomes one.
  // A new node takes its host number as floor × 1,000,000 + number when that id is free, else the
  // next free id of the counter.
  int32_t FindOrAddNode(CPJD& node, int& counter, int32_t tolerance);
  // Nodes of solid splits and of solid mesh results, matched within 1 mm in their own indexes.
  int32_t FindOrAddSolidNode(CPJD& node, int& counter);
  int32_t FindOrAddMeshResultNode(CPJD& node, int& counter);

  // A grid line on a node pair already indexed, straight or arc alike, takes the stored line's id.
  // Otherwise the line takes floor × 1,000,000 + its number when that is free (and not negative),
  // else the next free id of the counter; the counter is raised to at least the number.
  int32_t AddGridLine(CPWG& line, int& counter);

  // The section made up for (kind, first dimension, second dimension): the same triple always gives
  // the same id. A new one gets the largest section id + 1 and the section number -n of its entry
  // in generatedSections. 0, reported, when the list already holds its 1000 entries or no section
  // id is left after the largest.
  int32_t FindOrAddSect(int32_t kind, int32_t firstDimension, int32_t secondDimension);
  // Stores a copy of section under id and enters it in sectionKeys; returns id.
  int32_t InsertSect(int32_t id, CPSect& section);

  // The id of the first stored material equal to material; else material is stored under the
  // largest material id + 1 (its id set), so it never lands on an entry an archive reader created;
  // 0, reported, when no id is left after the largest.
  int32_t AddMaterial(CPMat& material);

  // Member registries: a copy under the object's own id, replacing what is stored there (beams
  // merge, see StoreBeamMerging). Each compiles where its member class is complete.
  template <std::same_as<CPBE> Beam>
  int32_t AddBeam(const Beam& beam) {
    return kvq::model::StoreBeamMerging(beams, beam);
  }
  template <std::same_as<CPBR> Brace>
  int32_t AddBrace(const Brace& brace) {
    return kvq::model::StoreReplacing(braces, brace);
  }
  template <std::same_as<CPCL> Column>
  int32_t AddColumn(const Column& column) {
    return kvq::model::StoreReplacing(columns, column);
  }
  template <std::same_as<CPWA> Wall>
  int32_t AddWall(const Wall& wall) {
    return kvq::model::StoreReplacing(walls, wall);
  }
  template <std::same_as<CPSB> Slab>
  int32_t AddSlab(const Slab& slab) {
    return kvq::model::StoreReplacing(slabs, slab);
  }
  template <std::same_as<CPBeamEle> Element>
  int32_t AddBeamEle(const Element& element) {
    return kvq::model::StoreReplacing(beamElements, element);
  }
  template <std::same_as<CPBarEle> Element>
  int32_t AddColumnEle(const Element& element) {
    return kvq::model::StoreReplacing(columnElements, element);
  }
  template <std::same_as<CPBarEle> Element>
  int32_t AddBraceEle(const Element& element) {
    return kvq::model::StoreReplacing(braceElements, element);
  }

  // The node stored under id; null when there is none. Lookups never insert.
  const CPJD* FindNode(int32_t id) const;
  CPJD* FindNode(int32_t id);
  const CPWG* FindGridLine(int32_t id) const;

  // The adjusted position of a node when one is recorded, else its own; (0, 0, 0) for an unknown id.
  Point3f GetNodeCoord(int32_t id) const;
  // The node's own position ((0, 0, 0) for an unknown id) and what GetNodeCoord answers, from one
  // lookup of the node.
  void GetOwnAndAdjustedCoord(int32_t id, Point3f& own, Point3f& adjusted) const;

  // 1 when the node lies on the grid line (not at its ends), by the walls' point-on-segment and
  // point-on-arc tests; 0 otherwise. Defined with those tests, beside the walls.
  int32_t NodeOnWallLine(int32_t node, const CPWG& line) const;
  // The same question by the grid-line tests (50 mm): false for the line's own end nodes; an arc
  // line whose centre node the store does not hold is tested as a straight one.
  bool IsNodeOnGridLine(int32_t node, const CPWG& line) const;

  // out[0 … floorCount] becomes, per floor, the largest number on that floor among the ids of table
  // (the nodes, grid lines or slabs of this store): out needs floorCount + 1 entries.
  template <class Table>
  void MaxNodeIndexPerFloor(const Table& table, int32_t* out) const {
    ::MaxNodeIndexPerFloor(table, std::max(0, floorCount), out);
  }

  // Index rebuilds, in id order: the node index from the adjusted or own positions (the solid-node
  // indexes are left as they are), the grid-line index so that the largest id on a pair is named.
  void RebuildNodeIndex();
  void RebuildGridLineIndex();
  // For a model that is complete: the node and grid-line indexes give back the memory they hold
  // for building it (see their Compact), with the same answers to any later search.
  void CompactIndexes();
  // The object tables (the loads' too) give the system back the room of their last large block
  // past what they hold, for a stage after which they grow little: the memory of the stages that
  // follow then need not pile on top of room that may never be filled.
  void ReleaseUnusedTableRoom();

  int32_t version = 0;     // of the archive being or last loaded
  int32_t floorCount = 0;  // 0: the store holds no model
  kvq::model::IdMap<CPJD> nodes;
  std::map<int32_t, Point3f> adjustedCoords;
  kvq::model::IdMap<CPWG> gridLines;
  kvq::model::ObjectTable<CPBE> beams;
  kvq::model::ObjectTable<CPBeamEle> beamElements;
  kvq::model::ObjectTable<CPCL> columns;
  kvq::model::ObjectTable<CPBarEle> columnElements;  // not archived
  kvq::model::ObjectTable<CPBR> braces;
  kvq::model::ObjectTable<CPBarEle> braceElements;  // not archived
  kvq::model::ObjectTable<CPWA> walls;
  kvq::model::ObjectTable<CPSB> slabs;
  std::map<int32_t, CPSect> sections;
  std::vector<kvq::model::GeneratedSection> generatedSections;  // not archived
  std::map<int32_t, CPMat> materials;
  CPLoadData loads;
  std::map<int32_t, WallBeamRecord> wallBeams;
  std::map<int32_t, WallColumnRecord> wallColumns;
  std::vector<kvq::model::InfillSpring> infillSprings;  // not archived
  std::map<int32_t, kvq::model::DofValues> nodeSprings;
  std::map<int32_t, kvq::model::DofValues> nodeDofValues;  // -9999 where unset
  std::map<int32_t, kvq::model::DofValues> nodeAxes;       // two direction vectors (x1, y1, z1, x2, y2, z2)
  std::map<std::pair<int32_t, int32_t>, float> edgeValues;
  std::map<int32_t, kvq::model::ElasticLink> elasticLinks;  // not archived
  std::map<int32_t, kvq::model::NodeConstraint> nodeConstraints;
  kvq::model::ObjectTable<SpecialDefine::SNLProp> nodeLinks;
  std::map<int32_t, kvq::model::NodeCoupling> nodeCouplings;
  std::map<int32_t, std::array<int32_t, 4>> surfaceRestraints;  // not archived
  std::map<std::pair<int32_t, int32_t>, int32_t> sectionKeys;   // (kind, section number) → id; not archived
  std::map<int32_t, std::vector<kvq::model::SlabEdgeHaunch>> wallOffsets;  // slab id → haunches; not archived
  NodePointIndex nodeIndex{NodePointIndex::kMainTolerance};                // not archived
  NodePointIndex solidNodeIndex{NodePointIndex::kSolidTolerance};          // nodes of solid splits; not archived
  NodePointIndex meshNodeIndex{NodePointIndex::kSolidTolerance};           // nodes of solid mesh results; not archived
  kvq::model::GridLineIndex gridLineIndex;                                 // GridLineKey → id; not archived
  int32_t subModelKind = 0;                                                // 0 for the full model
  std::map<int32_t, int32_t> auxiliaryMap2;                                // working table; not archived
  // Tables of later stages, none archived.
  std::map<int32_t, kvq::model::MovingLoadRecord> movingLoads;
  std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> wallLinks;  // wall pairs of the model checks
  std::set<int32_t> constraintNodes;

 private:
  // A node of the solid or mesh-result index: the node found at its position, else a new node under
  // the next free id of the counter.
  int32_t FindOrAddIndexedNode(CPJD& node, int& counter, NodePointIndex& index);
  // Stores node under id and enters its position in index; returns id.
  int32_t StoreNode(CPJD& node, int32_t id, NodePointIndex& index);
};

// The module-wide store: the model of the module's last run, which the host's commands work on
// (made empty on first use). Only the frame reads it; a run hands its product to its consumers.
CPDataSS& GetAnalysisData();
// Makes store the module-wide one (the product of the run that just ended).
void SetAnalysisData(std::shared_ptr<CPDataSS> store);
// Deletes the module-wide store, if any; the current store pointer is cleared when it named it.
// The handler of releasemem: it goes through the frame's link to the store, as leaving the module
// does, so that the frame sees every release.
void ReleaseAnalysisData();
// The store that analysis objects consult for node positions and archive versions; null until set.
extern CPDataSS* CurrentAnalysisData;

// Makes a store the one the analysis objects consult while it lives, and puts the one before back:
// a reader of a run's product (an export) gets that run's positions from the objects' own methods,
// whichever run is the module's current one. The objects only read through it here.
class CurrentAnalysisDataScope {
 public:
  explicit CurrentAnalysisDataScope(const CPDataSS& store)
      : before_(CurrentAnalysisData) {
    CurrentAnalysisData = const_cast<CPDataSS*>(&store);
  }
  ~CurrentAnalysisDataScope() { CurrentAnalysisData = before_; }
  CurrentAnalysisDataScope(const CurrentAnalysisDataScope&) = delete;
  CurrentAnalysisDataScope& operator=(const CurrentAnalysisDataScope&) = delete;

 private:
  CPDataSS* before_;
};
