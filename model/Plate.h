#pragma once
// The base of the plate members of the calculation model, walls and slabs: a plate is bounded by a
// chain of grid lines whose end nodes are its corners, has a thickness and a factor, and gets a
// mesh record once a mesher has meshed it. It answers its boundary as a chain, its corner nodes,
// its local axes and its meshed area.
#include "model/Member.h"
#include "model/PlateMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

class CPPlate : public CPGJ {
 public:
  CPPlate() = default;
  // A copy shares the mesh record.
  CPPlate(const CPPlate&) = default;
  CPPlate& operator=(const CPPlate&) = default;
  ~CPPlate() override = default;

  // "%d:%d层%d号，(%.f,%.f,%.f)": the head, the plan centroid of the corners and their mean height;
  // the head alone for a plate without corners.
  CString& Describe(CString& text) const override;
  // The arc-centre node of the first boundary grid line that has one.
  int32_t ArcCentreNode() const override;
  // LocalAxes without the deviation.
  void GetLocalAxes(kvq::model::Axis3f& x, kvq::model::Axis3f& y, kvq::model::Axis3f& z) const override;

  // Reorders the boundary into a closed chain that starts at the lowest corner. False, with
  // the boundary unchanged, for an open or branching boundary.
  virtual bool OrderBoundary();
  // The lowest corner (50 mm counts as level; then smallest x, then smallest y); 0 for a
  // plate without boundary.
  virtual int32_t LowestCorner() const;
  // Every end node of the boundary lines, each once, ascending.
  virtual void BoundaryNodeSet(std::vector<int32_t>& nodes) const;
  // The corners in chain order, starting at the end of the first line that the second line
  // does not touch. Empty for a boundary of fewer than two lines.
  virtual void BoundaryNodeLoop(std::vector<int32_t>& nodes) const;
  // The node ids of the mesh points in mesh order (points without a node left out);
  // BoundaryNodeSet for a plate without mesh.
  virtual void MeshNodeIds(std::vector<int32_t>& nodes) const;
  // X axis, y axis and normal, and the largest out-of-plane spread of the corners (mm).
  // The axes start from the values passed in.
  virtual void LocalAxes(kvq::model::Axis3f& x, kvq::model::Axis3f& y, kvq::model::Axis3f& normal,
                         float& deviation) const;
  // The 3D positions of the mesh points; the base only empties the list.
  virtual void MeshPointCoords(std::vector<Point3f>& points) const;
  // The plan area (mm²) of the mesh points that carry the corner nodes; 0 without mesh.
  virtual float MeshArea() const;
  // True when every end node of the boundary lines ends exactly two of them.
  virtual bool IsClosedBoundary() const;

  std::vector<int32_t> boundary;  // grid-line ids
  float plateValue = 0.0f;        // set by the loading stage
  int32_t thickness = 0;          // mm
  float factor = 1.0f;
  std::shared_ptr<CPSup> mesh;  // present once the plate is meshed
};
