// The pipeline's writing stages: each hands what the run has made so far to the output stage that
// the output layer installed, and keeps the numbering of the file written.
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"

#include <utility>

namespace {

void RunStage(CPProcSS& pipeline, const kvq::gen::OutputStage& stage) {
  if (!stage) return;
  const kvq::gen::RunResult run = kvq::gen::RunResult::Lent(*pipeline.data, pipeline.handoff, pipeline.options);
  // The stage takes the numbering over (not a copy of its hundreds of thousands of entries) and
  // hands back the one of the file it wrote. A stage that throws fails the run; a side model's
  // guard keeps its own copy to put back.
  pipeline.numbering = stage(run, std::move(pipeline.numbering));
}

}  // namespace

void CPProcSS::WriteFea() {
  // The model is complete: what only the building stages search, and the room the tables never
  // filled, give their memory back before the writers take theirs.
  data->ReleaseUnusedTableRoom();
  data->CompactIndexes();
  nodeByFloorJoint.clear();
  if (!options.writeFiles) return;
  RunStage(*this, kvq::gen::InstalledOutputStages().dataFile);
}

void CPProcSS::WriteFeaStiff() { RunStage(*this, kvq::gen::InstalledOutputStages().stiffnessFile); }

void CPProcSS::WriteFeaDebug() { RunStage(*this, kvq::gen::InstalledOutputStages().solidDebugFile); }
