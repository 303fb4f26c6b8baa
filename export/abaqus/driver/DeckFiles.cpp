// Writing the export: the part files of the input deck in their fixed order, the run description
// and the job script.
#include "export/abaqus/driver/MailControl.h"

#include "export/abaqus/driver/HandOverFiles.h"
#include "export/abaqus/driver/ProjectPaths.h"
#include "export/abaqus/model/AsciiText.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/Invariant.h"
#include "services/ProblemReport.h"
#include "win/FileApi.h"
#include "win/TextStream.h"

namespace kvq::abaqus {

namespace {

constexpr int kLinearKind = 0;
constexpr int kImplicitThenExplicitKind = 3;
constexpr int kLastAbaqusKind = 4;
constexpr int kHandOverKind = 5;
constexpr int kPushoverKind = 1;
// Output frames of a hand-over node file: the floor count × this + 1.
constexpr int kIdsPerFloor = 1000000;

bool IsTimeHistoryKind(int kind) { return kind == 0 || kind == 2 || kind == 4; }

// A file the job cannot run without could not be written: the host is told (its exit status says
// so); false, the export's answer from then on.
bool ReportNotWritten(const CString& path, unsigned int textId) {
  kvq::services::ReportFileNotWritten(path.GetString(), textId, path.GetString());
  return false;
}

}  // namespace

PartFile MailControl::OpenPart(int outputKind, const wchar_t* mode) {
  CString job;
  const CString path = GetFilePath(job, outputKind);
  m_writer.SetJobName(job);
  auto out = TextStream::Open(path.GetString(), mode);
  KVQ_VERIFY(out != nullptr, kStrAbaqusPartFileSkipped, path.GetString());
  return PartFile(std::move(out), path);
}

void MailControl::ReportWriting(int quiet, int position, unsigned int textId) {
  if (m_nRunMode == 0 && quiet == 0 && m_pProgressDlg != nullptr)
    m_pProgressDlg->SetProgress(position, LoadResString(textId));
}

bool MailControl::WriteInfoToAbaqus(int quiet) {
  // The path of a part file, for the report of one that could not be written.
  const auto PartPath = [this](int outputKind) {
    CString job;
    return GetFilePath(job, outputKind);
  };
  DataModel& model = *m_pModel;
  const int kind = model.m_nAnalysisKind;
  CString job;
  m_writer.SetJobFolder(GetFilePath(job, kOutJobFolder));
  if (ReportFolderLeavingProject(GetFilePath(job, kOutJobFolder))) return false;
  const CString projectName(kvqhost::CurrentProjectLocation().name.c_str());
  if (!IsPlainJobName(projectName) && !HasNonAsciiChar(projectName))
    kvq::services::ReportProblem(kStrAbaqusJobNameReplaced, projectName.GetString());
  // The hand-over's writers append their tables to one file, which starts empty in each export.
  if (kind == kHandOverKind) EmptyHandOverTables();
  // Each deck defines its own section controls and names its own edge-member rebar sets: what an
  // earlier export of this driver wrote is not in this deck.
  m_writer.m_bSectionControlsDefined = false;
  m_writer.m_setEdgeRebarName.clear();

  if (auto out = OpenPart(kOutMasterDeck, L"wt")) {
    // The deck names itself where it will lie, not where it is written meanwhile.
    m_writer.WriteMasterInp(*out, model, PlacedJobPath(m_strCurPath), m_strJobName);
  } else {
    // Without its master deck there is no job: nothing more is written.
    return ReportNotWritten(m_strCurPath, kStrAbaqusMainFileFailed);
  }
  bool written = true;
  ReportWriting(quiet, 35, kStrAbaqusWritingNodes);

  m_writer.SetUnitFactors(model.m_dLengthUnit, model.m_dForceUnit, model.m_dMassUnit);
  if (auto out = OpenPart(kOutNodes, L"wt")) {
    m_writer.WriteNodes(*out, model);
    m_writer.WriteFloorNodeSets(*out, model);
    if (kind == kHandOverKind) {
      out->Print(L"**OUT=1\n");
      out->Print(L"**%d\n", static_cast<int>(model.m_mapFloor.size()) * kIdsPerFloor + 1);
    }
  }
  if (auto out = OpenPart(kOutElements, L"wt")) {
    ReportWriting(quiet, 40, kStrAbaqusWritingBars);
    m_writer.WriteBeamElements(*out, model);
    if (model.m_nBeamLoadMode == 0) m_writer.WriteConnectors(*out, model);
    ReportWriting(quiet, 45, kStrAbaqusWritingWalls);
    m_writer.WriteWallShells(*out, model);
    ReportWriting(quiet, 50, kStrAbaqusWritingSlabs);
    m_writer.WriteSlabShells(*out, model);
    m_writer.WriteMassElements(*out, model);
  }
  if (WritesConnectorFile(model))
    if (auto out = OpenPart(kOutConnectors, L"wt")) m_writer.WriteConnectors(*out, model);
  ReportWriting(quiet, 55, kStrAbaqusWritingRebar);
  if (WritesRebarFile(model)) {
    if (auto out = OpenPart(kOutRebar, L"wt")) {
      m_writer.WriteRebar(*out, model);
      m_writer.WriteWallRebarLayers(*out, model);
      m_writer.WriteSlabRebarLayers(*out, model);
    }
    if (model.m_nHiddenColumnRebar == 1)
      if (auto out = OpenPart(kOutElements, L"a")) m_writer.WriteRebarTrusses(*out, model);
  }
  ReportWriting(quiet, 60, kStrAbaqusWritingSections);
  if (auto out = OpenPart(kOutSections, L"wt")) m_writer.WriteSections(*out, model);
  if (auto out = OpenPart(kOutMaterials, L"wt")) {
    ReportWriting(quiet, 65, kStrAbaqusWritingMaterials);
    if (!m_writer.WriteMaterials(*out, model)) {
      // The deck would name materials it does not define: the export stops here.
      return ReportNotWritten(PartPath(kOutMaterials), kStrAbaqusMaterialsIncomplete);
    }
  } else {
    // The deck cannot run without its materials; the other files are still written.
    written = ReportNotWritten(PartPath(kOutMaterials), kStrAbaqusMainFileFailed);
  }
  if (auto out = OpenPart(kOutBoundary, L"wt")) {
    ReportWriting(quiet, 70, kStrAbaqusWritingBoundary);
    m_writer.WriteRigidFloorCouplings(*out, model);
    m_writer.WriteSprings(*out, model);
    m_writer.WriteInPlaneRigidCouplings(*out, model);
  }
  ReportWriting(quiet, 75, kStrAbaqusWritingLoads);
  if (auto out = OpenPart(kOutLoads, L"wt")) {
    m_writer.WriteNonstructuralMass(*out, model);
    if (kind == kLinearKind) m_writer.WriteFrequencyStep(*out, model);
    if (model.m_bConstructSeq != 0)
      m_writer.WriteConstructionStages(*out, model);
    else
      m_writer.WriteStaticStep(*out, model);
    m_writer.WriteLiveLoadAndOutputs(*out, model);
    if (IsTimeHistoryKind(kind))
      m_writer.WriteTimeHistoryStep(*out, model);
    else if (kind == kPushoverKind)
      m_writer.WritePushoverStep(*out, model);
  }
  ReportWriting(quiet, 85, kStrAbaqusWritingSequence);
  if (model.m_bConstructSeq != 0)
    if (auto out = OpenPart(kOutConstructionGroups, L"wt")) m_writer.WriteConstructionGroups(*out, model);
  if (kind == kImplicitThenExplicitKind || kind == kHandOverKind)
    if (auto out = OpenPart(kOutExplicitImport, L"wt")) m_writer.WriteExplicitImportInp(*out, model);
  if (auto out = OpenPart(kOutPostprocess, L"wt")) {
    m_writer.WriteOutputElsets(*out, model);
    m_writer.WriteTowerFloorSets(*out, model);
  }
  if (auto out = OpenPart(kOutRunDescription, L"wt")) {
    m_writer.WriteInputDateIte(*out, model);
    WriteCutZ(*out);
  }
  ReportWriting(quiet, 90, kStrAbaqusWritingJobScript);
  auto script = OpenPart(kOutJobScript, L"wt");
  if (!script) return ReportNotWritten(PartPath(kOutJobScript), kStrAbaqusMainFileFailed);
  WriteJobScript(*script);
  if (!script.reset()) written = false;
  if (kind == kHandOverKind) {
    m_writer.SetJobName(m_strJobName);
    WriteHandOverFiles(model, GetFilePath(job, kOutJobFolder), m_writer);
  }
  return written;
}

void MailControl::WriteJobScript(TextStream& out) {
  const DataModel& model = *m_pModel;
  const int kind = model.m_nAnalysisKind;
  const wchar_t* job = m_strJobName.GetString();
  if (kind >= 1 && kind <= kLastAbaqusKind) m_writer.SetupAbaqusEnv();
  if (kind == kLinearKind) {
    out.Print(L"call abaqus job=%s int cpus=%d\n", job, m_nCpus);
  } else {
    out.Print(L"call abaqus job=%s double int cpus=%d\n", job, m_nCpus);
    if (kind == kImplicitThenExplicitKind)
      out.Print(L"call abaqus job=%s_xpl oldjob=%s double int cpus=%d\n", job, job, m_nCpus);
  }
  if (m_nRunMode != 0) return;

  const wchar_t* script =
      model.m_mapTowerFloors.size() == 1 && model.m_nDynamicSolver != 0 ? L"singleAba_KVQ.pyc" : L"doubleAba_KVQ.pyc";
  CString version, folder;
  m_writer.GetAbaqusInstall(version, folder);
  if (CopyFileAbaquspyc(script, version) != 0) out.Print(L"call abaqus cae noGUI=%s\n", script);
  if (kind == kHandOverKind) {
    CString name;
    if (PathFileExistsW(GetFilePath(name, kOutMaterialTable).GetString()) == FALSE) {
      CopyFileAbaquspyc(L"MAT.CSV", CString());
      CopyFileAbaquspyc(L"IMPLICIT.exe", CString());
    }
  }
  out.Print(L"Pause");
}

}  // namespace kvq::abaqus
