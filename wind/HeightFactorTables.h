#pragma once
// The tables of the wind pressure height factor μz, per terrain category A, B, C, D.
#include <array>

namespace kvq::wind {

// The power law μz = a (z / 10)^α between the height z_min (below it μ_min) and the gradient
// height z_G (above it the gradient value).
struct HeightFactorLaw {
  double zMin;  // m
  double muMin;
  double zGradient;  // m
  double a;
  double alpha;
};

// GB 50009-2001, wind pressure height factor (table 7.2.1 and its power law); gradient value 3.12.
inline constexpr double kGradientFactor2001 = 3.12;
inline constexpr std::array<HeightFactorLaw, 4> kHeightFactorLaw2001{{
    {5, 1.17, 300, 1.379, 0.24},
    {10, 1.00, 350, 1.000, 0.32},
    {15, 0.74, 400, 0.616, 0.44},
    {30, 0.62, 450, 0.318, 0.60},
}};

// GB 50009-2012, wind pressure height factor (table 8.2.1 and its power law); gradient value 2.91.
inline constexpr double kGradientFactor2012 = 2.91;
inline constexpr std::array<HeightFactorLaw, 4> kHeightFactorLaw2012{{
    {5, 1.09, 300, 1.284, 0.24},
    {10, 1.00, 350, 1.000, 0.30},
    {15, 0.65, 450, 0.544, 0.44},
    {30, 0.51, 550, 0.262, 0.60},
}};

// Low structures (analysis parameter 101 = 10120): μz by height for categories A, B, C. The table
// has no column for D; D takes the C column.
inline constexpr std::array<double, 6> kLowHeights{3, 4, 5, 6, 8, 10};
inline constexpr std::array<std::array<double, 3>, 6> kLowHeightFactor{{
    {1.00, 0.70, 0.60},
    {1.03, 0.76, 0.60},
    {1.09, 0.81, 0.60},
    {1.14, 0.86, 0.60},
    {1.22, 0.94, 0.60},
    {1.28, 1.00, 0.65},
}};

// The floor-by-floor table: μz by height (m) for A, B, C, D.
inline constexpr std::array<double, 20> kFloorTableHeights{5,  7.5,  10, 12.5, 15, 17.5, 20, 22.5, 25, 27.5,
                                                           30, 32.5, 35, 37.5, 40, 42.5, 45, 47.5, 50, 60};
inline constexpr std::array<std::array<double, 4>, 20> kFloorTableFactor{{
    {1.17, 1.00, 0.74, 0.62}, {1.28, 1.00, 0.74, 0.62}, {1.38, 1.00, 0.74, 0.62}, {1.45, 1.07, 0.74, 0.62},
    {1.52, 1.14, 0.74, 0.62}, {1.58, 1.20, 0.79, 0.62}, {1.63, 1.25, 0.84, 0.62}, {1.67, 1.29, 0.88, 0.62},
    {1.72, 1.34, 0.92, 0.62}, {1.76, 1.38, 0.96, 0.62}, {1.80, 1.42, 1.00, 0.62}, {1.83, 1.46, 1.03, 0.65},
    {1.86, 1.49, 1.07, 0.68}, {1.89, 1.53, 1.10, 0.70}, {1.92, 1.56, 1.13, 0.73}, {1.95, 1.59, 1.16, 0.76},
    {1.98, 1.62, 1.19, 0.79}, {2.00, 1.64, 1.22, 0.82}, {2.03, 1.67, 1.25, 0.84}, {2.12, 1.77, 1.35, 0.93},
}};

}  // namespace kvq::wind
