// Every load on one member of the calculation model, by the member's kind.
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loads/MemberKindLoads.h"
#include "generation/loads/WindAndTemperatureLoads.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/ElementTypeCode.h"
#include "model/Slab.h"
#include "model/Wall.h"

void CollectMemberLoads(CPProcSS& pipeline, CPGJ& member) {
  switch (ElementTypeCode(member)) {
    case kWallTypeCode: kvq::gen::CollectWallLoads(pipeline, static_cast<CPWA&>(member)); break;
    case kBeamTypeCode: kvq::gen::CollectBeamLoads(pipeline, static_cast<CPBE&>(member)); break;
    case kColumnTypeCode: kvq::gen::CollectColumnLoads(pipeline, static_cast<CPCL&>(member)); break;
    case kBraceTypeCode: kvq::gen::CollectBraceLoads(pipeline, static_cast<CPBR&>(member)); break;
    case kSlabTypeCode: kvq::gen::AddSlabTemperatureGradients(pipeline, static_cast<CPSB&>(member)); break;
    default: break;  // ElementTypeCode has told the engineer
  }
}
