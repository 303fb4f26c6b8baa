#pragma once
// What the parts of the plan drawing share: the plan layers, member tags and plan geometry of a
// standard floor's records.
#include "building/BuildingModel.h"
#include "core/EntityId.h"
#include "geometry/GeVector.h"

namespace kvqhost::plan {

struct PlanLayer {
  const wchar_t* name;
  int drawMethod;
  int colour;  // entry of hoxColor::ColorCFG
};

inline constexpr PlanLayer kRoomLayer{L"PLAN_ROOM", 60, 8};
inline constexpr PlanLayer kWallLayer{L"PLAN_WALL", 50, 10};
inline constexpr PlanLayer kBeamLayer{L"PLAN_BEAM", 30, 11};
inline constexpr PlanLayer kColumnLayer{L"PLAN_COLUMN", 20, 14};
inline constexpr PlanLayer kBraceLayer{L"PLAN_BRACE", 40, 13};
inline constexpr PlanLayer kBraceEndLayer{L"PLAN_BRACE_END", 42, 13};
inline constexpr PlanLayer kJointLayer{L"PLAN_JOINT", 94, 15};
inline constexpr PlanLayer kLabelLayer{L"PLAN_TEXT", 0, 7};

// Makes the layer current, creating it in its colour when the drawing has none (an existing layer
// keeps its colour) and marking it with its draw method.
void UseLayer(const PlanLayer& layer);

// A section size that is not given (0) is drawn this large, so that the member can be seen and
// picked.
inline constexpr double kUnsizedSection = 100;
inline double SizeOrDefault(std::int32_t value) { return value > 0 ? value : kUnsizedSection; }

// Member kind codes of "QOTAR".
inline constexpr int kKindWall = 1;
inline constexpr int kKindColumn = 11;
inline constexpr int kKindBeam = 12;
inline constexpr int kKindBrace = 13;
inline constexpr int kKindSlab = 65;
inline constexpr int kKindJoint = -1;

// Gives the entity "QOTAR" = (kind, host id), and the wall part when one is given (0 or more).
void TagMember(hoxEntityId entity, int kind, int hostId, int wallPart = -1);

// The plan position of joint n (1-based) of the floor; the origin for an unknown joint.
gePoint2d JointPoint(const StandardFloor& floor, int joint);
// The centre of the grid line's axis when that is an arc axis.
bool ArcCentre(const StandardFloor& floor, const HostGrid& grid, gePoint2d& centre);

// The floor's walls, cut at their openings.
void DrawPlanWalls(const BuildingModel& model, const StandardFloor& floor);

}  // namespace kvqhost::plan
