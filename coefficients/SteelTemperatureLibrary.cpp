/*
 * Wraps one routine of a library loaded at run time. The constructor looks the routine up once,
 * Temperature calls it through the stored pointer, and the destructor frees the library, after
 * which that pointer must not be used. A failed load leaves both handles null, which Temperature
 * checks before calling.
 */
#include "coefficients/SteelTemperatureLibrary.h"

#include "building/Parameters.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"

namespace kvq::coefficients {

namespace {
constexpr wchar_t kLibraryFile[] = L"membercalc.dll";
constexpr char kRoutineName[] = "get_steel_ts";
constexpr int kFireTypeParameter = 2010;
constexpr int kCellulosicFire = 201001;
}  // namespace

SteelTemperatureLibrary::SteelTemperatureLibrary() : library_(LoadLibraryW(kLibraryFile)) {
  if (library_ != nullptr) routine_ = reinterpret_cast<Routine>(GetProcAddress(library_, kRoutineName));
}

SteelTemperatureLibrary::~SteelTemperatureLibrary() {
  if (library_ != nullptr) FreeLibrary(library_);
}

float SteelTemperatureLibrary::Temperature(const SteelFireInput& input) {
  if (library_ == nullptr) return 0;
  if (routine_ == nullptr) {
    if (!told_) AfxMessageBox(LoadResString(kStrFireLibraryIncompatible).GetString());
    told_ = true;
    return 0;
  }
  // The routine takes pointers to non-const values, so it gets a copy and the caller's input stays
  // unchanged.
  SteelFireInput in = input;
  float temperature = 0;
  routine_(&in.fireKind, &in.coatingKind, &in.ri, &in.lambda, &in.thickness, &in.rating, &in.sectionFactor,
           &temperature);
  return temperature;
}

int FireKindParameter() { return kvqGetPvel(kFireTypeParameter)->Int() == kCellulosicFire ? 0 : 1; }

}  // namespace kvq::coefficients
