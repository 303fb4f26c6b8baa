// The .e2k file: path, head, the fixed sections and the driver.
#include "export/etabs/E2kFile.h"

#include "export/common/ExportFiles.h"
#include "host/HostApp.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/EtabsStringIds.h"
#include "win/Paths.h"

#include <algorithm>

namespace kvq::etabs {

// Builds the path of a model type's .e2k file and drives the writing. WriteE2k opens the file,
// writes the head, runs the section writers E2kSectionsOf chooses for the model, and commits at
// the end. The writers share one E2kOutput, and some read tables of the model that earlier ones
// filled, so their order matters.
int ModelTypeOf(int modelCode) {
  // Tests the hundreds, then the tens, then the units: 110 gives 3, 11 gives 2, 1 gives 1. Digits
  // above the hundreds are ignored, so 1000 gives 0.
  if (modelCode / 100 % 10 != 0) return 3;
  if (modelCode / 10 % 10 != 0) return 2;
  if (modelCode % 10 != 0) return 1;
  return 0;
}

std::wstring ModelTypeName(int modelType) {
  switch (modelType) {
    case 1: return L"基本模型";
    case 2: return L"连梁刚度折减模型";
    case 3: return L"强制刚性楼板模型";
    default: return L"";
  }
}

std::wstring E2kFilePath(int modelType, const std::filesystem::path& root) {
  // The shared output path names the file after the project; this file is named after its type.
  const kvq::exporter::ProgramOutput output = kvq::exporter::ProgramOutputPath(kE2kFolder, L"", root);
  // Cuts the project name off the end and puts the type's name there: a path ending in
  // "Etabs文件\Tower" for project "Tower" becomes "Etabs文件\基本模型.e2k". This relies on the path ending
  // in exactly that name, which is why no extension is asked for above.
  return output.path.substr(0, output.path.size() - output.projectName.size()) + ModelTypeName(modelType) + L".e2k";
}

void WriteE2kHead(kvq::exporter::ExportTextFile& file, const std::wstring& path, int version) {
  // A comment line: the path, where the file lies once the export is in place, stays on it whatever
  // its folders' names hold.
  const std::filesystem::path written = kvq::ToFsPath(path);
  const std::filesystem::path placed = kvq::exporter::PlacedPath(written);
  std::wstring shown = placed == written ? path : kvq::FromFsPath(placed);
  // A line feed in a folder's name would otherwise end the comment and leave the rest of the path
  // as a line of its own.
  std::replace_if(shown.begin(), shown.end(), [](wchar_t ch) { return ch < 0x20 || ch == 0x7F; }, L'?');
  file.Print(L"\n$File %s saved by KVQFea Etabs Writer.\n", shown.c_str());
  if (version == 0) file.Write(L"\n$ PROGRAM INFORMATION\nPROGRAM  \"ETABS\"  VERSION \"9.2.0\"  \n");
  if (version == 1) file.Write(L"\n$ PROGRAM INFORMATION\nPROGRAM  \"ETABS 2013\"  VERSION \"14.0.0\"  \n");
  file.Write(L"\n$ CONTROLS\n");
  file.Write(L"UNITS  \"N\"  \"MM\"\nTITLE1  \"KVQFEA-ETABS\" \n");
  file.Write(L"PREFERENCE  MERGETOL 5\nRLLF  METHOD \"CHINESEGB500092001\"  \n");
}

// The areas 28.3 and 645.16 are the CONFINEBARAREA and LONGBARAREA that WriteConcreteSection
// prints for columns; keep them equal.
void WriteRebarDefinitions(E2kOutput& out) {
  out.file.Write(L"\n$ REBAR DEFINITIONS\n");
  out.file.Write(L"REBARDEFINITION  \"6d\"  AREA  28.3  DIA  6\n");
  out.file.Write(L"REBARDEFINITION  \"#9\"  AREA  645.16  DIA  28.6512\n");
}

void WriteDevelopedElevations(E2kOutput& out) {
  out.file.Write(L"\n$ DEVELOPED ELEVATIONS\n");
  out.file.Write(L"ELEVATION \"ELEV-X0\"  PTCOORDS  \"0  0  0  1\"\n");
  out.file.Write(L"ELEVATION \"ELEV-Y0\"  PTCOORDS  \"0  0  1  0\"\n");
}

void WriteLogAndEnd(E2kOutput& out) {
  out.file.Write(L"\n$ LOG\n");
  out.file.Write(L"STARTCOMMENTS\n");
  out.file.Write(L"Written by the kvqVorn ETABS interface.\n");
  out.file.Write(L"ENDCOMMENTS\n");
  out.file.Write(L"\nEND\n");
  out.file.Write(L"\n$END OF MODEL FILE\n");
}

bool WriteE2k(EtabsModel& model, EtabsProgress& progress, int modelType, const std::filesystem::path& output) {
  const std::wstring path = E2kFilePath(modelType, output);
  kvq::exporter::ExportTextFile file(kvq::ToFsPath(path), kE2kNumberForm, kE2kLineEnds);
  WriteE2kHead(file, path, model.options.version);
  progress.Report(80, EtabsStage::kWriting);
  E2kOutput out{model, file, modelType};
  // The model outlives this call, so names noted by an earlier write must not count as written in
  // this file.
  model.writtenPatterns.clear();
  model.writtenFunctions.clear();
  model.writtenLoadCases.clear();
  for (const E2kSection& section : E2kSectionsOf(model)) section.write(out);
  // On failure the function returns before progress reaches 100.
  if (!file.Commit()) {
    CString message;
    // The resource text is the format string, so it must take exactly one wide string, the path.
    message.Format(LoadResString(kStrEtabsFileNotWritten).GetString(), path.c_str());
    QMessageBox(nullptr, message.GetString(), LoadResString(kStrEtabsCaption).GetString(), MB_OK | MB_TASKMODAL);
    return false;
  }
  progress.Report(100, EtabsStage::kDone);
  return true;
}

}  // namespace kvq::etabs
