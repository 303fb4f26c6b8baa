#pragma once
// The labels, node symbols and load symbols of the 3D line diagram that the member, plate and node
// passes draw after an object's geometry. Each draws on the layers it chooses and makes current
// again the layer that was current when it began.
#include "diagrams/LineScene.h"

#include <cstdint>

class CPBar;
class CPBE;
class CPBR;
class CPCL;
class CPJD;
class CPSB;
class CPWA;

namespace kvq::diagrams {

// The label of a member, wall or node, by the label switches, on the kind's text layer; the layer
// current before is current again afterwards. An empty label draws nothing.
void DrawBeamLabel(const LineScene& scene, const CPBE& beam);
void DrawColumnLabel(const LineScene& scene, const CPCL& column);
void DrawBraceLabel(const LineScene& scene, const CPBR& brace);
void DrawWallLabel(const LineScene& scene, const CPWA& wall);
void DrawNodeLabel(const LineScene& scene, const CPJD& node);

// The node's point on the current layer, tagged with the node, then its label.
void DrawNodePointAndLabel(const LineScene& scene, const CPJD& node);
// The support symbols of a node on the current layer: vertical base spring, soil springs, and for
// supported nodes the restraint cube with its restrained degrees of freedom.
void DrawNodeSupport(const LineScene& scene, const CPJD& node);
// The symbol of a node tied to one partner or lying between two (second partner 0 or -1: one), on
// the pair layers, one of which it leaves current; a partner the store does not hold is logged and
// left out.
void DrawNodePair(const LineScene& scene, int32_t node, int32_t firstPartner, int32_t secondPartner);

// The load symbols of the load cases ticked in the panel.
void DrawBarLoads(const LineScene& scene, const CPBar& bar);
void DrawWallLineLoads(const LineScene& scene, const CPWA& wall);
void DrawWallSurfaceLoads(const LineScene& scene, const CPWA& wall);
void DrawSlabLoads(const LineScene& scene, const CPSB& slab);

}  // namespace kvq::diagrams
