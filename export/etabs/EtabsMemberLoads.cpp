// Line loads of members as ETABS load records: the points, the type, the distribution (a load over
// part of the member is completed to a trapezoid with zero values) and the direction.
#include "export/etabs/EtabsMemberLoads.h"

#include "export/common/MemberLoadDirection.h"
#include "export/etabs/EtabsLoadNames.h"
#include "export/etabs/EtabsWallLoads.h"
#include "model/CPLoad.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace kvq::etabs {

namespace {

constexpr int kColumn = 2;
constexpr float kStep = 1e-6f;

bool IsMoment(int form) { return form == kvq::model::kConcentratedMoment || form == kvq::model::kDistributedMoment; }

const wchar_t* TypeWord(int form) {
  switch (form) {
    case kvq::model::kConcentratedForce: return L"CONLOAD";
    case kvq::model::kConcentratedMoment: return L"CONMENT";
    case kvq::model::kDistributedForce: return L"UNILOAD";
    case kvq::model::kDistributedMoment: return L"UNIMENT";
    default: return L"";
  }
}

using kvq::exporter::ProgramLoadDirection;
using kvq::exporter::ProgramLoadDirections;

// ETABS's directions of a stored load by the store's axis (global Z, member axes 1 to 3). GRAV points
// down. A beam's or brace's local axes are the store's; a column's axis 1 points up where the store's
// points down, and the column's angle (written 90 degrees on) puts its axis 2 on the store's second
// axis and its axis 3 against the store's third.
constexpr ProgramLoadDirections kBeamDirections{{{L"GRAV", -1.0f}, {L"1", 1.0f}, {L"2", 1.0f}, {L"3", 1.0f}}};
constexpr ProgramLoadDirections kColumnDirections{{{L"GRAV", -1.0f}, {L"1", -1.0f}, {L"2", 1.0f}, {L"3", -1.0f}}};

// The case's name, shared by every load of the case.
const SharedName& MemberLoadCaseName(EtabsModel& model, int code) {
  const auto [name, added] = model.memberLoadCaseNames.try_emplace(code);
  if (added) name->second = LoadCaseName(code);
  return name->second;
}

std::optional<ProgramLoadDirection> EtabsDirection(const CPLoadLn& load, bool column) {
  return kvq::exporter::MemberLoadDirection(load, column ? kColumnDirections : kBeamDirections);
}

}  // namespace

LoadPoints LineLoadPoints(const CPLoadLn& load, float length, bool column) {
  LoadPoints points;
  bool allZero = true;
  for (const auto& point : load.points) allZero = allZero && point[0] == 0.0f && point[1] == 0.0f;
  if (allZero) return points;
  const std::optional<ProgramLoadDirection> direction = EtabsDirection(load, column);
  const float sign = direction ? direction->sign : 1.0f;
  points.reserve(static_cast<std::size_t>(std::max(load.UsedPoints(), 0)));
  for (int i = 0; i < load.UsedPoints(); ++i) {
    const float t = load.points[i][CPLoadLn::kPosition];
    const float v = load.points[i][CPLoadLn::kValue];
    // A column's positions count from its other end, where its axis 1 starts.
    float p =
        column ? (t > 0 ? 1.0f - t * 1000.0f / length : 1.0f + t) : std::min(t > 0 ? t * 1000.0f / length : -t, 1.0f);
    float value = v * sign;
    if (p == 0.0f) p = 0.0f;  // no "-0" from a start position of 0
    if (IsMoment(load.distribution)) value *= 1000.0f;
    if (std::fabs(value) < 1e-6f) value = 0.0f;
    points.emplace(p, value);
    if (t == -1.0f) break;
  }
  return points;
}

void ConvertMemberLoads(EtabsModel& model, int kind, const kvq::model::LineLoadList& loads, float length,
                        std::vector<EtabsLineLoad>& target) {
  const bool column = kind == kColumn;
  // Room for every load at once, and what the left-out loads did not take given back: one list
  // of its own size, not one grown load by load.
  target.reserve(target.size() + loads.size());
  for (const auto& [loadCase, load] : loads) {
    if (load == nullptr) continue;
    if (IsLeftOutByOptions(model.options, load->origin)) continue;
    EtabsLineLoad record;
    record.caseName = MemberLoadCaseName(model, loadCase);
    if (record.caseName.str().empty()) continue;
    record.points = LineLoadPoints(*load, length, column);
    if (record.points.empty()) continue;
    record.type = TypeWord(load->distribution);
    if (record.points.size() == 1) {
      record.distribution = L"POINT";
    } else if (record.points.size() == 2) {
      const bool distributed = load->distribution == kvq::model::kDistributedForce ||
                               load->distribution == kvq::model::kDistributedMoment;
      if (distributed && load->points[0][CPLoadLn::kPosition] == 0.0f && load->points[1][CPLoadLn::kPosition] == -1.0f) {
        record.distribution = L"UNIF";
      } else {
        record.distribution = L"TRAP";
        // Room for the two points the partial trapezoid is completed with.
        record.points.reserve(4);
        const float first = record.points.begin()->first;
        const float second = std::next(record.points.begin())->first;
        if (first == 0.0f) {
          record.points.emplace(second + kStep, 0.0f);
          record.points.emplace(1.0f, 0.0f);
        } else {
          record.points.emplace(0.0f, 0.0f);
          record.points.emplace(first - kStep, 0.0f);
        }
      }
    } else {
      record.distribution = L"TRAP";
    }
    const std::optional<ProgramLoadDirection> direction = EtabsDirection(*load, column);
    record.direction = direction ? direction->word : std::wstring_view(L"");
    target.push_back(std::move(record));
  }
  if (target.size() < target.capacity()) target.shrink_to_fit();
}

}  // namespace kvq::etabs
