// The parameter block of the export model, read from the project's analysis parameters.
#include "building/KvqFloors.h"
#include "building/Parameters.h"
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"
#include "export/common/SpectrumTable.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace kvq::exporter {

namespace {

ParameterWord Word(int n) { return ParameterWord{kvqGetPvel(n)->Int()}; }
int Int(int n) { return kvqGetPvel(n)->Int(); }
float Float(int n) { return kvqGetPvel(n)->Float(); }
int Short(int n) { return kvqGetPvel(n)->Short(); }
ParameterList List(int n) { return ParameterList{kvqGetPvelIntTable(n), kvqGetPvelFloatTable(n)}; }

// Entry i of a float list (entry 0 holds no ratio), 0 beyond its end.
float ListEntry(const std::vector<float>& list, std::size_t i) { return i < list.size() ? list[i] : 0.0f; }

std::array<float, 3> DampingRatios(int dampingMode) {
  if (dampingMode == 0) return {Float(311) * 0.01f, 0.0f, 0.0f};
  const std::vector<float>& ratios = kvqGetPvelFloatTable(330);
  return {ListEntry(ratios, 1) * 0.01f, ListEntry(ratios, 2) * 0.01f, ListEntry(ratios, 3) * 0.01f};
}

}  // namespace

void ExtractParameters(ExportModel& model) {
  ExportParameters& p = model.parameters;
  kvqGetLbzz(&p.slabSelfWeight);
  p.concreteUnitWeight = Float(801);
  p.param605 = Float(605);
  p.param637 = Float(637);
  p.param803 = Word(803);
  p.param638 = Word(638);
  p.liveMassFactor = Float(309);
  p.seismicMode = Int(604) - 60401;
  p.dampingMode = Int(325) - 32501;
  p.dampingRatios = DampingRatios(p.dampingMode);
  p.param328 = Int(328);
  p.param324 = Int(324) - 32401;
  p.param608 = Word(608);
  p.param601 = Int(601) - 60101;
  p.param603 = Int(603) - 60301;
  p.param113 = Short(113);
  p.param638b = Word(638);
  p.param606 = Word(606);
  p.param609 = Word(609);
  p.param212 = Word(212);
  p.param213 = List(213);
  p.param214 = List(214);
  p.param622 = Word(622);
  p.param202 = Word(202);
  p.param205 = Word(205);
  p.param201 = Word(201);
  p.param307 = Short(307);
  p.param308 = Word(308);
  p.param313 = Word(313);
  p.param301 = Word(301);
  p.param302 = Int(302) - 30201;
  p.param303 = Int(303) - 30301;
  p.param312 = Word(312);
  p.param310 = Word(310);
  p.param513 = Word(513);
  p.param331 = Word(331);
  SpectrumTable spectrum = ReadSpectrumTable();
  p.spectrumPeriods = std::move(spectrum.periods);
  p.spectrumValues = std::move(spectrum.values);
  p.param819 = Word(819);
  p.param338 = Word(338);
  p.param339 = Float(339);
  p.param340 = Word(340);
  p.param341 = Word(341);
  p.param343 = Word(343);
  p.param344 = Word(344);
  p.param347 = Int(347) - 34701;
  p.param233 = Word(233);
  p.param234 = Word(234);
  p.param240 = Word(240);
  p.param241 = Word(241);
  p.param236 = Word(236);
  p.param237 = Word(237);
}

}  // namespace kvq::exporter

void ExtractExportParameters(ExportContext& context) {
  if (context.model) kvq::exporter::ExtractParameters(*context.model);
}
