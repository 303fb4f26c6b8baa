#pragma once
// The haunches at the ends of beams: the deepened or widened beam ends the host keeps as per-entity
// properties of a beam ("beamjy1"/"beamjy2" in elevation, "beamjy1sp"/"beamjy2sp" on the sides). The
// segment step places a node where each haunch ends and gives the segments inside it their extra
// depth and width.
#include "building/PropertyReads.h"

#include <array>
#include <cstdint>
#include <set>

class CPBE;
class CPBeamEle;
class CPProcSS;

namespace kvq::gen {

class FloorRunningNumbers;

// One end's haunch, mm: its length and the extra depth and width at the beam end and at the far end.
struct BeamEndHaunch {
  double length = 0.0;
  double depthAtEnd = 0.0;
  double depthAtFar = 0.0;
  double widthAtEnd = 0.0;
  double widthAtFar = 0.0;
};

// The haunches of both ends of a beam (index 0 end i, 1 end j) and where they end.
struct BeamHaunches {
  std::array<BeamEndHaunch, 2> ends{};
  // True when an end has both a positive length and a positive extra depth at the beam end.
  bool DeepensAnEnd() const;
};

// The haunch properties of beams, read together: the four names are resolved once, and one look-up
// of a beam finds them all. It holds while the model open now stays open.
class BeamHaunchProperties {
 public:
  BeamHaunchProperties();
  // End i's haunch and end j's, from the host beam's array properties (a property of another type
  // counts as none); an end without either property reads as zero.
  std::array<BeamEndHaunch, 2> Read(int32_t hostEntityId) const;

 private:
  static constexpr std::array<const wchar_t*, 4> kNames{L"beamjy1", L"beamjy1sp", L"beamjy2", L"beamjy2sp"};
  kvqhost::PropertySelection selection_;
};

// Reads the haunches of a straight, rectangular, host beam that is no shell beam, measures them from
// the face of a column on the end's joint, and puts a node where each ends: a division node of the
// beam within snapDistance (mm) of that point is moved there (and entered in movedNodes), else a
// node is found or made there (numbered by nodeNumbers) and entered in the beam's division list.
// Ends without a haunch read as zero.
BeamHaunches PlaceBeamHaunchNodes(CPProcSS& pipeline, const BeamHaunchProperties& properties, CPBE& beam,
                                  float snapDistance, FloorRunningNumbers& nodeNumbers, std::set<int32_t>& movedNodes);

// The extra depth and width of the segment's two ends inside the haunches (0 outside them).
void SetSegmentHaunch(const CPProcSS& pipeline, const CPBE& beam, const BeamHaunches& haunches, CPBeamEle& segment);

}  // namespace kvq::gen
