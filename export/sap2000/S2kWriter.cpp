// The .s2k file of a SAP2000 model: the six writer steps into one file, put in place only whole.
#include "export/sap2000/S2kFile.h"
#include "export/sap2000/SapRun.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/Sap2000StringIds.h"
#include "win/Paths.h"

namespace kvq::sap2000 {

bool WriteS2kFile(const SapModel& model, const std::wstring& path, const SapProgress& progress) {
  struct Step {
    int percent;
    UINT text;
    void (*write)(S2kOutput&);
  };
  static const Step kSteps[] = {{60, kStrSapProgressDefinitions, WriteS2kDefinitions},
                                {65, kStrSapProgressAnalysis, WriteS2kAnalysis},
                                {70, kStrSapProgressJointTables, WriteS2kJoints},
                                {80, kStrSapProgressFrameTables, WriteS2kFrames},
                                {85, kStrSapProgressAreaTables, WriteS2kAreas},
                                {93, kStrSapProgressDesign, WriteS2kDesign}};
  kvq::exporter::ExportTextFile file(kvq::ToFsPath(path));
  S2kOutput out{model, file};
  for (const Step& step : kSteps) {
    progress(step.percent, LoadResString(step.text).GetString());
    step.write(out);
  }
  // A file that could not be written whole leaves the old one in place; the failure is reported
  // with its reason, and the engineer sees it.
  if (file.Commit()) return true;
  progress(0, L"");
  AfxMessageBox(LoadResString(kStrSapFileError).GetString(), MB_OK);
  return false;
}

}  // namespace kvq::sap2000
