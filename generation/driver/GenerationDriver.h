#pragma once
// The generation driver: one run of the model-building pipeline with its check report, reached from
// the gendata commands, the exported generation functions and the export interfaces.
#include "generation/Generation.h"
#include "generation/RunProduct.h"
#include "mfc/CString.h"

#include <ctime>
#include <functional>
#include <memory>

class CPDataSS;
class CPProcSS;

// The local time of a time value formatted by wcsftime (128 characters at most); empty when the
// time is invalid or the text does not fit.
CString FormatLocalTime(std::time_t time, const wchar_t* format);

namespace kvq::gen {

// Makes the pipeline of a run; the default builds a CPProcSS. Tests put a pipeline of their own
// in its place; an empty function restores the default.
using PipelineFactory = std::function<std::unique_ptr<CPProcSS>(CPDataSS* store)>;
void SetPipelineFactory(PipelineFactory factory);

}  // namespace kvq::gen
