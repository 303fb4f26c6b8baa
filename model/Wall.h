#pragma once
// The wall of the calculation model: one wall panel of one floor between two end joints, bounded by
// four corner nodes and the grid lines around it, optionally pierced by one rectangular opening and
// optionally shifted off its grid line. It maps points between its own plane (s along the wall from
// end i, t up) and the model's 3D coordinates, and lists the nodes and grid lines of its edges.
//
// Corners are held as bottom-i, bottom-j, top-j, top-i: a loop around the wall face. Edge codes:
// 0 top (top-j to top-i), 1 bottom (bottom-i to bottom-j), 2 side i (top-i to bottom-i), 3 side j
// (bottom-j to top-j).
#include "model/CaseLoad.h"
#include "model/ElementTypeCode.h"
#include "model/Plate.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

class CPLoadLn;

namespace kvq::model {

// A load on a band of a wall face as the host's wall-load query returns it (64 bytes).
struct HostWallLoadRecord {
  double head = 0.0;             // not read by the analysis model
  double typeCode = 0.0;         // taken as the integer floor(value + 0.001)
  double lowerValue = 0.0;       // kN/m² at the band's lower edge
  double upperValue = 0.0;       // kN/m² at the band's upper edge
  double bandStart = 0.0;        // m above the wall's bottom
  double bandHeight = 0.0;       // m
  std::array<double, 2> tail{};  // not read by the analysis model
};
static_assert(sizeof(HostWallLoadRecord) == 64);

struct WallExtraLoad {
  int32_t loadCase = 0;
  HostWallLoadRecord record;
};

// A point of the wall's plane: s along the wall from end i, t up (mm).
struct PlanePoint {
  float s = 0.0f;
  float t = 0.0f;
};

// Wall corners by place in CPWA::corners.
enum WallCorner { kBottomI = 0, kBottomJ = 1, kTopJ = 2, kTopI = 3 };
// Wall edges.
enum WallEdge : int32_t { kTopEdge = 0, kBottomEdge = 1, kSideIEdge = 2, kSideJEdge = 3 };

}  // namespace kvq::model

class CPWA : public CPPlate {
 public:
  using LineLoadMap = std::map<int32_t, std::vector<kvq::model::CaseLoad<CPLoadLn>>>;

  CPWA() = default;
  // A copy shares the extra-load list, the solid and the mesh record, and refers to the same line
  // loads of the load store.
  CPWA(const CPWA&) = default;
  CPWA& operator=(const CPWA&) = default;
  ~CPWA() override = default;

  static constexpr int32_t WallTypeCode() { return kWallTypeCode; }

  // String 1433 with the adjusted positions of top-i and top-j.
  CString& Describe(CString& text) const override;
  // The arc centre of the first boundary grid line of the top edge; 0 for a straight wall.
  int32_t ArcCentreNode() const override;
  // Weight in kN: 0 when an equipment device replaces it, else PanelWeight of the plan length.
  float SelfWeight() const override;
  // Adds the vertical line loads on the wall's grid lines to the gravity totals of its top corners.
  void AddGravityLoadsToNodes() override;
  // The wall's vertical cross-section meshed and placed at both ends of the wall line; 0 for a wall
  // that is not modelled in solids (curved, shifted, inclined top, or without a host number).
  int32_t MeshSolid(kvq::model::SolidSectionMesh& mesh, const kvq::model::NodeMemberTable& members) override;
  // Sweeps the section along the wall into bricks, leaving out the opening.
  void SplitForSolid(const kvq::model::NodeMemberTable& members) override;
  // Moves the wall's top line loads and its surface loads onto the nodes of its solid.
  void DistributeLoadsToSolid() override;
  int32_t LowestCorner() const override;
  // From bottom-i along the boundary chain; a triangular wall runs from top-j to top-i.
  void BoundaryNodeLoop(std::vector<int32_t>& nodes) const override;
  // Unit x axis along the top in plan, normal and y axis; the deviation is 0.
  void LocalAxes(kvq::model::Axis3f& x, kvq::model::Axis3f& y, kvq::model::Axis3f& normal,
                 float& deviation) const override;

  bool HasOpening() const { return openingWidth >= 2 && openingHeight >= 2; }
  bool HasOffset() const { return offset >= 1 || offset <= -1; }
  int32_t IsShifted() const { return shifted; }
  // 0 for a vertical wall; 1 for an inclined one, whose top drifts off its bottom (an offset wall).
  int32_t InclineKind() const { return HasOffset() ? 1 : 0; }
  // True when the two top corners differ in height by more than 200, or by more than 0.4 of the
  // wall's height.
  bool IsTopInclined() const;
  // The same for a height span already known (WallHeightSpan of this wall).
  bool IsTopInclinedWithin(float heightSpan) const;
  // Plan length along the top: straight, or along the arc about the centre (mm).
  float PlanLength() const;
  // The same about an arc centre node already known (ArcCentreNode(); 0: straight).
  float PlanLengthAbout(int32_t centreNode) const;
  float UnadjustedPlanLength() const;
  // Plan points of the opening's two vertical edges on the top line, from the adjusted positions
  // (adjusted non-zero) or the nodes' own.
  void OpeningPlanPoints(float& x1, float& y1, float& x2, float& y2, int32_t adjusted) const;
  // Maps points of the wall's plane, less the origin (s0, t0), to 3D (the origin is not applied to
  // offset walls). Writes min(plane, out) points.
  void PlanePointsTo3D(float s0, float t0, std::span<const kvq::model::PlanePoint> plane, std::span<Point3f> out) const;
  // The plane points of the four corners of a shifted wall, or the unrolled points of an arc wall
  // with an inclined top; other walls leave out as it was.
  void PointsToPlane(const std::array<Point3f, 4>& points, std::array<kvq::model::PlanePoint, 4>& out) const;
  // The 3D positions of the mesh points (the positions of their nodes where they carry one); returns
  // their count, 0 without mesh.
  int32_t MeshNodeCoords(std::vector<Point3f>& points) const;
  // Weight in kN of the wall for a top length in mm.
  float PanelWeight(float length) const;
  // The boundary grid lines whose two ends both lie on the edge's node list.
  void EdgeGridLines(int32_t edge, std::vector<int32_t>& lines) const;
  // The nodes on an edge: the mesh nodes that lie on it, in mesh order; the edge's corner list
  // when the wall has no mesh or no mesh node lies on it.
  void EdgeNodes(int32_t edge, std::vector<int32_t>& nodes) const;

  std::array<int32_t, 4> corners{};  // bottom-i, bottom-j, top-j, top-i
  int16_t openingStart = 0;          // from end i along the wall
  int16_t openingSill = 0;           // above the wall's bottom
  int16_t openingWidth = 0;
  int16_t openingHeight = 0;
  LineLoadMap lineLoads;  // by boundary grid line; the loads belong to the load store
  std::array<int32_t, 4> wallBeamKeys1{};
  std::array<int32_t, 4> wallBeamKeys2{};
  std::array<int32_t, 2> wallColumnKeys{};
  int32_t auxInt1 = 0;
  float wallBeamFactor = 1.0f;
  int32_t auxInt2 = 0;
  float loadingValue = 0.0f;  // m
  float auxFloat1 = 0.0f;
  float auxFloat2 = 0.0f;
  int32_t upperFloor = 0;
  int32_t shifted = 0;     // 1 when offset from its grid line or extended at an end
  int32_t offset = 0;      // mm; the top's drift against the bottom, towards the centre on arcs
  int32_t steelPlate = 0;  // mm; positive one embedded plate, negative two face plates of |value|
  int32_t hostValue = 0;
  std::shared_ptr<std::vector<kvq::model::WallExtraLoad>> extraLoads;
  // Set by later stages, not archived.
  int32_t basementKind = 0;  // 0 none, 1 basement outer wall, 2 exposed wall
  int32_t seamCount = 0;
  int32_t soilSide = 0;  // non-zero: the wall has soil springs
  std::array<float, 2> pDeltaForces{};
  std::array<float, 2> transferredValues{};  // transferred start and end values
  int32_t beamLayers = 0;
};

// The larger of the two end heights (top minus bottom) from the nodes' own positions.
float WallHeightSpan(const CPWA& wall);

namespace kvq::model {

// Positions of a wall's four corner nodes, by corner code (bottom-i, bottom-j, top-j, top-i).
using WallCornerPoints = std::array<Point3f, 4>;

// The wall rules above from corner positions already looked up, for callers that read them once:
// WallHeightSpan and CPWA::IsTopInclinedWithin from the corners' own positions,
// CPWA::PlanLengthAbout from their adjusted positions and the arc centre's (null: straight).
float WallHeightSpanOf(const WallCornerPoints& own);
bool IsWallTopInclined(const WallCornerPoints& own, float heightSpan);
float WallPlanLength(const WallCornerPoints& adjusted, const Point3f* centre);

}  // namespace kvq::model

namespace kvq::model {

// One edge whose nodes CollectWallEdgeNodes lists.
struct WallEdgeRequest {
  int32_t edge = kTopEdge;
  std::vector<int32_t>* nodes = nullptr;  // filled; must not be null
};

}  // namespace kvq::model

// For each request, the edge's start corner, the nodes of the boundary loop between its start and
// end corner, and its end corner. An unknown edge code gets an empty list.
void CollectWallEdgeNodes(const CPWA& wall, std::span<const kvq::model::WallEdgeRequest> requests);
