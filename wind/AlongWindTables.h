#pragma once
// The tables of the along-wind vibration factor βz of GB 50009-2001: the pulsation factor ν of tall
// structures and of high-rise buildings, the width correction θv of tall structures whose width
// varies with height, and their mode-shape factor φz.
#include <array>

namespace kvq::wind {

// Pulsation factor ν of tall structures by height H (m), categories A, B, C, D.
inline constexpr std::array<double, 17> kTallPulsationHeights{10,  20,  30,  40,  50,  60,  70,  80, 90,
                                                              100, 150, 200, 250, 300, 350, 400, 450};
inline constexpr std::array<std::array<double, 4>, 17> kTallPulsation{{
    {0.78, 0.72, 0.64, 0.53},
    {0.83, 0.79, 0.73, 0.65},
    {0.86, 0.83, 0.78, 0.72},
    {0.87, 0.85, 0.82, 0.77},
    {0.88, 0.87, 0.85, 0.81},
    {0.89, 0.88, 0.87, 0.84},
    {0.89, 0.89, 0.88, 0.87},
    {0.89, 0.89, 0.90, 0.89},
    {0.89, 0.90, 0.91, 0.91},
    {0.89, 0.90, 0.91, 0.92},
    {0.87, 0.89, 0.93, 0.97},
    {0.84, 0.88, 0.93, 1.00},
    {0.82, 0.86, 0.92, 1.01},
    {0.79, 0.84, 0.91, 1.01},
    {0.79, 0.83, 0.90, 1.01},
    {0.79, 0.83, 0.89, 1.00},
    {0.79, 0.83, 0.91, 1.00},
}};

// Pulsation factor ν of high-rise buildings: by aspect-ratio band (H/B at most 0.5, 1, 2, 3, 5,
// then above 5), category A, B, C, D, and height H (m). Band "at most 1", category B, 200 m holds
// 0.36 as the table was given, above both its neighbours A (0.31) and C (0.34); it is kept until the
// code text is checked.
inline constexpr std::array<double, 5> kBuildingBandLimits{0.5, 1, 2, 3, 5};
inline constexpr std::array<double, 8> kBuildingPulsationHeights{30, 50, 100, 150, 200, 250, 300, 350};
inline constexpr std::array<std::array<std::array<double, 8>, 4>, 6> kBuildingPulsation{{
    {{{0.44, 0.42, 0.33, 0.27, 0.24, 0.21, 0.19, 0.17},
      {0.42, 0.41, 0.33, 0.28, 0.25, 0.22, 0.20, 0.18},
      {0.40, 0.40, 0.34, 0.29, 0.27, 0.23, 0.22, 0.20},
      {0.36, 0.37, 0.34, 0.30, 0.27, 0.25, 0.24, 0.22}}},
    {{{0.48, 0.47, 0.41, 0.35, 0.31, 0.27, 0.26, 0.24},
      {0.46, 0.46, 0.42, 0.36, 0.36, 0.29, 0.27, 0.26},
      {0.43, 0.44, 0.42, 0.37, 0.34, 0.31, 0.29, 0.28},
      {0.39, 0.42, 0.42, 0.38, 0.36, 0.33, 0.32, 0.31}}},
    {{{0.50, 0.51, 0.46, 0.42, 0.38, 0.35, 0.33, 0.31},
      {0.48, 0.50, 0.47, 0.42, 0.40, 0.36, 0.35, 0.33},
      {0.45, 0.49, 0.48, 0.44, 0.42, 0.38, 0.38, 0.36},
      {0.41, 0.46, 0.48, 0.46, 0.46, 0.42, 0.42, 0.39}}},
    {{{0.53, 0.51, 0.49, 0.42, 0.41, 0.38, 0.38, 0.36},
      {0.51, 0.50, 0.49, 0.46, 0.43, 0.40, 0.40, 0.38},
      {0.48, 0.49, 0.49, 0.48, 0.46, 0.43, 0.43, 0.41},
      {0.43, 0.46, 0.49, 0.49, 0.48, 0.46, 0.46, 0.45}}},
    {{{0.52, 0.53, 0.51, 0.49, 0.46, 0.44, 0.42, 0.39},
      {0.50, 0.53, 0.52, 0.50, 0.48, 0.45, 0.44, 0.42},
      {0.47, 0.50, 0.52, 0.52, 0.50, 0.48, 0.47, 0.45},
      {0.43, 0.48, 0.52, 0.53, 0.53, 0.52, 0.51, 0.50}}},
    {{{0.53, 0.54, 0.53, 0.51, 0.48, 0.46, 0.43, 0.42},
      {0.51, 0.53, 0.54, 0.52, 0.50, 0.49, 0.46, 0.44},
      {0.48, 0.51, 0.54, 0.53, 0.52, 0.52, 0.50, 0.48},
      {0.43, 0.48, 0.54, 0.53, 0.55, 0.55, 0.51, 0.53}}},
}};

// Width correction θv of a tall structure by the ratio of its top and base widths.
inline constexpr std::array<double, 10> kWidthRatios{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
inline constexpr std::array<double, 10> kWidthCorrection{5.60, 3.30, 2.53, 2.08, 1.75, 1.50, 1.32, 1.20, 1.10, 1.00};

// Mode-shape factor φz of a tall structure whose width varies with height, by relative height z/H
// (rows 0.1 … 1.0) and the ratio of top and base widths (columns 0.2 … 1.0). Row 0.8, column 1.0
// holds 0.79 as the table was given, 0.08 above the row's 0.8 column where the other rows differ
// there by 0.02 at most; it is kept until the code text is checked.
inline constexpr std::array<double, 10> kModeShapeHeights{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
inline constexpr std::array<double, 5> kModeShapeWidthRatios{0.2, 0.4, 0.6, 0.8, 1.0};
inline constexpr std::array<std::array<double, 5>, 10> kVaryingWidthModeShape{{
    {0.01, 0.01, 0.01, 0.02, 0.02},
    {0.03, 0.04, 0.05, 0.06, 0.06},
    {0.07, 0.09, 0.11, 0.12, 0.14},
    {0.13, 0.16, 0.19, 0.21, 0.23},
    {0.21, 0.26, 0.29, 0.32, 0.34},
    {0.31, 0.37, 0.41, 0.44, 0.46},
    {0.45, 0.51, 0.55, 0.57, 0.59},
    {0.61, 0.66, 0.69, 0.71, 0.79},
    {0.80, 0.83, 0.85, 0.86, 0.86},
    {1.00, 1.00, 1.00, 1.00, 1.00},
}};

}  // namespace kvq::wind
