#pragma once
// The tables of GB 50009-2012 that the cross-wind loads read: the mode shapes of high-rise
// buildings, the coefficient λj of circular sections and the corner correction of the cross-wind
// force spectrum.
#include <array>

namespace kvq::wind {

// GB 50009-2012, table G.0.3: mode shapes 1 to 4 of high-rise buildings by relative height z/H.
inline constexpr std::array<double, 10> kBuildingModeHeights{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
inline constexpr std::array<std::array<double, 4>, 10> kBuildingModeShapes{{
    {0.02, -0.09, 0.22, -0.38},
    {0.08, -0.30, 0.58, -0.73},
    {0.17, -0.50, 0.70, -0.40},
    {0.27, -0.68, 0.46, 0.33},
    {0.38, -0.63, -0.03, 0.68},
    {0.45, -0.48, -0.49, 0.29},
    {0.67, -0.18, -0.63, -0.47},
    {0.74, 0.17, -0.34, -0.62},
    {0.86, 0.58, 0.27, -0.02},
    {1.00, 1.00, 1.00, 1.00},
}};

// GB 50009-2012, table H.1.1, high-rise buildings: λj of modes 1 and 2 by the relative height H1/H
// where the critical wind speed begins.
inline constexpr std::array<double, 11> kLambdaHeights{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
inline constexpr std::array<std::array<double, 11>, 2> kLambda{{
    {1.56, 1.56, 1.54, 1.49, 1.41, 1.28, 1.12, 0.91, 0.65, 0.35, 0},
    {0.73, 0.72, 0.63, 0.45, 0.19, -0.11, -0.36, -0.52, -0.53, -0.36, 0},
}};

// GB 50009-2012, table H.2.5: the corner correction Csm of the cross-wind force spectrum of cut
// and recessed corners, for terrain categories B and D (note 1 of the table: A as B; note 2: C
// between B and D), by corner ratio b/B (rows 5 %, 10 %, 20 %) and reduced frequency fL1*
// (columns 0.100 … 0.250).
inline constexpr std::array<double, 3> kCornerRatios{0.05, 0.10, 0.20};
inline constexpr std::array<double, 7> kReducedFrequencies{0.100, 0.125, 0.150, 0.175, 0.200, 0.225, 0.250};
using CornerSpectrumTable = std::array<std::array<double, 7>, 3>;
inline constexpr CornerSpectrumTable kCutCornerSpectrumB{{
    {0.183, 0.905, 1.2, 1.2, 1.2, 1.2, 1.1},
    {0.070, 0.349, 0.568, 0.653, 0.684, 0.670, 0.653},
    {0.106, 0.902, 0.953, 0.819, 0.743, 0.667, 0.626},
}};
inline constexpr CornerSpectrumTable kCutCornerSpectrumD{{
    {0.368, 0.749, 0.922, 0.955, 0.943, 0.917, 0.897},
    {0.256, 0.504, 0.659, 0.706, 0.713, 0.697, 0.686},
    {0.339, 0.974, 0.977, 0.894, 0.841, 0.805, 0.790},
}};
inline constexpr CornerSpectrumTable kRecessedCornerSpectrumB{{
    {0.106, 0.595, 0.980, 1.0, 1.0, 1.0, 1.0},
    {0.033, 0.228, 0.450, 0.565, 0.610, 0.604, 0.594},
    {0.042, 0.842, 0.563, 0.451, 0.421, 0.400, 0.400},
}};
inline constexpr CornerSpectrumTable kRecessedCornerSpectrumD{{
    {0.267, 0.586, 0.839, 0.955, 0.987, 0.991, 0.984},
    {0.091, 0.261, 0.452, 0.567, 0.613, 0.633, 0.628},
    {0.169, 0.954, 0.659, 0.527, 0.475, 0.447, 0.453},
}};

}  // namespace kvq::wind
