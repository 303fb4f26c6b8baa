#pragma once
// The engineer's definitions of host joints (restraints, support springs and displacements, local
// axes, constraints to a master joint, grounded links, added masses) carried into the analysis
// nodes made at those joints and into the node tables of the data store.
#include "model/AnalysisIds.h"

#include <cstdint>
#include <map>

class CPJD;
class CPProcSS;

// The node value and the three added masses of the node's host joint.
void ApplyNodeMasses(CPProcSS& pipeline, CPJD& node);

// Whether host joint jointId has a node definition that holds anything: ApplyNodeDefinition does
// nothing for one that does not.
bool HasNodeDefinition(int32_t jointId);

// Applies the definition of host joint jointId to the node made from it on floor (apply: the node
// is the lower end of a column, brace or wall; keep: the node is a support, which may keep the
// restraints and takes the support displacements). A definition goes to one node of a joint only.
// A lower end that takes restraints but may not keep them gets a node of its own, tied to the
// found node; node is then that new node, numbered by the floor's counter. jointNodes holds, for
// the run, the nodes of the joints whose definition was applied or that take part in a constraint.
void ApplyNodeDefinition(CPProcSS& pipeline, int32_t jointId, int floor, int apply, int keep, int32_t& node,
                         kvq::model::FloorCounters& counters, std::multimap<int32_t, int32_t>& jointNodes);
