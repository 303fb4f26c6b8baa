#pragma once
// The in-house wall mesher: divides every wall of a data store, and every plate that the transfer-beam
// step gave a beam, into shell elements. Beside the meshes it writes into the walls it keeps its own
// registry of mesh nodes (every node of every wall edge, its position, its kind on each wall that
// uses it and the model node it becomes), shared by its steps. One mesher serves one run.
//
// Registries are keyed by ids (mesher numbers, wall and grid-line ids), never by addresses, so that
// every run visits nodes and walls in the same order and numbers the model nodes alike.
#include "generation/meshing/IdTable.h"
#include "generation/meshing/MeshNodeIndex.h"
#include "generation/meshing/NumberedTable.h"
#include "generation/meshing/PanelFaceLoops.h"
#include "generation/meshing/PanelLines.h"
#include "generation/meshing/SlotMap.h"
#include "generation/meshing/SortedVectorSet.h"
#include "generation/meshing/SmallSortedMap.h"
#include "model/Point3f.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class CPBar;
class CPDataSS;
class CPJD;
class CPWA;
class CPWG;

class CPVornMesh {
 public:
  // Kinds of mesh nodes; the smaller value takes precedence where two nodes meet.
  enum EJDType : int32_t {
    JD_CORNER = 0,       // end node of a wall edge
    JD_FIXED = 1,        // a grid line's end added where no mesh node lay, or a sloped top's knee
    JD_HOLE_BOTTOM = 2,  // opening corner at the sill on a side edge the opening touches
    JD_HOLE_TOP = 3,     // opening corner at the head on such a side edge
    JD_HOLE_START = 4,   // opening corner at its start on a horizontal edge the opening touches
    JD_HOLE_END = 5,     // opening corner at its end on such an edge
    JD_PROJ_START = 6,   // the opening's start projected onto a horizontal edge it does not touch
    JD_PROJ_END = 7,     // its end projected so
    JD_SEAM = 8,         // coupling-beam seam node on a side edge
    JD_PROJ_BOTTOM = 9,  // the sill projected onto a side edge the opening does not touch
    JD_PROJ_TOP = 10,    // the opening's head projected so
    JD_EDGE = 11,        // ordinary edge node
  };

  // Edge codes of a wall in the mesher's registries.
  enum EdgeCode : int32_t { kTopEdge = 0, kBottomEdge = 1, kStartSide = 2, kEndSide = 3 };

  // A mesh node's kind on each wall (or beam plate) that uses it, by wall id.
  using WallKinds = kvq::gen::SmallSortedMap<int32_t, EJDType>;

  // A mesh node. The kind on each wall (or beam plate) that uses it is kept per wall id; merged
  // nodes share one such map.
  struct SMeshOutJD {
    int32_t nId = 0;  // the model node it becomes; 0 until assigned
    int32_t nNo = 0;  // mesher number, its key in m_mapMeshJD
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    EJDType eType = JD_EDGE;
    float fMove = 0.0f;  // how far a merge moved it, mm
    std::shared_ptr<WallKinds> spWallType;

    Point3f Position() const { return {x, y, z}; }
  };

  // A candidate node of the wall edge being filled, with its sort key: the distance along a top or
  // bottom edge, the height on a side.
  struct EdgeListNode {
    float key = 0.0f;
    SMeshOutJD node;
  };

  // The wall edges lying on one grid line and the mesh nodes placed on it.
  struct SWGMeshJD {
    kvq::gen::SortedVectorSet<std::pair<int32_t, int32_t>> walls;  // (wall id, edge code)
    kvq::gen::SortedIdSet nodes;                                    // mesher numbers
  };

  // The coupling-beam seams of one wall: horizontal cuts above and below its opening, laid out by
  // the edge-node step and traced through the mesh by the element step. Zero when first touched.
  struct SWallSeam {
    int32_t nUpSeam = 0;               // seams above the opening, at most 3
    int32_t nDownSeam = 0;             // seams below it, at most 3
    int32_t bUpSeamAtTop = 0;          // 1 when the upper list ended at the wall top
    int32_t bDownSeamAtBottom = 0;     // 1 when the lower list was only the seam at the wall bottom
    std::array<float, 3> fUpSeam{};    // heights above the wall bottom, ascending
    std::array<float, 3> fDownSeam{};  // descending
    // 1-based positions of the seam nodes in the sorted node lists of side edges 2 and 3.
    std::array<int32_t, 3> nUpSeamJD2{}, nUpSeamJD3{}, nDownSeamJD2{}, nDownSeamJD3{};
    // Per seam line the 1-based positions of its points in the wall's mesh, as many as it has.
    std::array<std::vector<int32_t>, 3> nUpSeamLine;
    std::array<std::vector<int32_t>, 3> nDownSeamLine;
    std::array<int32_t, 4> nHoleCorner{};  // the opening's bottom-left, bottom-right, top-left, top-right
    std::array<int32_t, 4> nHoleEnd{};     // exit nodes at its start and end on the bottom, then the top
  };

  // The ordered mesh nodes of one wall edge.
  struct SWallEdgeJD {
    int32_t nGridLine = 0;     // how many of the wall's boundary grid lines lie on the edge
    std::vector<int32_t> vJD;  // mesher numbers from the edge's start
  };
  // A wall's edges by edge code, each made on first use.
  using WallEdges = kvq::gen::SlotMap<SWallEdgeJD, 4>;

  // What the steps read of a wall (or beam plate) again and again: its boundary grid lines on each
  // edge (by edge code), corner positions, arc centre node, plan length, height span and whether
  // its top is sloped.
  struct WallShape {
    // The boundary grid lines of edge k are lines[lineStarts[k]] up to lines[lineStarts[k + 1]]:
    // one list for the four edges, made at once.
    std::vector<int32_t> lines;
    std::array<uint32_t, 5> lineStarts{};
    std::array<Point3f, 4> corners;  // positions of the wall's corner nodes, by corner code
    int32_t arcCentre = 0;
    float planLength = 0.0f;
    float heightSpan = 0.0f;
    bool topInclined = false;

    std::span<const int32_t> EdgeLines(int32_t code) const {
      const auto k = static_cast<std::size_t>(code);
      return std::span<const int32_t>(lines).subspan(lineStarts[k], lineStarts[k + 1] - lineStarts[k]);
    }
  };

  // How many walls use each grid line: (grid-line id, walls) pairs in ascending id.
  using LineUse = std::vector<std::pair<int32_t, int32_t>>;
  // The walls that use a grid line; 0 for a line the list does not hold.
  static int32_t WallsOnLine(const LineUse& use, int32_t lineId);

  // A grid line with the positions of its end nodes and its arc centre node (null when straight).
  struct LineEnds {
    const CPWG* line = nullptr;
    Point3f a, b;
    const CPJD* centre = nullptr;
  };

  // Reads the mesher's settings.
  // For an export model's transfer run (exportTransfer) the wall beams are not refined.
  explicit CPVornMesh(CPDataSS* data, bool exportTransfer = false);
  CPVornMesh(const CPVornMesh&) = delete;
  CPVornMesh& operator=(const CPVornMesh&) = delete;

  // True when a wall went without mesh because the mesh size is not positive.
  bool MeshSizeRefused() const { return m_bBadSizeReported; }

  // The whole meshing run.
  void RunWallMesher();
  // Grid-line id → the model nodes on it between its ends (each once), for every grid line the
  // mesher placed nodes on.
  void CollectGridLineNodes(std::map<int, std::vector<int>>& lists) const;
  // Frees what only the meshing run and CollectGridLineNodes read: the node and edge registries and
  // the caches of shapes and grid lines. The seam records stay for the wall-beam step, which holds
  // the mesher through the steps that follow the meshing.
  void ReleaseRunRecords();

  // Registers a candidate node, or finds the registered node it coincides with (within 49 mm):
  // a node of fixed kind moves a coinciding node of movable kind onto itself. Returns the number.
  int32_t AddMeshJD(const SMeshOutJD& candidate);
  // An empty map of a node's kinds on its walls, made in the run's pool.
  std::shared_ptr<WallKinds> NewWallKinds() {
    return std::allocate_shared<WallKinds>(std::pmr::polymorphic_allocator<WallKinds>(&m_wallKindsPool));
  }

  // Tells the node index where a registered node now stands, after a step moved it.
  void Reindex(const SMeshOutJD& node) { m_jdIndex.Move(node.nNo, node.Position()); }

  static bool IsMovableType(EJDType type) { return type >= JD_PROJ_START && type != JD_SEAM; }
  static bool IsHoleType(EJDType type) { return type >= JD_HOLE_BOTTOM && type <= JD_HOLE_END; }
  // The smallest of the node's own kind and its kinds on every wall.
  static EJDType EffectiveType(const SMeshOutJD& node);
  // The node's kind on a wall, or its own kind when the wall has none.
  static EJDType TypeOnWall(const SMeshOutJD& node, int32_t wallId);
  // The wall's shape, read from the data store on the first call for its id (walls and their grid
  // lines do not change while the mesher runs).
  const WallShape& ShapeOf(const CPWA& wall);
  // The grid line's ends, read from the data store on the first call for its id; null line for an
  // id the store does not hold. Grid lines and the nodes at their ends stay where they are while
  // the mesher runs (the model nodes it adds are new nodes), so the answer holds for the whole run.
  const LineEnds& EndsOf(int32_t lineId) const;
  // The wall of the id, or else the plate of the beam whose negated id it is; null for neither. Read
  // from the data store on the first call for the id (no wall or beam comes or goes while the
  // mesher runs).
  const CPWA* PlateOf(int32_t id) const;
  // True when the bar's two end nodes differ in height by more than 200 mm.
  bool IsBarSloped(const CPBar& bar) const;

  // The steps of the run, in the order RunWallMesher calls them.
  void MeshWallEdges(CPWA& wall);      // edge nodes of a level-topped wall or a beam plate
  void MeshTopSlopedWall(CPWA& wall);  // a wall with a strongly sloped top
  void MeshInclinedWall(CPWA& wall);   // inclined walls and arc walls with a sloped top
  void MeshWallPolygon(CPWA& wall);    // a panel with an opening or an arc panel, as a plane polygon
  void MergeGridLineJD();              // nodes of neighbouring walls merged along grid lines
  void AlignBeamPlateJD();             // beam plates' nodes aligned with the walls'
  void AssignGridLineJDIds();          // model nodes for the mesh nodes on grid lines
  void CollectWallLinks();             // links between non-matching wall meshes
  void ResolveWallLinks(const LineUse& lineUse);
  void ConformLevelEdges();                // master nodes put into the other walls' top and bottom edges
  void BuildWallSuperElement(CPWA& wall);  // the elements of a wall or beam plate
  void CopyToLinkedGridLines();            // mesh nodes copied to linked grid lines

  // The coupling-beam seams of a wall: its seam record from the seam heights above and below its
  // opening, and those heights (side 1 above the opening, 2 below it) above the wall's bottom.
  void BuildWallSeams(const CPWA& wall);
  void CollectSeamHeights(const CPWA& wall, int side, std::vector<float>& heights) const;
  // The master edge of a grid line's wall edges (lowest floor, then the most grid lines, then the
  // fewest nodes, then the smallest wall id) with its wall id and edge code; null for none.
  const SWallEdgeJD* MasterEdgeOf(const SWGMeshJD& onLine, int32_t& wallId, int32_t& code) const;
  // Merges mesh node t with w, the next node along a grid line; kindT and kindW are their kinds
  // before the merge, groups the nodes already merged into each node on this grid line.
  void MergeMeshJD(int32_t t, int32_t w, EJDType kindT, EJDType kindW, float distance,
                   std::multimap<int32_t, int32_t>& groups);

  std::map<int32_t, SWallSeam> m_mapWallSeam;                     // by wall id
  // The nodes' maps of kinds on their walls, one per registered node, made one after another in
  // blocks and given back all at once when the node registry goes: a map is not freed on its own
  // (a merge that drops one leaves it unused in the pool). Declared before the registry, which
  // holds the maps, so that it outlives it.
  std::pmr::monotonic_buffer_resource m_wallKindsPool;
  kvq::gen::NumberedTable<SMeshOutJD> m_mapMeshJD;                // by mesher number
  kvq::gen::IdTable<SWGMeshJD> m_mapWGMeshJD;                     // by grid-line id
  kvq::gen::IdTable<WallEdges> m_mapWallJD;  // wall id → edge code → nodes
  CPDataSS* m_pData = nullptr;
  float m_fMeshSize = 0.0f;  // mm
  int32_t m_nWallBeamRefineLong = 0;
  int32_t m_nWallBeamRefineTrans = 0;
  int32_t m_bRefineShortStretch = 0;
  kvq::gen::MeshNodeIndex m_jdIndex{49.0f};  // registered positions
  // The design-control keys of the coupling-beam seams, each read from dsnctrl.ini on the first wall
  // that asks for it and kept for the rest of the run.
  struct SeamKeys {
    std::optional<float> singleSeamAtFloor;
    std::optional<float> openingEdgeIgnored;
  };
  mutable SeamKeys m_seamKeys;

 private:
  // The walls in the order they are meshed, and how many walls use each grid line.
  std::vector<int32_t> WallOrder(LineUse& lineUse) const;
  // Writes one line per meshed wall and meshes the level-topped and sloped-top walls; returns the
  // walls put off to the polygon mesher.
  std::vector<int32_t> MeshWallsInOrder(const std::vector<int32_t>& order);
  // A wall meshed by the polygon or sloped-top meshers: its mesh points take the model nodes of
  // their registered mesh nodes.
  void TakeRegisteredNodeIds(CPWA& wall) const;

  // False, reported once per run, when the mesh size is not positive.
  bool MeshSizeUsable();

  // The faces traced in the panels built so far, for the panels that repeat them.
  kvq::gen::PanelFaceLoops m_panelLoops;
  // The lists each panel's element is built in, kept from panel to panel so that their room is reused.
  kvq::gen::PanelWorkLists m_panelWork;
  kvq::gen::IdTable<WallShape> m_wallShapes;                  // by wall id
  // The nodes of each edge of the wall whose shape is being read, kept from wall to wall so that
  // their room is reused.
  std::array<std::vector<int32_t>, 4> m_shapeEdgeNodes;
  // The candidate nodes of the edge being filled, kept from edge to edge so that their room is reused.
  std::vector<EdgeListNode> m_edgeList;
  mutable kvq::gen::IdTable<LineEnds> m_lineEnds;             // by grid-line id
  mutable kvq::gen::IdTable<const CPWA*> m_plates;            // by wall id
  bool m_bBadSizeReported = false;  // a mesh size that is not positive is reported once per run
};
