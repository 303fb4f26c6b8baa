// The plate elements of the calculation data file: the mesh elements of slabs with a special slab
// value, numbered across all slabs, each slab's elements turned the same way (counter-clockwise in
// plan by its first element). Every slab's element numbers are handed to the design data.
#include "output/feadat/FeaWriter.h"
#include "geometry/GePolygon.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "output/feadat/RecordWriter.h"
#include "services/Invariant.h"
#include "services/SSStdioFile.h"

#include <algorithm>
#include <vector>

using kvq::model::MeshFace;

namespace {

// The node ids of a mesh face in stored order. A point number outside the mesh breaks the mesher's
// invariant.
std::vector<int> FaceNodes(const CPSup& mesh, const MeshFace& face) {
  std::vector<int> nodes;
  const int count = std::clamp<int>(face.pointCount, 0, static_cast<int>(face.points.size()));
  for (int k = 0; k < count; ++k) {
    const int point = face.points[static_cast<std::size_t>(k)];
    KVQ_ASSERT(point >= 1 && point <= static_cast<int>(mesh.points.size()));
    nodes.push_back(mesh.points[static_cast<std::size_t>(point - 1)].nodeId);
  }
  return nodes;
}

// True when the face runs clockwise in plan.
bool RunsClockwise(const CPDataSS& store, const std::vector<int>& nodes) {
  gePolygon2d polygon;
  for (int node : nodes) {
    const Point3f at = store.GetNodeCoord(node);
    polygon.Points().push_back(gePoint2d(at.x, at.y));
  }
  return polygon.SignedArea() < 0.0;
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaPlanar() {
  kvq::output::RecordWriter out(*outFile);
  int element = 0;
  for (const auto& [id, slab] : data->slabs) {
    if (!slab.mesh || !slab.IsSpecSlabValueSet()) continue;
    if (element == 0) out.Keyword("*PLANAR");
    bool reversed = false;
    for (std::size_t f = 0; f < slab.mesh->faces.size(); ++f) {
      const MeshFace& face = slab.mesh->faces[f];
      std::vector<int> nodes = FaceNodes(*slab.mesh, face);
      if (f == 0) reversed = RunsClockwise(*data, nodes);
      if (reversed) std::reverse(nodes.begin(), nodes.end());
      numbering.SlabElementMap[id].push_back(++element);
      out.Add("%d\tT=S N=", element);
      for (std::size_t k = 0; k < nodes.size(); ++k) out.Add(k + 1 < nodes.size() ? "%d," : "%d ", nodes[k]);
      out.Line("M=%d H=%g RF=%g,%g L=%d TWR=%d G=C%d,D%d,P%d", slab.material ? slab.material->id : 0,
               (face.faceValue + slab.thickness) * 0.001, slab.factor, slab.factor, slab.floor, slab.tower,
               slab.constructionStage, id, id);
    }
  }
}
