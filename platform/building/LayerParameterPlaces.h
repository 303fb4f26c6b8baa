#pragma once
// The places in a floor's layer parameters (`layerPara`, docs/building-model.md): the concrete grades
// of its members (grade x 10), the steel grade value as members store it, the rebar levels and the
// concrete covers.
namespace kvqhost::layerpara {

inline constexpr int kBeamConcrete = 0;
inline constexpr int kWallConcrete = 1;
inline constexpr int kColumnConcrete = 2;
inline constexpr int kSlabConcrete = 3;
inline constexpr int kBraceConcrete = 4;
inline constexpr int kSteel = 5;
inline constexpr int kBeamBars = 7;
inline constexpr int kColumnBars = 8;
inline constexpr int kWallBars = 12;  // longitudinal and vertical
inline constexpr int kColumnCover = 14;
inline constexpr int kColumnTies = 16;
inline constexpr int kBeamStirrups = 17;
inline constexpr int kWallHorizontalBars = 19;
inline constexpr int kBeamCover = 20;
inline constexpr int kWallCover = 21;
inline constexpr int kSlabCover = 22;
inline constexpr int kSlabBars = 23;
inline constexpr int kFurtherBars1 = 24;
inline constexpr int kFurtherBars2 = 25;

}  // namespace kvqhost::layerpara
