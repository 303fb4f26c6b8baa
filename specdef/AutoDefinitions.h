#pragma once
// Definitions the engineer has set automatically over a floor or the whole building, where the
// default pass alone does not set them: hinged ends of secondary beams, corner columns, composite
// beams with their flange width and slab thickness, and the beams that carry a wall of the floor
// above (SpecDefStore::AutoTransferBeams). What they set is the engineer's (positive), except the
// wall-supporting transfer beams, which become defaults.
#include "specdef/SpecDefStore.h"

class wepModelFloor;

// Asks for the materials and the scope (the option dialog of sub-beam hinges); on OK with at least
// one material, hinges the outer ends of every span that is no cantilever of every secondary
// continuous beam of those materials (spans of other materials always), on the current standard
// floor or on every one. The current floor is current again afterwards.
void AutoHingeSubBeams(SpecDefStore* store);
// Asks for the scope (the option dialog of corner columns); on OK marks the columns standing on a
// convex corner of the outline of the current standard floor, or of every standard floor that is
// no spatial floor, as corner columns.
void AutoCornerColumns(SpecDefStore* store);
// Gives every steel I or rolled beam of the current standard floor with a slab beside it its
// composite data: the effective flange width from the span and the slab spans beside it, the slab
// thickness. Beams that have composite data keep it (said once on the command line). subBeamsOnly:
// secondary beams only.
void AutoCompositeBeams(SpecDefStore* store, int subBeamsOnly);
// Sets the upper-wall mark of the store's beams (the records of the current standard floor): a
// concrete beam under a wall of a floor above whose two end joints both carry that wall is marked
// with the beams of its span and of the next span up to a column.
void MarkWallSupportingBeams(SpecDefStore* store);
// The slab spans beside beam segment (1-based) of the floor model: for each side's slab of at
// least 10 mm thickness, the side of its minimum-area enclosing rectangle that runs most nearly
// across the beam; 0 for a side without such a slab or whose outline encloses no area.
void SlabSpansBesideBeam(const wepModelFloor& floor, int segment, float* left, float* right);
