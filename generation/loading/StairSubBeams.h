#pragma once
// The stair sub-beams of a floor: secondary beams the engineer marked for stairs ("SubBeamForStair"
// the int 1) become beams without a host member, and each room knows the ones in it. The last
// flight of a stair ends at its room's sub-beam; the first flight of the stair above starts at it.
#include "generation/loading/LoadingState.h"
#include "generation/loading/StairBuildContext.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CPBE;
class CPDataSS;
class CPProcSS;

namespace kvq::gen {

// The floor's stair sub-beams, in host order, on the top of their tower; their ids.
std::vector<int32_t> BuildStairSubBeams(CPProcSS& pipeline, StructureLoading& run);
// Per room of the current floor, the sub-beams whose middle lies in it or on its outline: the first
// one (in id order) and the last other one.
std::map<int32_t, std::vector<int32_t>> SubBeamsOfRooms(const CPDataSS& store, const std::vector<int32_t>& built);
// The plan end points of a beam's grid line.
std::pair<StairPoint, StairPoint> BeamLine(const CPDataSS& store, const CPBE& beam);
// Whether a beam's middle lies inside the polygon or on it (50 mm).
bool BeamMiddleInside(const CPDataSS& store, const CPBE& beam, const std::vector<double>& xs,
                      const std::vector<double>& ys);

}  // namespace kvq::gen
