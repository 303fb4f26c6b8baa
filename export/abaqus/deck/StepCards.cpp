// Cards the step writers share.
#include "export/abaqus/deck/StepCards.h"

#include "win/TextStream.h"

#include <cmath>

namespace kvq::abaqus::deck {

namespace {
constexpr double kMillimetresPerMetre = 1000;
constexpr double kSmallestLoad = 0.0005;
constexpr int kForceComponents = 3;
}  // namespace

void WriteElementOutput(TextStream& out, const wchar_t* elset, const wchar_t* variables) {
  out.Print(L"*Element Output,Elset=%s\n%s\n", elset, variables);
}

bool HasSlabSets(const AbaqusInpWriter& writer) {
  return !writer.m_mapSlabQuadSet.empty() || !writer.m_mapSlabTriSet.empty();
}

double NodeLoadUnit(int component, double lengthFactor, double forceFactor) {
  // Components 0 to 2 are the forces, 3 to 5 the moments. With L = 0.001 the moment factor comes
  // out equal to F, since 0.001 × 1000 = 1.
  return component < kForceComponents ? forceFactor : forceFactor * lengthFactor * kMillimetresPerMetre;
}

// The threshold applies to the stored value, before factor and unit: 0.0004 is dropped however
// large the factor is.
bool IsWrittenLoad(float value, float caseFactor) { return std::fabs(value) >= kSmallestLoad && caseFactor != 0; }

}  // namespace kvq::abaqus::deck
