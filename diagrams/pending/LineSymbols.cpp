// The labels, node symbols and load symbols of the 3D line diagram, not built yet: they draw
// nothing.
#include "diagrams/LineSymbols.h"
#include "services/Pending.h"

namespace kvq::diagrams {
void DrawBeamLabel(const LineScene&, const CPBE&) {}
void DrawColumnLabel(const LineScene&, const CPCL&) {}
void DrawBraceLabel(const LineScene&, const CPBR&) {}
void DrawWallLabel(const LineScene&, const CPWA&) {}
void DrawNodeLabel(const LineScene&, const CPJD&) {}
void DrawNodeSupport(const LineScene&, const CPJD&) {}
void DrawNodePair(const LineScene&, int32_t, int32_t, int32_t) {}
void DrawBarLoads(const LineScene&, const CPBar&) {}
void DrawWallLineLoads(const LineScene&, const CPWA&) {}
void DrawWallSurfaceLoads(const LineScene&, const CPWA&) {}
void DrawSlabLoads(const LineScene&, const CPSB&) {}
}  // namespace kvq::diagrams

namespace {
const kvq::PendingRoutines kPendingLineSymbols(
    L"diagrams", {L"DrawBarLoads", L"DrawBeamLabel", L"DrawBraceLabel", L"DrawColumnLabel", L"DrawNodeLabel",
                  L"DrawNodePair", L"DrawNodeSupport", L"DrawSlabLoads", L"DrawWallLabel", L"DrawWallLineLoads",
                  L"DrawWallSurfaceLoads"});
}  // namespace
