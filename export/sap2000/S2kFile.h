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
  S2kRowWriter rows;     // null: the step's table rows (S2kTableRows.h)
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

}  // namespace kvq::sap2000
