#pragma once
// The nodes of the ETABS model and what ties them: the link properties, the axes of two-node links,
// the nodes the wall and slab reading add, and the ETABS point of a node.
#include "export/etabs/EtabsModel.h"

#include "model/Point3f.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

class CPJD;
class CPSup;
namespace kvq::model {
struct MeshPoint;
}
namespace SpecialDefine {
struct SNLProp;
}

namespace kvq::etabs {

// The model's rotational tie and spring values times this give N·mm/rad.
constexpr double kRotationalScale = 1.0e6;

using Vector3 = std::array<float, 3>;
// The global X, Y and Z directions in a link's local axes 1, 2, 3.
struct LinkRows {
  Vector3 x{}, y{}, z{};
};
// The local axes of a link from node a (the lower) to node b: axis 1 along the link; a vertical link
// (ends within 1 mm in plan) takes global X as axis 2, a horizontal one (ends within 1 mm in height)
// global Z; an inclined one takes axis 3 horizontal.
LinkRows LinkAxes(const NodeRec& a, const NodeRec& b);

// The number of a link property equal to rec (the same type word, each value within a relative
// tolerance of its own, so that an exponent of 0.3 is not an exponent of 1); else rec is added
// under the next number.
int FindOrAddLinkProp(EtabsModel& model, const LinkPropRec& rec);
// The link property of a link definition: its type word and, for each active degree of freedom, its
// five values (the other degrees keep 0).
LinkPropRec LinkPropOf(const EtabsModel& model, const SpecialDefine::SNLProp& link);

// The number of a node added earlier within 10 mm (strictly) in x, y and z of rec; else rec gets the
// next running number of its floor and is added to the nodes and the used nodes. The number is
// written into rec too.
int AddExtraNode(EtabsModel& model, NodeRec& rec);
// The same for the nodes that cut walls into pieces, kept apart from the extra nodes.
int AddWallNode(EtabsModel& model, NodeRec& rec);

// The nodes at the points of a wall's or slab's mesh: a point's own node (entered in the used
// nodes), or a node made once a point (AddExtraNode) where place puts it, on the story given.
class MeshPointNodes {
 public:
  using Place = std::function<Point3f(const kvq::model::MeshPoint&)>;
  MeshPointNodes(EtabsModel& model, const CPSup& mesh, int story, Place place)
      : model_(model), mesh_(mesh), story_(story), place_(std::move(place)) {}
  // The node at mesh point index (from 1).
  int At(int index);

 private:
  EtabsModel& model_;
  const CPSup& mesh_;
  int story_;
  Place place_;
  std::map<int, int> made_;  // mesh point → the node made for it
};

// The mean "T" of the "TEMPU" and of the "TEMPD" loads of those nodes that carry the case (a case
// without "T" counts as 0); 0 where no node carries it. Numbers the model does not hold are skipped.
void MeanNodeTemperatures(const EtabsModel& model, const std::vector<int>& nodes, float& up, float& down);

// A node's lumped mass in tonnes: (live total × parameter 309 + dead total) × 0.1; 0 when that is
// negative or the node carries no mass (a negative rigid-floor reference).
float NodeMass(const CPJD& node);

// The ETABS point of a node; 0 when it has none.
int PointOfNode(const EtabsModel& model, int node);

}  // namespace kvq::etabs
