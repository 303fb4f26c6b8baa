#pragma once
// The drawing seen from above as an SVG picture, for reviewers of the host program's runs: every
// entity of a visible layer in its colour on a black ground, y up, texts placed by their alignment,
// and a member entity's "QOTAR" data as the tooltip of its shape.
#include "host/DrawingDatabase.h"

#include <string>

std::string DrawingSvg(const DrawingDatabase& drawing);
