// The hand-over to the elasto-plastic solver, not built yet: it writes nothing.
#include "export/abaqus/driver/MailControl.h"
#include "services/Pending.h"

namespace kvq::abaqus {

void MailControl::WriteInfoToKVQEP() {}

namespace {
const PendingRoutines kPending(L"export/abaqus", {L"MailControl::WriteInfoToKVQEP"});
}  // namespace

}  // namespace kvq::abaqus
