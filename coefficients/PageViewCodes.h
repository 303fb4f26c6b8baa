#pragma once
// The codes the coefficient pages' views pass to the host: the floor list of natural floors, the
// draw modes (plan, 3D), the render modes set for them and the predefined plan drawing mode.

namespace kvq::coefficients {

inline constexpr int kNaturalFloorList = 2;
inline constexpr int kPlanMode = 2;
inline constexpr int kSpatialMode = 3;
inline constexpr int kPlanRender = 1;
inline constexpr int kSpatialRender = 2;
inline constexpr int kPlanDrawPredefined = 1;

}  // namespace kvq::coefficients
