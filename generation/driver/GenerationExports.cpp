// The exported generation functions through which the host and sibling modules start a generation
// without the command line.
#include "generation/Generation.h"

extern "C" {

void GenFEAModel() { GenerateAnalysisModel(0); }

void GenFEAModel_QT3D() { GenerateAnalysisModel(1); }

void GenFEAModel_Trans() { GenerateAnalysisModel(kvq::gen::RunOptions::Transfer()); }

}  // extern "C"
