// The steel temperature of a member under a standard fire: a protected member by the explicit step
// of EN 1993-1-2:2005 4.2.5.2 (4.27) with the heat capacity of the protection neglected (a light
// protection), an unprotected one (no protection thickness or thermal resistance) by 4.2.5.1 (4.25)
// with the net heat flux of EN 1991-1-2:2002 3.1 (3.1 to 3.3); the gas temperature of
// EN 1991-1-2:2002 3.2.1 (standard fire, 3.4) or 3.2.3 (hydrocarbon curve, 3.6), the specific heat
// of steel of EN 1993-1-2:2005 3.4.1.2 (3.2a to 3.2d) and its unit mass of 3.2.2 (7850 kg/m³).
#include "building/SteelFireLibrary.h"

#include "core/ProcessState.h"
#include "win/Modules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kvqhost {

namespace {

constexpr wchar_t kLibraryFile[] = L"membercalc.dll";
constexpr double kSteelDensity = 7850;  // kg/m³
constexpr double kAmbient = 20;         // °C at the start
constexpr double kTimeStep = 5;         // s; the standard allows up to 30
constexpr int kHydrocarbon = 1;
constexpr int kIntumescent = 0;
// The unprotected member's heat exchange. Coefficients of heat transfer by convection, W/(m²·K):
// EN 1991-1-2:2002 3.2.1 (2) for the standard fire, 3.2.3 (2) for the hydrocarbon curve. The
// member's surface emissivity, EN 1993-1-2:2005 2.2 (2); the fire's emissivity and the
// configuration factor, EN 1991-1-2:2002 3.1 (6) and (7); the Stefan-Boltzmann constant, 3.1 (6).
constexpr double kConvectionStandard = 25;
constexpr double kConvectionHydrocarbon = 50;
constexpr double kSteelEmissivity = 0.7;
constexpr double kFireEmissivity = 1.0;
constexpr double kConfigurationFactor = 1.0;
constexpr double kStefanBoltzmann = 5.67e-8;  // W/(m²·K⁴)
constexpr double kKelvin = 273;
// EN 1993-1-2:2005 4.2.5.1 (1): the correction for the shadow effect, 1 on the safe side; (3): the
// section factor not below 10 1/m.
constexpr double kShadowFactor = 1.0;
constexpr double kLeastSectionFactor = 10;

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

// The heat flux (W/m²) into an unprotected member's surface at the steel temperature, by convection
// and radiation, EN 1991-1-2:2002 (3.1) to (3.3) with the radiation temperature the gas temperature.
double NetHeatFlux(int fireKind, double gas, double steel) {
  const double convection = (fireKind == kHydrocarbon ? kConvectionHydrocarbon : kConvectionStandard) * (gas - steel);
  const double radiation = kConfigurationFactor * kSteelEmissivity * kFireEmissivity * kStefanBoltzmann *
                           (std::pow(gas + kKelvin, 4) - std::pow(steel + kKelvin, 4));
  return convection + radiation;
}

// What the arguments say of the protection: none (thickness or thermal resistance 0: the member is
// unprotected), the conductance λp/dp in W/(m²·K), or nothing usable (a value below 0, or a
// conductivity of 0 or less under a protection).
struct Protection {
  bool usable = false;
  std::optional<double> conductance;  // none: unprotected
};

Protection ProtectionOf(int coatingKind, float ri, float lambda, float thickness) {
  if (coatingKind == kIntumescent) {
    if (ri == 0) return {true, std::nullopt};
    if (ri > 0) return {true, 1 / static_cast<double>(ri)};
    return {};
  }
  if (thickness == 0) return {true, std::nullopt};
  if (thickness > 0 && lambda > 0) return {true, lambda / (thickness / 1000.0)};
  return {};
}

}  // namespace

void SubstituteSteelTemperature(int* fireKind, int* coatingKind, float* ri, float* lambda, float* thickness,
                                float* rating, float* sectionFactor, float* steelTemperature) {
  const Protection protection = ProtectionOf(*coatingKind, *ri, *lambda, *thickness);
  const double duration = static_cast<double>(*rating) * 3600;
  if (!protection.usable || !(duration > 0) || !(*sectionFactor > 0)) return;
  const double factor = protection.conductance ? static_cast<double>(*sectionFactor)
                                               : kShadowFactor * std::max<double>(*sectionFactor, kLeastSectionFactor);
  double steel = kAmbient;
  for (double time = 0; time < duration; time += kTimeStep) {
    const double step = std::fmin(kTimeStep, duration - time);
    const double gas = GasTemperature(*fireKind, time + step);
    const double flux = protection.conductance ? *protection.conductance * (gas - steel) : NetHeatFlux(*fireKind, gas, steel);
    const double rise = factor / (SpecificHeat(steel) * kSteelDensity) * flux * step;
    // The steel warms towards the gas and does not pass it.
    if (rise > 0) steel = std::min(steel + rise, std::max(steel, gas));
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
