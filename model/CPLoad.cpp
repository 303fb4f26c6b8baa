#include "model/CPLoad.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

using namespace kvq::model;

namespace {

constexpr double kLoadTolerance = 0.001;

// -1 when a sorts first, 1 when b does, 0 when they count as equal.
template <class T>
int CompareExact(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareFuzzy(float a, float b) {
  if (static_cast<double>(a) < static_cast<double>(b) - kLoadTolerance) return -1;
  if (static_cast<double>(b) < static_cast<double>(a) - kLoadTolerance) return 1;
  return 0;
}

// CompareFuzzy, answered without the arithmetic for numbers of the same bits: a number is always
// level with itself (NaN and the infinities included). The stored loads of a building differ
// mostly in their exact fields, so most compared numbers are copies of each other.
int CompareFuzzyOrSame(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) ? 0 : CompareFuzzy(a, b);
}

template <class Range>
int CompareFuzzyRange(const Range& a, const Range& b, int count) {
  for (int i = 0; i < count; ++i) {
    if (int c = CompareFuzzyOrSame(a[i], b[i])) return c;
  }
  return 0;
}

// A point (position and value) as one 64-bit word, to skip two numbers of the same bits at once.
uint64_t PointBits(const float (&point)[2]) {
  uint64_t bits;
  std::memcpy(&bits, point, sizeof bits);
  return bits;
}

int CompareLine(const CPLoadLn& a, const CPLoadLn& b) {
  if (int c = CompareExact(a.distribution, b.distribution)) return c;
  if (int c = CompareExact(a.pointCount, b.pointCount)) return c;
  if (int c = CompareExact(a.direction, b.direction)) return c;
  // The point count is equal by now; bounded to the places that exist (UsedPoints, spelled out to
  // keep the call out of this hot comparison).
  const int points = std::clamp<int32_t>(a.pointCount, 0, CPLoadLn::kMaxPoints);
  for (int i = 0; i < points; ++i) {
    if (PointBits(a.points[i]) == PointBits(b.points[i])) continue;
    if (int c = CompareFuzzyOrSame(a.points[i][CPLoadLn::kPosition], b.points[i][CPLoadLn::kPosition])) return c;
    if (int c = CompareFuzzyOrSame(a.points[i][CPLoadLn::kValue], b.points[i][CPLoadLn::kValue])) return c;
  }
  if (int c = CompareExact(a.sourceRoom, b.sourceRoom)) return c;
  return CompareExact(a.coordFlag, b.coordFlag);
}

int CompareNodal(const CPLoadJD& a, const CPLoadJD& b) {
  if (int c = CompareFuzzyRange(a.components, b.components, 6)) return c;
  return CompareExact(a.sourceRoom, b.sourceRoom);
}

int ComparePanel(const CPLoadPn& a, const CPLoadPn& b) {
  if (int c = CompareExact(a.distribution, b.distribution)) return c;
  if (int c = CompareExact(a.direction, b.direction)) return c;
  return CompareFuzzyRange(a.values, b.values, b.ValueCount());
}

// Reads the base record into target; the caller reads into a copy and keeps it only when whole.
bool ReadBase(RecordSource& source, CPLoad& target) {
  return source.GetInt32(target.coordFlag) && source.GetInt32(target.reservedInt) && source.GetInt32(target.id);
}

template <class Range>
bool ReadFloats(RecordSource& source, Range& values) {
  for (float& v : values) {
    if (!source.GetFloat32(v)) return false;
  }
  return true;
}

template <class Range>
void WriteFloats(RecordSink& sink, const Range& values) {
  for (float v : values) sink.PutFloat32(v);
}

}  // namespace

void CPLoad::WriteBaseRecord(RecordSink& sink) const {
  sink.PutInt32(coordFlag);
  sink.PutInt32(reservedInt);
  sink.PutInt32(id);
}

int CPLoadLn::UsedPoints() const { return std::clamp<int32_t>(pointCount, 0, kMaxPoints); }

float CPLoadLn::Resultant(float memberLength) const {
  if (distribution == kConcentratedForce) return points[0][kValue];
  if (distribution != kDistributedForce) return 0.0f;
  auto metres = [memberLength](float position) { return position < 0.0f ? -position * memberLength : position; };
  float sum = 0.0f;
  for (int i = 1; i < UsedPoints(); ++i) {
    const float dx = std::fabs(metres(points[i][kPosition]) - metres(points[i - 1][kPosition]));
    sum += dx * (points[i][kValue] + points[i - 1][kValue]) / 2.0f;
  }
  return sum;
}

void CPLoadLn::ScaleByFactor(float factor) {
  if (std::fabs(factor - 1.0) < 0.001) return;
  if (distribution == kConcentratedForce || distribution == kConcentratedMoment) {
    if (points[0][kPosition] > 0.0f) points[0][kPosition] /= factor;
    return;
  }
  if (distribution != kDistributedForce && distribution != kDistributedMoment) return;
  for (int i = 0; i < UsedPoints(); ++i) {
    if (points[i][kPosition] > 0.0f) points[i][kPosition] /= factor;
    points[i][kValue] *= factor;
  }
}

void CPLoadLn::WriteRecord(RecordSink& sink) const {
  WriteBaseRecord(sink);
  sink.PutInt32(pointCount);
  sink.PutInt32(distribution);
  sink.PutInt32(direction);
  sink.PutInt32(origin);
  for (const auto& point : points) WriteFloats(sink, point);
}

bool CPLoadLn::ReadRecord(RecordSource& source) {
  CPLoadLn read = *this;
  if (!ReadBase(source, read) || !source.GetInt32(read.pointCount) || !source.GetInt32(read.distribution) ||
      !source.GetInt32(read.direction) || !source.GetInt32(read.origin))
    return false;
  for (auto& point : read.points) {
    if (!ReadFloats(source, point)) return false;
  }
  if (read.pointCount < 0 || read.pointCount > kMaxPoints) return false;
  *this = read;
  return true;
}

void CPLoadJD::WriteRecord(RecordSink& sink) const {
  WriteBaseRecord(sink);
  WriteFloats(sink, components);
}

bool CPLoadJD::ReadRecord(RecordSource& source) {
  CPLoadJD read = *this;
  if (!ReadBase(source, read) || !ReadFloats(source, read.components)) return false;
  *this = read;
  return true;
}

int32_t CPLoadPn::ValueCount() const {
  switch (distribution) {
    case kDistributedForce: return 8;
    case kConcentratedForce:
    case kConcentratedMoment:
    case kDistributedMoment: return 4;
    default: return 0;
  }
}

void CPLoadPn::WriteRecord(RecordSink& sink) const {
  WriteBaseRecord(sink);
  sink.PutInt32(distribution);
  sink.PutInt32(direction);
  WriteFloats(sink, values);
}

bool CPLoadPn::ReadRecord(RecordSource& source) {
  CPLoadPn read = *this;
  if (!ReadBase(source, read) || !source.GetInt32(read.distribution) || !source.GetInt32(read.direction) ||
      !ReadFloats(source, read.values))
    return false;
  *this = read;
  return true;
}

bool LoadLess(const CPLoad& a, const CPLoad& b) {
  const int32_t kind = b.Kind();
  if (int c = CompareExact(a.Kind(), kind)) return c < 0;
  if (int c = CompareExact(a.origin, b.origin)) return c < 0;
  switch (kind) {
    case CPLoad::kLine: return CompareLine(static_cast<const CPLoadLn&>(a), static_cast<const CPLoadLn&>(b)) < 0;
    case CPLoad::kNodal: return CompareNodal(static_cast<const CPLoadJD&>(a), static_cast<const CPLoadJD&>(b)) < 0;
    case CPLoad::kPanel: return ComparePanel(static_cast<const CPLoadPn&>(a), static_cast<const CPLoadPn&>(b)) < 0;
    default: return false;
  }
}

namespace kvq::model {

bool SameLoad(const CPLoad& a, const CPLoad& b) { return !LoadLess(a, b) && !LoadLess(b, a); }

}  // namespace kvq::model
