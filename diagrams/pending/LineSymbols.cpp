// The load symbols of the 3D line diagram, not built yet: they draw nothing.
#include "diagrams/LineSymbols.h"
#include "services/Pending.h"

namespace kvq::diagrams {
void DrawBarLoads(const LineScene&, const CPBar&) {}
void DrawWallLineLoads(const LineScene&, const CPWA&) {}
void DrawWallSurfaceLoads(const LineScene&, const CPWA&) {}
void DrawSlabLoads(const LineScene&, const CPSB&) {}
}  // namespace kvq::diagrams

namespace {
const kvq::PendingRoutines kPendingLineSymbols(
    L"diagrams", {L"DrawBarLoads", L"DrawSlabLoads", L"DrawWallLineLoads", L"DrawWallSurfaceLoads"});
}  // namespace
