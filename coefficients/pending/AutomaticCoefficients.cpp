// The automatic effective-length and live-load reduction rules and the host's column lengths.
// Not built yet: the stores keep only what the engineer set, and a column list asked of the host
// stays as it was.
#include "coefficients/Coefficients.h"
#include "services/Pending.h"

namespace ColumnCalcLengthCoef {
void FillColumnLengthsFromHost(std::int32_t, std::int32_t, int, SegmentList&) {}
void ComputeColumnCalcLength(CColMuStore*) {}
}  // namespace ColumnCalcLengthCoef

namespace LiveLoadReduce {
void ComputeLiveLoadReduction(CVornLLReduce*) {}
}  // namespace LiveLoadReduce

namespace {
const kvq::PendingRoutines kPending(L"coefficients", {L"ColumnCalcLengthCoef::FillColumnLengthsFromHost",
                                                      L"ColumnCalcLengthCoef::ComputeColumnCalcLength",
                                                      L"LiveLoadReduce::ComputeLiveLoadReduction"});
}  // namespace
