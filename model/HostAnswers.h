#pragma once
// The plain records in which the host access of the analysis objects (model/AnalysisHost.h)
// answers: load types, beam joint lengths, enlargement definitions, layer properties and the loads
// of rooms and slabs.
#include "geometry/GeVector.h"
#include "mfc/CString.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace kvq::model {

// The host's description of one of its load types (codes above 10000).
struct HostLoadType {
  CString name;
  float coefficient = 0.0f;
  int loadClass = -1;  // 0 dead-load type, 1 and 2 live-load types
};

// The joint lengths at the two ends of a host beam, each with the host joint it belongs to.
struct BeamJointLengths {
  int32_t jointI = 0;  // host joint number of the beam's end I on its floor
  float lengthI = 0.0f;
  int32_t jointJ = 0;
  float lengthJ = 0.0f;
};

// An enlargement definition: its kind and the four integers at byte offsets 40 to 52 of the host's
// record (t1 … t4, mm).
struct MemberEnlargement {
  int32_t kind = 0;
  std::array<int32_t, 4> t{};
};

// A named layer property of a host entity.
struct LayerProperty {
  int32_t typeCode = 0;
  std::vector<double> values;
};

// The surface loads of a room.
struct RoomLoadSet {
  double dead = 0;  // kN/m²
  double live = 0;
  double airDefence = 0;
  std::vector<std::pair<int32_t, double>> custom;  // (load case, kN/m²)
};

// A load on a slab spread over a plan footprint: a point load's total, or a line load per metre.
struct FootprintLoad {
  std::vector<gePoint2d> footprint;
  double value = 0;
};

}  // namespace kvq::model
