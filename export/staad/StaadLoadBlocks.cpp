// The load blocks of the STAAD command file: the primary load cases, the two automatic response
// spectrum cases with their masses given as horizontal loads, and the analysis commands.
#include "export/staad/StaadWriter.h"

#include "export/staad/StaadLoads.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kvq::staad {

namespace {

constexpr std::int8_t kGravity = 4;  // STAAD's GY

// A member load of a curved member is made uniform over its arc in the load cases (reported when it
// cannot be, once, there); the spectrum's mass loads take it as the load cases wrote it.
void MakeCurvedLoadUniform(StaadLoad& load, const StaadModel& model, bool report) {
  // Trapezoids and concentrated forces are converted; uniform loads and moments stay as they are.
  if (load.convertToUniform != 0 && (load.type == StaadLoadType::kTrap || load.type == StaadLoadType::kCon))
    ConvertToUniformLoad(load, model, report);
}

// Writes the curve as period and value pairs straight after a SPECTRUM command. WriteCurveComments
// repeats the same points as comments, so a change to the built-in ten points must be made in
// both.
void WriteCurve(const StaadModel& model, ExportTextFile& file) {
  const StaadAnalysis& a = model.analysis;
  if (a.userSpectrum == 0) {
    file.Write(L"0.00 0.0180; 0.10 0.0400; 0.20 0.0400; 0.30 0.0339; 0.40 0.0262;\n");
    file.Write(L"0.50 0.0214; 0.60 0.0182; 0.70 0.0158; 0.80 0.0140; 0.90 0.0126;\n");
    return;
  }
  // The period list sets the number of points. A period without a value gets 0, and values beyond
  // the last period are not written. Seven points fill lines of three, three and one.
  for (std::size_t k = 0; k < a.spectrumPeriods.size(); ++k) {
    const double value = k < a.spectrumValues.size() ? a.spectrumValues[k] : 0.0;
    file.Print(L"%f  %f; ", double{a.spectrumPeriods[k]}, value);
    if ((k + 1) % 3 == 0) file.Write(L"\n");
  }
  file.Write(L"\n");
}

// A space follows each value, the last one included.
void AppendValueList(std::wstring& text, std::span<const float> values) {
  for (float value : values) {
    AppendStaadFixed(text, double{value});
    text += L' ';
  }
}

std::wstring ValueList(std::span<const float> values) {
  std::wstring text;
  AppendValueList(text, values);
  return text;
}

// The horizontal mass loads of one case: its joint loads' FY and its gravity member loads (a
// trapezoid as its mean), both made positive and scaled, along X and Z.
void WriteMassLoads(StaadWriter& writer, const StaadModel& model, StaadCase loadCase, float factor, ExportTextFile& file) {
  std::wstring& line = writer.line;
  // Each heading is written once per call, and these flags remember which are out.
  bool jointBlock = false, memberBlock = false;
  // The joint records come first: the member block starts with the first other record, or at the end.
  const auto startMemberBlock = [&memberBlock, &file] {
    if (!memberBlock) file.Write(L"MEMBER LOAD\n");
    memberBlock = true;
  };
  // The visitor returns true to go on. Each record is a temporary made for this pass, so changing
  // it in place leaves the model as it was.
  ForEachLoadOfCase(model, loadCase, [&](StaadLoad& load) {
    if (load.kind == StaadLoadKind::kJoint) {
      if (!jointBlock) file.Write(L"JOINT LOAD\n");
      jointBlock = true;
      // Value 1 of a joint record is FY, the vertical force in STAAD's axes. An FY of -12 with a
      // factor of 0.5 gives 6 along X and 6 along Z.
      const double fy = load.values.size() > 1 ? std::fabs(double{load.values[1]} * factor) : 0.0;
      for (const wchar_t* direction : {L" FX ", L" FZ "}) {  // "%d FX %f\n", wrapped
        writer.scratch.clear();
        AppendStaadWhole(writer.scratch, load.joint);
        writer.scratch += direction;
        AppendStaadFixed(writer.scratch, fy);
        writer.scratch += L'\n';
        line.clear();
        AppendStaadWrapped(line, writer.scratch);
        file.Write(line);
      }
      return true;
    }
    startMemberBlock();
    MakeCurvedLoadUniform(load, model, false);
    // After this the record has one intensity, so scaling the first value below scales the whole
    // load.
    if (load.type == StaadLoadType::kTrap) ConvertToUniformLoad(load, model);
    // Gravity loads alone become mass; a load in another direction is passed over. Member numbers
    // start at 1, so 0 names no member.
    if (load.direction != kGravity || load.member == 0 || load.values.empty()) return true;
    StaadLoadValues values = load.values;
    // The first value is the size of the load. The positions and flags behind it must not be
    // scaled: -10 from 0 to 6 with a factor of 0.5 becomes 5 from 0 to 6.
    values[0] = std::fabs(values[0]) * factor;
    // The value text is built once and shared by the X and Z lines.
    writer.scratch.clear();
    AppendValueList(writer.scratch, {values.begin(), values.size()});
    const wchar_t* type = StaadLoadTypeName(load.type);
    for (const wchar_t* direction : {L" GX ", L" GZ "}) {  // "%d %s GX %s\n"
      line.clear();
      AppendStaadWhole(line, load.member);
      line += L' ';
      line += type;
      line += direction;
      line += writer.scratch;
      line += L'\n';
      file.Write(line);
    }
    return true;
  });
  // A case with joint loads alone still gets the member heading, and the self weight lines of the
  // dead masses follow it.
  startMemberBlock();
}

// Lines starting with an asterisk are comments to STAAD. Direction factors, Y freedom and code
// type are fixed text, and the rest comes from the spectrum. The last line is the caption of the
// times, so WriteCurveComments must be called next.
void WriteSpectrumComments(const StaadSpectrum& s, ExportTextFile& file) {
  file.Write(L"*{ THE FIRST AUTO BUILD RESSPEC LOAD\n*{ 力作用的方向与系数\n*{ DIRECTION FACTOR : 1 1.00 0 1.00 1 1.00\n");
  file.Write(L"*{ 是否考虑 Y 向自由度\n*{ Y FREEDOM : 0\n*{ 规范类型\n*{ CODE TYPE : 3\n");
  file.Print(L"*{ 地震类型(远、近或者多遇、罕遇)\n*{ EQ TYPE : %d\n", s.eqType);
  file.Print(L"*{ 地震迭加方法\n*{ POST METHOD : %d\n", s.postMethod);
  file.Print(L"*{ 力的作用类型\n*{ FORCE TYPE : %d\n", s.forceType);
  file.Print(L"*{ 地震烈度\n*{ EQ INTENSITY : %d\n", s.intensity);
  file.Print(L"*{ 场地类别\n*{ EARTH TYPE : %d\n", s.siteClass);
  file.Print(L"*{ 地震分组\n*{ EQ GROUP : %d\n", s.group);
  file.Print(L"*{ 是否地震加速度为0.15g、0.35g的地区\n*{ SPECIAL ACCELERATE : %d\n", s.specialAcceleration);
  file.Print(L"*{ 保存反应谱曲线的点的个数\n*{ POINT NUMBER : %d\n", s.pointCount);
  file.Print(L"*{ 阻尼系数\n*{ DAMPING FACTOR : %f\n", double{s.damping});
  file.Print(L"*{ 比例系数,加速度时为9.8\n*{ PROPORTION FACTOR : %f\n", double{s.scale});
  file.Write(L"*{ 地震反应谱曲线上的点的数据（时间）\n");
}

// Writes the times in one row and the values in another. User lists are written at their own
// lengths, without the pairing that WriteCurve does.
void WriteCurveComments(const StaadAnalysis& a, ExportTextFile& file) {
  if (a.userSpectrum == 0) {
    file.Write(L"*{ POINT TIME : 0.00 0.10 0.20 0.30 0.40 0.50 0.60 0.70 0.80 0.90\n");
    file.Write(L"*{ 地震反应谱曲线上的点的数据（影响系数）\n");
    file.Write(L"*{ POINT ALPHA : 0.0180 0.0400 0.0400 0.0339 0.0262 0.0214 0.0182 0.0158\n");
    file.Write(L"*{ POINT ALPHA :  0.0140 0.0126\n");
    return;
  }
  file.Write(L"*{ POINT TIME : " + ValueList(a.spectrumPeriods) + L"\n");
  file.Write(L"*{ 地震反应谱曲线上的点的数据（影响系数）\n");
  file.Write(L"*{ POINT ALPHA : " + ValueList(a.spectrumValues) + L"\n");
}

}  // namespace

// Writes nothing, not even the heading, when no support is displaced. A displaced support gets a
// line for each direction in the table, with 0 where its list is too short.
void WriteStaadSupportDisplacements(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  const auto displaced = [](const StaadSupport& s) { return !s.displacements.empty(); };
  if (std::none_of(model.supports.begin(), model.supports.end(), displaced)) return;
  file.Write(L"SUPPORT DISPLACEMENT LOAD\n");
  for (const StaadSupport& support : model.supports) {
    if (!displaced(support)) continue;
    for (const auto& [name, index] : kStaadDirections) {
      const double value = index < support.displacements.size() ? support.displacements[index] : 0.0;
      file.Print(L"%d %s %f\n", support.joint, name, value);
    }
  }
}

// Cases are numbered by their place among those that have records, so without live loads the
// sinking case is LOAD 2. Without a single case nothing is written and the writer's count is not
// set.
void WriteStaadLoadCases(StaadWriter& writer, StaadModel& model, ExportTextFile& file) {
  const std::vector<StaadCase> cases = StaadLoadCases(model);
  if (cases.empty()) return;
  // No file asks for 0 modes: an unset count leaves the line out, and the engineer is told.
  if (model.analysis.modeCount >= 1)
    file.Print(L"CUT OFF MODE SHAPE %d\n", model.analysis.modeCount);
  else
    kvq::services::ReportProblem(kStrStaadModeCountUnset, model.analysis.modeCount);
  // WriteStaadSpectrumLoads continues the numbering from this count.
  writer.loadCaseCount = static_cast<unsigned int>(cases.size());
  std::wstring& line = writer.line;
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const StaadCase loadCase = cases[n];
    const wchar_t* name = StaadCaseName(loadCase);
    const bool sinking = loadCase == StaadCase::kSinking;
    if (sinking) {
      file.Print(L"LOAD %d %s\n", static_cast<int>(n + 1), name);
      WriteStaadSupportDisplacements(writer, model, file);
    } else {
      file.Print(L"LOAD %d LOADTYPE %s TITLE %sLOAD\n", static_cast<int>(n + 1), name, name);
    }
    // The records come joint loads first, then member loads, then the self weight: each block
    // starts with its first record that has values.
    bool jointBlock = false, memberBlock = false;
    ForEachLoadOfCase(model, loadCase, [&](StaadLoad& load) {
      if (load.kind == StaadLoadKind::kSelfWeight) {
        // STAAD's Y is the vertical axis here, so a factor of -1 makes the weight act downwards.
        file.Write(L"SELFWEIGHT Y -1\n");
        return true;
      }
      const bool joint = load.kind == StaadLoadKind::kJoint;
      if (!joint && load.kind != StaadLoadKind::kMember) return true;
      // Converted before the checks, so that they and the written line see the final values.
      if (!joint) MakeCurvedLoadUniform(load, model, true);
      if (load.values.empty()) return true;
      bool& block = joint ? jointBlock : memberBlock;
      if (!block) file.Write(joint ? L"JOINT LOAD\n" : L"MEMBER LOAD\n");
      block = true;
      // Number 0 names no member, so the record gets no line, though it has already opened its
      // block.
      if (!joint && load.member == 0) return true;
      line.clear();
      AppendStaadLoadLine(line, writer.scratch, load, joint ? LoadLineForm::kJoint : LoadLineForm::kBar);
      file.Write(line);
      return true;
    });
    if (sinking) file.Write(L"PERFORM ANALYSES\nCHANGE\n");
  }
}

void WriteStaadDeadMassLoads(StaadWriter& writer, StaadModel& model, ExportTextFile& file) {
  WriteMassLoads(writer, model, StaadCase::kDead, 1.0f, file);
}

// Reads the first spectrum without a check. There must be one, which WriteStaadSpectrumLoads makes
// sure of before it calls this.
void WriteStaadLiveMassLoads(StaadWriter& writer, StaadModel& model, ExportTextFile& file) {
  WriteMassLoads(writer, model, StaadCase::kLive, model.spectra.front().liveFactor, file);
}

// The weight acts along both horizontal axes here, as mass, where the dead case has it acting
// down.
void WriteStaadSelfWeightMass(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.selfWeight) file.Write(L"SELFWEIGHT X 1\nSELFWEIGHT Z 1\n");
}

// Writes two cases, X and then Z. The masses are written in the first one alone, and STAAD uses
// them for the second too.
void WriteStaadSpectrumLoads(StaadWriter& writer, StaadModel& model, ExportTextFile& file) {
  if (model.spectra.empty()) return;
  const StaadSpectrum& s = model.spectra.front();
  // Set by WriteStaadLoadCases, which must run first. With three cases written, the X spectrum is
  // LOAD 4.
  const int n = static_cast<int>(writer.loadCaseCount);
  file.Print(L"LOAD %d EX AUTO RESPONSE SPECTRUM\n", n + 1);
  WriteSpectrumComments(s, file);
  WriteCurveComments(model.analysis, file);
  // AddStaadLoads turns the self weight on, so the dead case has a record and is LOAD 1. The live
  // case, when there is one, is then LOAD 2, and the fixed numbers in the texts below rest on
  // that.
  const bool live = HasLoadOfCase(model, StaadCase::kLive);
  file.Write(L"*{ 得到等效重力时的基本工况号及其系数\n");
  if (live)
    file.Print(L"*{ LOADNO FACTOR : 1 1.0000 2 %f\n", double{s.liveFactor});
  else
    file.Write(L"*{ LOADNO FACTOR : 1 1.0000\n");
  file.Write(L"*{ 1.0000 * LOAD 1\n");
  WriteStaadDeadMassLoads(writer, model, file);
  WriteStaadSelfWeightMass(writer, model, file);
  if (live) {
    file.Print(L"*{ %f * LOAD 2\n", double{s.liveFactor});
    WriteStaadLiveMassLoads(writer, model, file);
  }
  // The curve points are the continuation of this command, so nothing may be written between the
  // two.
  file.Print(L"SPECTRUM CQC X 1 ACC SCALE %f DAMP %f\n", double{s.scale}, double{s.damping});
  WriteCurve(model, file);
  file.Print(L"LOAD %d EZ AUTO RESPONSE SPECTRUM\n", n + 3);
  file.Write(L"*{ AUTO BUILD RESSPEC LOAD\n");
  file.Print(L"SPECTRUM CQC Z 1 ACC SCALE %f DAMP %f\n", double{s.scale}, double{s.damping});
  WriteCurve(model, file);
}

// FINISH ends the input for STAAD, so this block has to be the last.
void WriteStaadAnalysis(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.analysis.pDelta == 1) file.Write(L"PDELTA KG ANALYSIS SMALLDELTA\n");
  file.Write(L"PERFORM ANALYSIS PRINT ALL\n");
  file.Write(L"FINISH\n");
}

// The order of the calls is the order of the file: geometry first, then properties and supports
// that refer to it, then loads. One writer serves the whole run because it carries the text
// buffers and the load case count from block to block.
void WriteStaadFile(StaadModel& model, ExportTextFile& file) {
  StaadWriter writer;
  WriteStaadHeader(writer, model, file);
  WriteStaadJoints(writer, model, file);
  WriteStaadMemberIncidences(writer, model, file);
  WriteStaadShellIncidences(writer, model, file);
  WriteStaadSurfaceIncidences(writer, model, file);
  WriteStaadMemberCurves(writer, model, file);
  WriteStaadMemberSpecs(writer, model, file);
  WriteStaadShellPropertiesAndMaterials(writer, model, file);
  WriteStaadMemberProperties(writer, model, file);
  WriteStaadConstants(writer, model, file);
  WriteStaadSupports(writer, model, file);
  // The master/slave groups once, after the supports.
  WriteStaadSlaveJoints(writer, model, file);
  WriteStaadLoadCases(writer, model, file);
  WriteStaadSpectrumLoads(writer, model, file);
  WriteStaadAnalysis(writer, model, file);
}

}  // namespace kvq::staad
