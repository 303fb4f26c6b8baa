// The load symbols of the 3D line diagram, not built yet: they draw nothing.
#include "diagrams/LineSymbols.h"
#include "services/Pending.h"

namespace kvq::diagrams {
void DrawWallSurfaceLoads(const LineScene&, const CPWA&) {}
void DrawSlabLoads(const LineScene&, const CPSB&) {}
}  // namespace kvq::diagrams

namespace {
const kvq::PendingRoutines kPendingLineSymbols(
    L"diagrams", {L"DrawSlabLoads", L"DrawWallSurfaceLoads"});
}  // namespace
