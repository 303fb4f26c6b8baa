#pragma once
// The host's codes for the kinds of plan entities the definition commands pick and look up.
namespace kvq::specdef::entity {

constexpr int kWall = 1;
constexpr int kColumn = 11;
constexpr int kBeam = 12;
constexpr int kBrace = 13;
constexpr int kSlab = 65;
constexpr int kNode = -1;

}  // namespace kvq::specdef::entity
