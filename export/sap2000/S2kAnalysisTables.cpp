// Rows of the .s2k link, load-pattern and analysis-case tables: link properties, load patterns
// with their automatic seismic and wind parameters, spectrum functions, load cases and the mass
// source.
#include "export/sap2000/S2kFile.h"

#include "export/sap2000/SapFrames.h"
#include "resources/strings/Sap2000StringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

#include <cmath>

namespace kvq::sap2000 {

namespace {

constexpr float kNoStiffness = 1e-6f;
constexpr double kRitzCycleShare = 0.33334;
constexpr double kMillimetresPerMetre = 1000;
constexpr const wchar_t* kCaseTail =
    L"   AutoType=None   RunCase=Yes   CaseStatus=\"Not Run\"\n";

float FirstDampingRatio(const SapModel& model) {
  return model.seismic.dampingRatios.empty() ? 0.0f : model.seismic.dampingRatios.front();
}

bool VerticalSeismic(const SapExportSettings& s) { return s.seismicCalculation == 2 || s.seismicCalculation == 3; }

// The static cases that each have a pattern of their own name: DEAD, LIVE, the wind patterns and
// the two temperature patterns; with their design types.
struct StaticCase {
  std::wstring name;
  const wchar_t* designType;
  const wchar_t* designAct;
};

std::vector<StaticCase> StaticCases(const SapModel& model) {
  const SapExportSettings& s = model.settings;
  std::vector<StaticCase> cases;
  if (s.staticCases == 0) return cases;
  cases.push_back({L"DEAD", L"DEAD", L"Non-Composite"});
  cases.push_back({L"LIVE", L"LIVE", L"\"Short-Term Composite\""});
  for (const std::wstring& wind : S2kWindPatternNames(model))
    cases.push_back({wind, L"WIND", L"\"Short-Term Composite\""});
  if (s.temperatureLoads != 0) {
    cases.push_back({L"TEMPU", L"TEMPERATURE", L"\"Short-Term Composite\""});
    cases.push_back({L"TEMPD", L"TEMPERATURE", L"\"Short-Term Composite\""});
  }
  return cases;
}

const wchar_t* StaticTypeWord(const SapExportSettings& s) { return s.pDelta != 0 ? L"NonStatic" : L"LinStatic"; }

// What a nonlinear link direction's row says: its nonlinear word and the nonlinear part that
// follows the linear one when that word is "Yes".
struct NonlinearDirection {
  std::wstring word;
  std::wstring nonlinearPart;
};
using NonlinearRowOf = NonlinearDirection (*)(const SapNonlinearLink& link, std::size_t d);

// The rows of a kind's properties, numbered from 1: one per direction that is not "NULL".
void WriteNonlinearLinks(S2kOutput& out, const std::vector<SapNonlinearLink>& links, const wchar_t* prefix,
                         NonlinearRowOf rowOf) {
  int number = 0;
  for (const SapNonlinearLink& link : links) {
    ++number;
    const auto& p = link.parameters;
    for (std::size_t d = 0; d < 6; ++d) {
      if (link.nonlinear[d] == L"NULL") continue;
      const NonlinearDirection row = rowOf(link, d);
      out.file.Print(d >= 3 ? L"   Link=%s%d   DOF=%s   Fixed=No   NonLinear=%s   RotKE=%.2f   RotCE=%.2f"
                            : L"   Link=%s%d   DOF=%s   Fixed=No   NonLinear=%s   TransKE=%.2f   TransCE=%.2f",
                     prefix, number, link.directions[d].c_str(), row.word.c_str(), double{p[0][d]}, double{p[1][d]});
      if (row.word == L"Yes") out.file.Write(row.nonlinearPart);
      out.file.Write(L"\n");
    }
  }
}

}  // namespace

std::vector<std::wstring> S2kWindPatternNames(const SapModel& model) {
  if (model.settings.windMode == 1) {
    std::vector<std::wstring> names;
    for (const SapWindPattern& wind : model.windPatterns) names.push_back(wind.name);
    return names;
  }
  return {L"WIND+X", L"WIND-X", L"WIND+Y", L"WIND-Y"};
}

void WriteLinkPropertiesGeneral(S2kOutput& out) {
  const SapModel& m = out.model;
  const struct {
    std::size_t count;
    const wchar_t* format;
  } kinds[] = {
      {m.linearLinks.size(), L"   Link=TPLK%d   LinkType=Linear   Color=Yellow\n"},
      {m.damperLinks.size(), L"   Link=DAMPER%d   LinkType=Damper   Color=Red\n"},
      {m.wenLinks.size(), L"   Link=WEN%d   LinkType=\"Plastic (Wen)\"   Color=Blue\n"},
      {m.isolatorLinks.size(), L"   Link=ISOLATOR%d   LinkType=\"Rubber Isolator\"   Color=Green\n"},
      {m.gapLinks.size(), L"   Link=GAP%d   LinkType=Gap   Color=Yellow\n"},
  };
  for (const auto& kind : kinds)
    for (std::size_t n = 1; n <= kind.count; ++n) out.file.Print(kind.format, static_cast<int>(n));
}

void WriteLinearLinkProperties(S2kOutput& out) {
  static const wchar_t* const kSpringRows[] = {
      L"   Link=TPLK%d   DOF=U1   Fixed=No   TransKE=%.3f   TransCE=0\n",
      L"   Link=TPLK%d   DOF=U2   Fixed=No   TransKE=%.3f   TransCE=0   DJ=0\n",
      L"   Link=TPLK%d   DOF=U3   Fixed=No   TransKE=%.3f   TransCE=0   DJ=0\n",
      L"   Link=TPLK%d   DOF=R1   Fixed=No   RotKE=%.3f   RotCE=0\n",
      L"   Link=TPLK%d   DOF=R2   Fixed=No   RotKE=%.3f   RotCE=0\n",
      L"   Link=TPLK%d   DOF=R3   Fixed=No   RotKE=%.3f   RotCE=0\n"};
  static const wchar_t* const kDirections[] = {L"U1", L"U2", L"U3", L"R1", L"R2", L"R3"};
  int number = 0;
  for (const SapLinearLink& link : out.model.linearLinks) {
    ++number;
    for (std::size_t d = 0; d < 6; ++d) {
      const float k = link.stiffness[d];
      if (std::fabs(k) <= kNoStiffness) continue;
      if (k < 0)
        out.file.Print(L"   Link=TPLK%d   DOF=%s   Fixed=Yes\n", number, kDirections[d]);
      else
        out.file.Print(kSpringRows[d], number, double{k});
    }
  }
}

// A damper's nonlinear damping coefficient is the property's own (parameter 4), as the link
// defines it.
void WriteDamperLinkProperties(S2kOutput& out) {
  WriteNonlinearLinks(out, out.model.damperLinks, L"DAMPER", [](const SapNonlinearLink& link, std::size_t d) {
    const auto& p = link.parameters;
    return NonlinearDirection{link.nonlinear[d],
                              kvq::FormatWide(d >= 3 ? L"   RotK=%.2f   RotC=%.2f   CExp=%.2f"
                                                     : L"   TransK=%.2f   TransC=%.2f   CExp=%.2f",
                                              double{p[2][d]}, double{p[3][d]}, double{p[4][d]})};
  });
}

void WriteWenLinkProperties(S2kOutput& out) {
  WriteNonlinearLinks(out, out.model.wenLinks, L"WEN", [](const SapNonlinearLink& link, std::size_t d) {
    const auto& p = link.parameters;
    return NonlinearDirection{
        link.nonlinear[d],
        kvq::FormatWide(d >= 3 ? L"   RotK=%.2f   RotYield=%.2f   Ratio=%.2f  YieldExp=%.2f"
                               : L"   TransK=%.2f   TransYield=%.2f   Ratio=%.2f   YieldExp=%.2f",
                        double{p[2][d]}, double{p[3][d]}, double{p[4][d]}, double{p[5][d]})};
  });
}

// An isolator's rotations carry no nonlinear part, and its translations are nonlinear only across
// the bearing (U2, U3): the axial direction is written linear. The model's records stay as they
// are; the rows say what the file means.
void WriteIsolatorLinkProperties(S2kOutput& out) {
  WriteNonlinearLinks(out, out.model.isolatorLinks, L"ISOLATOR", [](const SapNonlinearLink& link, std::size_t d) {
    const auto& p = link.parameters;
    if (d >= 3) return NonlinearDirection{link.nonlinear[d], {}};
    const bool shear = link.directions[d] == L"U2" || link.directions[d] == L"U3";
    return NonlinearDirection{
        shear ? link.nonlinear[d] : L"No",
        kvq::FormatWide(L"   TransK=%.2f   TransYield=%.2f   Ratio=%.2f", double{p[2][d]}, double{p[3][d]}, double{p[4][d]})};
  });
}

void WriteLoadPatterns(S2kOutput& out) {
  const SapExportSettings& s = out.settings();
  if (s.staticCases != 0) {
    out.file.Write(L"   LoadPat=DEAD   DesignType=DEAD   SelfWtMult=1\n");
    out.file.Write(L"   LoadPat=LIVE   DesignType=LIVE   SelfWtMult=0\n");
    const wchar_t* autoLoad =
        s.windMode != 1 ? L"None" : s.eurocode != 0 ? L"\"EUROCODE1 2005\"" : L"CHINESE2010";
    for (const std::wstring& wind : S2kWindPatternNames(out.model))
      out.file.Print(L"   LoadPat=%s   DesignType=WIND   SelfWtMult=0   AutoLoad=%s\n", wind.c_str(), autoLoad);
    if (s.temperatureLoads != 0) {
      out.file.Write(L"   LoadPat=TEMPU   DesignType=TEMPERATURE   SelfWtMult=0\n");
      out.file.Write(L"   LoadPat=TEMPD   DesignType=TEMPERATURE   SelfWtMult=0\n");
    }
  }
  if (s.seismicCases != 0) {
    for (const wchar_t* direction : {L"X", L"Y", L"Z"}) {
      if (direction[0] == L'Z' && !VerticalSeismic(s)) continue;
      out.file.Print(L"   LoadPat=E%s   DesignType=QUAKE   SelfWtMult=0   AutoLoad=CHINESE2010\n", direction);
    }
  }
  for (const auto& [code, pattern] : out.model.loadPatterns)
    out.file.Print(L"   LoadPat=%s   DesignType=%s   SelfWtMult=0   AutoLoad=None\n", pattern.name.c_str(),
                   pattern.designType.c_str());
}

// Every earthquake pattern declared with the automatic Chinese load gets its parameters: X and Y,
// and Z when the vertical earthquake is computed.
void WriteAutoSeismic(S2kOutput& out) {
  const SapSeismicData& e = out.model.seismic;
  for (const wchar_t* direction : {L"X", L"Y", L"Z"}) {
    if (direction[0] == L'Z' && !VerticalSeismic(out.settings())) continue;
    out.file.Print(L"   LoadPat=E%s   Dir=%s   PercentEcc=0.05   EccOverride=No   PeriodCalc=\"Prog Calc\"   UserZ=No"
                   L"   AlphaMax=%.2f   SI=\"%s\"   DampRatio=%.2f   Tg=%.2f   PTDF=%.2f   EnhanceFact=%.2f\n",
                   direction, direction, double{e.alphaMax}, e.intensity.c_str(), double{FirstDampingRatio(out.model)}, double{e.tg},
                   double{e.ptdf}, double{e.enhanceFactor});
  }
}

void WriteAutoWindChinese(S2kOutput& out) {
  for (const SapWindPattern& w : out.model.windPatterns)
    out.file.Print(L"   LoadPat=%s   ExposeFrom=Diaphragms   Angle=%.0f   BldgWidth=%.0f   ShapeCoeff=%.2f   UnifTaper=No"
                   L"   UserZ=Yes   MaxZ=%.0f   MinZ=%.0f   WindSpeed=%.2f   GrndRough=%s"
                   L"   PhiZSource=\"Modal Analysis\"   T1Source=\"Modal Analysis\"   DampRatio=%.2f"
                   L"   ExpWidth=\"From diaphs\"\n",
                   w.name.c_str(), double{w.angle}, double{w.buildingWidth}, double{w.shapeCoefficient}, double{w.maxZ}, double{w.minZ},
                   double{w.basicPressure}, w.terrainCategory.c_str(), double{w.dampingRatio});
}

void WriteAutoWindEurocode(S2kOutput& out) {
  for (const SapWindPattern& w : out.model.windPatterns)
    out.file.Print(L"   LoadPat=%s   ExposeFrom=Diaphragms   Angle=%.0f   WindwardCp=%.2f   LeewardCp=%.2f   UserZ=No"
                   L"   WindSpeed=%.2f   TerrainCat=%s   OroFact=1   TurbFact=%.2f   StructFact=1   AirDensity=%.2f"
                   L"   ExpWidth=\"From diaphs\"\n",
                   w.name.c_str(), double{w.angle}, double{w.euroWindwardCp}, double{w.euroLeewardCp}, double{w.euroWindSpeed},
                   w.euroTerrainCategory.c_str(), double{w.euroTurbulenceFactor}, double{w.euroAirDensity});
}

void WriteChineseSpectrum(S2kOutput& out) {
  const SapSeismicData& e = out.model.seismic;
  out.file.Print(L"   Name=FUNC1   FuncDamp=%.2f   AlphaMax=%.2f   SI=\"%s\"   Tg=%.2f   PTDF=%.2f\n",
                 double{FirstDampingRatio(out.model)}, double{e.alphaMax}, e.intensity.c_str(), double{e.tg}, double{e.ptdf});
}

void WriteEurocodeSpectrum(S2kOutput& out) {
  const SapSeismicData& e = out.model.seismic;
  const double damping = double{FirstDampingRatio(out.model)};
  out.file.Print(L"   Name=FUNCH   FuncDamp=%.2f   Country=\"CEN Default\"   Direction=Horizontal   Ag=%.2f   SpecType=%d"
                 L"   GroundType=%s   BehaveFact=%.2f\n",
                 damping, double{e.euroAgHorizontal}, e.euroSpectrumType, e.euroGroundType.c_str(),
                 double{e.euroBehaviourHorizontal});
  if (out.settings().seismicCalculation == 3)
    out.file.Print(L"   Name=FUNCV   FuncDamp=%.2f   Country=\"CEN Default\"   Direction=Vertical   Ag=%.2f   SpecType=%d"
                   L"   BehaveFact=%.2f\n",
                   damping, double{e.euroAgVertical}, e.euroSpectrumType, double{e.euroBehaviourVertical});
}

void WriteLoadCases(S2kOutput& out) {
  const SapExportSettings& s = out.settings();
  const wchar_t* type = StaticTypeWord(s);
  out.file.Write(L"   Case=MODAL   Type=LinModal   InitialCond=Zero   DesTypeOpt=\"Prog Det\"   DesignType=OTHER"
                 L"   DesActOpt=\"Prog Det\"   DesignAct=Other");
  out.file.Write(kCaseTail);
  for (const StaticCase& c : StaticCases(out.model)) {
    out.file.Print(L"   Case=%s   Type=%s   InitialCond=Zero   DesTypeOpt=\"Prog Det\"   DesignType=%s"
                   L"   DesActOpt=\"Prog Det\"   DesignAct=%s",
                   c.name.c_str(), type, c.designType, c.designAct);
    out.file.Write(kCaseTail);
  }
  if (s.staticCases != 0 && s.constructionSequence != 0) {
    out.file.Write(L"   Case=CSTSTAGE   Type=NonStatic   InitialCond=Zero   DesTypeOpt=\"Prog Det\"   DesignType=OTHER"
                   L"   DesActOpt=\"Prog Det\"   DesignAct=Staged");
    out.file.Write(kCaseTail);
  }
  for (const auto& [code, pattern] : out.model.loadPatterns) {
    out.file.Print(L"   Case=%s   Type=%s   InitialCond=Zero   DesTypeOpt=\"Prog Det\"   DesignType=%s"
                   L"   DesActOpt=\"Prog Det\"   DesignAct=Non-Composite",
                   pattern.name.c_str(), type, pattern.designType.c_str());
    out.file.Write(kCaseTail);
  }
  if (s.seismicCases == 0) return;
  for (const wchar_t* name : {L"EX", L"EY", L"EZ"}) {
    if (name[1] == L'Z' && !VerticalSeismic(s)) continue;
    const bool staticZ = name[1] == L'Z' && s.seismicCalculation == 2;
    out.file.Print(staticZ ? L"   Case=%s   Type=LinStatic   InitialCond=Zero" : L"   Case=%s   Type=LinRespSpec   ModalCase=MODAL",
                   name);
    out.file.Write(L"   DesTypeOpt=\"Prog Det\"   DesignType=QUAKE   DesActOpt=\"Prog Det\""
                   L"   DesignAct=\"Short-Term Composite\"");
    out.file.Write(kCaseTail);
  }
}

void WriteStaticLoadAssignments(S2kOutput& out) {
  const wchar_t* row = L"   Case=%s   LoadType=\"Load pattern\"   LoadName=%s   LoadSF=1\n";
  for (const StaticCase& c : StaticCases(out.model)) out.file.Print(row, c.name.c_str(), c.name.c_str());
  for (const auto& [code, pattern] : out.model.loadPatterns)
    out.file.Print(row, pattern.name.c_str(), pattern.name.c_str());
  if (out.settings().seismicCases != 0 && out.settings().seismicCalculation == 2) out.file.Print(row, L"EZ", L"EZ");
}

void WriteNonlinearLoadApplication(S2kOutput& out) {
  const SapExportSettings& s = out.settings();
  if (s.staticCases != 0 && s.constructionSequence != 0)
    out.file.Write(L"   Case=CSTSTAGE   LoadApp=\"Full Load\"   MonitorDOF=U1\n");
}

void WriteNonlinearParameters(S2kOutput& out) {
  const SapExportSettings& s = out.settings();
  if (s.pDelta != 0) {
    for (const StaticCase& c : StaticCases(out.model))
      if (std::wstring_view(c.designType) != L"TEMPERATURE")
        out.file.Print(L"   Case=%s   Unloading=\"Unload Entire\"   GeoNonLin=P-Delta\n", c.name.c_str());
  }
  if (s.constructionSequence != 0)
    out.file.Write(L"   Case=CSTSTAGE   Unloading=\"Unload Entire\"   GeoNonLin=None   MaxTotal=200   MaxNull=50"
                   L"   MaxIterCS=10   MaxIterNR=40   ItConvTol=.0001   UseEvStep=Yes   EvLumpTol=.01   LSPerIter=20"
                   L"   LSTol=.1   LSStepFact=1.618 _\n\t     StageSave=\"End of Each Stage\"   StageMinIns=1"
                   L"   StageMinTD=1   FrameTC=Yes   FrameHinge=Yes   CableTC=Yes   LinkTC=Yes   LinkOther=Yes"
                   L"   TimeDepMat=No   TFMaxIter=10   TFTol=.01   TFAccelFact=1   TFNoStop=No\n");
}

void WriteStageDefinitions(S2kOutput& out) {
  for (std::size_t stage = 1; stage <= out.model.stageGroups.size(); ++stage)
    out.file.Print(L"   Case=CSTSTAGE   Stage=%d   Duration=0   Output=No\n", static_cast<int>(stage));
}

void WriteStageData(S2kOutput& out) {
  int stage = 0;
  for (const auto& [key, group] : out.model.stageGroups) {
    ++stage;
    const std::wstring number = GroupNumber(key);
    out.file.Print(L"   Case=CSTSTAGE   Stage=%d   Operation=\"Add Structure\"   ObjType=Group   ObjName=CSTSTAGE%s"
                   L"   Age=0\n",
                   stage, number.c_str());
    out.file.Print(L"   Case=CSTSTAGE   Stage=%d   Operation=\"Load Objects If New\"   ObjType=Group"
                   L"   ObjName=CSTSTAGE%s   LoadType=\"Load pattern\"   LoadName=DEAD   LoadSF=1\n",
                   stage, number.c_str());
  }
}

void WriteModalCase(S2kOutput& out) {
  const SapExportSettings& s = out.settings();
  // No file asks for 0 modes, nor for fewer at most than at least: an unset count leaves the
  // maximum out, and the engineer is told.
  std::wstring maximum;
  if (s.maxModes >= 1)
    maximum = kvq::FormatWide(L"MaxNumModes=%d   ", s.maxModes);
  else
    kvq::services::ReportProblem(kStrSapModeCountUnset, s.maxModes);
  if (s.modalType == 1)
    out.file.Print(L"   Case=MODAL   ModeType=Ritz   %sMinNumModes=1\n", maximum.c_str());
  else
    out.file.Print(L"   Case=MODAL   ModeType=Eigen   %sMinNumModes=1   EigenShift=0   EigenCutoff=0"
                   L"   EigenTol=.000000001   AutoShift=Yes\n",
                   maximum.c_str());
}

void WriteRitzLoads(S2kOutput& out) {
  const int cycles = static_cast<int>(out.settings().maxModes * kRitzCycleShare);
  for (const wchar_t* accel : {L"UX", L"UY", L"UZ"})
    out.file.Print(L"   Case=MODAL   LoadType=Accel   LoadName=\"Accel %s\"   MaxCycles=%d   TargetPar=99\n", accel,
                   cycles);
}

void WriteSpectrumCases(S2kOutput& out) {
  for (const wchar_t* name : {L"EX", L"EY", L"EZ"}) {
    if (name[1] == L'Z' && out.settings().seismicCalculation != 3) continue;
    out.file.Print(L"   Case=%s   ModalCombo=CQC   GMCf1=1   GMCf2=0   PerRigid=SRSS   DirCombo=SRSS"
                   L"   DampingType=Constant   ConstDamp=.05   EccenRatio=0   NumOverride=0\n",
                   name);
  }
}

void WriteSpectrumLoads(S2kOutput& out) {
  const SapExportSettings& s = out.settings();
  const bool euro = s.eurocode != 0;
  const double scale = static_cast<double>(s.gravity) * kMillimetresPerMetre;
  const struct {
    const wchar_t* name;
    const wchar_t* direction;
    const wchar_t* function;
  } rows[] = {{L"EX", L"U1", euro ? L"FUNCH" : L"FUNC1"},
              {L"EY", L"U2", euro ? L"FUNCH" : L"FUNC1"},
              {L"EZ", L"U3", euro ? L"FUNCV" : L"FUNC1"}};
  for (const auto& row : rows) {
    if (row.name[1] == L'Z' && s.seismicCalculation != 3) continue;
    out.file.Print(L"   Case=%s   LoadType=Acceleration   LoadName=%s   CoordSys=GLOBAL   Function=%s   Angle=0"
                   L"   TransAccSF=%.0f\n",
                   row.name, row.direction, row.function, scale);
  }
}

void WriteMassSource(S2kOutput& out) {
  if (out.settings().massSource == 0) {
    out.file.Write(L"   MassFrom=Elements\n");
    return;
  }
  out.file.Write(L"   MassFrom=Loads   LoadPat=DEAD   Multiplier=1\n");
  out.file.Print(L"   MassFrom=Loads   LoadPat=LIVE   Multiplier=%g\n", double{out.model.liveLoadMassFactor});
}

}  // namespace kvq::sap2000
