#pragma once
// The driver of the ABAQUS export: turns the analysis data store into the export model (through
// the converter) and the export model into the part files of the input deck, the run description
// and the job script (through the deck writer), with a log of the run, "log.txt", in the job
// folder. One object serves one export; the export model belongs to the caller.
//
// The job folders lie beside the project: "AbaqusInpFiles/<kind's folder>/" for analysis kinds 0
// to 4, the project folder for the elasto-plastic hand-over (kind 5). Nothing here runs ABAQUS:
// the job script is written for the engineer to run.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/driver/ProgressWindow.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "mfc/CString.h"

#include <memory>
#include <vector>

class CPDataSS;

namespace kvq {
class TextStream;
}

namespace kvq::abaqus {

// Output kinds of GetFilePath.
enum AbaqusOutput : int {
  kOutMasterDeck = 0,
  kOutNodes = 1,
  kOutElements = 2,
  kOutSections = 3,
  kOutMaterials = 4,
  kOutBoundary = 5,
  kOutConstructionGroups = 6,
  kOutRebar = 7,
  kOutLoads = 8,
  kOutExplicitImport = 9,
  kOutPostprocess = 10,
  kOutRunDescription = 11,
  kOutJobScript = 12,
  kOutForScript = 13,
  kOutJobFolder = 14,
  kOutMaterialTable = 15,
  kOutConnectors = 16,
};

// An open part file of the job. When it is closed (at the end of its scope, or by reset), a write
// that did not reach the disk (a full disk) is reported as the file not written, and the export's
// file set is marked failed, so that the job folder keeps its last export.
class PartFile {
 public:
  PartFile(std::unique_ptr<TextStream> stream, const CString& path);
  ~PartFile();
  PartFile(PartFile&& other) noexcept = default;
  PartFile& operator=(PartFile&&) = delete;
  explicit operator bool() const { return stream_ != nullptr; }
  TextStream& operator*() const { return *stream_; }
  TextStream* operator->() const { return stream_.get(); }
  // Closes the file now; false when a write did not reach the disk (reported).
  bool reset();

 private:
  std::unique_ptr<TextStream> stream_;
  CString path_;
};

// Where a path of the job lies once the export's file set is in place: the path a file's own text
// names (a path outside a staging folder is given back as it is).
CString PlacedJobPath(const CString& path);

class MailControl {
 public:
  void SetModelData(DataModel* model) { m_pModel = model; }
  void GetModelData(DataModel*) {}

  // The whole export: the log's head, the conversion, the part files and the job script, the
  // hand-over of kind 5, and the log's tail with the time the export took. False when the export
  // stopped (a file the job needs was not written): the hand-over is skipped and the log ends with
  // a line that says the export stopped.
  bool CreateAbaFile(const CPDataSS& store, InterFacePb* progress);
  // Fills the export model; channel 0 reports on the host's progress window, any other channel on
  // the driver's own (interactive runs only). With BarLoads::kReleased the bars' load entries are
  // let go once the bar step has turned them into nodal or line loads: the deck's writers never read
  // them, so a model that only goes into a deck need not hold them through the later steps.
  enum class BarLoads { kKept, kReleased };
  void ReadInfoFromFea(const CPDataSS& store, int channel, BarLoads barLoads = BarLoads::kKept);
  // Writes the part files and the job script; quiet suppresses the progress window. False when the
  // master deck, the material file or the job script could not be written (each reported to the
  // host as a file not written).
  bool WriteInfoToAbaqus(int quiet);
  void WriteInfoToKVQEP();
  // The option summary of log.txt, and the cut heights of the run description.
  void WriteTotalInf(const DataModel& model, TextStream& out) const;
  void WriteCutZ(TextStream& out) const;
  // The path of an output kind; sets the job name (the project's name, or "Y" when it holds a
  // character above 127) and creates missing folders. Output kind 11 also names the result file.
  // While an export file set is open, the job folders of analysis kinds 0 to 4 are their staging
  // folders (the paths the files are written to; PlacedJobPath gives the path a file's text names).
  CString GetFilePath(CString& jobName, int outputKind);
  // Copies the product's post-processing files whose names contain filter into the job folder;
  // 1 when a file was copied.
  int CopyFileAbaquspyc(const CString& filter, const CString& abaqusVersion);
  int InitColumnData() { return m_reader.InitColumnData(); }
  // "High=" and "%.3f " per value, trailing blanks removed.
  static void ZdoubletoString(const std::vector<double>& values, CString& text);

  // Splits at the separator: parts appended to the list (empty parts only first), its new size
  // returned; a text without the separator appends nothing and answers 0.
  static int DivStr(CString text, std::vector<CString>& parts, wchar_t separator);

  int m_nRunMode = 0;  // 0 interactive, 1 automatic
  int m_nCpus = 1;
  // The folder the job folders go below; empty: the project folder.
  CString m_strOutputFolder;
  DataModel* m_pModel = nullptr;
  CString m_strJobName;
  CString m_strCurPath;
  FeaInfoReader m_reader;
  AbaqusInpWriter m_writer;
  double m_dStartTick = 0;
  InterFacePb* m_pProgressDlg = nullptr;

 private:
  // The first wave file's name without extension and the peak acceleration ("RGB1220"); empty
  // without a wave file.
  void GetWaveInfo(CString& line) const;
  void SetPrcessValue(int position, const CString& text);
  // The inputs the export cannot do without, before anything is written: bars without the design
  // library's go-ahead (they would all be left out), and the mass summary the material file needs.
  // False, with the error told on the command line and in the check report, when one is missing.
  bool CheckExportInputs(const CPDataSS& store);
  // A linear analysis with a mode count (parameter 308) below 1: an error on the command line and
  // in the export's log (the deck then asks for no modes).
  void ReportUnsetModeCount(TextStream* log) const;
  // Reports a converter step: host progress (channel 0) or the progress window.
  void ReportReading(int channel, int hostPosition, int windowPosition, unsigned int textId);
  // Reports a part file being written on the progress window (interactive, not quiet).
  void ReportWriting(int quiet, int position, unsigned int textId);
  // Opens the part file of an output kind (it becomes the current path, the writer is told the job
  // name); empty, and an error in the log, when it cannot be opened.
  PartFile OpenPart(int outputKind, const wchar_t* mode);
  // One message for every section without a concrete and without a steel material.
  void CheckSectionMaterials() const;
  void WriteJobScript(TextStream& out);
};

// The worker that DataModel::InitInstance runs in the host's monitor section: param points to the
// pair (analysis store, export model); fills the model on the host's progress window, leaves the
// section and answers 0.
unsigned int ExportWorkerCallback(void* param);

}  // namespace kvq::abaqus
