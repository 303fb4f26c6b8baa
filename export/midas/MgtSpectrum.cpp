// The .mgt spectrum sections: *SFUNCTION with the design spectrum (or the engineer's own table) and
// *SPLDCASE with the spectrum load cases that name it. Both are written, or neither.
#include "export/midas/MgtSpectrum.h"

#include "building/Parameters.h"
#include "export/midas/MgtSections.h"
#include "resources/strings/MidasStringIds.h"
#include "services/ProblemReport.h"

#include <array>
#include <cstddef>

namespace kvq::midas {

namespace {

constexpr int kNoSeismic = 60401;
constexpr int kVerticalByFactor = 60403;
constexpr int kVerticalBySpectrum = 60404;
constexpr int kShanghaiCode = 10203;
constexpr int kDampingStated = 32501;
constexpr float kShortestTg = 0.15f;

const wchar_t* FunctionName(SpectrumCode code) {
  return code == SpectrumCode::kShanghai ? L"China Shanghai(DGJ08-9-2003)" : L"China(GB50011-10)";
}

// The peak ground acceleration of an intensity code; 0.20g for 30204 and every unknown code.
const wchar_t* PeakAcceleration(int intensity) {
  switch (intensity) {
    case 30201: return L"0.05g";
    case 30202: return L"0.10g";
    case 30203: return L"0.15g";
    case 30205: return L"0.30g";
    case 30206: return L"0.40g";
    default: return L"0.20g";
  }
}

void WritePoints(kvq::exporter::ExportTextFile& file, const SpectrumPoints& points) {
  const std::size_t count = points.periods.size();
  for (std::size_t i = 0; i < count; i += 2) {
    file.Print(L"          %.6f,%.13f", static_cast<double>(points.periods[i]), static_cast<double>(points.values[i]));
    if (i + 1 < count)
      file.Print(L",%.6f,%.13f", static_cast<double>(points.periods[i + 1]), static_cast<double>(points.values[i + 1]));
    file.Write(L"\n");
  }
}

void WriteFunction(kvq::exporter::ExportTextFile& file, SpectrumCode code, const SpectrumInput& input) {
  const int intensity = kvqGetPvel(302)->Int();
  const std::wstring intensityText = AnalysisCodeText(intensity);
  const std::wstring site = AnalysisCodeText(kvqGetPvel(303)->Int());
  const double tg = input.tg;
  const double zeta = input.damping;
  file.Write(
      L"\n*SFUNCTION    ; Spectrum Function\n"
      L"; FUNC=NAME, iTYPE, iMETHOD, SCALE/MAX, GRAV, DRATIO, DESC  ; line 1\n"
      L";   SPEC_CODE, [CODE_DATA]                                  ; line 2\n"
      L";      PERIOD1, VALUE1, PERIOD2, VALUE2, ...                ; from line 3\n"
      L";[CODE_DATA] : NSC, SFI, SC, EQ, TG                         ; CH2010\n"
      L";[CODE_DATA] : SFI, SC, EQ, TG                              ; CHSH2003\n");
  if (code == SpectrumCode::kShanghai) {
    file.Print(L"FUNC=China Shanghai(DGJ08-9-2003), 1, 0, 1, 9.806, %.3f, "
               L"\"ChSh2003: Zone=%s, 场地=%s, 多遇地震, Tg=%.2fs, 阻尼=%.3f\"\n",
               zeta, intensityText.c_str(), site.c_str(), tg, zeta);
    file.Print(L"CHSH2003, %s, %s, FREQUENT, %.2f, %.3f\n", PeakAcceleration(intensity), site.c_str(), tg, zeta);
  } else {
    file.Print(L"FUNC=China(GB50011-10), 1, 0, 1, 9.806, %.3f, "
               L"\"Ch2010:分组=%d, 烈度=%s, 场地=%s, 多遇地震, Tg=%.2fs, 阻尼=%.3f\"\n",
               zeta, kvqGetPvel(301)->Int(), intensityText.c_str(), site.c_str(), tg, zeta);
    file.Print(L"CH2010, 0, %s, %s, FREQUENT, %.2f, %.3f\n", PeakAcceleration(intensity), site.c_str(), tg, zeta);
  }
  if (kvqGetPvel(331)->Int() != 0) {
    // The table's text ends with a line end of its own after its last line: a table of whole lines
    // (or none) is followed by an empty line.
    const SpectrumPoints table = kvq::exporter::ReadSpectrumTable();
    WritePoints(file, table);
    if (table.periods.size() % 2 == 0) file.Write(L"\n");
  } else {
    WritePoints(file, DesignSpectrumPoints(input));
  }
}

struct CaseFields {
  double pmft = 0.0;
  const wchar_t* eccentric = L"NO";
  const wchar_t* function = L"";
  std::wstring damping;
};

void WriteCase(kvq::exporter::ExportTextFile& file, const CaseFields& fields, const wchar_t* name,
               const wchar_t* direction, int angle, double scale) {
  file.Print(L"\n      NAME=%s, %s, %d, %g, %.2f, YES, %s, LOG,\n", name, direction, angle, scale, fields.pmft,
             fields.eccentric);
  file.Write(L"      CQC,NO,0,No,NO,0\n");
  file.Print(L"      %s\n", fields.function);
  file.Write(fields.damping + L"\n");
}

// The stories *STORY writes above the base, top down, each with the eccentricity factor 0.3.
std::wstring EccentricStories(const std::vector<float>& levels) {
  std::wstring list;
  for (std::size_t i = levels.size(); i-- > 1;) {
    if (levels[i] == 0.0f) continue;
    if (!list.empty()) list += L",";
    list += L"LEVEL" + std::to_wstring(i) + L", 0.3";
  }
  return list;
}

void WriteLoadCases(kvq::exporter::ExportTextFile& file, SpectrumCode code, const std::vector<float>& levels) {
  const int action = kvqGetPvel(604)->Int();
  file.Write(
      L"\n*SPLDCASE    ; Spectrum Load Cases\n"
      L"; TYPE, bADDSIGN, iSIGNTYPE\n"
      L"; NAME=NAME, DIR, ANGLE, SCALE, PMFT, bDAMP, bECC, INTERP, DESC,       ; line 1\n"
      L";      COMTYPE, bADDSIGN, iSIGNTYPE, bMODE, bASA, iMAJ                 ; line 2\n"
      L";      FUNC1, FUNC2, FUNC3, ...                                        ; line 3\n"
      L";      bUSE1, dFACTOR1, bUSE2, dFACTOR2, ..., bUSEn, dFACTORn          ; line 4      (bMODE=YES)\n"
      L";      bCDR, [DR-DC]                                                   ; line 5      (bDAMP=YES)\n"
      L";      SMETHOD, bAUTO, ECC                                             ; line 6      (bECC=YES)\n"
      L";      STORY1, ECC1, STORY2, ECC2, ..., STORYn, ECCn                   ; from line 7 (bECC=YES)\n"
      L"; [DR-DC] : iMDTYPE, DALL, iMODE1, DAMPING1, iMODE2, DAMPING2, ...     ; iMDTYPE=1\n"
      L";         : iMDTYPE, iCOEF, bMASSP, MASSC, bSTIFFP, STIFFC             ; iMDTYPE=2, iCOEF=1\n"
      L";         : iMDTYPE, iCOEF, iCALC, bMASSP, FP1, DR1, bSTIFFP, FP2, DR2 ; iMDTYPE=2, iCOEF=2\n");
  CaseFields fields;
  fields.pmft = kvqGetPvel(310)->Float();
  fields.function = FunctionName(code);
  fields.damping = kvqGetPvel(325)->Int() == kDampingStated
                       ? kvq::exporter::FormatExportLine({}, L"      NO, 1, %.3f",
                                                         static_cast<double>(kvqGetPvel(311)->Float() * 0.01f))
                       : std::wstring(L"      YES, 3");
  WriteCase(file, fields, L"EX", L"XY", 0, 1.0);
  WriteCase(file, fields, L"EY", L"XY", 90, 1.0);
  if (action == kVerticalByFactor || action == kVerticalBySpectrum) WriteCase(file, fields, L"EZ", L"Z", 0, 0.65);
  if (kvqGetPvel(304)->Int() == 0) return;
  fields.eccentric = L"YES";
  const std::wstring stories = EccentricStories(levels);
  const std::array<std::pair<int, int>, 2> eccentric{{{0, 305}, {90, 306}}};
  for (const auto& [angle, ratio] : eccentric) {
    WriteCase(file, fields, angle == 0 ? L"ECCX" : L"ECCY", L"XY", angle, 1.0);
    file.Print(L"\n      0, YES, %d\n", static_cast<int>(kvqGetPvel(ratio)->Float() * 100));
    file.Print(L"      %s\n", stories.c_str());
  }
}

}  // namespace

std::wstring AnalysisCodeText(int code) {
  struct Range {
    int first;
    std::vector<const wchar_t*> texts;
  };
  static const std::array<Range, 5> kRanges{{
      {20101, {L"A", L"B", L"C", L"D"}},
      {30201, {L"6(0.05g)", L"7(0.10g)", L"7(0.15g)", L"8(0.20g)", L"8(0.30g)", L"9(0.40g)"}},
      {30301, {L"I0", L"I1", L"II", L"III", L"IV", L"上海"}},
      {70101, {L"特一级", L"一级", L"二级", L"三级", L"四级", L"非抗震"}},
      {70501, {L"不考虑", L"不屈服", L"弹性"}},
  }};
  for (const Range& range : kRanges) {
    const int at = code - range.first;
    if (at >= 0 && at < static_cast<int>(range.texts.size())) return range.texts[static_cast<std::size_t>(at)];
  }
  return {};
}

void WriteMgtSpectrum(MgtOutput& out) {
  if (kvqGetPvel(604)->Int() == kNoSeismic) return;
  SpectrumInput input;
  input.code = kvqGetPvel(102)->Int() == kShanghaiCode ? SpectrumCode::kShanghai : SpectrumCode::kNational;
  input.tg = kvqGetPvel(312)->Float();
  input.damping = kvqGetPvel(311)->Float() / 100;
  input.alphaMax = kvqGetPvel(313)->Float();
  // A spectrum case must name a function the file holds: without a curve there are no cases.
  if (input.tg < kShortestTg) {
    kvq::services::ReportProblem(kStrMidasSpectrumTgTooShort, static_cast<double>(input.tg));
    return;
  }
  WriteFunction(out.file, input.code, input);
  WriteLoadCases(out.file, input.code, out.job.model->storyLevels);
}

}  // namespace kvq::midas
