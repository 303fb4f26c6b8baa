// Sections of the calculation data file with the model's elements: section tables, frames and
// trusses with their releases, planar slab elements, infill-wall springs, beam-to-wall records,
// links, springs and penalty elements. Not built yet: each writes nothing.
#include "generation/driver/CPProcSS.h"
#include "plugin/services/Pending.h"

void CPProcSS::WriteFeaSections() {}
void CPProcSS::WriteFeaSprings() {}
void CPProcSS::WriteFeaLinks() {}
void CPProcSS::WriteFeaFrames() {}
void CPProcSS::WriteFeaFrameReleases() {}
void CPProcSS::WriteFeaPlanar() {}
void CPProcSS::WriteFeaPenalty() {}
void CPProcSS::WriteFeaInfillSprings() {}
void CPProcSS::WriteFeaBeamWallLinks() {}

namespace {
const kvq::PendingRoutines kPending(L"output",
                                    {L"WriteFeaSections", L"WriteFeaSprings", L"WriteFeaLinks", L"WriteFeaFrames",
                                     L"WriteFeaFrameReleases", L"WriteFeaPlanar", L"WriteFeaPenalty",
                                     L"WriteFeaInfillSprings", L"WriteFeaBeamWallLinks"});
}  // namespace
