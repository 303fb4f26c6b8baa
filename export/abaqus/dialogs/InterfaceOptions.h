#pragma once
// The rules of the ABAQUS and elasto-plastic interface dialogs that need no window: the peak
// acceleration of a seismic intensity, Rayleigh damping from two mode periods, the unit factors of
// the unit choice, the CPU count handed to the driver, and the check of the bar-subdivision rows.
#include "export/abaqus/model/DataModel.h"

#include <array>

namespace kvq::abaqus {

// Peak ground acceleration (cm/s²) for the seismic intensity code of analysis parameter 302.
double PeakAccelForIntensity(int intensityCode);

// The damping controls: the first two mode periods (s), their damping ratios, the two boxes and
// the Rayleigh coefficients alpha (mass) and beta (stiffness) they give.
struct RayleighDamping {
  float t1 = 0, t2 = 0;
  float damping1 = 0, damping2 = 0;
  int useAlpha = 0, useBeta = 0;
  float alpha = 0, beta = 0;
};
// Recomputes alpha and beta after the engineer ticked or cleared a box (alphaBox: the alpha box,
// else the beta box). A cleared box sets its coefficient to 0. With both boxes ticked and distinct
// circular frequencies both coefficients follow from the two modes; with equal frequencies only
// the clicked box's coefficient is recomputed from its own mode.
void UpdateRayleighDamping(RayleighDamping& damping, bool alphaBox);
// alpha = 2 × damping1 × 2π / T1, 0 for a period that is not positive (the T1 edit's handler).
float AlphaFromFirstMode(float t1, float damping1);

// The unit factors of the unit choice (0 "N-mm", 1 "KN-m", 2 "N-m", 3 "KN-mm").
void SetUnitFactors(int unitIndex, DataModel& model);

// The CPU count the driver gets: 1 to 16.
int ClampCpuCount(int cpus);

// One row of the bar-subdivision grid: by segment count (ticked) or by largest element size (mm).
struct SubdivisionRow {
  bool bySegments = true;
  int segments = 1;
  int size = 1500;
};
// Puts a row's value back in range: a row by count whose count lies outside 1 to 10 gets 1;
// otherwise a size outside 500 to 10000 becomes 1500 (the size cell is checked even on a row by
// count). False when it corrected the row.
bool CorrectSubdivisionRow(SubdivisionRow& row);
// The generation's code of a row: -segments by count, the size by size.
int SubdivisionCode(const SubdivisionRow& row);

}  // namespace kvq::abaqus
