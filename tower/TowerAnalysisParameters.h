#pragma once
// The analysis parameters that steer the automatic tower analysis (its settings dialog edits them).
namespace kvq::tower {

constexpr int kAutomaticAreasParameter = 626;   // non-zero: the tower areas of each floor are searched
constexpr int kWholeBasementsParameter = 636;   // non-zero: basements stay whole floors when searched
constexpr int kReferenceFloorParameter = 634;   // above it a tower may not split; below 1 no limit
constexpr int kEnvelopeDesignParameter = 625;   // envelope design of the towers and the whole

}  // namespace kvq::tower
