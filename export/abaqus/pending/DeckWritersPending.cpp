// Card writers of the ABAQUS input deck not built yet: each writes nothing, so the part files
// exist and hold what the built writers give.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/driver/MailControl.h"
#include "services/Pending.h"

namespace kvq::abaqus {

// Gives these AbaqusInpWriter members empty bodies, so that a call returns at once with the stream
// and the model unchanged. The parameters carry no names because nothing reads them. Each member
// may be defined only once in the program: when a body is written in another source file, its line
// here has to go in the same change, or the linker reports a duplicate definition. The list at the
// end of the file names the same members as text and has to be kept in step by hand.
void AbaqusInpWriter::WriteBeamElements(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteConnectors(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteSlabShells(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteMassElements(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteRebar(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteWallRebarLayers(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteSlabRebarLayers(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteRebarTrusses(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteSections(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteRigidFloorCouplings(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteSprings(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteInPlaneRigidCouplings(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteNonstructuralMass(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteFrequencyStep(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteConstructionStages(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteStaticStep(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteLiveLoadAndOutputs(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteTimeHistoryStep(TextStream&, DataModel&) {}
void AbaqusInpWriter::WritePushoverStep(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteConstructionGroups(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteExplicitImportInp(TextStream&, DataModel&) {}
void AbaqusInpWriter::WriteOutputElsets(TextStream&, DataModel&) {}

// The solver tables of the hand-over's data file.
void AbaqusInpWriter::WriteNonConformConstraints(TextStream&, const DataModel&) const {}
// Unlike the writers above, this member and the one before it are const and take the model as
// const. A definition has to repeat both exactly, since a body without them does not match the
// declaration in the class and fails to compile.
void AbaqusInpWriter::WriteRoomSlabInf(TextStream&, const DataModel&) const {}

namespace {
// The names are plain strings, so the compiler does not notice one that is misspelled or left
// behind after its member has moved; remove the entry together with the empty body. The object has
// namespace scope and is built during static initialisation, before any writer is called in the
// normal course of the program. Being const and in an unnamed namespace, it is private to this
// source file, so other files can use the name kPending for lists of their own.
const PendingRoutines kPending(L"export/abaqus", {L"AbaqusInpWriter::WriteBeamElements",
                                                  L"AbaqusInpWriter::WriteConnectors",
                                                  L"AbaqusInpWriter::WriteSlabShells",
                                                  L"AbaqusInpWriter::WriteMassElements",
                                                  L"AbaqusInpWriter::WriteRebar",
                                                  L"AbaqusInpWriter::WriteWallRebarLayers",
                                                  L"AbaqusInpWriter::WriteSlabRebarLayers",
                                                  L"AbaqusInpWriter::WriteRebarTrusses",
                                                  L"AbaqusInpWriter::WriteSections",
                                                  L"AbaqusInpWriter::WriteRigidFloorCouplings",
                                                  L"AbaqusInpWriter::WriteSprings",
                                                  L"AbaqusInpWriter::WriteInPlaneRigidCouplings",
                                                  L"AbaqusInpWriter::WriteNonstructuralMass",
                                                  L"AbaqusInpWriter::WriteFrequencyStep",
                                                  L"AbaqusInpWriter::WriteConstructionStages",
                                                  L"AbaqusInpWriter::WriteStaticStep",
                                                  L"AbaqusInpWriter::WriteLiveLoadAndOutputs",
                                                  L"AbaqusInpWriter::WriteTimeHistoryStep",
                                                  L"AbaqusInpWriter::WritePushoverStep",
                                                  L"AbaqusInpWriter::WriteConstructionGroups",
                                                  L"AbaqusInpWriter::WriteExplicitImportInp",
                                                  L"AbaqusInpWriter::WriteOutputElsets",
                                                  L"AbaqusInpWriter::WriteNonConformConstraints",
                                                  L"AbaqusInpWriter::WriteRoomSlabInf"});
}  // namespace

}  // namespace kvq::abaqus
