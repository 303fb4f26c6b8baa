#pragma once
// The generation of the calculation model, as the rest of the module sees it: one run of the
// driver, the commands gendata and gen_check, and the exported generation entry functions.
#include "generation/RunProduct.h"
#include "services/CommandRows.h"

#include <memory>

namespace SpecialDefine {
struct SWall;
}

// One generation run with its check report "设计结果\check.out": frees the module's model, runs the
// pipeline over a new store, which becomes the module's model, and hands back the run's product; a
// run that writes its files saves the archive and prints the summary.
std::shared_ptr<const kvq::gen::RunResult> GenerateAnalysisModel(const kvq::gen::RunOptions& options);
// The run of a gendata mode: the units digit sends the data into "$QT3D", the tens digit makes it
// the all-elastic-slab variant.
void GenerateAnalysisModel(int mode);

// Adds an error line to the report of the last transfer run (an exporter that stops after its
// transfer run says so beside the run's findings; the generation's check report stays as it was).
void AppendCheckReportError(const wchar_t* text);

// The command handlers of gendata and gen_check.
void OnCmdGenData();
void OnCmdGenCheck();

// The generation entry functions, exported for the host and sibling modules: a full run, a run
// into "$QT3D", and the transfer run that leaves the model in memory for the exporters.
extern "C" {
void GenFEAModel();
void GenFEAModel_QT3D();
void GenFEAModel_Trans();
}

namespace kvq::gen {
CommandRows Commands();

// The pipeline of one run over a new store (the module's model from then on), without the check
// report around it: the export interfaces' transfer runs and GenerateAnalysisModel call it.
std::shared_ptr<const RunResult> RunGeneration(const RunOptions& options);

// The request of the export interfaces for their transfer run: they publish it just before running
// the transfer command ("kvqvorn_gendata_trans") and withdraw it (all 0) right after; the command
// takes it as its run's options, and no other run sees it. A code of 0 asks for no division, -n for
// n equal segments, s for segments of about s mm; the wall-mesher switch keeps the mesher from
// refining wall beams; the last two make every slab elastic and ignore the solid elements
// (RunOptions).
struct BarSubdivisionRequest {
  int wallMesherSwitch = 0;
  int beamCode = 0;
  int columnCode = 0;
  int braceCode = 0;
  bool allElasticSlabs = false;
  bool ignoreSolidElements = false;
};
void PublishBarSubdivisionRequest(const BarSubdivisionRequest& request);
const BarSubdivisionRequest& PublishedBarSubdivisionRequest();
// The options of a transfer run under a request.
RunOptions TransferOptions(const BarSubdivisionRequest& request);
// The transfer run under the published request, with its check report; the transfer command
// ("kvqvorn_gendata_trans") and the export model for sibling modules start it.
std::shared_ptr<const RunResult> RunRequestedTransfer();
}  // namespace kvq::gen

// The number a special wall definition's exposed-wall value holds beside its default mark: the value
// truncated to a whole number, modulo 1,000,000 (sign of the value).
float IdNumberInFloorF(const SpecialDefine::SWall& definition);
