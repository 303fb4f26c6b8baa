#pragma once
// The pieces of the automatic construction order: the floors that must be built together with
// floors above them, the chains of floors from each bottom floor up through the floor relations,
// and the steps given along one chain.
#include <set>
#include <vector>

namespace kvq::tower {

// The floors the construction order builds together with floors above them.
struct BuildOrderRuleSets {
  // Standard floors that hold a transfer beam, a horizontal transfer column, a transfer column
  // (when the highest natural floor on the standard floor is at or above the transfer floor) or a
  // horizontal transfer brace.
  std::set<int> transfer;
  // Natural floors on whose beams a column or brace of a floor directly above stands, with no
  // column, wall or brace of the lower floor under it. Floors above standard floors of `transfer`
  // are not looked at.
  std::set<int> supporting;
};

// Standard floor by standard floor (those some natural floor uses, ascending): the first transfer
// member, else the first column, else brace, on the beams of each floor below; each logged.
// transferFloor: analysis parameter 105.
BuildOrderRuleSets FindBuildOrderRuleSets(int transferFloor);

// The analysis parameter that holds the construction step of every natural floor.
constexpr int kFloorStepsParameter = 602;

// The construction step of every natural floor (analysis parameter 602) sized to the floor count:
// element 0 the count, element f the step of floor f; floors it did not hold take 0.
std::vector<int> FloorStepsTable(int floors);

// Natural floors in building order, from a floor with no floor below up through the floors above.
using FloorChain = std::vector<int>;

// One chain from every natural floor without floors below (ascending), extended upwards; where a
// floor has several floors above, the chain so far is copied for each but the first, and the copy
// follows that floor. A spatial floor ends its chain. Chains in the order they were made.
std::vector<FloorChain> ConstructionChains();

struct StepRules {
  int floorsPerStep = 1;      // at least 1
  std::set<int> special;      // natural floors built with the two floors above them
  std::set<int> supporting;   // natural floors built with the floor above them
};

// Numbers the steps of one chain from 1: groups of floorsPerStep floors, a special floor taking up
// to two more floors into its step (a special or supporting floor among them starts the next group
// in the same step), and a supporting floor sharing its step with the next group. Writes
// steps[f] for each floor f of the chain (steps must hold them).
void StepChain(const FloorChain& chain, const StepRules& rules, std::vector<int>& steps);

}  // namespace kvq::tower

namespace kvq::tower {

// The picked floors share one step: the smallest of their steps (0 counting as none). Each picked
// floor takes it; the floors above it move by as much as it moved, those below stay, except that a
// floor already holding the common step turns the move into +1 upwards (-1 downwards) for the
// rest of that walk. Picked floors stop a walk; a walk moves a floor once however many relation
// paths reach it. Steps below 1 are then lifted to start at 1. Answers whether a step changed.
bool JoinFloorSteps(const std::set<int>& picked, std::vector<int>& steps);

}  // namespace kvq::tower
