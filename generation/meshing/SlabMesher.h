#pragma once
// The slab mesher: meshes the slabs that the calculation model treats as shells, elastic floor slabs
// in one pass and the stair slabs the pipeline made in a second. Every boundary grid line of a slab
// is divided into stretches of about the mesh size, reusing the nodes that wall meshing left on it,
// the slab's boundary becomes a polygon of those nodes, and the host's slab mesher fills it with
// triangles and quadrilaterals. The mesh goes into the slab's mesh record, its boundary points
// carrying their model nodes so that slabs, walls and beams meet node for node.
#include "generation/meshing/MeshingSteps.h"

#include <cstdint>
#include <map>
#include <vector>

class CPDataSS;
class CPSB;
namespace kvq::gen {
class OutlineMeshes;
}

class SlabMesher {
 public:
  // Mesh size from analysis parameter 637 (m), pass 0. In the elastic-slab variant run the
  // divisions always go to the pipeline's division nodes.
  explicit SlabMesher(CPDataSS* store, bool elasticSlabVariant = false);

  // The divisions of the grid lines that wall meshing put nodes on: their nodes as they are, or on a
  // boundary line of a slab with a special value, the nodes nearest to an even division.
  void PrepareGridLineDivisions(const kvq::gen::GridLineNodeLists& lists);
  // Meshes the slabs of one pass: 0 the elastic floor slabs, 1 the stair slabs (mesh size from the
  // design-control key, divisions made afresh).
  void MeshPass(int pass, kvq::gen::GridLineNodeLists& lists);
  // Both passes.
  void MeshSlabs(kvq::gen::GridLineNodeLists& lists);

  float MeshSize() const { return m_fMeshSize; }
  const std::map<int32_t, std::vector<int32_t>>& Divisions() const { return m_divisions; }

 private:
  bool InPass(const CPSB& slab) const;
  // The number of stretches a grid line of this length is divided into.
  int32_t StretchCount(float length) const;
  void MakeDivisionNodes();
  void BuildBoundaryPolygons();
  // The slab's inner mesh; one of an outline meshed before in the pass is taken from that slab.
  void MeshInside(CPSB& slab, kvq::gen::OutlineMeshes& meshed);
  void AddDivisionsToPipeline(kvq::gen::GridLineNodeLists& lists) const;
  // A stair slab's edge that is a beam's line hands the beam its division nodes.
  void AddStairDivisionsToBeam(int32_t lineId, const std::vector<int32_t>& divisions,
                               kvq::gen::GridLineNodeLists& lists) const;
  // Stair slabs' edges that run along part of a beam hand the beam their nodes.
  void TieStairEdgesToBeams(kvq::gen::GridLineNodeLists& lists) const;

  CPDataSS* m_pData = nullptr;
  float m_fMeshSize = 0.0f;                             // mm
  std::map<int32_t, std::vector<int32_t>> m_divisions;  // grid line → inner division nodes
  std::map<int32_t, int32_t> m_meshedSlabs;             // running number → slab id
  int32_t m_pass = 0;
  bool m_elasticSlabVariant = false;
};
