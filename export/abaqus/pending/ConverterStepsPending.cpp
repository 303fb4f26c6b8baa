// Converter steps of the ABAQUS export not built yet: each does nothing, so the export runs
// through and its files hold what the built steps give.
#include "export/abaqus/model/FeaInfoReader.h"
#include "services/Pending.h"

namespace kvq::abaqus {

void FeaInfoReader::ReadSlabs(DataModel&, const CPDataSS&) {}

namespace {
const PendingRoutines kPending(L"export/abaqus",
                               {L"FeaInfoReader::ReadSlabs"});
}  // namespace

}  // namespace kvq::abaqus
