#pragma once
// The panel of a wall or an infill wall of the floor being loaded: its four corner nodes and arc
// centres, the grid lines of its boundary and the opening it keeps. The host's walls and infill
// walls (WallLoading.cpp, InfillWallLoading.cpp) build their panels with it.
#include "generation/loading/LoadingState.h"

#include <cstdint>
#include <vector>

class CPDataSS;
class CPProcSS;
class CPWA;

namespace kvq::gen {

// An opening as the host places it in a wall, mm: distance from the wall's start, sill height
// above the floor bottom, width, height.
struct HostOpeningPlace {
  int32_t start = 0;
  int32_t sill = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The opening a panel keeps, mm, measured from the panel's bottom; all zero when dropped.
struct PanelOpening {
  int32_t start = 0;
  int32_t sill = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The opening of a panel whose bottom stands `bottom` above the floor bottom: sill and height are
// measured from the bottom (an opening reaching below it is cut there), and a tower storey higher
// than the floor adds its excess (`extraHeight`) to the height. Dropped when it is a small hole (at
// least 300 wide but under 300 high or under 270,000 mm² in area) or a narrow one (under 300 wide)
// that does not span the wall (`spanLength`, mm, longer than its width + 10).
PanelOpening KeptOpening(const HostOpeningPlace& host, int32_t bottom, int32_t extraHeight, double spanLength);

// What a panel is built from.
struct PanelRequest {
  int32_t jointI = 0;  // host joint numbers at the panel's two ends
  int32_t jointJ = 0;
  int32_t grid = 0;    // host grid number of the panel's line
  int32_t centre = 0;  // host joint number of the arc centre, 0 for a straight panel
  float topI = 0.0f;   // elevations of the top and bottom corners, mm
  float topJ = 0.0f;
  float bottomI = 0.0f;
  float bottomJ = 0.0f;
  double moveI[2] = {0.0, 0.0};  // plan displacement of the bottom corners from their joints, mm
  double moveJ[2] = {0.0, 0.0};
  int32_t floorBelow = 0;       // the floor the host gives for the panel's bottom, 0 none
  bool defineSupports = false;  // a support corner takes the joint's node definition
};

// The nodes and boundary of a built panel.
struct WallPanel {
  int32_t bottomI = 0;
  int32_t bottomJ = 0;
  int32_t topJ = 0;
  int32_t topI = 0;
  int32_t topLine = 0;  // id of the top grid line
  int32_t sideI = 0;    // ids of the side grid lines and the bottom grid line, 0 where top and
  int32_t sideJ = 0;    // bottom meet
  int32_t bottomLine = 0;
  int32_t topCentre = 0;  // arc centre nodes of the top and bottom lines, 0 for a straight panel
  int32_t bottomCentre = 0;
  int bottomFloor = 0;  // the floor of the bottom corners' line
  std::vector<int32_t> boundary;
};

// Makes the panel's nodes and, unless it has no area (its top and bottom meet at both ends, or its
// two ends are one), its boundary grid lines: the top on the host grid line, the sides where top
// and bottom differ, the bottom on the floor below. False for a panel left out.
bool BuildWallPanel(CPProcSS& pipeline, StructureLoading& run, const PanelRequest& request, WallPanel& panel);

// The panels of a built panel cut across at points along it (`cuts`: shares of the way from end i,
// ascending, inside (0, 1)): each cut makes a node on the top line at that share (of the arc on an
// arc panel), one on the bottom line across from it (WallCutPoints.h) and a side line between them;
// each panel gets a top and a bottom line of its own on the host grid's floors, about the panel's
// arc centres on an arc, and its outer sides are those of the whole panel (none where the whole
// panel's top meets its bottom). The whole panel's
// top and bottom lines stay in the store for the members that meet the wall along them; the model
// analysis cuts them at the cut nodes into the panels' lines. Empty when a node or line cannot be
// made.
std::vector<WallPanel> CutWallPanel(CPProcSS& pipeline, StructureLoading& run, const PanelRequest& request,
                                    const WallPanel& whole, const std::vector<double>& cuts);

// Writes the corners, boundary and kept opening of a panel into a wall.
void PlacePanel(const WallPanel& panel, const PanelOpening& opening, CPWA& wall);

// A wall id not taken yet: the panel's top grid-line id, else one above the floor's largest wall id.
int32_t FreeWallId(const CPDataSS& store, int floor, int32_t topLine);

// The extra height of the storey of the tower of a joint above the floor's height, mm: 0 when the
// tower data hold no record of it.
int32_t TowerStoreyExcess(const StructureLoading& run, int32_t joint);

}  // namespace kvq::gen
