#pragma once
// The rule by which every member kind makes its nodes at host joints: the node's floor, the search
// for an existing node within 50 mm, the numbering of new nodes, and the first use of a joint (its
// nodal loads, masses and temperature loads go to the first node made at it).
#include "generation/loading/LoadingState.h"

#include <cstdint>
#include <vector>

class CPDataSS;
class CPProcSS;
class CPWG;

namespace kvq::gen {

// What the joint's first use adds to a node made at it.
enum class JointUse {
  kFirstUse,         // loads and masses (once per joint and floor), temperature loads, the record
  kTemperatureOnly,  // only the temperature loads (beam ends that are not the floor-level beam's)
};

struct JointNodeRequest {
  int floor = 0;        // natural floor of the node (0: the base)
  int32_t joint = 0;    // host joint number on the floor; 0 for a node that carries none
  int32_t jointId = 0;  // host joint entity id
  float x = 0.0f, y = 0.0f, z = 0.0f;
  bool support = false;
  JointUse use = JointUse::kFirstUse;
};

// The node for the request: an existing node within 50 mm (a free one becomes a support when a
// support is asked for), else a new one numbered floor × 1,000,000 + joint, or by the floor's
// counter when that id is taken or there is no joint number. -9999 when the floor's ids are used up.
int32_t MakeJointNode(CPProcSS& pipeline, StructureLoading& run, const JointNodeRequest& request);
// The first use of the request's joint for a node made at it; MakeJointNode runs it for a request
// with a joint number, and a member end whose node carries none may run it with one.
void UseJoint(CPProcSS& pipeline, StructureLoading& run, const JointNodeRequest& request, int32_t node);

// Applies the node definition of the floor's joint (host number) to node, as ApplyNodeDefinition
// does on the floor being loaded. Whether the joint has a definition is read once per floor: the
// members that meet at a joint without one (most joints) read nothing more.
void ApplyJointDefinition(CPProcSS& pipeline, StructureLoading& run, int32_t joint, int apply, int keep, int32_t& node);

// The support test of lower member ends: the host marks the joint a support and the floor is the
// lowest of its standard floor (braces and walls also stand at or below the base elevation).
bool IsSupportJoint(const StructureLoading& run, int32_t joint);
bool IsSupportJointBelowBase(const StructureLoading& run, int32_t joint, float z);

// Stores a grid line the host does not number on its floor, numbered by the floor's counter of
// grid lines; its id, -9999 when the floor's ids are used up.
int32_t AddCountedGridLine(CPProcSS& pipeline, StructureLoading& run, CPWG& line);

// Grid lines from each node of a loop to the next (the last back to the first), on the floor and
// tower, numbered by the floor's counter; a step between equal nodes makes none. Their ids in order.
std::vector<int32_t> AddLoopGridLines(CPProcSS& pipeline, StructureLoading& run, int floor, int32_t tower,
                                      const std::vector<int32_t>& nodes);

// Starts each floor's counter at the largest slab number the store holds on that floor, so that
// slabs the loader adds beside the rooms' slabs take the numbers after them.
void StartAtLargestSlabNumbers(const CPDataSS& store, kvq::model::FloorCounters& counters);

// Elevation (mm) of the top of the tower of a joint (host number) on the current floor, plus its
// elevation offset in the host record.
float JointTopElevation(const StructureLoading& run, int32_t joint);

}  // namespace kvq::gen
