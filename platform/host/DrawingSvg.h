#pragma once
// The drawing as an SVG picture, for reviewers of the host program's runs: every entity of a
// visible layer in its colour (one too dark to read on it lifted) on a black ground, lines as wide
// in drawing units as 0.2 % of the picture's larger side, and an entity's extended data (with the
// tip the view's point monitor shows for it) as the tooltip of its shape. A plan drawing (render
// mode 1) is seen from above, y up, texts placed by their alignment; a 3D drawing (render mode 2)
// is seen isometrically from the south-west, extrusions and plane faces as faces drawn far to near.
#include "host/DrawingDatabase.h"

#include <functional>
#include <string>
#include <vector>

struct SvgStyle {
  // Layers whose closed outlines (poly-curves, circles) are filled, half transparent: walls and
  // columns then read as solid shapes, not as thin frames.
  std::vector<std::wstring> filledLayers;
  // The tip shown for an entity under the cursor (none: extended data only).
  std::function<std::wstring(hoxEntityId)> tip;
};

std::string DrawingSvg(const DrawingDatabase& drawing, const SvgStyle& style = {});
// The isometric picture, whatever the render mode.
std::string DrawingSvgIsometric(const DrawingDatabase& drawing, const SvgStyle& style = {});
