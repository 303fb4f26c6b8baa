#pragma once
// The envelope view (mode "VORN_ENVELOPE"): the current natural floor in plan or 3D with the label
// "包络" on every member marked for envelope design, and the picks that mark and unmark members.

void EnterEnvelopeView();
void RedrawEnvelopeView();
// The envelope labels of natural floor n on layer "VORN_ENVELOPE" (the host's current floor must
// be n's standard floor); draw mode 2 plan, 3 3D, 0 the view's. A marked member number the host
// cannot resolve is left out.
void DrawEnvelope(int floor, int drawMode);
// Marks (add) or unmarks the members the engineer picks in the view, through the member panel's
// kind switches.
void PickEnvelopeMembers(bool add);
