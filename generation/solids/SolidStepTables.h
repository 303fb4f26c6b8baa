#pragma once
// The working tables of one run of the solid-element step: which solid members meet at each node,
// the members grouped by floor and kind, the solid walls and columns on each grid line, the members
// set aside, and what goes to the outside mesher. They live for one call of the step.
#include "generation/solids/SolidMeshExchange.h"
#include "model/Member.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CPCL;
class CPDataSS;
class CPProcSS;
class CPWA;

namespace kvq::gen {

struct SolidStepTables {
  kvq::model::NodeMemberTable nodeMembers;          // node id → solid members touching it
  SolidMemberGroups groups;                         // (floor, kind code) → solid members
  std::map<int32_t, std::vector<CPWA*>> gridWalls;  // grid line → solid walls bounded by it
  std::multimap<int32_t, CPCL*> gridColumns;        // grid line → solid columns on it
  std::set<int32_t> beamsAside;                     // no solid of their own, written as surroundings
  std::set<int32_t> wallsAside;
  std::multimap<std::pair<int32_t, int32_t>, int32_t> columnPieces;  // (floor, host member) → column id
  std::map<int32_t, int32_t> columnTieNodes;                         // column id → node tied to it
  MesherMemberSet mesherMembers;
  std::set<int32_t> meshFloors;
  std::map<int32_t, int32_t> rigidBarPairs;  // each end of a rigid bar → its other end

  // Notes member at node (once per node; node 0 is no node).
  void Register(int32_t node, CPGJ* member);
};

// The registration and grouping of the solid beams, columns and walls; the rules that decide
// which of them the members' own splits can mesh.
void PrescanSolidMembers(CPProcSS& pipeline, SolidStepTables& tables);
bool IsOrthogonalBeam(const CPProcSS& pipeline, const CPGJ& beam, const SolidStepTables& tables);
bool IsSkewWall(const CPProcSS& pipeline, const CPWA& wall, const SolidStepTables& tables);

// Deepens solid slabs under column capitals, on column feet and along slab-edge haunches, and solid
// beams under their end haunches, by moving their lower nodes down to new nodes.
void ApplySolidHaunches(CPProcSS& pipeline);

// Ties the solids into the shell and bar model and into one another, moves the members' loads onto
// them and hands the wall solids' elements to the wall beams and wall columns.
void ConnectSolids(CPProcSS& pipeline, SolidStepTables& tables);

// Hands each element of a solid wall to its wall column or wall beam.
void HandSolidElementsToWallRecords(CPDataSS& store, const CPWA& wall);
// Drops the wall columns whose walls are partly solid and partly shells, with a warning.
void DropMixedWallColumns(CPDataSS& store);

}  // namespace kvq::gen
