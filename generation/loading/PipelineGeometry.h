#pragma once
// Small routines the floor loader and later steps share: plane geometry on doubles, the floor of
// an elevation, look-ups in the host's floor records, the floor-level flag of members and the
// model-check entry of a wall. None keeps state.
#include "model/FuzzyOrderedMap.h"
#include "services/GeometryHelpers.h"

#include <cstdint>

class CPBE;
class CPBR;
class CPCL;
class CPProcSS;
class CPWA;

namespace kvqhost {
struct StairDef;
}

// Moves both points along their own directions from the centre (cx, cy) onto the circle through
// the first point grown by d; nothing for |d| < 0.001.
void ExtendRadiallyD(double& x1, double& y1, double& x2, double& y2, double cx, double cy, double d);
// The natural floor whose storey holds elevation z (mm, 50 mm margins); below the first storey,
// floor 1; otherwise floor is left as it was.
void FloorByElevation(float z, int& floor);
// The centre joint of an arc wall of the current floor (host wall number from 1), else 0.
int ArcCentreJointOfWall(int wall);
// 1 when the wall's section carries the code that keeps a wall out of the model (37).
int WallSkipped(int wall);
// The thickness of flight k (1 to 4) of a stair definition, else 0.
int FlightThickness(const kvqhost::StairDef& stair, int k);
// A model-check entry for a wall.
void AddWallCheckError(int code, const CPWA& wall);

// Floor-level flags: each rule sets the member's flag. The rules of beams, braces and columns
// leave it and answer 0 on a spatial floor. The beam rule answers whether the beam is the
// floor-level one of the beams on its grid line; the brace rule answers its flag.
int MarkFloorLevelBeam(CPProcSS& pipeline, CPBE& beam);
int MarkFloorLevelBrace(CPProcSS& pipeline, CPBR& brace);
int MarkFloorLevelColumn(CPProcSS& pipeline, CPCL& column);
int MarkFloorLevelWall(CPProcSS& pipeline, CPWA& wall);

namespace kvq::gen {

// Plan points that count as one within 50 mm per coordinate, ordered by x then y, or by y then x.
struct PlanPoint {
  float x = 0.0f;
  float y = 0.0f;
};
struct PlanPointBeforeXY {
  bool operator()(const PlanPoint& a, const PlanPoint& b) const;
};
struct PlanPointBeforeYX {
  bool operator()(const PlanPoint& a, const PlanPoint& b) const;
};
using PlanPointMapXY = kvq::model::FuzzyOrderedMap<PlanPoint, int32_t, PlanPointBeforeXY>;
using PlanPointMapYX = kvq::model::FuzzyOrderedMap<PlanPoint, int32_t, PlanPointBeforeYX>;

}  // namespace kvq::gen
