#pragma once
// The project's work folders: "$QT3D" and "$WRPT" for the generation's special runs, and one
// folder "$auto_%03d" per part when the model is split into sub-models. The part list and the
// table relating origin towers to parts persist in the text file "$auto" of the project folder:
//   part count / per part its number and folder name / "# Origin Tower NO->Part NO" /
//   entry count / per entry "tower,part,value"
// (ANSI code page, CR LF, no line end after the last line). Every work folder receives a copy of
// the transferred-load file drevo.sav.
// The current directory is the project folder except between entering a work folder and
// RestoreProjectDir. Entering or creating a work folder reports a failure and returns false, so that
// the caller does not go on writing into the project folder instead.
#include "mfc/CString.h"

#include <map>
#include <utility>
#include <vector>

class ProjectFolders {
 public:
  // (origin tower, part) -> value; several values may share a key; readers use the absolute value.
  using TowerTable = std::multimap<std::pair<int, int>, int>;

  static constexpr const wchar_t* kAutoFile = L"$auto";
  static constexpr const wchar_t* kLoadFile = L"drevo.sav";
  static constexpr const wchar_t* kTowerHeader = L"# Origin Tower NO->Part NO";

  // Takes the current directory as the project folder, empties both tables and reads "$auto".
  void Reload();
  // Reads "$auto" of the current directory; a missing file leaves the tables as they are.
  void ReadAutoFile();
  // Writes "$auto" into the current directory; false (reported) when it cannot be written.
  bool WriteAutoFile() const;
  // Deletes "$auto" of the current directory and empties both tables; without the file, nothing.
  void DeleteAutoFile();
  // Records "$auto_%03d" for each part in the given order, creates the folders in the current
  // directory with a copy of drevo.sav, and takes a copy of the tower table. Does not write "$auto".
  // False (reported) when a folder could not be made or drevo.sav could not be copied into it.
  bool CreatePartFolders(const std::vector<int>& partNumbers, const TowerTable& towers);

  void PartNumbers(std::vector<int>& numbers) const;
  // The part's folder name, or null for an unknown part.
  const wchar_t* PartFolderName(int partNumber) const;
  // The absolute values stored under (tower, part), in table order.
  void TowerPartValues(int originTower, int partNumber, std::vector<int>& values) const;

  static const wchar_t* QT3DFolderName() { return L"$QT3D"; }
  static const wchar_t* WRPTFolderName() { return L"$WRPT"; }

  // Make a work folder inside the project folder current. False, reported, and the current
  // directory unchanged, when the part is unknown or the folder cannot be entered.
  bool EnterPartFolder(int partNumber);
  bool EnterQT3DFolder();
  bool EnterWRPTFolder();
  bool RestoreProjectDir();
  void DeleteWRPTFolder();

  const CString& ProjectFolder() const { return m_strProjectFolder; }
  const std::map<int, CString>& Parts() const { return m_parts; }
  const TowerTable& Towers() const { return m_towers; }

 private:
  friend ProjectFolders* GetProjectFolders();
  ProjectFolders();
  bool EnterWorkFolder(const CString& folderName);
  void TakeCurrentDirectory();

  std::map<int, CString> m_parts;
  TowerTable m_towers;
  CString m_strProjectFolder;
};

// The process's one ProjectFolders, created on the first call from the current directory.
ProjectFolders* GetProjectFolders();

// Create "$QT3D" or "$WRPT" in the current directory (an existing folder stays) with a copy of
// drevo.sav. False (reported) when the folder cannot be made or the copy fails.
bool CreateQT3DFolder();
bool CreateWRPTFolder();
// Deletes the files directly inside the folder, then the folder (which stays when it holds
// sub-folders).
void DeleteFolderFiles(const wchar_t* folder);
