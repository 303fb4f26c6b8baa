// The hand-over files of analysis kind 5 beside the deck.
#include "export/abaqus/driver/HandOverFiles.h"

#include "export/abaqus/driver/ProjectPaths.h"
#include "export/abaqus/model/AsciiText.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/Invariant.h"
#include "services/ProblemReport.h"
#include "win/FileApi.h"
#include "win/TextStream.h"

namespace kvq::abaqus {

namespace {

std::unique_ptr<TextStream> OpenHandOverFile(const CString& path, const wchar_t* mode) {
  auto out = TextStream::Open(path.GetString(), mode);
  KVQ_VERIFY(out != nullptr, kStrAbaqusPartFileSkipped, path.GetString());
  return out;
}

// The solver's input files in the job folder, the design results' period file, and the time
// integration line with the three directions' peak accelerations.
bool WriteFileList(const DataModel& model, const CString& jobFolder, const CString& projectFolder) {
  // The list holds one path a line: a folder whose name breaks a line cannot be listed.
  const CString list = projectFolder + L"/direct.txt";
  if (HasControlChar(jobFolder)) {
    kvq::services::ReportFileNotWritten(list.GetString(), kStrAbaqusPathNotOneLine, jobFolder.GetString(),
                                        list.GetString());
    return false;
  }
  auto out = OpenHandOverFile(list, L"wt");
  if (!out) return false;
  out->Print(L"%sSTRUCTURE.DAT\n", jobFolder.GetString());
  out->Print(L"%sLOADS.DAT\n", jobFolder.GetString());
  out->Print(L"%s/设计结果/wzq.out\n", projectFolder.GetString());
  out->Print(L"%sACCG.DAT\n", jobFolder.GetString());
  out->Print(L"'NMK',%f,%f,%f,0.02\n", model.m_dDirPeakAccel[0], model.m_dDirPeakAccel[1], model.m_dDirPeakAccel[2]);
  return true;
}

void WriteWaveList(const CString& projectFolder) {
  const CString folder = projectFolder + L"/PostEP";
  if (PathFileExistsW(folder.GetString()) == FALSE) CreateDirectoryW(folder.GetString(), nullptr);
  if (auto out = OpenHandOverFile(folder + L"/WaveNamesForPostEP.txt", L"wt"))
    out->Print(L"%s/Implicit_Elastoplasticity/AccelerationX  600   0.020\n", folder.GetString());
}

}  // namespace

CString HandOverTablesPath() { return ProjectPathName() + L"_EP.dat"; }

bool EmptyHandOverTables() { return OpenHandOverFile(HandOverTablesPath(), L"wt") != nullptr; }

void WriteEpPara(TextStream& out, const DataModel& m, ParaWriter writer) {
  const auto Int = [&out](int value) { out.Print(L"%d\n", value); };
  const auto Real = [&out](double value) { out.Print(L"%f\n", value); };
  Int(m.m_nWallElemKind);
  Int(m.m_nRigidFloorMode);
  Int(m.m_nBeamElemType);
  Int(m.m_nAnalysisKind);
  Int(m.m_bBarRebarAsSteel);
  Int(m.m_nStrengthKind);
  Int(m.m_bConstructSeq);
  Real(m.m_dConstructRatio);
  Int(m.m_bIgnoreEndHinge);
  Int(m.m_bIgnoreMinor);
  Int(m.m_bGeomNonlinear);
  Int(m.m_bShortBeamConnector);
  // Where the minor-member floor list stands, its length (the list follows at the end).
  Int(static_cast<int>(m.m_vecMinorFloor.size()));
  Int(m.m_nMinorKind);
  Int(m.m_bBasementFixed);
  Int(m.m_bShortBarB31);
  Real(m.m_dB31LengthLimit);
  // Where the slab reinforcement ratios stand, their number (the ratios are not handed over).
  Real(static_cast<double>(m.m_vecSlabRebarRatio.size()));
  Int(m.m_bSlabElastic);
  Real(m.m_dMassDamping);
  if (writer == ParaWriter::kHandOver) Real(m.m_dStiffDamping);
  Int(m.m_bUseMassDamping);
  Real(static_cast<double>(m.m_fBulkViscosity));
  Int(m.m_nDynamicSolver);
  Real(static_cast<double>(m.m_fDeadFactor));
  Real(static_cast<double>(m.m_fLiveFactor));
  Real(m.m_dForceUnit);
  Real(m.m_dLengthUnit);
  Real(m.m_dMassUnit);
  for (const CString& wave : m.m_strWavePath) out.Print(L"%s\n", wave.GetString());
  if (writer == ParaWriter::kElastoPlasticDialog) {
    for (const double peak : m.m_dDirPeakAccel) Real(peak);
    Int(m.m_nPeriodAnalysis);
  }
  if (m.m_vecMinorFloor.empty()) return;
  Int(static_cast<int>(m.m_vecMinorFloor.size()));
  for (const int floor : m.m_vecMinorFloor) Int(floor);
}

void WriteHandOverFiles(const DataModel& model, const CString& jobFolder, const AbaqusInpWriter& writer) {
  const CString projectPath = ProjectPathName();
  const CString projectFolder = ProjectFolderName();
  if (!WriteFileList(model, jobFolder, projectFolder)) return;
  WriteWaveList(projectFolder);
  if (auto out = OpenHandOverFile(projectPath + L".para", L"wt")) WriteEpPara(*out, model);
  if (auto out = OpenHandOverFile(HandOverTablesPath(), L"a")) {
    writer.WriteNonConformConstraints(*out, model);
    writer.WriteRoomSlabInf(*out, model);
  }
}

}  // namespace kvq::abaqus
