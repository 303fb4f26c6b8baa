// The reinforcement part file's first writer: loads the design library, writes the edge-member,
// wall-beam and wall-column reinforcement, then the *REBAR definitions of concrete bars.
#include "export/abaqus/deck/RebarOutput.h"

#include "export/abaqus/deck/MaterialCards.h"
#include "export/abaqus/model/ElementStages.h"
#include "export/common/Export.h"

namespace kvq::abaqus {

namespace rebar {

RebarUnits UnitsOf(const AbaqusInpWriter& writer) { return {writer.m_dLengthFactor * 1000.0}; }

CString RebarRun::Material(int gradeCode) {
  constexpr int kFirstGrade = 1, kLastGrade = 6;
  const int code = gradeCode >= kFirstGrade && gradeCode <= kLastGrade ? gradeCode : kFirstGrade;
  deck::EnsureRebarMaterial(code, model);
  return deck::RebarGradeName(code);
}

int RebarRun::NextElement(int stageKey) {
  AssignStageOfNewElement(writer.m_mapElemStage, model, stageKey);
  return model.m_nNextElemId++;
}

void RebarRun::EnsureSectionControls() {
  if (writer.m_bSectionControlsDefined || file == nullptr) return;
  Print(L"*SECTION CONTROLS,NAME=HGC,HOURGLASS=ENHANCED\n");
  writer.m_bSectionControlsDefined = true;
}

void WriteShellSectionHead(RebarRun& run, const CString& setName, const CString& material, double thickness, int points,
                           bool spaced) {
  run.EnsureSectionControls();
  run.Print(spaced ? L"*Shell section, elset = %s,material=%s,Controls=HGC\n"
                   : L"*Shell section, elset =%s,material=%s,Controls=HGC\n",
            setName.GetString(), material.GetString());
  run.Print(L"%.3f,%d\n", run.units.Length(thickness), points);
}

void WriteLayerRow(RebarRun& run, const CString& name, double area, double spacing, double position,
                   const CString& material, int angle) {
  run.Print(L"%s,%f,%.3f,%.3f,%s,%d\n", name.GetString(), run.units.Area(area), run.units.Length(spacing),
            run.units.Length(position), material.GetString(), angle);
}

}  // namespace rebar

namespace {

constexpr const char* kBarProcedure = "BarPJ";
constexpr const char* kEdgeMembersProcedure = "EdgeMNum";
constexpr const char* kEdgeMembersOfFloorProcedure = "WallEdgeMPJofFloor";

template <class Proc>
Proc Procedure(HMODULE library, const char* name) {
  return reinterpret_cast<Proc>(GetProcAddress(library, name));
}

}  // namespace

void AbaqusInpWriter::WriteRebar(TextStream& out, DataModel& model) {
  m_vecRebarElset.clear();
  m_mapElemStage.clear();
  const HMODULE library = LoadRcDesignLibraryModule();
  if (library == nullptr) return;
  const auto barPJ = Procedure<kvqhost::BarPJProc>(library, kBarProcedure);
  const auto ofFloor = Procedure<kvqhost::WallEdgeMPJofFloorProc>(library, kEdgeMembersOfFloorProcedure);
  const auto edgeMNum = Procedure<kvqhost::EdgeMNumProc>(library, kEdgeMembersProcedure);

  rebar::RebarRun run(*this, &out, model);
  rebar::WallDesignTables tables;
  const int wallData =
      edgeMNum == nullptr
          ? 0
          : edgeMNum(&tables.floorCount, &tables.edgeCounts, &tables.labelsOfWallColumn, &tables.segmentsOfLabel,
                     &tables.wallBeamsOfLabel, &tables.layersOfLabel, &tables.designOfLabel);
  if (!tables.edgeCounts.empty() || !tables.wallBeamsOfLabel.empty()) run.EnsureSectionControls();
  if (wallData != 0) {
    if (ofFloor != nullptr) rebar::WriteEdgeMemberRebar(run, tables, ofFloor);
    rebar::WriteWallBeamRebar(run, tables);
    rebar::WriteWallColumnRebar(run, tables);
  }
  if (model.m_bBarRebarAsSteel == 0 && barPJ != nullptr) rebar::WriteBarRebar(run, barPJ);
}

}  // namespace kvq::abaqus
