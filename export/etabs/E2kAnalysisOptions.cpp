// The analysis options of the .e2k file (active degrees of freedom, modes, P-delta, mass source,
// automatic meshing) and the two coded texts the seismic and wind definitions share.
#include "building/Parameters.h"
#include "export/common/ExportText.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/E2kParameters.h"
#include "mfc/CString.h"
#include "resources/strings/EtabsStringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

#include <iterator>
#include <string>

namespace kvq::etabs {

namespace p = e2kparam;

namespace {

// The gravity ETABS derives masses with, mm/s².
constexpr double kGravity = 10000;

void WriteMassOptions(E2kOutput& out) {
  const int vertical = kvqGetPvel(p::kVerticalSeismic)->Int();
  const wchar_t* lateralOnly = vertical == p::kVerticalMass || vertical == p::kVerticalSpectrum ? L"NO" : L"YES";
  if (out.model.options.massSource != 1) {
    out.file.Print(L"MASSOPTIONS  GRAVITY %G  SOURCE \"MASS\"  LATERALONLY \"%s\"    STORYLEVELONLY \"YES\"\n", kGravity,
                   lateralOnly);
    return;
  }
  out.file.Print(L"MASSOPTIONS  GRAVITY %G  SOURCE \"LOADS\"  LATERALONLY \"%s\"    STORYLEVELONLY \"YES\"\n", kGravity,
                 lateralOnly);
  // The masses come from the dead and live patterns; a pattern the file does not define is not named.
  if (HoldsName(out.model.writtenPatterns, L"DEAD")) out.file.Write(L"MASSOPTIONS LOAD \"DEAD\" FACTOR 1\n");
  if (HoldsName(out.model.writtenPatterns, L"LIVE"))
    out.file.Print(L"MASSOPTIONS LOAD \"LIVE\" FACTOR %g\n", static_cast<double>(kvqGetPvel(p::kLiveMassFactor)->Float()));
}

}  // namespace

void WriteAnalysisOptions(E2kOutput& out) {
  const int version = out.model.options.version;
  out.file.Write(L"\n$ ANALYSIS OPTIONS\n");
  out.file.Write(L"ACTIVEDOF \"UX UY UZ RX RY RZ\"\n");
  if (version == 0)
    out.file.Print(L"DYNAMICS  %sMODETYPE \"%s\"  TOL .0000001\n",
                   ModeCountField(L"MODES %d  ", kvqGetPvel(p::kModes)->Int()).c_str(),
                   kvqGetPvel(p::kModeType)->Int() == p::kRitzVectors ? L"RITZ" : L"EIGEN");
  // P-delta asked for is written with the method that turns it on, in both versions ("NONE" would
  // switch it off in ETABS 2013).
  if (kvqGetPvel(p::kPDelta)->Int() != 0) out.file.Write(L"PDELTA  METHOD \"NONITERATIVE\"\n");
  WriteMassOptions(out);
  if (version == 1)
    out.file.Print(L"AUTORECTMESH  LOCALIZEDFLOORMESHING  \"Yes\"  FLOORMESHMERGEJOINTS  \"Yes\"  FLOORMESHMAXSIZE  %d "
                   L"WALLMESHMAXSIZE  %d \n",
                   out.model.options.slabMeshSize, out.model.options.wallColumnMeshSize);
}

std::wstring ModeCountField(const wchar_t* format, int modes) {
  if (modes >= 1) return kvq::FormatWide(format, modes);
  kvq::services::ReportProblem(kStrEtabsModeCountUnset, modes);
  return {};
}

std::wstring IntensityText() {
  const int code = kvqGetPvel(p::kIntensity)->Int();
  // The host's name of the value, as a quoted string of the file can carry it.
  const std::wstring text = kvq::exporter::DeckName(kvq::exporter::DeckSyntax::kE2k, kvqGetParaName(code).GetString());
  // Without value names the host gives the code's digits: the code is written by its meaning.
  if (text == std::to_wstring(code)) return IntensityMeaning(code);
  static constexpr const wchar_t* kOneDecimal[][2] = {
      {L"7 (0.1g)", L"7 (0.10g)"}, {L"8 (0.2g)", L"8 (0.20g)"}, {L"8 (0.3g)", L"8 (0.30g)"}, {L"9 (0.4g)", L"9 (0.40g)"}};
  for (const auto& [shown, written] : kOneDecimal)
    if (text == shown) return written;
  return text;
}

std::wstring IntensityMeaning(int code) {
  // The intensity codes of the analysis parameters: 6 degrees (0.05g) to 9 degrees (0.40g), the
  // design basic ground acceleration beside the intensity, in the order the parameter defines them.
  static constexpr const wchar_t* kMeanings[] = {L"6 (0.05g)", L"7 (0.10g)", L"7 (0.15g)",
                                                 L"8 (0.20g)", L"8 (0.30g)", L"9 (0.40g)"};
  constexpr int kFirstCode = 30201;
  const int at = code - kFirstCode;
  if (at < 0 || at >= static_cast<int>(std::size(kMeanings))) return {};
  return kMeanings[at];
}

std::wstring ReportedIntensityText() {
  std::wstring text = IntensityText();
  if (text.empty()) kvq::services::ReportProblem(kStrEtabsIntensityUnset, kvqGetPvel(p::kIntensity)->Int());
  return text;
}

std::wstring RoughnessLetter() { return p::CodedLetter(kvqGetPvel(p::kRoughness)->Int(), 20101, 4, L'B'); }

}  // namespace kvq::etabs
