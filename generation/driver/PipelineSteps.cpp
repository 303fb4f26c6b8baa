/*
 * Runs a step after tracing its name, so a step that throws has already been named.
 */
#include "generation/driver/PipelineSteps.h"

#include "services/FrameTrace.h"

namespace kvq::gen {

void RunStep(CPProcSS& pipeline, const PipelineStep& step) {
  kvq::services::Trace(step.name);
  step.run(pipeline);
}

}  // namespace kvq::gen
