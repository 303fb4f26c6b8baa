// The calculation data file: where the run mode puts it, its brand line, its sections in their
// fixed order with one progress step after each row, then the design data and the composite-beam
// stage file. The file is written whole or not at all: a file that cannot be written is reported
// (check report and host), the old one stays, and nothing that would describe it follows.
#include "core/Utf8.h"
#include "output/feadat/FeaWriter.h"
#include "host/VornProgress.h"
#include "output/designdata/CToQelmData.h"
#include "output/designdata/DesignDataBuild.h"
#include "output/designdata/DesignDataFile.h"
#include "output/feadat/SideFiles.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "services/ProjectFolders.h"
#include "services/SSStdioFile.h"

#include <string>

namespace {

// One row of the file: its writers (a second one shares the row's progress step).
struct FeaRow {
  void (*first)(kvq::output::FeaWriter&);
  void (*second)(kvq::output::FeaWriter&);
};

#define KVQ_FEA_WRITER(name) [](kvq::output::FeaWriter& pipeline) { pipeline.name(); }

const FeaRow kFeaRows[] = {
    {[](kvq::output::FeaWriter& pipeline) { pipeline.WriteFeaHeader(0); }, nullptr},
    {KVQ_FEA_WRITER(WriteFeaSections), nullptr},
    {KVQ_FEA_WRITER(WriteFeaMaterials), nullptr},
    {KVQ_FEA_WRITER(WriteFeaStories), nullptr},
    {KVQ_FEA_WRITER(WriteFeaNodes), nullptr},
    {KVQ_FEA_WRITER(WriteFeaConstraints), nullptr},
    {KVQ_FEA_WRITER(WriteFeaRigidLinks), nullptr},
    {KVQ_FEA_WRITER(WriteFeaWallLinks), nullptr},
    {KVQ_FEA_WRITER(WriteFeaSprings), nullptr},
    {KVQ_FEA_WRITER(WriteFeaLinks), nullptr},
    {KVQ_FEA_WRITER(WriteFeaLoadCases), nullptr},
    {KVQ_FEA_WRITER(WriteFeaBeamLiveCtrl), nullptr},
    {KVQ_FEA_WRITER(WriteFeaFrames), nullptr},
    {KVQ_FEA_WRITER(WriteFeaFrameReleases), nullptr},
    {KVQ_FEA_WRITER(WriteFeaSolids), KVQ_FEA_WRITER(WriteFeaParts)},
    {KVQ_FEA_WRITER(WriteFeaPlanar), KVQ_FEA_WRITER(WriteFeaPenalty)},
    {KVQ_FEA_WRITER(WriteFeaInfillSprings), KVQ_FEA_WRITER(WriteFeaBeamWallLinks)},
    {KVQ_FEA_WRITER(WriteFeaLoads), nullptr},
    {KVQ_FEA_WRITER(WriteFeaCraneLoads), nullptr},
    {KVQ_FEA_WRITER(WriteFeaMovingLoads), nullptr},
    {KVQ_FEA_WRITER(WriteFeaAirDefenceCtrl), nullptr},
    {KVQ_FEA_WRITER(WriteFeaPDeltaCtrl), nullptr},
    {KVQ_FEA_WRITER(WriteFeaStages), nullptr},
    {KVQ_FEA_WRITER(WriteFeaSpectrum), nullptr},
    {KVQ_FEA_WRITER(WriteFeaHistory), nullptr},
    {KVQ_FEA_WRITER(WriteFeaStoryStiff), nullptr},
    {KVQ_FEA_WRITER(WriteBaseHandover), nullptr},
    {KVQ_FEA_WRITER(WriteSlabHandover), nullptr},
};

#undef KVQ_FEA_WRITER

// The rows and the design data make the steps of the display.
constexpr int kProgressSteps = static_cast<int>(std::size(kFeaRows)) + 1;

// fea.dat in the project folder, fea_esb.dat in the elastic-slab variant; in the QT3D run always
// fea.dat, in the work folder "$QT3D", which is made first.
std::wstring FeaFileName(const kvq::gen::RunOptions& options) {
  if (options.qt3d) {
    CreateQT3DFolder();
    return std::wstring(ProjectFolders::QT3DFolderName()) + L"\\fea.dat";
  }
  return options.elasticSlabs ? L"fea_esb.dat" : L"fea.dat";
}

// Reports the data file as not written; the run's other files are then not put in place either, so
// that the files of the run before stay together.
void ReportNotWritten(const std::wstring& name, const std::string& reason) {
  kvq::output::ReportFileNotWritten(kStrFeaNotWritten, name, reason);
  kvq::output::FailRunOutputSet(name);
}

// The source is ordered as the target: each entry goes after the last one, where the hint finds
// its place without a search.
template <class Target, class Source>
void CopyTable(Target& target, const Source& source) {
  target.clear();
  for (const auto& [key, value] : source) target.emplace_hint(target.end(), key, value);
}

}  // namespace

void kvq::output::FeaWriter::WriteFea() {
  CVornProgress* progress = VornProc();
  progress->SetText(LoadResString(kStrFeaWriting));
  progress->SetCaption(LoadResString(kStrFeaCaption));
  progress->SetRange(1, kProgressSteps);
  progress->SetPos(0);
  progress->Refresh();
  if (!WriteFeaFile()) return;

  WriteDesignDataFile();
  progress->Step();
  progress->Refresh();
  progress->SetPos(kProgressSteps);
  progress->SetText(LoadResString(kStrFeaDone));
  progress->SetCaption(L"");
  progress->Refresh();
  WriteCompositeStageModel();
}

bool kvq::output::FeaWriter::WriteFeaFile() {
  CVornProgress* progress = VornProc();
  const std::wstring name = FeaFileName(options);
  if (run.Handoff().wallsNotMeshed) {
    // A file of walls without elements would name parts the solver never gets.
    ReportNotWritten(name, kvq::WideToUtf8(LoadResString(kStrFeaWallsNotMeshed).GetString()));
    return false;
  }
  CSSStdioFile file;
  if (!file.Open(name.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    ReportNotWritten(name, file.Error());
    return false;
  }
  {
    kvq::output::CurrentOutput current(*this, file);
    numbering.ClearHandOverTables();
    file.WriteString(kvq::output::kFeaBrandLine);
    for (const FeaRow& row : kFeaRows) {
      row.first(*this);
      if (row.second) row.second(*this);
      progress->Step();
      progress->Refresh();
    }
  }
  // A number that is infinite or not a number would reach the solver as text it cannot read.
  if (kvq::output::RefuseNonFiniteNumbers(file, kStrFeaNotWritten, name)) return false;
  if (!file.Commit()) {
    ReportNotWritten(name, file.Error());
    return false;
  }
  file.Close();
  return true;
}

// The record set on the run's store with the hand-over tables, filled and written as the
// project's .2ds file (into "$QT3D" in that run): the bar records go into the file as they are made,
// and the part numbers straight from the run's tables.
void kvq::output::FeaWriter::WriteDesignDataFile() {
  CToQelmData set(data);
  CopyTable(set.SlabElemNoMap, numbering.SlabElementMap);
  CopyTable(set.LinkBraceMap, numbering.LinkMemberMap);
  CopyTable(set.LinkNodeMap, numbering.NodeLinkMap);
  CopyTable(set.NodeLinkSrcMap, numbering.ElasticLinkMap);
  CopyTable(set.SubRegionNoMap, numbering.InterfaceLineNumberMap);
  BuildAndWriteDesignData(set, options.qt3d, kvq::output::DesignDataPath(options.qt3d),
                          {&numbering.PartNumberMap, &numbering.SlabPartNumberMap});
}
