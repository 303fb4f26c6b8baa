// The steel temperature of a protected member under a standard fire, by the explicit step of
// EN 1993-1-2:2005 4.2.5.2 (4.27) with the heat capacity of the protection neglected (a light
// protection), the gas temperature of EN 1991-1-2:2002 3.2.1 (standard fire, 3.4) or 3.2.3
// (hydrocarbon curve, 3.6), the specific heat of steel of EN 1993-1-2:2005 3.4.1.2 (3.2a to 3.2d)
// and its unit mass of 3.2.2 (7850 kg/m³).
#include "building/SteelFireLibrary.h"

#include "core/ProcessState.h"
#include "win/Modules.h"

#include <cmath>

namespace kvqhost {

namespace {

constexpr wchar_t kLibraryFile[] = L"membercalc.dll";
constexpr double kSteelDensity = 7850;  // kg/m³
constexpr double kAmbient = 20;         // °C at the start
constexpr double kTimeStep = 5;         // s; the standard allows up to 30
constexpr int kHydrocarbon = 1;
constexpr int kIntumescent = 0;

bool& Provided() {
  static bool provided = true;
  return provided;
}

const kvq::core::ResetRegistration kResetProvided(L"steel fire library", kvq::core::ResetOrder::kPlatform,
                                                  [] { Provided() = true; });

// Gas temperature (°C) at t seconds.
double GasTemperature(int fireKind, double seconds) {
  const double minutes = seconds / 60;
  if (fireKind == kHydrocarbon)
    return 1080 * (1 - 0.325 * std::exp(-0.167 * minutes) - 0.675 * std::exp(-2.5 * minutes)) + 20;
  return 20 + 345 * std::log10(8 * minutes + 1);
}

// Specific heat of steel, J/(kg·K), at the steel temperature.
double SpecificHeat(double t) {
  if (t < 600) return 425 + 7.73e-1 * t - 1.69e-3 * t * t + 2.22e-6 * t * t * t;
  if (t < 735) return 666 + 13002 / (738 - t);
  if (t < 900) return 545 + 17820 / (t - 731);
  return 650;
}

}  // namespace

void SubstituteSteelTemperature(int* fireKind, int* coatingKind, float* ri, float* lambda, float* thickness,
                                float* rating, float* sectionFactor, float* steelTemperature) {
  // The protection's conductance λp/dp, W/(m²·K).
  double conductance = 0;
  if (*coatingKind == kIntumescent) {
    if (*ri > 0) conductance = 1 / static_cast<double>(*ri);
  } else if (*lambda > 0 && *thickness > 0) {
    conductance = *lambda / (*thickness / 1000.0);
  }
  const double duration = static_cast<double>(*rating) * 3600;
  if (!(conductance > 0) || !(duration > 0) || !(*sectionFactor > 0)) return;
  double steel = kAmbient;
  for (double time = 0; time < duration; time += kTimeStep) {
    const double step = std::fmin(kTimeStep, duration - time);
    const double gas = GasTemperature(*fireKind, time + step);
    const double rise = conductance * *sectionFactor / (SpecificHeat(steel) * kSteelDensity) * (gas - steel) * step;
    if (rise > 0) steel += rise;
  }
  *steelTemperature = static_cast<float>(steel);
}

void SetSteelFireLibraryProvided(bool provided) { Provided() = provided; }

namespace {

const struct ProviderInstallation {
  ProviderInstallation() {
    kvq::SetInProcessLibraryProvider(kLibraryFile, []() -> std::optional<std::map<std::string, FARPROC>> {
      if (!Provided()) return std::nullopt;
      return std::map<std::string, FARPROC>{
          {"get_steel_ts", reinterpret_cast<FARPROC>(&SubstituteSteelTemperature)}};
    });
  }
} kProviderInstallation;

}  // namespace

}  // namespace kvqhost
