// The cross-wind equivalent loads of GB 50009-2012, Appendix H: circular sections (H.1) and
// rectangular sections (H.2) with the resonance factor RL and the force coefficient CL'.
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/LogManager.h"
#include "win/Format.h"
#include "wind/CrossWindTables.h"
#include "wind/FactorSupport.h"
#include "wind/WindFactors.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

constexpr double kPi = 3.1415927;
constexpr double kStrouhal = 0.2;  // circular sections, GB 50009-2012 (8.5.3-2)
constexpr double kPeakFactor = 2.5;  // g of (H.2.2)
// The spectrum fit of RL is valid up to the aspect ratio H/sqrt(BD) = 8 of H.2.1; beyond it a
// strongly negative exponent γ is set to 0.
constexpr double kGreatestAspectRatio = 8;

// The aspect ratio is beyond the code's limit at height z: the warning in the log and on the
// command line.
void WarnAspectRatioProtected(double z) {
  const std::wstring text = FormatWide(LoadResString(kStrWindAspectRatioProtected).GetString(), z);
  LogWarning(L"%s", text.c_str());
  CommandFunc::RefPrint(text.c_str(), 1);
}

// The inputs of a rectangular section's cross-wind terms that must be positive.
bool RectangularInputsPositive(const wchar_t* routine, double period, double w0, double damping, double width,
                               double depth) {
  return InputsPositive(routine, {{L"TL1", period}, {L"w0", w0}, {L"ζ1", damping}, {L"B", width}, {L"D", depth}});
}

}  // namespace

double CircularCrossWindLoad(double w0, double period, double damping, int category, double diameter, double z,
                             double height, int mode) {
  if (!InputsPositive(L"wLk", {{L"w0", w0}, {L"T1", period}, {L"ζ", damping}, {L"D", diameter}})) return 0;
  const double vcr = diameter / (kStrouhal * period);
  LogFactor(L"vcr", vcr);
  const double phi = ModeShapeG03(z, height, 1);
  const double vH = TopWindSpeed(height, w0, category);
  const double onset = std::pow(vcr / (1.2 * vH), 1 / RoughnessExponent(category));
  const auto& lambdas = kLambda[mode >= 2 ? 1 : 0];
  const double lambda = InterpolateClamped(kLambdaHeights, onset, [&](std::size_t i) { return lambdas[i]; });
  LogFactor(L"λ1", lambda);
  const double load = std::abs(lambda) * vcr * vcr * phi / (12800 * damping);
  LogFactor(L"wLk", load);
  return load;
}

double GammaCM(int category, double width, double depth) {
  if (width > 0 && !InputsPositive(L"γCM", {{L"D", depth}})) return 0;
  constexpr double kRoughness[] = {0.236, 0.211, 0.202, 0.197};  // CR of (H.2.3-2)
  const double ratio = width > 0 ? depth / width : 1;
  const double gamma = kRoughness[CategoryColumn(category)] - 0.019 * std::pow(ratio, -2.54);
  LogFactor(L"γCM", gamma);
  return gamma;
}

double CrossWindCoefCL(int category, double width, double depth, double cornerRatio, int cornerMode) {
  const double alpha = RoughnessExponent(category);
  const double cm = CornerCorrectionCM(cornerMode, cornerRatio);
  const double cl = (2 + 2 * alpha) * cm * GammaCM(category, width, depth);
  LogFactor(L"CL'", cl);
  return cl;
}

double CrossWindResonance(int category, double period, double w0, double damping, int cornerMode, double width,
                          double depth, double z, double height, double cornerRatio) {
  if (!RectangularInputsPositive(L"RL", period, w0, damping, width, depth)) return 0;
  const double gammaCM = GammaCM(category, width, depth);
  const double vH = TopWindSpeed(height, w0, category);
  if (!InputsPositive(L"RL", {{L"vH", vH}})) return 0;
  const double periodStar = vH * period / (9.8 * width);
  const double p2 = periodStar * periodStar;
  const double aeroDamping = ((1 - p2) * 0.0025 * periodStar + 0.000125 * p2) / ((1 - p2) * (1 - p2) + 0.0291 * p2);
  const double alpha = RoughnessExponent(category);
  const double relativeHeight = height > 0 ? z / height : 1;
  const double kl = 1.4 * std::pow(relativeHeight, 0.9 - 2 * alpha) /
                    (CornerCorrectionCM(cornerMode, cornerRatio) * (alpha + 0.95));
  const double frequencyStar = width / (vH * period);
  const double cr = CornerCorrectionCR(category, cornerMode, cornerRatio, frequencyStar);

  // The fit of the cross-wind force spectrum SFL.
  const double ar = category;
  const double hr = height / std::sqrt(width * depth);
  const double delta = depth / width;
  const double fp = 1e-5 * (191 - 9.48 * ar + 1.28 * hr + ar * hr) * (68 - 21 * delta + 3 * delta * delta);
  const double sp = (0.84 * hr - 2.12 - 0.05 * hr * hr) * (0.1 * std::pow(ar, -0.4) - 0.0004 * std::exp(ar)) *
                    (1 / delta + 0.422 - 0.08 / (delta * delta));
  const double beta = (std::exp(1.26 - 0.63 * hr) + 0.065) * (0.00473 * std::exp(1.7 * ar) + 1) *
                      std::exp(1.7 - 3.44 / delta);
  double gamma = (0.00006 * std::exp(hr) - std::pow(hr, 0.34)) * (0.06 * ar - 0.8 + 0.0007 * std::exp(ar)) *
                 (1.67 * std::pow(delta, -1.23) + 0.414 * delta);
  if (gamma < -0.1 && hr > kGreatestAspectRatio) {
    WarnAspectRatioProtected(z);
    gamma = 0;
  }
  if (!InputsPositive(L"RL", {{L"fp", fp}})) return 0;
  const double f = frequencyStar / fp;
  const double sfl = std::abs(std::pow(f, gamma) * beta * sp / (beta * f * f + (1 - f * f) * (1 - f * f)));
  const double rl = kl * std::sqrt(kPi * sfl * cr / (4 * gammaCM * gammaCM * (aeroDamping + damping)));
  if (!ResultFinite(L"RL", rl)) return 0;
  LogFactor(L"vH", vH);
  LogFactor(L"TL1*", periodStar);
  LogFactor(L"fL1*", frequencyStar);
  LogFactor(L"ζa1", aeroDamping);
  LogFactor(L"KL", kl);
  LogFactor(L"SFL", sfl);
  LogFactor(L"RL", rl);
  return rl;
}

double RectCrossWindLoad(int category, double period, double w0, double damping, double width, double depth,
                         double z, double height, double cornerRatio, int cornerMode) {
  if (!RectangularInputsPositive(L"wLk", period, w0, damping, width, depth)) return 0;
  const double mu = HeightFactor2012(z, category);
  const double cl = CrossWindCoefCL(category, width, depth, cornerRatio, cornerMode);
  const double rl = CrossWindResonance(category, period, w0, damping, cornerMode, width, depth, z, height, cornerRatio);
  const double load = kPeakFactor * w0 * mu * cl * std::sqrt(1 + rl * rl);
  LogFactor(L"wlk(kN/m2)", load);
  return load;
}

}  // namespace kvq::wind
