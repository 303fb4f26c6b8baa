#pragma once
// What the construction-order and envelope views share: the floor drawn in plan or 3D under the
// views' member labels, their label layers, entering such a view, and the pick of members through
// the member panel's kind switches.
#include "tower/TowerData.h"

#include <functional>

class CDlgBuildOrderGJ;

namespace kvq::tower {

// The draw mode of the definition views: 2 plan, 3 3D.
int MemberViewDrawMode();
// The layer emptied (made first when missing) in configured colour `colour`.
void PrepareLabelLayer(const wchar_t* name, int colour);
// Enters the view's mode (quitting the tower module first when it is current): the host model
// header, natural floors in the floor list, the project information and the tower data, then
// redraw. Nothing when the mode is current already.
void EnterMemberView(const wchar_t* mode, void (*redraw)());
// Starts a redraw of natural floor n: its standard floor current, the drawing cleared, the render
// mode of the view's draw mode, which it answers.
int BeginMemberViewRedraw(int floor);
// The floor's members: the host's plan drawing (draw mode 2) or its 3D members and joints.
void DrawFloorMembers(int floor, int drawMode);

// Repeats a pick of columns, beams, walls and braces until the engineer ends it, with the member
// panel shown (its step controls shown or hidden) and closed at the end. For each picked member of
// a kind the panel lets through, apply(key) runs with (floor identifier of the current natural
// floor, member number) and answers whether it changed anything; once something changed, redraw(n)
// runs after each pick with the current natural floor n.
void PickPanelMembers(const wchar_t* prompt, bool showStep,
                      const std::function<bool(const CDlgBuildOrderGJ&, StructureTowerInfo::CPTowPre::FloorKey)>& apply,
                      const std::function<void(int)>& redraw);

}  // namespace kvq::tower
