// The .mgt file: path, header, sections in order, closing messages.
#include "export/midas/MgtWriter.h"

#include "export/common/ExportFiles.h"
#include "export/midas/MgtSections.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/MidasStringIds.h"
#include "win/Paths.h"

namespace kvq::midas {

namespace {

// ";" and 75 dashes.
const std::wstring kRule = L";" + std::wstring(75, L'-') + L"\n";

void ShowMessage(UINT stringId) { AfxMessageBox(LoadResString(stringId).GetString(), MB_OK); }

// What the build steps could not convert as the engineer asked.
void ShowBuildMessages(const MidasModel& model) {
  if (model.options.wallsAsWallElements == 1 && model.wallOutOfPlaneAsPlate)
    ShowMessage(kStrMidasWallsWithOutOfPlaneLoadsAsPlates);
  else if (model.options.wallsAsWallElements == 1 && (model.arcWallAsPlate || model.slopedWallAsPlate))
    ShowMessage(kStrMidasArcAndSlopedWallsAsPlates);
  if (model.wallGroupOverflow) ShowMessage(kStrMidasWallGroupOverflow);
}

}  // namespace

std::wstring MidasOutputPath(MidasExportJob& job) {
  const kvq::exporter::ProgramOutput output = kvq::exporter::ProgramOutputPath(kMgtFolder, L".mgt", job.outputFolder);
  job.projectName = output.projectName;
  job.outputPath = output.path;
  return output.path;
}

void WriteMgtHeader(kvq::exporter::ExportTextFile& file, int version) {
  file.Write(kRule);
  file.Write(L";  midas Gen Text(MGT) File.\n");
  file.Write(L";  by: kvqVorn, MIDAS Gen interface\n");
  file.Write(kRule);
  file.Write(L"*VERSION\n");
  if (version == 0) file.Write(L"7.3.0\n");
  if (version == 1) file.Write(L"8.0.0\n");
  file.Write(L"*UNIT    ; Unit System\n");
  file.Write(L"; FORCE, LENGTH, HEAT, TEMPER\n");
  file.Write(L"KN   , M, KJ, C\n");
}

bool WriteMgtFile(MidasExportJob& job) {
  const std::wstring path = MidasOutputPath(job);
  const MidasModel& model = *job.model;
  kvq::exporter::ExportTextFile file(kvq::ToFsPath(path));
  WriteMgtHeader(file, model.options.version);
  MgtOutput out{job, file};
  for (const MgtSection* section : MgtSectionsOf(model.options, ReadMgtFileParameters())) section->write(out);
  if (!file.Commit()) {
    CString message;
    message.Format(LoadResString(kStrMidasFileNotWritten).GetString(), path.c_str());
    AfxMessageBox(message.GetString(), MB_OK);
    return false;
  }
  ShowBuildMessages(model);
  ShowMessage(kStrMidasWritten);
  return true;
}

}  // namespace kvq::midas
