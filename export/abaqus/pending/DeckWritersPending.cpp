// Card writers of the ABAQUS input deck not built yet: each writes nothing, so the part files
// exist and hold what the built writers give.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/driver/MailControl.h"
#include "services/Pending.h"

namespace kvq::abaqus {

void AbaqusInpWriter::WriteConstructionStages(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteTimeHistoryStep(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteConstructionGroups(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteExplicitImportInp(TextStream&, DataModel&) {}

// The hand-over to the elasto-plastic solver.
void MailControl::WriteInfoToKVQEP() {}

namespace {
const PendingRoutines kPending(L"export/abaqus", {L"AbaqusInpWriter::WriteConstructionStages",
                                                  L"AbaqusInpWriter::WriteTimeHistoryStep",
                                                  L"AbaqusInpWriter::WriteConstructionGroups",
                                                  L"AbaqusInpWriter::WriteExplicitImportInp",
                                                  L"MailControl::WriteInfoToKVQEP"});
}  // namespace

}  // namespace kvq::abaqus
