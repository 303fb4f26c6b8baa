#pragma once
// Where the surface loads of a slab come from, for its load labels and the load sketch: the host
// room's loads, the project's own cases of a room, and the slab's own load list.
#include "building/ModelRelationData.h"

#include <map>
#include <vector>

class CPDataSS;
class CPSB;

namespace kvq::diagrams {

struct CaseValue {
  int code;
  float value;
};

inline constexpr int kSlabDeadCase = 1;
inline constexpr int kSlabLiveCase = 2;
inline constexpr int kSlabAirDefenceCase = 7;
inline constexpr int kSlabWaterCase = 13;
// The project's own cases are numbered above it.
inline constexpr int kFirstProjectCase = 10000;
// How many project cases a slab lists.
inline constexpr int kCustomCaseCapacity = 200;

// Slabs of kinds 2 and 3 show their surface loads: all of them when analysis parameter 118 says
// so, else only those without a host room.
bool ShowsSurfaceLoads(const CPSB& slab);
// The load of the host room (1-based on the current host floor) that the reader gives.
float RoomLoad(int room, void (ModelRelationData::*read)(int, double&) const);
// The room's project cases with their values, as the host gives them (at most 200).
std::vector<CaseValue> RoomProjectCases(int room);
// The entries of the slab's load list above code 10000, with their first values, in list order.
std::vector<CaseValue> ListProjectCases(const CPSB& slab);
// The sum of the first values of the slab's list entries of the case; 0 without a list.
float ListSum(const CPSB& slab, int code);
// Whether the host adds the slabs' self-weight to their dead load.
bool HostAddsSelfWeight();

// What a (non-skin) slab's load label lists: its line and point loads by case (an empty dead-load
// entry dropped), and its surface load of every case it lists, in list order.
struct SlabCaseLoads {
  std::map<int, std::vector<float>> lineAndPointLoads;
  std::vector<CaseValue> positions;
};
// A slab with a host room takes its room's dead (with the self-weight where the host adds it), live,
// air-defence (0 on a mid slab), water and project cases; one without takes its own dead and live,
// and with the special value set its self-weight, its list's water and its project cases. The cases
// of the line and point loads not listed yet follow. Makes the slab's host floor current.
SlabCaseLoads CollectSlabCaseLoads(const CPDataSS& store, const CPSB& slab);

}  // namespace kvq::diagrams
