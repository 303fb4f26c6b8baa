#pragma once
// The maximum steel temperature of a protected member under fire, asked of the member library
// "membercalc.dll" (export "get_steel_ts"). One object serves one command: the library is loaded
// when it is made and given back when it goes. A library without the routine is said once per
// object, in a message box; a missing library is silent. Either way the temperature is 0.
#include "win/Modules.h"

namespace kvq::coefficients {

struct SteelFireInput {
  int fireKind = 0;     // 0 cellulosic, 1 hydrocarbon
  int coatingKind = 0;  // 0 intumescent, 1 non-intumescent
  float ri = 0;         // m²·°C/W
  float lambda = 0;     // W/(m·°C)
  float thickness = 0;  // mm
  float rating = 0;     // h
  float sectionFactor = 0;  // 1/m
};

class SteelTemperatureLibrary {
 public:
  SteelTemperatureLibrary();
  ~SteelTemperatureLibrary();
  SteelTemperatureLibrary(const SteelTemperatureLibrary&) = delete;
  SteelTemperatureLibrary& operator=(const SteelTemperatureLibrary&) = delete;

  // °C; 0 when the library or its routine is missing.
  float Temperature(const SteelFireInput& input);

  using Routine = void (*)(int*, int*, float*, float*, float*, float*, float*, float*);

 private:
  HMODULE library_ = nullptr;
  Routine routine_ = nullptr;
  bool told_ = false;
};

// The fire kind the library is given: 0 when analysis parameter 2010 is 201001 (cellulosic), else 1.
int FireKindParameter();

}  // namespace kvq::coefficients
