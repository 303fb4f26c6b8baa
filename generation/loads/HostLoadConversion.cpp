// The host's member-load type table and its joint-load record, for records of floats and doubles.
#include "generation/loads/HostLoadConversion.h"

#include "building/HostRecords.h"
#include "model/CPLoad.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include "services/Pi.h"

using namespace kvq::model;

namespace kvq::gen {

MemberLoadRecord<double> MemberRecordOf(const kvqhost::HostLoadDef& definition) {
  return {definition.type, definition.r[0], definition.r[1], definition.r[2], definition.r[3]};
}

NodalLoadRecord<double> NodalRecordOf(const kvqhost::HostLoadDef& definition) {
  return {definition.type, definition.r[0], definition.r[1], definition.r[2],
          definition.r[3], definition.r[4], definition.r[5]};
}

}  // namespace kvq::gen

namespace {

constexpr int kGlobal = 0, kLocal = 1;
constexpr int kAlongAxis = 1, kVertical = 2, kLocalZ = 3;
using kvq::kPi;

template <class Value>
void Set(CPLoadLn& load, int32_t distribution, int32_t coordFlag, int32_t direction,
         std::initializer_list<std::pair<Value, Value>> points) {
  load.distribution = distribution;
  load.coordFlag = coordFlag;
  load.direction = direction;
  load.pointCount = static_cast<int32_t>(points.size());
  int k = 0;
  for (const auto& [position, value] : points) {
    load.points[k][CPLoadLn::kPosition] = static_cast<float>(position);
    load.points[k][CPLoadLn::kValue] = static_cast<float>(value);
    ++k;
  }
  for (; k < CPLoadLn::kMaxPoints; ++k) load.points[k][CPLoadLn::kPosition] = load.points[k][CPLoadLn::kValue] = 0.0f;
}

template <class Value>
bool Convert(const kvq::gen::MemberLoadRecord<Value>& record, CPLoadLn& load, CPLoadLn& second, float length,
             float reference, int axis, bool rescale) {
  second.distribution = 0;
  const Value r1 = record[1], r2 = record[2], r3 = record[3], r4 = record[4];
  const Value L = length;
  const Value R = reference > 0.0f ? reference : length;
  const Value q = rescale ? r1 * R / L : r1;  // the uniform value of types 1 and 6
  const int32_t local = axis == 1 ? kLocalZ : kVertical;
  const Value end = -1;
  switch (kvq::gen::LoadTypeOf(record)) {
    case 1: Set<Value>(load, kDistributedForce, kGlobal, kVertical, {{0, -q}, {end, -q}}); break;
    case 2: Set<Value>(load, kDistributedForce, kGlobal, kVertical, {{0, -r1}, {r2, -r1}}); break;
    case 3: Set<Value>(load, kDistributedForce, kGlobal, kVertical, {{L - r2, -r1}, {end, -r1}}); break;
    case 4: Set<Value>(load, kConcentratedForce, kGlobal, kVertical, {{r2, -r1}}); break;
    case 5:
      Set<Value>(load, kConcentratedForce, kLocal, kAlongAxis, {{L - r2, r1}});
      if (std::fabs(r3) > 0.001)
        Set<Value>(second, kConcentratedMoment, kLocal, axis == 1 ? kVertical : kLocalZ,
                   {{L - r2, axis == 1 ? r1 * r3 : -(r1 * r3)}});
      break;
    case 6:
      if (R > 2 * r2)
        Set<Value>(load, kDistributedForce, kGlobal, kVertical, {{0, 0}, {-r2 / R, -q}, {-(1 - r2 / R), -q}, {end, 0}});
      else
        Set<Value>(load, kDistributedForce, kGlobal, kVertical, {{0, 0}, {-r2 / R, -q}, {end, 0}});
      break;
    case 7: Set<Value>(load, kDistributedForce, kLocal, local, {{L - r2, r1}, {end, r1}}); break;
    case 8: Set<Value>(load, kConcentratedForce, kLocal, local, {{L - r2, r1}}); break;
    case 10:
      Set<Value>(load, kDistributedForce, kGlobal, kVertical, {{r2, 0}, {r2 + r3, -r1}, {r2 + 2 * r3, 0}});
      break;
    case 11: Set<Value>(load, kDistributedForce, kGlobal, kVertical, {{r3, -r1}, {r3 + r4, -r2}}); break;
    case -11: Set<Value>(load, kDistributedForce, kLocal, local, {{L - r3 - r4, r2}, {L - r3, r1}}); break;
    case 21: Set<Value>(load, kDistributedForce, kLocal, kLocalZ, {{0, -r1}, {end, -r1}}); break;
    case 24: Set<Value>(load, kConcentratedForce, kLocal, kLocalZ, {{r2, -r1}}); break;
    case 61: Set<Value>(load, kDistributedMoment, kGlobal, kAlongAxis, {{0, r1}, {end, r1}}); break;
    case 64: Set<Value>(load, kConcentratedMoment, kLocal, kAlongAxis, {{r2, r1}}); break;
    default: return false;
  }
  return true;
}

template <class Value>
void ConvertNodal(const kvq::gen::NodalLoadRecord<Value>& record, CPLoadJD& load) {
  const Value p = record[0], mz = record[5], angle = record[6];
  Value fx = record[3], fy = record[4], mx = record[1], my = record[2];
  if (std::fabs(angle) > 0.001) {
    const double theta = angle * kPi / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    auto turn = [c, s](Value& x, Value& y) {
      const double turnedX = x * c - y * s;
      const double turnedY = x * s + y * c;
      x = static_cast<Value>(turnedX);
      y = static_cast<Value>(turnedY);
    };
    turn(fx, fy);
    turn(mx, my);
  }
  load.coordFlag = 0;
  load.components = {static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(-p),
                     static_cast<float>(mx), static_cast<float>(my), static_cast<float>(mz)};
}

}  // namespace

bool ConvertHostLoad(const kvq::gen::MemberLoadRecord<float>& record, CPLoadLn& load, CPLoadLn& second, float length,
                     float reference, int axis, bool rescale) {
  return Convert(record, load, second, length, reference, axis, rescale);
}

bool ConvertHostLoadRecord(const kvq::gen::MemberLoadRecord<double>& record, CPLoadLn& load, CPLoadLn& second,
                           float length, float reference, int axis, bool rescale) {
  return Convert(record, load, second, length, reference, axis, rescale);
}

void ConvertHostNodalLoad(const kvq::gen::NodalLoadRecord<float>& record, CPLoadJD& load) {
  ConvertNodal(record, load);
}

void ConvertHostNodalLoadRecord(const kvq::gen::NodalLoadRecord<double>& record, CPLoadJD& load) {
  ConvertNodal(record, load);
}
