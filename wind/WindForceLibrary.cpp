#include "wind/WindForceLibrary.h"

#include "wind/WindCodeParameters.h"

namespace kvq::wind {

namespace {

constexpr wchar_t kLibraryFile[] = L"membercalc.dll";
constexpr char kRoutineName[] = "get_wind_force";

// The coefficient parameter of a component for directions 1, 2 (X) and 3, 4 (Y); 0 for none.
int CoefficientParameter(int component, bool alongX) {
  switch (component) {
    case 0: return alongX ? 236 : 269;
    case 1: return alongX ? 237 : 270;
    case 2: return 238;
    case 4: return alongX ? 239 : 271;
    default: return 0;
  }
}

}  // namespace

WindForceLibrary::WindForceLibrary() : library_(LoadLibraryW(kLibraryFile)) {
  if (library_ != nullptr) routine_ = reinterpret_cast<Routine>(GetProcAddress(library_, kRoutineName));
}

WindForceLibrary::~WindForceLibrary() {
  if (library_ != nullptr) FreeLibrary(library_);
}

float WindForceLibrary::Pressure(const WindForceQuery& query) const {
  if (routine_ == nullptr) return 0;
  const bool alongX = query.direction <= 2;
  int direction = query.direction, kind = AnalysisInt(234), component = query.component;
  const int coefficientParameter = CoefficientParameter(component, alongX);
  float coefficient = coefficientParameter != 0 ? AnalysisFloat(coefficientParameter) : 0.0f;
  float p233 = AnalysisFloat(233), p240 = AnalysisFloat(240), p241 = AnalysisFloat(241);
  float z = query.z, width = query.width, height = query.height, depth = query.depth;
  float period = AnalysisFloat(alongX ? 203 : 204), p250 = AnalysisFloat(250);
  int p249 = AnalysisInt(249);
  int flag = AnalysisInt(242) != 0 && AnalysisInt(244) == (alongX ? 24401 : 24402) ? 1 : 0;
  int p243 = AnalysisInt(243) - 24301;
  float p245 = AnalysisFloat(245), p246 = AnalysisFloat(246), p247 = AnalysisFloat(247), p248 = AnalysisFloat(248);
  int p272 = AnalysisInt(272);
  float pressure = 0;
  routine_(&direction, &kind, &component, &coefficient, &p233, &p240, &p241, &z, &width, &height, &depth, &period, &p250,
           &p249, &flag, &p243, &p245, &p246, &p247, &p248, &p272, &pressure);
  return pressure;
}

}  // namespace kvq::wind
