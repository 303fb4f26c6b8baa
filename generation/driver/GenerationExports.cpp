// The exported generation functions through which the host and sibling modules start a generation
// without the command line.
#include "generation/Generation.h"

extern "C" {

void GenFEAModel() { GenerateAnalysisModel(0); }

void GenFEAModel_QT3D() { GenerateAnalysisModel(1); }

// The transfer run divides members and spares wall beams from refinement as the export interfaces'
// published request asks.
void GenFEAModel_Trans() { kvq::gen::RunRequestedTransfer(); }

}  // extern "C"
