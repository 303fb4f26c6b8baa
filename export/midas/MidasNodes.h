#pragma once
// The nodes of a MIDAS model. Every build step that needs a node goes through here: the nodes of
// the analysis model keep their ids as keys, nodes the exporter makes where the analysis model has
// none take the keys -1, -2, ...; both are numbered by the build context's one node counter and
// share one index of positions, so that a position is one node across walls and steps.
#include "export/midas/MidasExportJob.h"

#include <string>

class CPDataSS;
class CPJD;

namespace kvq::midas {

// Whether vertical seismic action is on (analysis parameter 604 is 60403 or 60404): the nodes'
// masses then act in Z too.
bool VerticalSeismicOn();

// Enters an analysis node into the model's nodes under its id, with its number, stage, masses,
// supports, local axis and nodal loads, and indexes its position. Returns the id (also when the
// node is already in), or 0 when its coordinates are not finite numbers: then nothing is added and
// the node is reported.
int AddAnalysisNode(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPJD& node);

// The node at a position that has no analysis node: the key of the node already indexed there, or
// a new added node (key nextAddedKey, counting down). Either way a number is taken from the node
// counter and written to number, so a position found again leaves a gap in the numbers.
int AddNodeAt(MidasBuildContext& context, MidasModel& model, float x, float y, float z, int floor, int& number,
              int stage);

// Indexes the node's position: 0 when the position was new (the node is stored under it), else
// the key of the node already there.
int RegisterNodePosition(MidasBuildContext& context, const MidasNode& node);

// With the elements built: every node that an element uses takes the earliest stage among its
// elements, so that it stands in a stage the file declares and no later than its first element; a
// node no element uses takes the latest declared stage not after its own, else the first declared
// stage. Nothing changes when no stage is declared.
void SettleNodeStages(MidasModel& model);

}  // namespace kvq::midas
