#pragma once
// A named step of a stage of the pipeline. The stages run their steps through RunStep, which notes
// each step's name in the trace before it runs, so that the order of a stage is visible whether
// its steps are built or not.
class CPProcSS;

namespace kvq::gen {

struct PipelineStep {
  const wchar_t* name;
  void (*run)(CPProcSS& pipeline);
};

void RunStep(CPProcSS& pipeline, const PipelineStep& step);

}  // namespace kvq::gen

// A step that calls the pipeline's operation of that name.
#define KVQ_STEP(operation)                                          \
  ::kvq::gen::PipelineStep {                                         \
    L## #operation, [](CPProcSS& pipeline) { pipeline.operation(); } \
  }
