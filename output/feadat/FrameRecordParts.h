#pragma once
// Parts of the frame element records that the calculation data file and the composite-beam stage
// file share: the second local axis, the end offsets in metres and the release values of a beam's
// end codes.
#include "model/BarAxes.h"

#include <array>

class CPGJ;

namespace kvq::output {

inline constexpr int kReleased = 100;

kvq::model::Axis3f SecondAxis(const CPGJ& member);

// The end offsets in m, multiplied in single precision.
std::array<float, 6> OffsetsInMetres(const std::array<float, 3>& atI, const std::array<float, 3>& atJ);

// The release value of a beam's end code at an element end that is the beam's own end: 1 releases
// the rotations (100), a code above 10 ending in 1 gives its tens, 2 releases the torsion (100).
struct EndRelease {
  int rotation = 0;
  int torsion = 0;
};
EndRelease BeamEndRelease(int code);

}  // namespace kvq::output
