// Line loads of members as ETABS load records: the points, the type, the distribution (a load over
// part of the member is completed to a trapezoid with zero values) and the direction.
#include "export/etabs/EtabsMemberLoads.h"

#include "export/etabs/EtabsLoadNames.h"
#include "export/etabs/EtabsWallLoads.h"
#include "model/CPLoad.h"

#include <algorithm>
#include <cmath>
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

// A load of direction 2 is vertical: it acts in the gravity direction, except a column's load held
// along the column's own axes (its local-axis flag set), which stays on the local axis 2.
bool InGravityDirection(const CPLoadLn& load, bool column) {
  return load.direction == 2 && (!column || load.coordFlag == 0);
}

const wchar_t* DirectionWord(const CPLoadLn& load, bool column) {
  if (InGravityDirection(load, column)) return L"GRAV";
  switch (load.direction) {
    case 1: return L"1";
    case 2: return L"2";
    case 3: return L"3";
    default: return L"";
  }
}

}  // namespace

LoadPoints LineLoadPoints(const CPLoadLn& load, float length, bool column) {
  LoadPoints points;
  bool allZero = true;
  for (const auto& point : load.points) allZero = allZero && point[0] == 0.0f && point[1] == 0.0f;
  if (allZero) return points;
  // Room for the two points a partial trapezoid is completed with as well.
  points.reserve(static_cast<std::size_t>(std::max(load.UsedPoints(), 0)) + 2);
  for (int i = 0; i < load.UsedPoints(); ++i) {
    const float t = load.points[i][CPLoadLn::kPosition];
    const float v = load.points[i][CPLoadLn::kValue];
    float p = 0, value = 0;
    if (!column) {
      p = std::min(t > 0 ? t * 1000.0f / length : -t, 1.0f);
      value = load.direction == 2 ? -v : v;
    } else {
      // Counted from the column's other end, with the sign turned round: a gravity load as a
      // beam's is (downward in the store, positive along GRAV), a local one along the column's axes.
      p = t > 0 ? 1.0f - t * 1000.0f / length : 1.0f + t;
      value = -v;
    }
    if (p == 0.0f) p = 0.0f;  // no "-0" from a start position of 0
    if (IsMoment(load.distribution)) value *= 1000.0f;
    if (std::fabs(value) < 1e-6f) value = 0.0f;
    points.emplace(p, value);
    if (t == -1.0f) break;
  }
  return points;
}

void ConvertMemberLoads(const EtabsModel& model, int kind, const kvq::model::LineLoadList& loads, float length,
                        std::vector<EtabsLineLoad>& target) {
  const bool column = kind == kColumn;
  for (const auto& [loadCase, load] : loads) {
    if (load == nullptr) continue;
    if (IsLeftOutByOptions(model.options, load->origin)) continue;
    EtabsLineLoad record;
    record.caseName = LoadCaseName(loadCase);
    if (record.caseName.empty()) continue;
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
    record.direction = DirectionWord(*load, column);
    target.push_back(std::move(record));
  }
}

}  // namespace kvq::etabs
