#pragma once
// The walls of a MIDAS model: wall elements of straight vertical rectangular walls (the pieces
// beside an opening), or the plates of a wall's analysis mesh, with the loads on the wall's top;
// and, with wall elements, the wall beams above openings as beam elements.
#include "export/midas/MidasExportJob.h"
#include "model/Point3f.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

class CPDataSS;
class CPWA;
struct WallBeamRecord;

namespace kvq::midas {

// The uniform line load on a wall's top by load case (kN/m).
using WallTopLoads = std::map<int, float>;

// The name of the thickness record of a wall's thickness: "W" and the thickness (mm).
std::wstring WallThicknessName(int thickness);
// The thickness record "W%d" of the wall's thickness, added when missing.
const MidasThickness& EnsureWallThickness(MidasBuildContext& context, MidasModel& model, const CPWA& wall);

// The loads on the wall's top edge: distributed loads in the gravity direction as a uniform line
// load per case (the loads of one case added up), concentrated ones shared between the two top
// corners as nodal loads (added to the model when addPointLoads). Self weight stays out, and so do
// slabs' loads when floor loads go on plates.
void CollectWallTopLoads(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                         WallTopLoads& out, bool addPointLoads = true);

// Whether a face of the wall's mesh carries surface loads (a wall standing for a marked beam never).
bool HasOutOfPlaneLoads(MidasBuildContext& context, const CPDataSS& store, const MidasModel& model, const CPWA& wall);
// Whether the wall stands for a beam whose face loads are left out: a wall-supporting transfer beam
// or a coupling beam.
bool StandsForMarkedBeam(const CPDataSS& store, const CPWA& wall);

// The plates of the wall's mesh, with its thickness record, edge loads on the elements at its top,
// face pressures and the reduced concrete of wall-beam elements. A mesh face of another corner
// count than 3 or 4 is reported with the wall and left out.
void ConvertWallToPlates(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                         bool addPointLoads = true);

// The wall step: every wall as wall elements (in wall-element mode, when straight, vertical and
// without face loads) or plates, then the wall beams, and the wall-group overflow flag.
void ConvertWallsAndWallBeams(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
// The top loads of a wall sent to wall elements, then its elements (unless an arc wall).
void ConvertWallToWallElements(MidasBuildContext& context, const CPDataSS& store, MidasModel& model,
                               const CPWA& wall);
// One wall element for the whole wall, the pieces beside its opening, or the plates.
void MakeWallElements(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                      const WallTopLoads& loads);
void MakeLeftWallPiece(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                       const WallTopLoads& loads);
void MakeRightWallPiece(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                        const WallTopLoads& loads);
// The piece below the opening when no wall beam holds it (a sill on the lowest storey, or over no
// wall): one wall element from the wall's bottom up to the opening, so that its weight stays in.
void MakeSillWallPiece(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall);
// Whether a wall beam element (a primary record that qualifies and has nodes) holds the wall's sill:
// the beam over the opening of the wall below reaches up to the opening of the wall above it.
bool SillInWallBeam(const CPDataSS& store, const CPWA& wall);

// Geometry tests of wall corners (mm).
bool ArePointsCoplanar(const std::array<Point3f, 4>& points);
bool AreNodesCoplanar(const CPDataSS& store, const std::array<int, 4>& nodes);
// The four points in order make a rectangle: no side of the first three below 1 mm, and at every
// corner the cosine of the angle no more than 0.001.
bool IsRectangle(const std::array<Point3f, 4>& points);
bool AreNodesRectangle(const CPDataSS& store, const std::array<int, 4>& nodes);
// Both points round ("%.0f") to the same whole millimetres.
bool SamePointToMillimetre(const Point3f& a, const Point3f& b);
// Two points closer than the tolerance (mm) by the sum of their coordinate differences.
inline bool CloseCorners(const Point3f& a, const Point3f& b, float tolerance) {
  return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) < tolerance;
}
// A face's corners without their repeats: a corner close (CloseCorners) to the corner kept before
// it is left out, and so is the last one kept when it is close to the first. position(corner) gives
// a corner's point.
template <class Corner, class Position>
std::vector<Corner> WithoutRepeatedCorners(const std::vector<Corner>& corners, Position position, float tolerance) {
  std::vector<Corner> kept;
  for (const Corner& corner : corners)
    if (kept.empty() || !CloseCorners(position(kept.back()), position(corner), tolerance)) kept.push_back(corner);
  if (kept.size() > 1 && CloseCorners(position(kept.back()), position(kept.front()), tolerance)) kept.pop_back();
  return kept;
}

// The wall beams above openings as beam elements (wall-element mode): primaries, then layers, then
// the layer adjustment.
void AddWallBeams(MidasBuildContext& context, const CPDataSS& store, MidasModel& model);

}  // namespace kvq::midas
