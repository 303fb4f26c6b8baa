// The load sketch of the 3D line drawer, not built yet: it draws nothing.
#include "diagrams/Drawing.h"
#include "services/Pending.h"

namespace PreModelGraph {
void CDrawing3DLine::DrawLoadSketch(float, float, float, float, float, float) {}
}  // namespace PreModelGraph

namespace {
const kvq::PendingRoutines kPendingLineRedraw(L"diagrams", {L"DrawLoadSketch"});
}  // namespace
