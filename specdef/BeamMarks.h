#pragma once
// The marks the floor-geometry pass leaves in a beam record for the beam default rule: its `role`
// and the bits of its `geometryMarks`.
#include <cstdint>

namespace kvq::specdef {

inline constexpr std::uint32_t kSecondaryBeam = 0;
inline constexpr std::uint32_t kFrameBeam = 1;
inline constexpr std::uint32_t kCantileverSpan = 2;
// Beyond the last carried node of a continuous beam, and every beam of a spatial floor.
inline constexpr std::uint32_t kBeyondSupports = 3;

inline constexpr std::uint32_t kCouplingBeamCandidate = 1u << 0;
inline constexpr std::uint32_t kOnArcGridLine = 1u << 1;
// End I / end J lies on a joint without a column whose walls are all of section material 1.
inline constexpr std::uint32_t kEndIOnWallJoint = 1u << 2;
inline constexpr std::uint32_t kEndJOnWallJoint = 1u << 3;
inline constexpr std::uint32_t kCarriesUpperWall = 1u << 4;

}  // namespace kvq::specdef
