#pragma once
// The generation driver: one run of the model-building pipeline with its check report, reached from
// the gendata commands and the exported generation functions.
#include "generation/Generation.h"
#include "mfc/CString.h"

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CPDataSS;
class CPProcSS;

// Builds the pipeline on the module's data store, makes that store current, runs it, and keeps a
// copy of its member division nodes.
void RunModelPipeline();

// The monitor-section routine of a run: runs the pipeline, leaves the section, answers 0.
int GenDataInMonitor(void* parameter);

// The local time of a time value formatted by wcsftime (128 characters at most); empty when the
// time is invalid or the text does not fit.
CString FormatLocalTime(std::time_t time, const wchar_t* format);

// Member id → the nodes at which the member is divided, as the last run left them.
extern std::map<int, std::vector<int>> MemberDivisionNodesGlobal;

namespace kvq::gen {

// Makes the pipeline of a run; the default builds a CPProcSS. Tests put a pipeline of their own
// in its place; an empty function restores the default.
using PipelineFactory = std::function<std::unique_ptr<CPProcSS>(CPDataSS* store)>;
void SetPipelineFactory(PipelineFactory factory);

}  // namespace kvq::gen
