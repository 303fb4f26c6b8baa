// The corner corrections of rectangular sections with cut or recessed corners, after GB 50009-2012,
// clause H.2.5: Cm of the cross-wind force coefficient (formula H.2.5) and Csm of the cross-wind
// force spectrum (table H.2.5). A section without corner treatment, or with a mode the code does
// not know, takes 1 for both; a section without corner treatment logs neither.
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

// Where a corner ratio falls among the table's rows: the row at or below it and the fraction of the
// way to the next row (0 on and outside the rows).
struct RowBlend {
  std::size_t row = 0;
  double fraction = 0;
};

RowBlend RowOf(double cornerRatio) {
  if (cornerRatio < kCornerRatios.front()) return {};
  for (std::size_t row = 0; row + 1 < kCornerRatios.size(); ++row)
    if (cornerRatio < kCornerRatios[row + 1])
      return {row, (cornerRatio - kCornerRatios[row]) / (kCornerRatios[row + 1] - kCornerRatios[row])};
  return {kCornerRatios.size() - 1, 0};
}

double Cell(const CornerSpectrumTable& table, RowBlend blend, std::size_t column) {
  const double lower = table[blend.row][column];
  if (blend.fraction <= 0) return lower;
  return lower + (table[blend.row + 1][column] - lower) * blend.fraction;
}

// A frequency outside the columns reads the end column, whose rows are blended only when the ratio
// lies more than 0.1 % of a row step past a row; between two columns the blended rows are
// interpolated linearly.
double Spectrum(const CornerSpectrumTable& table, double cornerRatio, double reducedFrequency) {
  const RowBlend blend = RowOf(cornerRatio);
  constexpr double kLeastEndColumnBlend = 0.001;
  const RowBlend endBlend = blend.fraction > kLeastEndColumnBlend ? blend : RowBlend{blend.row, 0};
  if (reducedFrequency < kReducedFrequencies.front()) return Cell(table, endBlend, 0);
  const std::size_t last = kReducedFrequencies.size() - 1;
  if (reducedFrequency >= kReducedFrequencies[last]) return Cell(table, endBlend, last);
  std::size_t column = 0;
  while (kReducedFrequencies[column + 1] <= reducedFrequency) ++column;
  const double lower = Cell(table, blend, column);
  const double upper = Cell(table, blend, column + 1);
  return lower + (upper - lower) * (reducedFrequency - kReducedFrequencies[column]) /
                     (kReducedFrequencies[column + 1] - kReducedFrequencies[column]);
}

}  // namespace

double CornerCorrectionCM(int cornerMode, double cornerRatio) {
  if (cornerMode == 0) return 1;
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

double CornerSpectrumFactor(int category, int cornerMode, double cornerRatio, double reducedFrequency) {
  if (cornerMode == 0) return 1;
  const double csm = CornerCorrectionCR(category, cornerMode, cornerRatio, reducedFrequency);
  LogFactor(L"Csm", csm);
  return csm;
}

}  // namespace kvq::wind
