/*
 * Stores three kinds of load as archive records and computes and scales line loads. Each record
 * opens with the same three base fields, and each reader must take its fields in the order its
 * writer puts them. Readers fill a copy that replaces the load only when everything has arrived,
 * so a failed read leaves the load as it was. In the line-load arithmetic the sign of a position
 * carries meaning, which Resultant and ScaleByFactor both depend on.
 */
#include "model/CPLoad.h"

#include "model/LoadOrder.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace {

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

// Keeps loops over the points within kMaxPoints even when the count was set to something outside
// the range.
int CPLoadLn::UsedPoints() const { return std::clamp<int32_t>(pointCount, 0, kMaxPoints); }

float CPLoadLn::Resultant(float memberLength) const {
  // A concentrated load is taken from its first point alone; the point count and the member length
  // play no part.
  if (distribution == kConcentratedForce) return points[0][kValue];
  if (distribution != kDistributedForce) return 0.0f;
  // A negative position is a fraction of the member: -0.5 on a 6 m member lies at 3 m.
  auto metres = [memberLength](float position) { return position < 0.0f ? -position * memberLength : position; };
  float sum = 0.0f;
  for (int i = 1; i < UsedPoints(); ++i) {
    const float dx = std::fabs(metres(points[i][kPosition]) - metres(points[i - 1][kPosition]));
    // One trapezoid per pair of neighbouring points: values 10 and 20 over 3 m add 45. Fewer than
    // two points leave the sum at zero.
    sum += dx * (points[i][kValue] + points[i - 1][kValue]) / 2.0f;
  }
  return sum;
}

void CPLoadLn::ScaleByFactor(float factor) {
  if (std::fabs(factor - 1.0) < 0.001) return;
  if (distribution == kConcentratedForce || distribution == kConcentratedMoment) {
    // Only a distance is rescaled; zero and negative, fractional positions already follow the
    // member's length. The value stays, as a concentrated load does not depend on length.
    if (points[0][kPosition] > 0.0f) points[0][kPosition] /= factor;
    return;
  }
  if (distribution != kDistributedForce && distribution != kDistributedMoment) return;
  for (int i = 0; i < UsedPoints(); ++i) {
    if (points[i][kPosition] > 0.0f) points[i][kPosition] /= factor;
    // Offsets the shorter distances so that the total is kept: with factor 2, a value of 10 over 4
    // m becomes 20 over 2 m, 40 both times.
    points[i][kValue] *= factor;
  }
}

void CPLoadLn::WriteRecord(RecordSink& sink) const {
  WriteBaseRecord(sink);
  sink.PutInt32(pointCount);
  sink.PutInt32(distribution);
  sink.PutInt32(direction);
  sink.PutInt32(origin);
  // Every point is written, used or not, so the reader need not know the count to find the
  // record's end.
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
  // Tested before the copy is kept, so an impossible count rejects the record.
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

// The records ignore this count and carry the whole value array.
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

bool LoadLess(const CPLoad& a, const CPLoad& b) { return kvq::model::LoadSortsBefore(a, b); }

// Two loads are the same when neither sorts before the other, so whatever the sort order
// disregards does not tell them apart.
bool kvq::model::SameLoad(const CPLoad& a, const CPLoad& b) { return !LoadLess(a, b) && !LoadLess(b, a); }
