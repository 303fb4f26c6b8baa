// The export as a whole and its conversion part: the log's head and tail around the conversion
// and the writing, and the converter steps in their fixed order with their progress.
#include "export/abaqus/driver/MailControl.h"

#include "export/abaqus/driver/LoadsLeftOut.h"
#include "export/abaqus/driver/ProjectPaths.h"

#include "export/abaqus/driver/RunLog.h"
#include "export/abaqus/model/SlabAreaLoads.h"
#include "export/abaqus/model/TableOrder.h"
#include "export/abaqus/model/WorkingTables.h"
#include "export/abaqus/model/LogText.h"
#include "host/ProcessUI.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/Invariant.h"
#include "services/LogManager.h"
#include "win/LocalTime.h"
#include "win/TextStream.h"
#include "win/Ticks.h"

namespace kvq::abaqus {

namespace {

// The hand-over to the elasto-plastic solver.
constexpr int kHandOverKind = 5;

}  // namespace

bool MailControl::CreateAbaFile(const CPDataSS& store, InterFacePb* progress) {
  CString job;
  const CString jobFolder = GetFilePath(job, kOutJobFolder);
  if (ReportFolderLeavingProject(jobFolder)) return false;
  // A missing input stops the export before any file (the log included) is touched, so that the
  // previous export stays as it was.
  if (!CheckExportInputs(store)) return false;
  const CString logPath = jobFolder + L"log.txt";
  SYSTEMTIME start;
  GetLocalTime(&start);
  if (auto log = TextStream::Open(logPath.GetString(), L"wt")) {
    CString wave;
    GetWaveInfo(wave);
    log->Print(L"%s\n", wave.GetString());
    PrintTableLine(*log, kStrAbaqusLogStartTime, ClockText(start).GetString());
    WriteTotalInf(*m_pModel, *log);
    ReportUnsetModeCount(log.get());
  } else {
    KVQ_VERIFY(false, kStrAbaqusPartFileSkipped, logPath.GetString());
    ReportUnsetModeCount(nullptr);
  }
  if (m_nRunMode == 0) m_pProgressDlg = progress;

  // The hand-over passes the whole model on to the elasto-plastic library: its bars keep their loads.
  ReadInfoFromFea(store, 1, m_pModel->m_nAnalysisKind == kHandOverKind ? BarLoads::kKept : BarLoads::kReleased);
  const bool written = WriteInfoToAbaqus(0);
  if (written && m_pModel->m_nAnalysisKind == kHandOverKind) WriteInfoToKVQEP();
  if (written) ReportAbaqusLoadsLeftOut(m_reader, jobFolder);

  SYSTEMTIME end;
  GetLocalTime(&end);
  auto log = TextStream::Open(logPath.GetString(), L"a");
  if (!KVQ_VERIFY(log != nullptr, kStrAbaqusPartFileSkipped, logPath.GetString())) return written;
  if (!written) {
    PrintTableLine(*log, kStrAbaqusLogExportStopped);
    return false;
  }
  PrintTableLine(*log, kStrAbaqusLogEndTime, ClockText(end).GetString());
  PrintTableLine(*log, kStrAbaqusLogTotalTime, ClockText(ElapsedClock(start, end)).GetString());
  return true;
}

void MailControl::ReadInfoFromFea(const CPDataSS& store, int channel, BarLoads barLoads) {
  DataModel& model = *m_pModel;
  if (channel == 0) {
    m_dStartTick = GetTickCount();
    QProcessUI_SetProcessBar(0, 100, 1);
    QProcessUI_SetPos(0);
    QProcessUI_SetStageInfo(LoadResString(kStrAbaqusReadingData).GetString());
    QProcessUI_AddLogStr(LoadResString(kStrAbaqusReadingDataLog).GetString());
  }
  model.m_nNextElemId = 1;
  model.m_mapElemMember.clear();
  m_reader.m_bFibreSections = DataModel::bBoxRebarOrFiber != 0;
  m_reader.m_slabsOnTheirShells = SlabsKeepingTheirAreaLoads(store);
  m_reader.m_bReleaseLumpedLoads = barLoads == BarLoads::kReleased;

  ReportReading(channel, 5, 5, kStrAbaqusStepMaterials);
  if (model.m_nAnalysisKind != 0 || model.m_bBarRebarAsSteel != 0)
    m_reader.ReadMaterialsEP(model, store);
  else
    m_reader.ReadMaterials(model, store);
  ReportReading(channel, 10, 10, kStrAbaqusStepFloors);
  m_reader.ReadFloors(model, store);
  ReportReading(channel, 12, 0, kStrAbaqusStepMinorMembers);
  m_reader.RemoveMinorMembers(model, store);
  m_reader.RemoveMinorMembersPass2(model, store);
  ReportReading(channel, 15, 0, kStrAbaqusStepNodes);
  m_reader.ReadNodes(model, store);
  m_reader.ReadNodeFlags(model, store);
  ReportReading(channel, 20, 20, kStrAbaqusStepWalls);
  m_reader.ReadWalls(model, store);
  m_reader.ReadWallBeams(model, store);
  m_reader.ReadWallColumns(model, store);
  if (model.m_bBeamAsShell != 0) m_reader.ReadBeamsAsShells(model, store);
  ReportReading(channel, 25, 25, kStrAbaqusStepBars);
  CString job;
  m_reader.ReadBars(model, store, GetFilePath(job, kOutJobFolder));
  if (barLoads == BarLoads::kReleased) ReleaseBarLoads(model);
  // The nodes are walked from here on, by the steps below and by the writers. Rebuilding the table
  // holds every node twice for a moment: done once the bars have let go of their load entries, it
  // takes the memory they held. The bars need no such rebuilding: they take rising numbers, so they
  // went into their table in key order already, and a rebuilt copy would hold every bar twice.
  InKeyOrder(model.m_mapNode);
  CheckSectionMaterials();
  ReportReading(channel, 50, 30, kStrAbaqusStepSlabs);
  m_reader.ReadSlabs(model, store);
  m_reader.LinkTowerFloors(model);
  // The tables the writers walk, rebuilt in key order (the bar step did the nodes and bars): their
  // entries, made in the order of the conversion, then lie in memory in the order of the walks.
  InKeyOrder(model.m_mapWallShellElem);
  InKeyOrder(model.m_mapNodeLoadDead);
  InKeyOrder(model.m_mapNodeLoadLive);
  InKeyOrder(model.m_mapNodeMass);
}

void MailControl::ReportReading(int channel, int hostPosition, int windowPosition, unsigned int textId) {
  const CString text = LoadResString(textId);
  if (channel == 0) {
    SetPrcessValue(hostPosition, L"   " + text + L"...");
    return;
  }
  // Steps without a window entry (position 0) are not shown there.
  if (m_nRunMode == 0 && m_pProgressDlg != nullptr && windowPosition != 0)
    m_pProgressDlg->SetProgress(windowPosition, text);
}

void MailControl::SetPrcessValue(int position, const CString& text) {
  QProcessUI_SetPos(position);
  QProcessUI_AddLogStr(text.GetString());
  CString elapsed = KVQLogNS::ElapsedTimePrefix(static_cast<int>(GetTickCount() - m_dStartTick));
  QProcessUI_SetTotalTime(elapsed.TrimRight().GetString());
  QUpdateProcessUI();
}

void MailControl::CheckSectionMaterials() const {
  CString names;
  for (const auto& [name, section] : m_pModel->m_mapSection) {
    if (!section.concreteMaterial.IsEmpty() || !section.steelMaterial.IsEmpty()) continue;
    if (!names.IsEmpty()) names += L", ";
    names += name;
  }
  if (names.IsEmpty()) return;
  CString message;
  message.Format(LoadResString(kStrAbaqusMaterialMissing).GetString(), names.GetString());
  AfxMessageBox(message.GetString(), MB_OK);
}

}  // namespace kvq::abaqus
