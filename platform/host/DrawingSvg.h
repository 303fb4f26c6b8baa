#pragma once
// The drawing seen from above as an SVG picture, for reviewers of the host program's runs: every
// entity of a visible layer in its colour (one too dark to read on it lifted) on a black ground,
// y up, lines as wide in drawing units as 0.2 % of the picture's larger side, texts placed by their
// alignment, and a member entity's "QOTAR" data as the tooltip of its shape.
#include "host/DrawingDatabase.h"

#include <string>
#include <vector>

struct SvgStyle {
  // Layers whose closed outlines (poly-curves, circles) are filled, half transparent: walls and
  // columns then read as solid shapes, not as thin frames.
  std::vector<std::wstring> filledLayers;
};

std::string DrawingSvg(const DrawingDatabase& drawing, const SvgStyle& style = {});
