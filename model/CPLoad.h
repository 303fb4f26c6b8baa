#pragma once
// Loads of the calculation model: line loads on bars, nodal loads and panel loads on plates.
// They are small values; the load container keeps one copy of each distinct load, recognised
// with LoadLess.
#include "model/RecordStream.h"

#include <array>
#include <cstdint>

namespace kvq::model {

// What made a load (the origin field).
enum LoadOrigin : int32_t {
  kLoadFromHost = 0,
  kLoadSlabOnSolidNodes = 1,
  kLoadMovedToSolidNodes = 2,
  kLoadSelfWeight = 3,
  kLoadSkin = 4,
  kLoadPlateFromSlab = 5,
};

// Distribution codes of line and panel loads.
enum LoadDistribution : int32_t {
  kConcentratedForce = 1,
  kConcentratedMoment = 2,
  kDistributedForce = 3,
  kDistributedMoment = 4,
};

}  // namespace kvq::model

// Loads are always created, copied and destroyed as their own class: the base has no virtual
// destructor, and it cannot be deleted through.
class CPLoad {
 public:
  enum Kind : int32_t { kLine = 1, kNodal = 2, kPanel = 3 };

  int32_t reservedInt = 0;  // carried and archived, never interpreted
  int32_t coordFlag = 0;    // 0 global axes, 1 member-local axes
  int32_t id = 0;           // set by the load container when the load is stored
  int32_t sourceRoom = 0;   // host room the load comes from, 0 for none
  int32_t origin = kvq::model::kLoadFromHost;

  virtual int32_t Kind() const = 0;
  // Total of the load on a member of the given length (m); 0 unless a line load says otherwise.
  virtual float Resultant(float /*memberLength*/) const { return 0.0f; }

  // Base record: coordinate flag, reserved integer, identifier.
  void WriteBaseRecord(kvq::model::RecordSink& sink) const;

 protected:
  CPLoad() = default;
  CPLoad(const CPLoad&) = default;
  CPLoad& operator=(const CPLoad&) = default;
  ~CPLoad() = default;
};

class CPLoadLn final : public CPLoad {
 public:
  static constexpr int kMaxPoints = 4;
  // Places in a point: the position (m from the start; -f stands for the fraction f of the
  // length) and the value (kN or kN/m).
  enum PointPlace { kPosition = 0, kValue = 1 };

  int32_t distribution = kvq::model::kConcentratedForce;
  int32_t direction = 2;  // 1 member axis, 2 vertical (local y with local axes), 3 local z
  int32_t pointCount = 0;
  float points[kMaxPoints][2] = {};

  int32_t Kind() const override { return kLine; }
  float Resultant(float memberLength) const override;
  // Moves positions by 1/f and scales distributed values by f; fractional positions stay.
  void ScaleByFactor(float factor);
  // The point count bounded to the four places that exist.
  int UsedPoints() const;

  void WriteRecord(kvq::model::RecordSink& sink) const;
  // False (and the load unchanged) for a record that is cut short or has a point count outside
  // 0 … 4.
  bool ReadRecord(kvq::model::RecordSource& source);
};

class CPLoadJD final : public CPLoad {
 public:
  // Fx, Fy, Fz, Mx, My, Mz: kN and kN·m, global axes, Fz negative downward.
  std::array<float, 6> components{};

  int32_t Kind() const override { return kNodal; }
  void WriteRecord(kvq::model::RecordSink& sink) const;
  bool ReadRecord(kvq::model::RecordSource& source);
};

class CPLoadPn final : public CPLoad {
 public:
  int32_t distribution = 0;
  int32_t direction = 0;
  std::array<float, 8> values{};

  int32_t Kind() const override { return kPanel; }
  // How many of the eight values the distribution uses.
  int32_t ValueCount() const;
  void WriteRecord(kvq::model::RecordSink& sink) const;
  bool ReadRecord(kvq::model::RecordSource& source);
};

// Order of loads for the container's de-duplication: true when a sorts before b. Numbers compare
// within 0.001; the reserved integer and the identifier never take part. The container's index
// compares inline (model/LoadOrder.h).
bool LoadLess(const CPLoad& a, const CPLoad& b);

namespace kvq::model {

// Two loads are the same load when neither sorts before the other.
bool SameLoad(const CPLoad& a, const CPLoad& b);

}  // namespace kvq::model
