// The pipeline's writing stages: each hands what the run has made so far to the output stage that
// the output layer installed, and keeps the numbering of the file written.
#include "generation/driver/CPProcSS.h"

namespace {

void RunStage(CPProcSS& pipeline, const kvq::gen::OutputStage& stage) {
  if (!stage) return;
  const kvq::gen::RunResult run = kvq::gen::RunResult::Lent(*pipeline.data, pipeline.handoff, pipeline.options);
  pipeline.numbering = stage(run, pipeline.numbering);
}

}  // namespace

void CPProcSS::WriteFea() {
  if (!options.writeFiles) return;
  RunStage(*this, kvq::gen::InstalledOutputStages().dataFile);
}

void CPProcSS::WriteFeaStiff() { RunStage(*this, kvq::gen::InstalledOutputStages().stiffnessFile); }

void CPProcSS::WriteFeaDebug() { RunStage(*this, kvq::gen::InstalledOutputStages().solidDebugFile); }
