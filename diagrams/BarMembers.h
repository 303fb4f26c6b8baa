#pragma once
// The bar members of the 3D line diagram: a beam, column or brace as the line between its ends with
// short rigid-end lines where its ends are offset from its nodes, a bar split into solid elements as
// one extrusion per element, a transfer beam converted to a shell as that shell, a link brace as a
// node pair, and the circles of released ends. Every line of a bar is tagged with its kind and
// number. A bar naming a node the store does not hold is logged and left out.
#include "diagrams/LineScene.h"

class CPBar;
class CPBE;
class CPBR;
class CPCL;

namespace kvq::diagrams {

// True when the brace's host member carries a link property: the brace is drawn as a node pair.
bool IsLinkBrace(const CPBR& brace);

// On the member's layer, which they leave current; rigid ends on the eccentricity layer.
void DrawBeam(const LineScene& scene, const CPBE& beam);
void DrawColumn(const LineScene& scene, const CPCL& column);
void DrawBrace(const LineScene& scene, const CPBR& brace);
// The solid elements of a split bar on the current layer: a column's as variable extrusions
// standing upright, any other bar's as extrusions of the bottom face.
void DrawBarSolids(const LineScene& scene, const CPBar& bar);
// While the end-release switch is on, a circle of radius 100, 120 mm along the bar from each released end, on
// the current layer; a bar of zero length gets none (logged).
void DrawEndRestraints(const LineScene& scene, const CPBar& bar);

}  // namespace kvq::diagrams
