#pragma once
// The steps of building the design data, in the order BuildToQelmData runs them. Each fills its
// part of the record set from the context's data store.
namespace kvq::output {

class BuildContext;

// The tower floors of the towers that hold nodes, with their related towers, height, bottom level
// and flags; the floor-relation and multi-tower flags.
void BuildTowerFloors(BuildContext& context);
// Every node's record, and the sums of its tower floor: node totals, weights and the load-case
// sums of nodal loads; then the totals of member end nodes without a floor or tower and the loads
// of the members.
void BuildNodesAndTowerSums(BuildContext& context);
// The link node pairs: the store's node couplings, then the end nodes of link braces.
void BuildLinkNodePairs(BuildContext& context);
// The floor groups with the records of beams, columns and braces of each floor (beams without a
// host number once, in the free group).
void BuildBars(BuildContext& context);
// Coupling beams formed in walls and design walls of every floor; the panels of every wall.
void BuildWalls(BuildContext& context);
void BuildPanels(BuildContext& context);
// Slabs with sub-element or sub-region data, and the links of every floor.
void BuildSlabs(BuildContext& context);
void BuildLinks(BuildContext& context);
// The towers of members on basement floors, found from the enclosures of the towers above.
void AssignBasementTowers(BuildContext& context);

}  // namespace kvq::output
