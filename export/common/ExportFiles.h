#pragma once
// The files and folders of the export writers: the output path of each program beside the
// project, the re-encoding of a finished UTF-16 file as code-page text, and the removal of an old
// output folder.
#include <filesystem>
#include <string>

struct ExportContext;

namespace kvq::exporter {

// The output types of GetExportPath.
enum class ExportOutput {
  kStaad = 0,      // "STAAD文件", ".std"
  kPerform3d = 1,  // "PERFORM-3D文件", no extension: only the folder is used
  kOpenSees = 2,   // "OpenSEES文件", ".tcl"
  kSap2000 = 4,    // "SAP2000文件", ".s2k"
};

// Where a program's file goes: the project's name, the program's folder and the file's path.
struct ProgramOutput {
  std::wstring projectName;
  std::wstring path;             // the file, as the writers take it
  std::filesystem::path folder;  // the program's folder (the project folder without a sub-folder)
  std::filesystem::path file;
  bool insideProject = true;     // false: the folder leads outside the project (reported)
};
// The project folder, the program's sub-folder, the project name and the extension (no sub-folder:
// the project folder and name alone), built from the host's project folder and name apart (without
// a folder, the current one). The sub-folder is created when missing (one level); when it cannot
// be, that is reported and the path is still returned, so that the writer's open fails and says so.
// A sub-folder that leads outside the project folder (a link) is reported as a file not written.
// An output folder (root) other than the project folder takes the program's sub-folder in its place.
ProgramOutput ProgramOutputPath(const std::wstring& subFolder, const std::wstring& extension,
                                const std::filesystem::path& root = {});
// The output of a type (ProgramOutputPath with the type's folder and extension); a type not in the
// table gives the project folder and name alone.
ProgramOutput ExportOutputOf(ExportOutput type, const std::filesystem::path& root = {});
// Whether a folder is the project folder or lies inside it once links, "." and ".." are resolved;
// true when the host gives no project folder. An empty path is the current folder.
bool FolderWithinProject(const std::filesystem::path& folder);
// When the folder is not within the project, reports it as not written (the folder and the project
// folder named) and answers true.
bool ReportFolderOutsideProject(const std::filesystem::path& folder);
// Opens the program's sub-folder of the project folder with the shell, made first when missing.
void OpenProgramFolder(const std::wstring& subFolder);

// The files of one export, put in place as one set. While a set is open, a program folder the
// export asks for (ProgramOutputPath) is a staging folder beside it, "<folder>.tmp<process id>",
// made empty, and the writers write there. Commit puts each staging folder in the place of its
// folder in one step (a rename exchanging the two; files of the folder the export did not write
// are kept, linked into the new set, unless ReplaceFolderWhole was asked). A set that is abandoned,
// that a file failed (FailExportFileSet), or that is never committed because the process was
// killed leaves every folder as it was; its staging folders are removed, by this process or by the
// next export into the same folder. Sets nest: an inner one joins the outermost, which commits.
class ExportFileSet {
 public:
  ExportFileSet();
  // A set not committed is abandoned.
  ~ExportFileSet();
  ExportFileSet(const ExportFileSet&) = delete;
  ExportFileSet& operator=(const ExportFileSet&) = delete;

  // Puts the staged folders in place; false (reported, the folder kept) when a file of the set
  // failed or a folder could not be put in place. An inner set only answers whether none failed.
  bool Commit();
  // Removes the staging folders and says that the folders were kept as they were.
  void Abandon();

 private:
  bool outermost_;
  bool closed_ = false;
};
// Whether an export file set is open.
bool ExportFileSetOpen();
// A file of the open set could not be written: the set will not be put in place.
void FailExportFileSet();
// The folder the writers write into for a program folder: its staging folder while a set is open
// (made at the first call), else the folder itself.
std::filesystem::path StagingFolderOf(const std::filesystem::path& folder);
// The staging folder takes the place of its program folder whole: no file of an earlier export is
// kept. Outside a set, the folder itself is emptied now (DeleteFolderRecursive) and made again.
void ReplaceFolderWhole(const std::filesystem::path& folder);
// Where a path under a staging folder will lie once the set is in place (as a file's own text
// names it); any other path is given back as it is.
std::filesystem::path PlacedPath(const std::filesystem::path& path);

}  // namespace kvq::exporter

// The output path of a type (ProgramOutputPath with the type's folder and extension) in the
// context's output folder (none: the project folder). A type not in the table gives the project
// folder and name alone.
std::wstring GetExportPath(const ExportContext& context, int type);

// Rewrites a finished text file (UTF-16 with its byte-order mark, or code-page text) as code-page
// text with CR LF line ends and no byte-order mark, under the same name. The new text goes into a
// temporary file of its own and replaces the file only when complete; a file that cannot be read
// or rewritten stays as it was and is reported (false). A missing file is left alone (true).
bool RewriteWithCrLf(const std::wstring& path);

// Removes a folder with everything in it; true when the folder itself was removed. A file that
// cannot be removed is left, and the folder with it (false). Links are removed, never followed.
// Only a folder inside the project folder (the open project's, else the current folder) is
// removed: the project folder itself, a folder outside it, and one a link leads to from inside it
// are refused with a message (false).
bool DeleteFolderRecursive(const std::wstring& folder);
