// The exported generation functions through which the host and sibling modules start a generation
// without the command line.
#include "generation/Generation.h"
#include "model/RunFlags.h"

namespace {

// Clears the full-run switch for a scope and sets it back to 1 however the scope is left.
class PartialRun {
 public:
  PartialRun() { GenFullRun = 0; }
  ~PartialRun() { GenFullRun = 1; }
  PartialRun(const PartialRun&) = delete;
  PartialRun& operator=(const PartialRun&) = delete;
};

}  // namespace

extern "C" {

void GenFEAModel() { GenerateAnalysisModel(0); }

void GenFEAModel_QT3D() { GenerateAnalysisModel(1); }

void GenFEAModel_Trans() {
  PartialRun partial;
  GenerateAnalysisModel(0);
}

}  // extern "C"
