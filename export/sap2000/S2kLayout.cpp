// The order of the .s2k file's tables, the setting that switches each, and the six writer steps.
#include "export/sap2000/S2kFile.h"

namespace kvq::sap2000 {

namespace {

using Settings = SapExportSettings;

bool Static(const Settings& s, const SapModel&) { return s.staticCases != 0; }
bool Seismic(const Settings& s, const SapModel&) { return s.seismicCases != 0; }
bool SeismicChinese(const Settings& s, const SapModel&) { return s.seismicCases != 0 && s.eurocode == 0; }
bool SeismicEurocode(const Settings& s, const SapModel&) { return s.seismicCases != 0 && s.eurocode != 0; }
bool AutoWindChinese(const Settings& s, const SapModel&) {
  return s.staticCases != 0 && s.windMode == 1 && s.eurocode == 0;
}
bool AutoWindEurocode(const Settings& s, const SapModel&) {
  return s.staticCases != 0 && s.windMode == 1 && s.eurocode != 0;
}
bool ElastoPlastic(const Settings& s, const SapModel&) { return s.elastoPlastic != 0; }
bool Staged(const Settings& s, const SapModel&) { return s.staticCases != 0 && s.constructionSequence != 0; }
bool Ritz(const Settings& s, const SapModel&) { return s.modalType == 1; }
bool Temperatures(const Settings& s, const SapModel&) { return s.staticCases != 0 && s.temperatureLoads != 0; }
bool Eurocode(const Settings& s, const SapModel&) { return s.eurocode != 0; }
bool Coloured(const Settings& s, const SapModel&) { return s.backgroundColour == 1 || s.backgroundColour == 2; }
// Material damping needs the three ratios of damping by material kind.
bool ThreeDampingRatios(const Settings&, const SapModel& m) { return m.seismic.dampingRatios.size() == 3; }

const std::vector<S2kTable> kDefinitions{
    {L"PROGRAM CONTROL", nullptr, WriteProgramControl},
    {L"COORDINATE SYSTEMS", nullptr, WriteCoordinateSystems},
    {L"GRID LINES", nullptr, WriteGridLines},
    {L"MATERIAL PROPERTIES 01 - GENERAL", nullptr, WriteMaterialsGeneral},
    {L"MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES", nullptr, WriteMaterialsMechanical},
    {L"MATERIAL PROPERTIES 03A - STEEL DATA", nullptr, WriteMaterialsSteel},
    {L"MATERIAL PROPERTIES 03B - CONCRETE DATA", nullptr, WriteMaterialsConcrete},
    {L"MATERIAL PROPERTIES 03E - REBAR DATA", nullptr, WriteMaterialsRebar},
    {L"MATERIAL PROPERTIES 03G - OTHER DATA", nullptr, WriteMaterialsOther},
    {L"MATERIAL PROPERTIES 06 - DAMPING PARAMETERS", ThreeDampingRatios, WriteMaterialsDamping},
    {L"FRAME SECTION PROPERTIES 01 - GENERAL", nullptr, WriteFrameSectionsGeneral},
    {L"FRAME SECTION PROPERTIES 02 - CONCRETE COLUMN", nullptr, WriteConcreteColumns},
    {L"FRAME SECTION PROPERTIES 03 - CONCRETE BEAM", nullptr, WriteConcreteBeams},
    {L"FRAME SECTION PROPERTIES 05 - NONPRISMATIC", nullptr, WriteNonPrismaticSections},
    {L"SECTION DESIGNER PROPERTIES 01 - GENERAL", nullptr, WriteDesignerSections},
    {L"SECTION DESIGNER PROPERTIES 04 - SHAPE I/WIDE FLANGE", nullptr, WriteDesignerIShapes},
    {L"SECTION DESIGNER PROPERTIES 10 - SHAPE PIPE", nullptr, WriteDesignerPipes},
    {L"SECTION DESIGNER PROPERTIES 09 - SHAPE BOX/TUBE", nullptr, WriteDesignerBoxes},
    {L"SECTION DESIGNER PROPERTIES 07 - SHAPE ANGLE", nullptr, WriteDesignerAngles},
    {L"SECTION DESIGNER PROPERTIES 12 - SHAPE SOLID RECTANGLE", nullptr, WriteDesignerRectangles},
    {L"SECTION DESIGNER PROPERTIES 13 - SHAPE SOLID CIRCLE", nullptr, WriteDesignerCircles},
    {L"HINGES DEF 01 - OVERVIEW", nullptr, WriteHingesOverview},
    {L"HINGES DEF 13 - FIBER - GENERAL", nullptr, WriteFiberHingesGeneral},
    {L"HINGES DEF 14 - FIBER - FIBER DATA", nullptr, WriteFiberHingeFibres},
    {L"AREA SECTION PROPERTIES", nullptr, WriteAreaSections},
    {L"AREA SECTION PROPERTY LAYERS", nullptr, WriteAreaSectionLayers},
};

const std::vector<S2kTable> kAnalysis{
    {L"LINK PROPERTY DEFINITIONS 01 - GENERAL", nullptr, WriteLinkPropertiesGeneral},
    {L"LINK PROPERTY DEFINITIONS 02 - LINEAR", nullptr, WriteLinearLinkProperties},
    {L"LINK PROPERTY DEFINITIONS 04 - DAMPER", nullptr, WriteDamperLinkProperties},
    {L"LINK PROPERTY DEFINITIONS 10 - PLASTIC (WEN)", nullptr, WriteWenLinkProperties},
    {L"LINK PROPERTY DEFINITIONS 07 - RUBBER ISOLATOR", nullptr, WriteIsolatorLinkProperties},
    {L"LOAD PATTERN DEFINITIONS", nullptr, WriteLoadPatterns},
    {L"AUTO SEISMIC - CHINESE 2010", Seismic, WriteAutoSeismic},
    {L"AUTO WIND - CHINESE 2010", AutoWindChinese, WriteAutoWindChinese},
    {L"AUTO WIND - EUROCODE1 2005", AutoWindEurocode, WriteAutoWindEurocode},
    {L"FUNCTION - RESPONSE SPECTRUM - CHINESE 2010", SeismicChinese, WriteChineseSpectrum},
    {L"FUNCTION - RESPONSE SPECTRUM - EUROCODE8 2004", SeismicEurocode, WriteEurocodeSpectrum},
    {L"FUNCTION - TIME HISTORY - USER", ElastoPlastic, nullptr},
    {L"LOAD CASE DEFINITIONS", nullptr, WriteLoadCases},
    {L"CASE - STATIC 1 - LOAD ASSIGNMENTS", nullptr, WriteStaticLoadAssignments},
    // Always written once; the staged case's row only with construction stages.
    {L"CASE - STATIC 2 - NONLINEAR LOAD APPLICATION", nullptr, WriteNonlinearLoadApplication},
    {L"CASE - STATIC 4 - NONLINEAR PARAMETERS", Static, WriteNonlinearParameters},
    {L"CASE - STATIC 5 - NONLINEAR STAGE DEFINITIONS", Staged, WriteStageDefinitions},
    {L"CASE - STATIC 6 - NONLINEAR STAGE DATA", Staged, WriteStageData},
    {L"CASE - MODAL 1 - GENERAL", nullptr, WriteModalCase},
    {L"CASE - MODAL 3 - LOAD ASSIGNMENTS - RITZ", Ritz, WriteRitzLoads},
    {L"CASE - RESPONSE SPECTRUM 1 - GENERAL", Seismic, WriteSpectrumCases},
    {L"CASE - RESPONSE SPECTRUM 2 - LOAD ASSIGNMENTS", Seismic, WriteSpectrumLoads},
    {L"MASSES 1 - MASS SOURCE", nullptr, WriteMassSource},
};

const std::vector<S2kTable> kJoints{
    {L"JOINT COORDINATES", nullptr, WriteJointCoordinates},
    {L"CONNECTIVITY - FRAME", nullptr, WriteFrameConnectivity},
    {L"CONNECTIVITY - LINK", nullptr, WriteLinkConnectivity},
    {L"CONNECTIVITY - AREA", nullptr, WriteAreaConnectivity},
    {L"JOINT CONSTRAINT ASSIGNMENTS", nullptr, WriteJointConstraints},
    {L"JOINT RESTRAINT ASSIGNMENTS", nullptr, WriteJointRestraints},
    {L"JOINT LOCAL AXES ASSIGNMENTS 1 - TYPICAL", nullptr, WriteJointLocalAxes},
    {L"JOINT LOCAL AXES ASSIGNMENTS 2 - ADVANCED", nullptr, WriteJointLocalAxesAdvanced},
    {L"JOINT ADDED MASS ASSIGNMENTS", nullptr, WriteJointMasses},
    {L"CONSTRAINT DEFINITIONS - DIAPHRAGM", nullptr, WriteDiaphragms},
    {L"GROUPS 1 - DEFINITIONS", nullptr, WriteGroupDefinitions},
    {L"GROUPS 2 - ASSIGNMENTS", nullptr, WriteGroupAssignments},
    {L"SECTION CUTS 1 - GENERAL", nullptr, WriteSectionCuts},
    {L"JOINT SPRING ASSIGNMENTS 1 - UNCOUPLED", nullptr, WriteJointSprings},
    {L"JOINT LOADS - GROUND DISPLACEMENT", nullptr, WriteGroundDisplacements},
    {L"JOINT LOADS - FORCE", Static, WriteJointForces},
};

const std::vector<S2kTable> kFrames{
    {L"FRAME PROPERTY MODIFIERS", nullptr, WriteFrameModifiers},
    {L"FRAME SECTION ASSIGNMENTS", nullptr, WriteFrameSectionAssignments},
    {L"FRAME LOCAL AXES ASSIGNMENTS 1 - TYPICAL", nullptr, WriteFrameLocalAxes},
    {L"FRAME RELEASE ASSIGNMENTS 1 - GENERAL", nullptr, WriteFrameReleases},
    {L"FRAME OFFSET ALONG LENGTH ASSIGNMENTS", nullptr, WriteFrameEndOffsets},
    {L"FRAME INSERTION POINT ASSIGNMENTS", nullptr, WriteFrameInsertionPoints},
    {L"FRAME HINGE ASSIGNS 01 - OVERVIEW", nullptr, nullptr},  // the header alone
    {L"FRAME HINGE ASSIGNS 02 - USER DEFINED PROPERTIES", nullptr, WriteFrameHingeAssignments},
    {L"FRAME LOADS - POINT", Static, WriteFramePointLoads},
    {L"FRAME LOADS - DISTRIBUTED", Static, WriteFrameDistributedLoads},
    {L"FRAME LOADS - TEMPERATURE", Temperatures, WriteFrameTemperatures},
    {L"LINK PROPERTY ASSIGNMENTS", nullptr, WriteLinkAssignments},
};

const std::vector<S2kTable> kAreas{
    {L"AREA SECTION ASSIGNMENTS", nullptr, WriteAreaSectionAssignments},
    {L"AREA STIFFNESS MODIFIERS", nullptr, WriteAreaModifiers},
    {L"AREA EDGE CONSTRAINT ASSIGNMENTS", nullptr, WriteAreaEdgeConstraints},
    {L"AREA AUTO MESH ASSIGNMENTS", nullptr, WriteAreaMeshSizes},
    {L"AREA LOADS - UNIFORM TO FRAME", Static, WriteAreaLoadsToFrames},
    {L"AREA LOADS - UNIFORM", Static, WriteAreaLoads},
    {L"AREA LOADS - TEMPERATURE", Temperatures, WriteAreaTemperatures},
    {L"OPTIONS - COLORS - DISPLAY", Coloured, WriteDisplayColours},
    {L"PREFERENCES - DIMENSIONAL", nullptr, WriteDimensionalPreferences},
};

const std::vector<S2kTable> kDesign{
    {L"OVERWRITES - CONCRETE DESIGN - EUROCODE 2-2004", Eurocode, WriteEurocodeDesignOverwrites},
    {L"PREFERENCES - CONCRETE DESIGN - EUROCODE 2-2004", Eurocode, WriteEurocodeConcretePreferences},
};

bool Written(const S2kTable& table, const SapModel& model) {
  return table.on == nullptr || table.on(model.settings, model);
}

}  // namespace

const std::vector<S2kTable>& S2kStepTables(int step) {
  static const std::vector<S2kTable> kNone;
  switch (step) {
    case 1: return kDefinitions;
    case 2: return kAnalysis;
    case 3: return kJoints;
    case 4: return kFrames;
    case 5: return kAreas;
    case 6: return kDesign;
    default: return kNone;
  }
}

std::vector<std::wstring> S2kTableNames(const SapModel& model) {
  std::vector<std::wstring> names;
  for (int step = 1; step <= 6; ++step)
    for (const S2kTable& table : S2kStepTables(step))
      if (Written(table, model)) names.emplace_back(table.name);
  return names;
}

void WriteS2kStep(S2kOutput& out, int step) {
  for (const S2kTable& table : S2kStepTables(step)) {
    if (!Written(table, out.model)) continue;
    // The file begins with its first header; every later table follows an empty line.
    const bool first = step == 1 && &table == &kDefinitions.front();
    out.file.Write(first ? L"" : L"\n");
    out.file.Write(L"TABLE:  \"" + std::wstring(table.name) + L"\"\n");
    if (table.rows) table.rows(out);
  }
}

void WriteS2kDefinitions(S2kOutput& out) { WriteS2kStep(out, 1); }
void WriteS2kAnalysis(S2kOutput& out) { WriteS2kStep(out, 2); }
void WriteS2kJoints(S2kOutput& out) { WriteS2kStep(out, 3); }
void WriteS2kFrames(S2kOutput& out) { WriteS2kStep(out, 4); }
void WriteS2kAreas(S2kOutput& out) { WriteS2kStep(out, 5); }
void WriteS2kDesign(S2kOutput& out) { WriteS2kStep(out, 6); }

}  // namespace kvq::sap2000
