// The design response spectrum "SPEC1" of the .e2k file (the engineer's points, the ASCE 7-10 or the
// Chinese spectrum) and the response-spectrum cases of an ETABS 9.2 file.
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/E2kParameters.h"
#include "host/HostApp.h"

#include <string>
#include <utility>
#include <vector>

namespace kvq::etabs {

namespace p = e2kparam;

namespace {

constexpr std::size_t kPairsPerLine = 8;

// The (period, coefficient) pairs of the engineer's spectrum: the values at positions 1 and 2, 3 and
// 4, ... while the pair's first position is below the count the table starts with, and never past
// the table's end.
std::vector<std::pair<float, float>> UserSpectrumPairs() {
  const std::vector<float>& table = kvqGetPvelFloatTable(p::kSpectrumTable);
  std::vector<std::pair<float, float>> pairs;
  if (table.empty()) return pairs;
  const float count = table[0];
  for (std::size_t at = 1; at + 1 < table.size() && static_cast<float>(at) < count; at += 2)
    pairs.emplace_back(table[at], table[at + 1]);
  return pairs;
}

void WriteUserSpectrum(E2kOutput& out) {
  out.file.Print(L"FUNCTION \"SPEC1\" FUNCTYPE \"SPECTRUM\" DAMPRATIO %f SPECTYPE \"USER\"\n",
                 static_cast<double>(kvqGetPvel(p::kDampingPercent)->Float() / 100));
  const std::vector<std::pair<float, float>> pairs = UserSpectrumPairs();
  for (std::size_t first = 0; first < pairs.size(); first += kPairsPerLine) {
    std::wstring line = L"FUNCTION \"SPEC1\"  TIMEVAL \"";
    for (std::size_t i = first; i < pairs.size() && i < first + kPairsPerLine; ++i) {
      if (i != first) line += L"  ";
      line += kvq::exporter::FormatExportLine(kE2kNumberForm, L"%g  %g", static_cast<double>(pairs[i].first),
                                              static_cast<double>(pairs[i].second));
    }
    out.file.Print(L"%s\"\n", line.c_str());
  }
}

void WriteAsceSpectrum(E2kOutput& out) {
  out.file.Print(L"FUNCTION \"SPEC1\"  FUNCTYPE \"SPECTRUM\"  DAMPRATIO %g  SPECTYPE \"ASCE710\"    OPTION USER  SS %g  "
                 L"S1 %g  TL %g  SITECLASS %s\n",
                 static_cast<double>(kvqGetPvel(p::kDampingPercent)->Float()) * 0.01,
                 static_cast<double>(kvqGetPvel(p::kSs)->Float()), static_cast<double>(kvqGetPvel(p::kS1)->Float()),
                 static_cast<double>(kvqGetPvel(p::kTl)->Float()),
                 p::CodedLetter(kvqGetPvel(p::kSiteClass)->Int(), 36801, 6, L'A').c_str());
}

void WriteChineseSpectrum(E2kOutput& out) {
  out.file.Print(L"FUNCTION \"SPEC1\" FUNCTYPE \"SPECTRUM\" SPECTYPE \"CHINESE2002\" ALPHAMAX %f SI \"%s\" DAMPRATIO %f "
                 L"TG %f PTDF %f\n",
                 static_cast<double>(kvqGetPvel(p::kAlphaMax)->Float()), ReportedIntensityText().c_str(),
                 static_cast<double>(kvqGetPvel(p::kDampingPercent)->Float() / 100),
                 static_cast<double>(kvqGetPvel(p::kCharacteristicPeriod)->Float()),
                 static_cast<double>(kvqGetPvel(p::kChinesePtdf)->Float()));
}

// One response-spectrum case of three lines: damping and direction combination (with the text
// after the angle), the functions and their scale factors, the modal combination.
void WriteRsCase(E2kOutput& out, const wchar_t* name, const std::wstring& afterAngle, const wchar_t* functions) {
  out.file.Print(L"RSCASE \"%s\"  DAMP .05  DIRCOMBO \"SRSS\"  ANG 0%s\n", name, afterAngle.c_str());
  out.file.Print(L"RSCASE \"%s\"  %s\n", name, functions);
  out.file.Print(L"RSCASE \"%s\"  MODECOMBO \"CQC\"\n", name);
}

std::wstring EccentricityText(int parameter) {
  return kvq::exporter::FormatExportLine(kE2kNumberForm, L" ECCENTRICITY %.2f",
                                         static_cast<double>(kvqGetPvel(parameter)->Float()));
}

}  // namespace

void WriteFunctions(E2kOutput& out) {
  out.file.Write(L"\n$ FUNCTIONS\n");
  if (kvqGetPvel(p::kUserSpectrum)->Int() != 0)
    WriteUserSpectrum(out);
  else if (QGetBuildingCodeType() == p::kAmericanCodes)
    WriteAsceSpectrum(out);
  else
    WriteChineseSpectrum(out);
  out.model.writtenFunctions.push_back(L"SPEC1");
}

void WriteResponseSpectrumCases(E2kOutput& out) {
  out.file.Write(
      L"\n$ RESPONSE SPECTRUM CASES\n"
      L"RSCASE \"EX\" DAMP .05 DIRCOMBO \"SRSS\" ANG 0\n"
      L"RSCASE \"EX\" FUNC1 \"SPEC1\" SF1 10000\n"
      L"RSCASE \"EX\" MODECOMBO \"CQC\"\n"
      L"RSCASE \"EY\" DAMP .05 DIRCOMBO \"SRSS\" ANG 0\n"
      L"RSCASE \"EY\" FUNC2 \"SPEC1\" SF2 10000\n"
      L"RSCASE \"EY\" MODECOMBO \"CQC\"\n");
  if (kvqGetPvel(p::kEccentricCases)->Short() == 1) {
    WriteRsCase(out, L"EEX", EccentricityText(p::kEccentricityX), L"FUNC1 \"SPEC1\"  SF1 10000");
    WriteRsCase(out, L"EEY", EccentricityText(p::kEccentricityY), L"FUNC2 \"SPEC1\"  SF2 10000");
  } else if (kvqGetPvel(p::kTwoDirectionCases)->Short() == 1) {
    WriteRsCase(out, L"DEX", L"", L"FUNC1 \"SPEC1\"  FUNC2 \"SPEC1\"  SF1 10000  SF2 8500");
    WriteRsCase(out, L"DEY", L"", L"FUNC1 \"SPEC1\"  FUNC2 \"SPEC1\"  SF1 8500  SF2 10000");
  }
  if (kvqGetPvel(p::kVerticalSeismic)->Int() == p::kVerticalSpectrum)
    WriteRsCase(out, L"EZ", L"", L"FUNCZ \"SPEC1\"  SFZ 6500");
}

}  // namespace kvq::etabs
