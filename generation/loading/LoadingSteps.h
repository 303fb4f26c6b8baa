#pragma once
// The steps of the floor loader that other parts of the generation build: the member kinds after
// columns and beams, the slabs and foundations, the loads on members and joints, and the host
// model corrections made before a floor's members are read. Each works on the floor the loader
// has made current (StructureLoading::current).
#include "generation/loading/LoadingState.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CPBE;
class CPCL;
class CPGJ;
class CPProcSS;

namespace kvq::gen {

void LoadFloorBraces(CPProcSS& pipeline, StructureLoading& run);
void LoadFloorWalls(CPProcSS& pipeline, StructureLoading& run);
void LoadFloorInfillWalls(CPProcSS& pipeline, StructureLoading& run);
// Slabs and mid slabs, then the free joints that carry a node definition.
void LoadFloorSlabs(CPProcSS& pipeline, StructureLoading& run);
void LoadFreeJoints(CPProcSS& pipeline, StructureLoading& run);
void LoadFloorStairs(CPProcSS& pipeline, StructureLoading& run);
void LoadRaftsAndFoundationBeams(CPProcSS& pipeline, StructureLoading& run);
// After the last floor: cladding skins and petrochemical devices.
void LoadSkinsAndDevices(CPProcSS& pipeline, StructureLoading& run);

}  // namespace kvq::gen

// Column number → weight of its capital (kN), for the floor the host has current.
void ComputeColumnCapitalWeights(CPProcSS& pipeline, int floor, std::map<int32_t, float>& weights);

// Loads of the load libraries for natural floor n, kept in the pipeline's caches.
void ReadTransferredLoads(CPProcSS& pipeline, int floor);
void ReadStructLoads(CPProcSS& pipeline, int floor);
void ReadEquivalentBeamLoads(CPProcSS& pipeline, int floor);
// The loads of a host joint onto its node, and the loads of a host member onto its element.
void CollectNodeLoads(CPProcSS& pipeline, int floor, int32_t jointId, int32_t node);
void CollectMemberLoads(CPProcSS& pipeline, CPGJ& member);
// The floor's moving loads on its beams (analysis beam id per host beam number, 0 where none).
void CollectMovingLoads(CPProcSS& pipeline, int floor, const std::vector<int32_t>& beamIds,
                        kvq::model::FloorCounters& nodeCounters);

// Bending-stiffness factors of strengthened members.
void ColumnStrengtheningStiffness(CPProcSS& pipeline, CPCL& column);
void BeamStrengtheningStiffness(CPProcSS& pipeline, CPBE& beam);
