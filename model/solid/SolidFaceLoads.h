#pragma once
// Line loads of a member modelled in solids, turned into nodal loads on the nodes of one group of
// the solid's faces.
#include "model/Point3f.h"
#include "model/solid/SupSolid.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CPGJ;
class CPLoadJD;
class CPLoadLn;

namespace kvq::model {

// Node id → its two coordinates in the plane of the group's first face.
using FacePlaneMap = std::map<int32_t, std::pair<float, float>>;

}  // namespace kvq::model

// The plane through the first three corners of the group's first face (own node positions), and
// every node of the group mapped into it once.
void FacePlaneCoords(const std::vector<kvq::model::SolidFace>& group, const kvq::model::NodeTable& nodes,
                     kvq::model::FacePlaneMap& coords);

namespace kvq::model {

// A straight 3D line between two points.
struct SolidLine {
  Point3f start;
  Point3f end;
};

// One face group of a member's solid, ready for loading.
struct LoadedFaceGroup {
  const std::vector<SolidFace>* faces = nullptr;
  std::set<int32_t> nodes;  // the group's node ids, 0 excluded
  FacePlaneMap coords;      // from FacePlaneCoords
};

// The group of faces under key with its node set and plane coordinates; faces null without one.
LoadedFaceGroup LoadedFaceGroupOf(const CPSupSolid& solid, int32_t key, const NodeTable& nodes);

// The corners of a face that have plane coordinates, the area of their polygon (m²) and the sum of
// their values.
struct FacePlanePolygon {
  std::vector<int32_t> corners;
  double area = 0;
  double valueSum = 0;
};
FacePlanePolygon FacePolygonOf(const SolidFace& face, const FacePlaneMap& coords,
                               const std::function<double(int32_t)>& valueOf);

}  // namespace kvq::model

// Turns the line load of loadCase on member into nodal loads on the group's nodes, registered in
// the current store's load container under -loadCase and entered in the nodes' load lists.
// memberAxis runs from the member's node i to node j, solidLine from the solid's start to its end
// point; width is the loaded width in metres. Returns false, with a warning in the log, when the
// load reaches no node (or the width, member length or group gives nothing to load).
bool DistributeLineLoadOnSolidFaces(const CPGJ& member, int32_t loadCase, const CPLoadLn& load,
                                    const kvq::model::LoadedFaceGroup& group, const kvq::model::SolidLine& memberAxis,
                                    const kvq::model::SolidLine& solidLine, float width);

namespace kvq::model {

// Registers the nodal load in the current store's load container under storedCase and appends
// (storedCase, the stored load) to the load list of every node given that the store holds.
void ApplyNodalLoad(int32_t storedCase, CPLoadJD& load, const std::vector<int32_t>& nodes);

}  // namespace kvq::model
