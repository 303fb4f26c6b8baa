#pragma once
// What the coefficient pages' views share: the floor drawn afresh in plan or 3D, their label layers
// made afresh in a colour of the host's table, and labels written in 3D on a member's plane.
#include "coefficients/PageViewCodes.h"

#include <string>

namespace kvq::coefficients {

struct LayerSpec {
  const wchar_t* name;
  int colour;  // entry of the configured colour table
};

// Makes natural floor n current and draws it afresh for the view's draw mode, which it answers: in
// plan the host's plan drawing with the text style "Standard", in 3D the floor's members (and its
// joints when joints3D is 1). The drawing database is left open for the caller to close.
int DrawPageFloor(int n, int joints3D);
// Removes the layer with its labels and makes it again, empty, in its colour.
void RenewLayer(const LayerSpec& spec);
// A single-line 3D text at the middle of a bar from a to b, in the plane of its frame's first two
// axes (in that order), alignment 17, width factor 0.7.
void SpatialBarText(const std::wstring& text, const float a[3], const float b[3], double height);
// A single-line 3D text at the centre of wall n (1-based in the current floor's walls), in the plane
// of the panel's frame, alignment 4, width factor 0.7; nothing for a wall without a panel.
void SpatialWallText(const std::wstring& text, int n, double height);

}  // namespace kvq::coefficients
