#pragma once
// The numbered layers every calculation diagram draws on, so that the engineer can switch kinds of
// content on and off and a drawer can redraw one kind alone.
#include "host/Color.h"

#include <map>
#include <span>
#include <string>

namespace kvq::diagrams {

struct DiagramLayerRow {
  int number;
  const wchar_t* name;
  hoxColor colour;
};

// The layers the drawers write to by name; the table holds them all.
inline constexpr int kNodeLayer = 0;
inline constexpr int kColumnLayer = 2;
inline constexpr int kBeamLayer = 3;
inline constexpr int kBraceLayer = 4;
inline constexpr int kWallLayer = 5;
inline constexpr int kOpeningLayer = 6;
// The layer every entity goes to while the overlay draws the grey background model.
inline constexpr int kGreyLayer = 14;

// The rows in the order they are registered; numbers run 0 to 30 without 10.
std::span<const DiagramLayerRow> DiagramLayerTable();

// Layer number to the name the drawing gave the layer.
using DiagramLayerNames = std::map<int, std::wstring>;

// Registers every layer with the current drawing (again: harmless) and (re)writes its entry.
void RegisterDiagramLayers(DiagramLayerNames& names);

// Makes the numbered layer current; under overlay 1 the grey layer whatever the number; a number
// without an entry leaves the current layer as it was.
void SelectDiagramLayer(const DiagramLayerNames& names, int overlayMode, int layerNo);

}  // namespace kvq::diagrams
