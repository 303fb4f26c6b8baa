#pragma once
// The steps of building the design data, in the order BuildToQelmData runs them. Each fills its
// part of the record set from the context's data store (the bar records may instead be taken one at
// a time, by a writer that does not keep them).
#include "output/designdata/RecordStream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kvq::output {

class BuildContext;
class WallFactsTable;

// The tower floors of the towers that hold nodes, with their related towers, height, bottom level
// and flags; the floor-relation and multi-tower flags. Then their sums: node totals, weights and the
// load-case sums of nodal loads (found in the same walk over the nodes as the towers that hold
// them), then the totals of member end nodes without a floor or tower and the loads of the members.
void BuildTowerFloors(BuildContext& context);
// Every node's record in id order, made one at a time as it is taken; BuildNodes keeps them in the
// record set.
std::unique_ptr<RecordStream<DsdNode>> NodeRecordsOf(const BuildContext& context);
void BuildNodes(BuildContext& context);
// The link node pairs: the store's node couplings, then the end nodes of link braces.
void BuildLinkNodePairs(BuildContext& context);
// The tower each node of a basement floor takes, for the basement members' records that follow.
void FindBasementNodeTowers(BuildContext& context);
// Appends the wall's four corner nodes, or for a wall the store does not hold -1, a node no tower
// was given: the nodes whose towers a basement member's tower is found from.
void AppendWallTowerNodes(const BuildContext& context, int32_t wallId, std::vector<int32_t>& nodes);
// The records of beams, columns and braces, made one at a time as they are taken, each listed in its
// floor's group (beams without a host number once, in the free group) as it is made. The floor
// groups are made empty first.
std::unique_ptr<BarRecordStreams> BarRecordsOf(BuildContext& context);
// Those records kept in the record set.
void BuildBars(BuildContext& context);
// The records of coupling beams formed in walls, in id order, made one at a time as they are taken,
// each with the tower of a basement beam; every floor's beams are listed in its group, and in the
// envelope set when they take part, when the stream is made. They read the facts of their walls from
// the table the design walls read them from. BuildWallBeams keeps them in the record set.
std::unique_ptr<RecordStream<DsdWallBeam>> WallBeamRecordsOf(BuildContext& context, WallFactsTable& wallFacts);
void BuildWallBeams(BuildContext& context, WallFactsTable& wallFacts);
// The records of design walls in id order, made one at a time as they are taken, each with the tower
// of a basement wall; every wall is listed in its floor's group, and in the envelope set when it
// takes part, when the stream is made. BuildDesignWalls keeps them in the record set.
std::unique_ptr<RecordStream<DsdWall>> DesignWallRecordsOf(BuildContext& context, WallFactsTable& wallFacts);
void BuildDesignWalls(BuildContext& context, WallFactsTable& wallFacts);
// The panels of every wall in id order, made one at a time as they are taken; BuildPanels keeps them
// in the record set.
std::unique_ptr<RecordStream<DsdPanel>> PanelRecordsOf(const BuildContext& context);
void BuildPanels(BuildContext& context);
// Slabs with sub-element or sub-region data, and the links of every floor.
void BuildSlabs(BuildContext& context);
void BuildLinks(BuildContext& context);
// A coupling beam record of a basement floor takes the tower the first two corners of its first wall
// took (a beam without a wall, or of a wall the store does not hold, keeps its base tower).
void AssignWallBeamBasementTower(const BuildContext& context, DsdWallBeam& record);

}  // namespace kvq::output
