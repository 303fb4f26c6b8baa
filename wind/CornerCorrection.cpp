// The corner corrections of rectangular sections with cut or recessed corners, after GB 50009-2012,
// clause H.2.5: Cm of the cross-wind force coefficient (formula H.2.5) and Csm of the cross-wind
// force spectrum (table H.2.5). A section without corner treatment, or with a mode the code does
// not know, takes 1 for both.
#include "wind/CrossWindTables.h"
#include "wind/FactorSupport.h"
#include "wind/WindFactors.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

constexpr int kCutCorners = 1;
constexpr int kRecessedCorners = 2;
// Formula H.2.5 and table H.2.5 hold for corner ratios b/B of 5 % to 20 %.
constexpr double kLeastCornerRatio = 0.05;
constexpr double kGreatestCornerRatio = 0.2;

double Spectrum(const CornerSpectrumTable& table, double cornerRatio, double reducedFrequency) {
  return InterpolateClamped(kCornerRatios, cornerRatio, [&](std::size_t row) {
    return InterpolateClamped(kReducedFrequencies, reducedFrequency,
                              [&](std::size_t column) { return table[row][column]; });
  });
}

}  // namespace

double CornerCorrectionCM(int cornerMode, double cornerRatio) {
  double cm = 1;
  if (cornerMode == kCutCorners || cornerMode == kRecessedCorners) {
    const double b = std::clamp(cornerRatio, kLeastCornerRatio, kGreatestCornerRatio);
    if (cornerMode == kCutCorners)  // formula H.2.5, cut corners
      cm = 1.00 - 2.05 * std::pow(b, 0.5) + 24 * std::pow(b, 1.5) - 36.8 * std::pow(b, 2);
    else  // formula H.2.5, recessed corners
      cm = 1.00 - 81.6 * std::pow(b, 1.5) + 301 * std::pow(b, 2) - 290 * std::pow(b, 2.5);
  }
  LogFactor(L"Cm", cm);
  return cm;
}

double CornerCorrectionCR(int category, int cornerMode, double cornerRatio, double reducedFrequency) {
  if (cornerMode != kCutCorners && cornerMode != kRecessedCorners) return 1;
  const bool cut = cornerMode == kCutCorners;
  const double b = Spectrum(cut ? kCutCornerSpectrumB : kRecessedCornerSpectrumB, cornerRatio, reducedFrequency);
  const double d = Spectrum(cut ? kCutCornerSpectrumD : kRecessedCornerSpectrumD, cornerRatio, reducedFrequency);
  switch (CategoryColumn(category)) {
    case 2:  // C: midway between B and D
      return (b + d) / 2;
    case 3:
      return d;
    default:  // A and B
      return b;
  }
}

}  // namespace kvq::wind
