// Strengthened columns and beams: the section and material stay as entered, and the strengthening
// (steel shapes bonded onto the section, or the section enlarged by new concrete) becomes two
// bending-stiffness factors of the element: about the section's first axis (bending over the
// height) and about its second axis (bending over the width).
#include "building/KvqDefinitions.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/StrengtheningFormulas.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"

#include <optional>

using namespace kvq::gen;

namespace {

// Words of the host's strengthening record (docs/building-model.md).
constexpr std::size_t kMethodWord = 0;
constexpr std::size_t kSizesWord = 10;  // four added thicknesses, mm
constexpr std::size_t kGradeWord = 14;  // grade of the new concrete, 0 = the member's own
constexpr std::size_t kOrientationWord = 15;
constexpr int32_t kSteelShapesMethod = 30;
constexpr int32_t kEnlargedMethod = 10;

int32_t Word(const kvqhost::Strengthening& record, std::size_t n) {
  return n < record.words.size() ? record.words[n] : 0;
}

// The section values and modulus the factors are measured against; none when they are missing.
std::optional<StrengthenedSection> SectionOf(CPBar& bar) {
  if (bar.section == nullptr || bar.material == nullptr) return std::nullopt;
  const geSect* sect = GetMemberSect(*bar.section);
  if (sect == nullptr) return std::nullopt;
  StrengthenedSection values{sect->H(), sect->B(), sect->Ic(), sect->Ic2(), bar.material->ElasticModulus()};
  if (values.h <= 0.0 || values.b <= 0.0 || values.ic <= 0.0 || values.ic2 <= 0.0 || values.e <= 0.0) {
    return std::nullopt;
  }
  return values;
}

// The ratio of the new concrete's modulus to the member's: 1 for the member's own concrete.
double NewConcreteRatio(const kvqhost::Strengthening& record, double e) {
  const int32_t grade = Word(record, kGradeWord);
  return grade > 0 ? ConcreteElasticModulus(static_cast<float>(grade)) / e : 1.0;
}

std::array<int32_t, 4> AddedSizes(const kvqhost::Strengthening& record) {
  return {Word(record, kSizesWord), Word(record, kSizesWord + 1), Word(record, kSizesWord + 2),
          Word(record, kSizesWord + 3)};
}

std::optional<SteelShapeProperties> Shape(const kvqhost::Strengthening& record, std::size_t n) {
  if (n >= record.shapes.size()) return std::nullopt;
  return BuildStrengtheningShape(record.shapes[n]);
}

}  // namespace

void ColumnStrengtheningStiffness(CPProcSS&, CPCL& column) {
  if (column.hostEntityId == 0 || kvqGetJGZF(column.hostEntityId) < 1) return;
  const kvqhost::Strengthening* record = kvqGetColmJgzfDefByID(column.hostEntityId);
  const std::optional<StrengthenedSection> section = SectionOf(column);
  if (record == nullptr || !section) return;
  std::optional<StiffnessFactorPair> factors;
  switch (Word(*record, kMethodWord)) {
    case kSteelShapesMethod:
      if (const auto shape = Shape(*record, 0)) {
        factors = ColumnSteelShapeFactors(*section, *shape, Word(*record, kOrientationWord));
      }
      break;
    case kEnlargedMethod:
      factors = ColumnEnlargedFactors(*section, AddedSizes(*record), NewConcreteRatio(*record, section->e));
      break;
    default: break;
  }
  if (!factors) return;
  column.factorI3 = static_cast<float>(factors->first);
  column.factorI2 = static_cast<float>(factors->second);
}

void BeamStrengtheningStiffness(CPProcSS&, CPBE& beam) {
  if (beam.hostEntityId == 0 || kvqGetJGZF(beam.hostEntityId) < 1) return;
  const kvqhost::Strengthening* record = kvqGetBeamJgzfDefByID(beam.hostEntityId);
  const std::optional<StrengthenedSection> section = SectionOf(beam);
  if (record == nullptr || !section) return;
  switch (Word(*record, kMethodWord)) {
    case kSteelShapesMethod:
      beam.factorI3 = static_cast<float>(BeamSteelShapeFactor(*section, {Shape(*record, 0), Shape(*record, 1)}));
      break;
    case kEnlargedMethod: {
      const StiffnessFactorPair factors =
          BeamEnlargedFactors(*section, AddedSizes(*record), NewConcreteRatio(*record, section->e));
      beam.factorI3 = static_cast<float>(factors.first);
      beam.factorI2 = static_cast<float>(factors.second);
      break;
    }
    default: break;
  }
}
