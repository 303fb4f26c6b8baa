#pragma once
// What the readings of rigid links, members and wall beams share in making line objects: the story
// of a node, the new line, its construction step and temperatures, and its registration.
#include "export/etabs/EtabsModel.h"

#include <string>
#include <vector>

class CPBE;
class CPBeamEle;
class CPDataSS;
class CPWA;

namespace kvq::etabs {

// The story index of a node: the story of its record in allNodes, made there with default fields
// when missing.
int NodeStory(EtabsModel& model, int node);
// A story index of -1 (below the base) counts as the base in story differences.
inline int SpanStory(int story) { return story == -1 ? 0 : story; }

// A new line object whose stiffness modifiers are 1, so that a line the reading gives no modifiers
// writes no modifier line.
EtabsLine NewLine();
// The line's construction step: the given step, or the floor when the step is 0; recorded as a stage
// of the model.
void SetConstructionStep(EtabsModel& model, EtabsLine& line, int step, int floor);
// With temperature loads on (parameter 113), the line's mean temperatures over the nodes.
void SetLineTemperatures(const EtabsModel& model, const std::vector<int>& nodes, float& up, float& down);
// A virtual beam (section VBEAM, role 2) from node i to node j on the story, counted but not yet
// appended; it gets no name key.
EtabsLine VirtualBeam(EtabsModel& model, int nodeI, int nodeJ, int story, int tower);
// Appends the line, counts it and registers its count under the key.
void AppendLine(EtabsModel& model, EtabsLine line, LineKey key);

// A beam element whose beam stands as a wall: the wall's area (or the pieces of its mesh), with a
// virtual beam along its top when wall loads go on virtual beams.
void ReadWallBeam(EtabsModel& model, const CPDataSS& store, const CPBeamEle& element, const CPBE& beam);
// The wall-beam loads as equivalent nodal loads at the wall's top corners (built with the loads).
void WallNodalLoads(EtabsModel& model, const CPDataSS& store, const CPWA& wall);

}  // namespace kvq::etabs
