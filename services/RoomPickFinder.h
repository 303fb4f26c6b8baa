#pragma once
// The rooms of the host's current floor that a point or window pick in a plan view means.
#include "host/XData.h"

#include <vector>

// A click (the two corners within 10 mm of each other in x and in y) finds every room whose
// outline holds the first corner or passes within 50 mm of it; a window finds every room whose
// outline lies wholly inside it, enlarged by 10 mm on each side. Each room found adds a "QOTAR" set
// (65, the room's host identifier), in room order.
void RoomPickFinder(double x1, double y1, double x2, double y2, std::vector<hoxXDataDict>& found);
