#pragma once
// The definition store: the module's working copy of the special definitions of the members and
// slabs of one standard floor, so that the default rules can see every member of the floor at once,
// and the maps that outlive a floor: where each member lives, and the civil air-defence columns
// and walls that the floors below carry on. There is one store per process, made on first use.
#include "specdef/MemberIndex.h"
#include "specdef/WallChains.h"
#include "specrecords/SpecialDefinitions.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class SpecDefStore {
 public:
  // The records of the floor last processed, by host member number - 1; `slabs` holds rooms 1..R
  // first, then the mid slabs. Their sizes are the floor's host counts.
  std::vector<SpecialDefine::SBeam> beams;
  std::vector<SpecialDefine::SColumn> columns;
  std::vector<SpecialDefine::SBrace> braces;
  std::vector<SpecialDefine::SWall> walls;
  std::vector<SpecialDefine::SSlab> slabs;
  // Per standard floor: its civil air-defence columns (their joint numbers) and walls (minus their
  // grid-line numbers), which the floors below carry on. Only added to.
  std::map<int, std::set<int>> civilDefenceCarry;
  // Host entity id -> (standard floor, 1-based member number of its kind). Only added to.
  MemberIndex memberIndex;
  // The chains of collinear walls of the floor last processed, with their short-pier flags.
  WallChainMap wallChains;

  // The standard floor and member number of a host entity: from memberIndex, else as the host
  // model answers (0 and 0 for an id it does not know). Returns 1.
  int LocateMember(int id, int* floor, int* number);
  // Writes every record back to its member or slab in the host model (the current floor, which the
  // vectors must describe). A wall whose section has code 37 keeps what it has: the default pass
  // does not read its definition, so writing would replace it with an empty one.
  void WriteFloorDefs();

  // Builds the wall chains of the floor from `walls`, flags the short piers among them and gives
  // the walls their short-pier marks and default short-pier flags.
  void ApplyWallChains();
  // Sets the short-pier flag of the chains: the chains that share nodes form a group, and a group
  // of one or two chains is short when every chain of it is a thin pier of small length.
  void MarkShortPierChains();
  // Rebuilds the room slab records of the current floor from what the host stores (after a slab
  // command changed them), numbers their rigid-slab blocks and writes the rooms back. The mid slabs
  // keep their place after the rooms, read and given their defaults as the default pass does.
  void RefreshSlabDefs();
  // Makes the beams of the current standard floor that carry a wall of a floor above default
  // wall-supporting transfer beams (MarkWallSupportingBeams), each beam given its defaults and
  // written back; `beams` holds the floor's beam records afterwards.
  void AutoTransferBeams();
};

// The store, made empty on first use.
SpecDefStore* GetSpecDefStore();
