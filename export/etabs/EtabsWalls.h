#pragma once
// The walls of the analysis data store as area pieces of the ETABS model: one piece a wall, the
// pieces of its mesh, or the pieces around its opening; and the nodes that cut walls into pieces.
#include "export/etabs/EtabsModel.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CPDataSS;
class CPWA;
class ModelRelationData;

namespace kvq::model {
struct MeshFace;
}

namespace kvq::etabs {

// Whether a mesh face is a triangle or a quadrangle of points 1 to pointCount.
bool IsTriangleOrQuadrangle(const kvq::model::MeshFace& face, int pointCount);

// The bending and membrane factors of the wall's special definition; a wall that stands for a beam
// (negative id) has none and takes the definition's defaults.
void SetWallStiffnessFactors(const CPWA& wall, EtabsArea& area);
// Appends the pieces of every wall, in ascending wall id.
void ReadWalls(EtabsModel& model, const CPDataSS& store);
// The pieces of a wall's mesh elements, each from the prepared record, appended to pieces. An element
// that is not a triangle or quadrangle of the wall's mesh points is left out with a message.
void ReadMeshedWall(EtabsModel& model, const CPDataSS& store, const CPWA& wall, const EtabsArea& record,
                    EtabsAreaList& pieces);
// Adds the wall's host face loads (type 75) per ETABS case name; the wall's floor is made current in
// the host. A wall of no height keeps none, with a message.
void WallFaceLoads(ModelRelationData& host, const CPWA& wall, CaseValues& faceLoads);

// The node on the wall's bottom edge (top false) or top edge at the fraction t of its plan length from
// its end i, attached to the wall's story.
int WallEdgeNode(EtabsModel& model, const CPWA& wall, float t, bool top);
// The mesh node within 60 mm (strictly) of the point at distance a along the wall and height b above
// its bottom; else a node on the top edge (b not 0, the wall's story) or on the bottom edge (b 0, the
// story below).
int WallPlaneNode(EtabsModel& model, const CPWA& wall, float a, float b);
// The plan position at the opening's sill height (plus its height with withOpeningHeight) on the line
// from reference a at the wall's bottom to reference b at its top. A reference below the mesh's
// point count is a mesh point (its node's position in the store); else a node of the model.
std::pair<float, float> PointAtHeight(const EtabsModel& model, const CPDataSS& store, const CPWA& wall, int refA,
                                      int refB, bool withOpeningHeight);

// Built with the slabs and the arc walls: the pieces around a straight wall's opening, the chord
// pieces of an arc wall, and the slabs' floor areas.
void ReadWallOpeningPieces(EtabsModel& model, const CPDataSS& store, const CPWA& wall, const EtabsArea& record,
                           EtabsAreaList& pieces);
void ReadArcWall(EtabsModel& model, const CPDataSS& store, const CPWA& wall);
void ReadSlabs(EtabsModel& model, const CPDataSS& store);

}  // namespace kvq::etabs
