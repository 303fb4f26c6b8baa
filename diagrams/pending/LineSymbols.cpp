// The slab load labels of the 3D line diagram, not built yet: they draw nothing.
#include "diagrams/LineSymbols.h"
#include "services/Pending.h"

namespace kvq::diagrams {
void DrawSlabLoads(const LineScene&, const CPSB&) {}
}  // namespace kvq::diagrams

namespace {
const kvq::PendingRoutines kPendingLineSymbols(
    L"diagrams", {L"DrawSlabLoads"});
}  // namespace
