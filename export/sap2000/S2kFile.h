#pragma once
// The .s2k file of a SAP2000 model: a sequence of tables, each an empty line, a header line
// `TABLE:  "NAME"` and rows of Key=Value fields three blanks apart ("   " before the first; a row
// that goes on over more lines ends each line but the last with " _"). The first table has no
// empty line before it. Six writer steps write the tables in a fixed order; a setting or the model
// switches some tables off entirely, every other table is written at least as its header.
#include "export/common/ExportText.h"
#include "export/sap2000/SapModel.h"

#include <string>
#include <vector>

namespace kvq::sap2000 {

// What a table writer writes with: the model, its settings and the open file.
struct S2kOutput {
  const SapModel& model;
  kvq::exporter::ExportTextFile& file;
  const SapExportSettings& settings() const { return model.settings; }
};

using S2kRowWriter = void (*)(S2kOutput& out);
using S2kSwitch = bool (*)(const SapExportSettings& settings, const SapModel& model);

struct S2kTable {
  const wchar_t* name;
  S2kSwitch on;          // null: always written
  S2kRowWriter rows;     // null: the header alone
};

// The tables of the six writer steps (1 definitions, 2 analysis, 3 joints, 4 frames, 5 areas,
// 6 design), in the file's order.
const std::vector<S2kTable>& S2kStepTables(int step);
// The names of the tables a model with these settings writes, in the file's order.
std::vector<std::wstring> S2kTableNames(const SapModel& model);

// Writes the tables of a step, each with its header and rows, in order and under its switch.
void WriteS2kStep(S2kOutput& out, int step);
void WriteS2kDefinitions(S2kOutput& out);
void WriteS2kAnalysis(S2kOutput& out);
void WriteS2kJoints(S2kOutput& out);
void WriteS2kFrames(S2kOutput& out);
void WriteS2kAreas(S2kOutput& out);
void WriteS2kDesign(S2kOutput& out);

// ---- Rows of the definition tables and of the closing options and preferences

void WriteProgramControl(S2kOutput& out);
void WriteCoordinateSystems(S2kOutput& out);
void WriteGridLines(S2kOutput& out);
void WriteMaterialsGeneral(S2kOutput& out);
void WriteMaterialsMechanical(S2kOutput& out);
void WriteMaterialsSteel(S2kOutput& out);
void WriteMaterialsConcrete(S2kOutput& out);
void WriteMaterialsRebar(S2kOutput& out);
void WriteMaterialsOther(S2kOutput& out);
void WriteMaterialsDamping(S2kOutput& out);
void WriteFrameSectionsGeneral(S2kOutput& out);
void WriteConcreteColumns(S2kOutput& out);
void WriteConcreteBeams(S2kOutput& out);
void WriteNonPrismaticSections(S2kOutput& out);
void WriteDesignerSections(S2kOutput& out);
void WriteDesignerIShapes(S2kOutput& out);
void WriteDesignerPipes(S2kOutput& out);
void WriteDesignerBoxes(S2kOutput& out);
void WriteDesignerAngles(S2kOutput& out);
void WriteDesignerRectangles(S2kOutput& out);
void WriteDesignerCircles(S2kOutput& out);
void WriteHingesOverview(S2kOutput& out);
void WriteFiberHingesGeneral(S2kOutput& out);
void WriteFiberHingeFibres(S2kOutput& out);
void WriteAreaSections(S2kOutput& out);
void WriteAreaSectionLayers(S2kOutput& out);
void WriteDisplayColours(S2kOutput& out);
void WriteDimensionalPreferences(S2kOutput& out);
void WriteEurocodeConcretePreferences(S2kOutput& out);

// ---- Rows of the link, load-pattern and analysis-case tables

// The wind patterns of the file: the model's automatic patterns, or the four fixed ones whose
// loads are joint forces.
std::vector<std::wstring> S2kWindPatternNames(const SapModel& model);
void WriteLinkPropertiesGeneral(S2kOutput& out);
void WriteLinearLinkProperties(S2kOutput& out);
void WriteDamperLinkProperties(S2kOutput& out);
void WriteWenLinkProperties(S2kOutput& out);
void WriteIsolatorLinkProperties(S2kOutput& out);
void WriteLoadPatterns(S2kOutput& out);
void WriteAutoSeismic(S2kOutput& out);
void WriteAutoWindChinese(S2kOutput& out);
void WriteAutoWindEurocode(S2kOutput& out);
void WriteChineseSpectrum(S2kOutput& out);
void WriteEurocodeSpectrum(S2kOutput& out);
void WriteLoadCases(S2kOutput& out);
void WriteStaticLoadAssignments(S2kOutput& out);
void WriteNonlinearLoadApplication(S2kOutput& out);
void WriteNonlinearParameters(S2kOutput& out);
void WriteStageDefinitions(S2kOutput& out);
void WriteStageData(S2kOutput& out);
void WriteModalCase(S2kOutput& out);
void WriteRitzLoads(S2kOutput& out);
void WriteSpectrumCases(S2kOutput& out);
void WriteSpectrumLoads(S2kOutput& out);
void WriteMassSource(S2kOutput& out);

// ---- Rows of the joint, group and joint-load tables

// A link object: one per joint pair of a linear, damper, Wen or isolator property (gaps have no
// objects), numbered from 1 over all of them in that order; its property is prefix + number.
struct S2kLinkObject {
  int number = 0;
  int jointI = 0, jointJ = 0;
  const wchar_t* prefix = L"";
  int property = 0;
};
std::vector<S2kLinkObject> S2kLinkObjects(const SapModel& model);

void WriteJointCoordinates(S2kOutput& out);
void WriteFrameConnectivity(S2kOutput& out);
void WriteLinkConnectivity(S2kOutput& out);
void WriteAreaConnectivity(S2kOutput& out);
void WriteJointConstraints(S2kOutput& out);
void WriteJointRestraints(S2kOutput& out);
void WriteJointLocalAxes(S2kOutput& out);
void WriteJointLocalAxesAdvanced(S2kOutput& out);
void WriteJointMasses(S2kOutput& out);
void WriteDiaphragms(S2kOutput& out);
void WriteGroupDefinitions(S2kOutput& out);
void WriteGroupAssignments(S2kOutput& out);
void WriteSectionCuts(S2kOutput& out);
void WriteJointSprings(S2kOutput& out);
void WriteGroundDisplacements(S2kOutput& out);
void WriteJointForces(S2kOutput& out);

// ---- Rows of the frame, link-assignment, area and design tables

void WriteFrameModifiers(S2kOutput& out);
void WriteFrameSectionAssignments(S2kOutput& out);
void WriteFrameLocalAxes(S2kOutput& out);
void WriteFrameReleases(S2kOutput& out);
void WriteFrameEndOffsets(S2kOutput& out);
void WriteFrameInsertionPoints(S2kOutput& out);
void WriteFrameHingeAssignments(S2kOutput& out);
void WriteFramePointLoads(S2kOutput& out);
void WriteFrameDistributedLoads(S2kOutput& out);
void WriteFrameTemperatures(S2kOutput& out);
void WriteLinkAssignments(S2kOutput& out);
void WriteAreaSectionAssignments(S2kOutput& out);
void WriteAreaModifiers(S2kOutput& out);
void WriteAreaEdgeConstraints(S2kOutput& out);
void WriteAreaMeshSizes(S2kOutput& out);
void WriteAreaLoadsToFrames(S2kOutput& out);
void WriteAreaLoads(S2kOutput& out);
void WriteAreaTemperatures(S2kOutput& out);
void WriteEurocodeDesignOverwrites(S2kOutput& out);

}  // namespace kvq::sap2000
