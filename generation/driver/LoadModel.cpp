// The input stage: every source of input is brought up to date in a fixed order, the host's member
// sections are registered, and the structural model is read floor by floor and analysed.
#include "building/KvqFloors.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/InputSources.h"
#include "generation/driver/PipelineSteps.h"
#include "model/DataStore.h"

void CPProcSS::LoadModel() {
  ReadStructure();
  // The tables hold nearly all the structure gives them: the room left in their last large blocks
  // goes back before the analysis and the later stages take memory of their own.
  data->ReleaseUnusedTableRoom();
  const kvq::gen::PipelineStep steps[] = {KVQ_STEP(AnalyseModel), KVQ_STEP(AssignColumnCalcLength)};
  for (const kvq::gen::PipelineStep& step : steps) kvq::gen::RunStep(*this, step);
  // The input stage is the last to read the host's floor objects floor after floor; the stages after
  // it ask for a few floors if any. The floors go now, and one asked for later is built again.
  wepProjectInfo::Instance().ReleaseFloors();
}

void CPProcSS::ReadStructure() {
  Get()->ReadModel();
  wepProjectInfo::Instance().LoadProjectInfo();
  using kvq::gen::PipelineStep;
  const PipelineStep steps[] = {
      {L"LoadTowerData", [](CPProcSS&) { kvq::gen::LoadTowerData(); }},
      {L"AutoTowerAnalysis", [](CPProcSS&) { kvq::gen::AutoTowerAnalysis(); }},
      {L"SaveTowerData", [](CPProcSS&) { kvq::gen::SaveTowerData(); }},
      {L"RefreshDefaultDefs", [](CPProcSS&) { kvq::gen::RefreshDefaultDefs(); }},
      {L"LoadSpecialWind", [](CPProcSS&) { kvq::gen::LoadSpecialWind(); }},
      {L"AutoWindAllFloors", [](CPProcSS&) { kvq::gen::AutoWindAllFloors(); }},
      {L"LoadTemp", [](CPProcSS&) { kvq::gen::LoadTemp(); }},
      {L"LoadLlco", [](CPProcSS&) { kvq::gen::LoadLlco(); }},
      {L"ComputeLiveLoadReduction", [](CPProcSS&) { kvq::gen::ComputeLiveLoadReduction(); }},
      KVQ_STEP(RegisterHostSections),
      KVQ_STEP(LoadStructureModel),
  };
  for (const PipelineStep& step : steps) kvq::gen::RunStep(*this, step);
}

// Column, beam and brace sections of the host under consecutive ids from 1, in that order.
void CPProcSS::RegisterHostSections() {
  const std::pair<int, int> tables[] = {
      {CPSect::kColumn, kvqGetNCol()}, {CPSect::kBeam, kvqGetNBem()}, {CPSect::kBrace, kvqGetNC3d()}};
  int id = 0;
  for (auto [kind, count] : tables) {
    for (int n = 1; n <= count; ++n) {
      CPSect section(kind, n);
      data->InsertSect(++id, section);
    }
  }
}
