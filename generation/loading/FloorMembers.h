#pragma once
// The columns and beams of the floor being loaded, the vertical links at beam ends that the
// elevation matching moved, and the crane loads of the floor.
#include "generation/loading/LoadingState.h"

#include <cstdint>

class CPBar;
class CPBE;
class CPDataSS;
class CPProcSS;
class CPSect;

namespace kvq::gen {

void LoadColumns(CPProcSS& pipeline, StructureLoading& run);
void LoadBeams(CPProcSS& pipeline, StructureLoading& run);
void LinkShiftedBeamEnds(CPProcSS& pipeline, StructureLoading& run);

// The floor's crane records (read when the floor has cranes), and after its members, the crane
// loads whose two joints got nodes.
void ReadFloorCranes(StructureLoading& run);
// Notes the node a crane load acts at for a joint: at a joint of a crane record only when the
// member end there lies at the crane's elevation (within 50 mm); at any other joint always.
void NoteCraneJoint(FloorLoading& floor, int32_t joint, int32_t node, int32_t endOffset);
void AddFloorCraneLoads(CPProcSS& pipeline, StructureLoading& run);

// Stores the beam's plan end points (its end nodes, shifted sideways by its lateral offset).
void StorePlanEndPoints(CPBE& beam);

// The section registered for host section `number` of a member kind (11, 12, 13); null when none.
CPSect* RegisteredSection(CPDataSS& store, int32_t kind, int32_t number);
// Reports in the check report a member whose host section has no shape with an area (an unknown
// section kind, a rolled shape missing from the section table, or impossible dimensions).
void CheckMemberSection(CPBar& bar);

}  // namespace kvq::gen
