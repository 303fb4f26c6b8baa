// The window-free rules of the interface dialogs.
#include "export/abaqus/dialogs/InterfaceOptions.h"

#include <algorithm>
#include <cmath>

namespace kvq::abaqus {

namespace {
constexpr double kTwoPi = 6.2831853071796;
// Frequencies closer than this count as one: the two-mode formula would divide by almost zero.
constexpr double kSameFrequency = 0.0001;

// A period of zero or less gives frequency 0 instead of a division by zero, so two unset periods
// count as equal frequencies below.
double CircularFrequency(float period) { return period > 0 ? kTwoPi / period : 0.0; }
}  // namespace

// A code without a case of its own gets 220, the value a new dialog starts with.
double PeakAccelForIntensity(int intensityCode) {
  switch (intensityCode) {
    case 30201: return 125.0;
    case 30203: return 310.0;
    case 30204: return 400.0;
    case 30205: return 510.0;
    case 30206: return 620.0;
    default: return 220.0;
  }
}

// Cleared boxes zero their coefficient first, so the branches below only fill in what is ticked.
void UpdateRayleighDamping(RayleighDamping& d, bool alphaBox) {
  if (!d.useAlpha) d.alpha = 0;
  if (!d.useBeta) d.beta = 0;
  const double w1 = CircularFrequency(d.t1);
  const double w2 = CircularFrequency(d.t2);
  const double x1 = d.damping1, x2 = d.damping2;
  if (d.useAlpha && d.useBeta) {
    // With T1 = 1 s, T2 = 0.5 s and both ratios 0.05, w1 is 6.283 and w2 12.566, which gives alpha
    // 0.419 and beta 0.0053.
    if (std::fabs(w1 - w2) > kSameFrequency) {
      const double denominator = w2 * w2 - w1 * w1;
      d.alpha = static_cast<float>(2 * w1 * w2 * (x1 * w2 - x2 * w1) / denominator);
      d.beta = static_cast<float>(2 * (x2 * w2 - x1 * w1) / denominator);
    } else if (alphaBox) {
      d.alpha = static_cast<float>(2 * x1 * w1);
    } else {
      d.beta = static_cast<float>(2 * x2 * w2);
    }
  } else if (d.useAlpha) {
    d.alpha = static_cast<float>(2 * x1 * w1);
  } else if (d.useBeta) {
    d.beta = static_cast<float>(2 * x2 * w2);
  }
}

float AlphaFromFirstMode(float t1, float damping1) {
  return t1 > 0 ? static_cast<float>(damping1 * 2 * kTwoPi / t1) : 0.0f;
}

void SetUnitFactors(int unitIndex, DataModel& model) {
  model.m_dForceUnit = unitIndex == 0 || unitIndex == 2 ? 1.0 : 0.001;
  model.m_dLengthUnit = unitIndex == 0 || unitIndex == 3 ? 1.0 : 0.001;
  // Both factors come from the same two literals, so comparing them exactly is sound; N-mm (1 and
  // 1) gives mass 0.001, N-m (1 and 0.001) gives 1.
  model.m_dMassUnit = model.m_dForceUnit != model.m_dLengthUnit ? 1.0 : 0.001;
}

int ClampCpuCount(int cpus) { return std::clamp(cpus, 1, 16); }

// One call corrects at most one value: a count of 12 becomes 1 and returns before the size is
// looked at.
bool CorrectSubdivisionRow(SubdivisionRow& row) {
  if (row.bySegments && (row.segments < 1 || row.segments > 10)) {
    row.segments = 1;
    return false;
  }
  if (row.size < 500 || row.size > 10000) {
    row.size = 1500;
    return false;
  }
  return true;
}

// The sign tells the two kinds apart, as corrected counts and sizes are both positive: 3 segments
// give -3, a size of 1500 gives 1500.
int SubdivisionCode(const SubdivisionRow& row) { return row.bySegments ? -row.segments : row.size; }

}  // namespace kvq::abaqus
