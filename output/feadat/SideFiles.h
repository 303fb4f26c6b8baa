#pragma once
// The files written beside the calculation data file (hand-over files, the stiffness and stage
// files): where the run puts them, the brand line they share with fea.dat, and how a file that
// cannot be written is reported.
#include <string>

namespace kvq::output {
class FeaWriter;
}  // namespace kvq::output
class CSSStdioFile;

namespace kvq::output {

// The first line of fea.dat, repeated by the base hand-over file.
inline constexpr const wchar_t* kFeaBrandLine = L"\t\t\t//***KVQ Software***\\\\";

// name in the project folder; in the QT3D run (qt3d) in its work folder "$QT3D", so that the files
// of that model never replace the main model's.
std::wstring SideFilePath(const wchar_t* name, bool qt3d);

// Logs the message (arguments: the file's name and the reason) as an error in the check report,
// counted in its summary, and tells the host that the file was not written.
void ReportFileNotWritten(unsigned int messageId, const std::wstring& name, const std::string& reason);

// Keeps the run's files from being put in place, because name was not written: the files of the
// run before stay together.
void FailRunOutputSet(const std::wstring& name);
// Whether the records written to file hold a number that is not finite; when they do, reports the
// file as not written (messageId as above) with the count and fails the run's output set.
bool RefuseNonFiniteNumbers(const CSSStdioFile& file, unsigned int messageId, const std::wstring& name);

// Opens file for writing as name (binary or text); false, reported, when it cannot be opened.
bool OpenSideFile(CSSStdioFile& file, const std::wstring& name, bool binary);
// Puts the written file in place; false, reported, when that fails or the file holds a number that
// is not finite (then the file is not put in place).
bool CommitSideFile(CSSStdioFile& file, const std::wstring& name);

// The writer's current output file for the length of a file's writing, also when a section fails.
class CurrentOutput {
 public:
  CurrentOutput(FeaWriter& writer, CSSStdioFile& file);
  ~CurrentOutput();
  CurrentOutput(const CurrentOutput&) = delete;
  CurrentOutput& operator=(const CurrentOutput&) = delete;

 private:
  FeaWriter& writer_;
};

}  // namespace kvq::output
