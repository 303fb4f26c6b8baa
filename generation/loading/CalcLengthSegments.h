#pragma once
// The calculation-length segments of a host column mapped onto its column elements: two segment
// lists re-cut onto common breakpoints (the ends of their segments and of the elements).
#include "coefficients/Coefficients.h"

#include <vector>

class CPCL;

// Re-cuts lists a and b onto the breakpoints of both lists and of the elements of group (the pieces
// of one host column on one floor), measured from the bottom of the lowest element; total is the
// sum of the elements' lengths, mm. Breakpoints closer than 51 mm to the one above merge; each new
// segment copies the first record of its list that covers it within 50 mm, or stays empty.
void RepartitionCalcLenSegments(ColumnCalcLengthCoef::SegmentList& a, ColumnCalcLengthCoef::SegmentList& b,
                                const std::vector<CPCL*>& group, double total);
