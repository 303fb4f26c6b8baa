// The element loads of a line element: each line load of the store as a MIDAS beam load with up to
// four (relative distance, value) pairs.
#include "export/common/MemberLoadDirection.h"
#include "export/midas/MidasMembers.h"
#include "export/midas/MidasSectionShapes.h"
#include "export/midas/MidasStoredLoads.h"
#include "model/CPLoad.h"

#include <cmath>
#include <utility>

namespace kvq::midas {

namespace {

// Distances closer than this are one point; a load at the very start is moved to kNearStart.
constexpr float kSameDistance = 0.000001f;
constexpr float kNearStart = 0.00001f;
// A single distributed value at the element's end spreads over its last thousandth.
constexpr float kBeforeEnd = 0.999f;

const wchar_t* TypeText(int32_t distribution) {
  switch (distribution) {
    case kvq::model::kConcentratedForce: return L"CONLOAD";
    case kvq::model::kConcentratedMoment: return L"CONMOMENT";
    case kvq::model::kDistributedForce: return L"UNILOAD";
    case kvq::model::kDistributedMoment: return L"UNIMOMENT";
    default: return nullptr;
  }
}

// MIDAS's directions of a stored load by the store's axis (global Z, member axes 1 to 3): a beam's z
// axis is the store's second axis (up for a level beam), its y axis the store's third reversed.
// Values are kept as stored; the dead and live blocks turn a beam's LY and a column's LZ.
constexpr kvq::exporter::ProgramLoadDirections kMidasDirections{
    {{L"GZ", 1.0f}, {L"LX", 1.0f}, {L"LZ", 1.0f}, {L"LY", 1.0f}}};

// A position as a part of the element's length: metres from end I above 0, else minus a fraction.
float RelativeDistance(float position, float length) {
  float d = position > 0.0f ? (length > 0.0f ? position / (length / 1000.0f) : 1.0f) : -position;
  if (d > 0.0f && d < kSameDistance) d = kNearStart;
  return d > 1.0f ? 1.0f : d;
}

bool Skipped(const MidasLine& line, const CPLoadLn& load, const MidasOptions& options) {
  if (!MidasTakesStoredLoad(options, load.origin)) return true;
  return line.kind == static_cast<int>(MidasMemberWord::kBrace) && options.massFromLoads == 1;
}

// Several points one after another at equal distances are pulled apart.
void SeparateEqualDistances(std::array<std::array<float, 2>, 4>& points) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (k > 0 && points[k][0] == 0.0f) return;
    if (std::fabs(points[k][0] - points[k + 1][0]) >= kSameDistance) continue;
    if (std::fabs(points[k][0]) > kSameDistance)
      points[k][0] -= kSameDistance;
    else
      points[k + 1][0] += kSameDistance;
  }
}

}  // namespace

void AddMemberLoads(MidasBuildContext&, const MidasLine& line, float length, const kvq::model::LineLoadList& loads,
                    MidasModel& model) {
  for (const auto& [loadCase, load] : loads) {
    if (load == nullptr || Skipped(line, *load, model.options)) continue;
    const wchar_t* type = TypeText(load->distribution);
    const auto direction = kvq::exporter::MemberLoadDirection(*load, kMidasDirections);
    const int count = load->UsedPoints();
    if (type == nullptr || !direction || count < 1) continue;
    MidasBeamLoad beamLoad;
    beamLoad.elementNumber = line.number;
    beamLoad.elementKind = line.kind;
    beamLoad.loadCase = loadCase;
    beamLoad.loadType = type;
    beamLoad.direction = direction->word;
    auto& points = beamLoad.points;
    for (int j = 0; j < count; ++j) {
      const auto at = static_cast<std::size_t>(j);
      points[at] = {RelativeDistance(load->points[at][CPLoadLn::kPosition], length),
                    load->points[at][CPLoadLn::kValue]};
    }
    const bool distributed = load->distribution == kvq::model::kDistributedForce ||
                             load->distribution == kvq::model::kDistributedMoment;
    if (count == 1 && distributed) {
      const auto [d, value] = points[0];
      if (d == 1.0f) {
        points[0] = {kBeforeEnd, value};
        points[1] = {1.0f, value};
      } else {
        points[1] = {d + kSameDistance, value};
      }
    }
    if (count > 1) SeparateEqualDistances(points);
    const bool atEnd = std::fabs(points[0][0] - 1.0f) < kSameDistance && std::fabs(points[1][0] - 1.0f) < kSameDistance;
    if (load->distribution == kvq::model::kDistributedForce && atEnd) continue;
    model.beamLoads.push_back(std::move(beamLoad));
  }
}

}  // namespace kvq::midas
