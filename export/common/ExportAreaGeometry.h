#pragma once
// The reshaping of wall panels and bars that the writers of outside programs need before they write
// them: a panel with an opening cut into piers and spandrels, and an arc bar replaced by straight
// chords. Lengths are whole millimetres; plan distances are truncated to whole numbers.
#include "export/common/ExportModel.h"

#include <vector>

namespace kvq::exporter {

// Narrowest opening that cuts a panel, and narrowest strip beside an opening that stays a piece of
// its own (a narrower one is taken into the opening).
constexpr int kNarrowestOpening = 100;
constexpr int kNarrowestStrip = 180;

// Cuts a wall panel around its opening. Both lists are emptied first. A panel without opening, or
// with one narrower than 100, comes back whole as the only pier. Otherwise strips narrower than
// 180 beside the opening (before it, after it, above it) are taken into the opening, and the
// pieces are: the left pier (panel start to the opening), the lower spandrel (under the opening,
// when it has a sill), the right pier (the opening to the panel end) and the upper spandrel (above
// the opening). Spandrels span the opening's stored plan points. A piece is a fresh record with the
// panel's thickness and material, no opening, and its four corners in the panel's corner order
// (bottom start, bottom end, top end, top start). The panel itself is left as it was.
void SplitAroundOpening(const ExportArea& panel, std::vector<ExportArea>& piers, std::vector<ExportArea>& spandrels);

// The plan vertices of an arc's chords: the start, the trial points that lie on the arc (within 50)
// in their order along it, and the end. The arc is the shorter one about the centre from start to
// end (a half circle runs counter-clockwise), as the analysis model measures arc lengths; the
// `trialCount` trial points are spread evenly round the full circle of radius `radius` about the
// centre, the first at angle 0, their angles summed in single precision. A vertex closer than
// `shortest` to the one kept before it is passed over (the end takes the place of the last one
// kept), so that consecutive vertices are at least `shortest` apart and the chords join end to end
// from the start to the end; an arc shorter than that is one chord.
std::vector<PlanPoint> ArcChordVertices(const PlanPoint& start, const PlanPoint& end, const PlanPoint& centre,
                                        int radius, int trialCount, int shortest);

// The number of trial points of an arc bar of the given radius: π / atan2(500, radius), truncated.
int ArcBarTrialCount(int radius);

// Replaces an arc bar by straight chord bars, appended to `chords` in order from its start: copies
// of the bar with their plan ends on consecutive chord vertices (the z values of the bar's ends
// stay) and `fromArc` 1; chords are at least 50 long in plan. Node ids are not changed.
void DiscretiseArcBar(const ExportBar& bar, std::vector<ExportBar>& chords);

// The number of trial points of an arc wall of the given radius: 24 below a radius of 5000, else
// π / atan2(halfChord, radius), truncated; 0 when that needs a half chord above 0 and it is not.
int ArcWallTrialCount(int radius, double halfChord);

// Replaces an arc wall panel by straight chord panels about its arc centre node, appended to
// `chords` in order from its start (trial points as ArcWallTrialCount gives, chords at least 50
// long in plan). A chord panel has the wall's id, kind, thickness and material, `fromArc` 1, its
// plan length, and its corners on two consecutive chord vertices between the z of the wall's
// bottom-end and top-end corners. The wall's loads follow: a distributed load spans each chord
// (positions 0 and the chord's length); a point load, whose position is its length along the arc
// from the wall's start, goes to the one chord that carries it, at its distance from that chord's
// start; other loads are copied. The wall's opening is shared out by its angular span: a chord
// wholly inside it is all opening, a chord across its start or its end takes the part it covers,
// a chord across all of it holds it whole, and the others have none. A wall whose centre node the
// model lacks is reported (as a dangling id), and one that needs a half chord above 0 and is given
// none is reported; neither gives chords.
void DiscretiseArcWall(const ExportModel& model, const ExportArea& wall, std::vector<ExportArea>& chords,
                       double halfChord);

// Splits a multi-node area, given by its node ids in order round its outline, into elements of
// three or four of its own node ids (the polygon splitter on the nodes' plan points; each element
// in the outline's sense). `elements` is emptied first. False, with no element, when a node is
// not in the model (reported as a dangling id) or the outline cannot be split (reported).
bool SubdivideAreaPolygon(const ExportModel& model, const std::vector<int>& nodeIds,
                          std::vector<std::vector<int>>& elements);

}  // namespace kvq::exporter
