#pragma once
// The physical ranges of the values the engineer types into the coefficient pages' panels. A value
// outside its range (or no number at all) is refused with a message naming it, and nothing is set
// with it, as a panel refuses text that is no number.
#include "mfc/CString.h"

namespace kvq::coefficients {

struct PanelValueRange {
  double lowest = 0;
  double highest = 0;
};

// A factor of the live load (reduction, gravity-representative, a custom case's): 0 to 1.
inline constexpr PanelValueRange kLiveLoadFactorRange{0, 1};
// A member's or joint's temperature (°C): not below absolute zero; not above 1500 °C, where steel
// melts and concrete has long crumbled.
inline constexpr PanelValueRange kTemperatureRange{-273.15, 1500};
// The fire protection: a rating of up to a day (h); a thermal resistance (m²·°C/W) or conductivity
// (W/(m·°C)) of 0 to 100, far beyond any protecting material; a thickness of 0 (none) to 1 m.
inline constexpr PanelValueRange kFireRatingRange{0, 24};
inline constexpr PanelValueRange kFireThermalValueRange{0, 100};
inline constexpr PanelValueRange kFireThicknessRange{0, 1000};

// Whether the value of the row named lies in the range; when it does not, a message box says so.
bool AcceptPanelValue(const CString& row, double value, PanelValueRange range);

}  // namespace kvq::coefficients
