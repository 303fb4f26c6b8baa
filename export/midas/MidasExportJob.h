#pragma once
// One MIDAS Gen conversion: the model it fills, the names of its file, the counters the build
// steps share, the shape counters the section writers number names with, and the references it
// could not resolve.
#include "export/midas/MidasModel.h"
#include "export/midas/MidasPositionIndex.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

class CPDataSS;
class CPSect;

namespace kvq::midas {

// The counters the build steps share; "next" takes the value and then adds 1.
struct MidasBuildContext {
  int nextAddedKey = -1;  // added nodes take the keys -1, -2, ...
  int nodeCounter = 1;
  int materialCounter = 1;
  int sectionCounter = 1;
  int elementCounter = 1;
  int linkCounter = 1;
  int thicknessCounter = 1;
  int wallIdCounter = 1;
  MidasPositionIndex positionIndex;
  // The store's sections as a member of each kind shows them (before its material is applied):
  // many members share a section, and converting it measures its shape each time.
  std::map<std::pair<const CPSect*, int>, MidasSection> convertedSections;
};

// The references a conversion could not resolve. Each one is reported once, on the command line and
// in the log; the writer leaves out the line that needed it.
class MissingReferences {
 public:
  // Reports the key of the table unless it was reported before in this conversion.
  void Report(const wchar_t* table, const std::wstring& key);
  std::size_t size() const { return seen_.size(); }

 private:
  std::set<std::pair<std::wstring, std::wstring>> seen_;
};

struct MidasExportJob {
  MidasModel* model = nullptr;  // not owned
  std::wstring projectName;
  std::filesystem::path outputFolder;  // where the program folder goes; empty: the project folder
  std::wstring outputPath;
  MidasBuildContext build;
  std::array<int, kShapeSlots> shapeCounters = FirstShapeCounters();
  MissingReferences missing;

  static std::array<int, kShapeSlots> FirstShapeCounters() {
    std::array<int, kShapeSlots> counters;
    counters.fill(1);
    return counters;
  }
};

// The record of a key, or null when the table has none: then nothing is added to the table (no
// record numbered 0 appears) and the missing key is reported once for the conversion.
template <class Key, class Record>
const Record* FindMidasRecord(MidasExportJob& job, const std::map<Key, Record>& table, const Key& key,
                              const wchar_t* tableName) {
  if (auto found = table.find(key); found != table.end()) return &found->second;
  if constexpr (std::is_same_v<Key, std::wstring>)
    job.missing.Report(tableName, key);
  else if constexpr (std::is_integral_v<Key>)
    job.missing.Report(tableName, std::to_wstring(key));
  else
    job.missing.Report(tableName, key.Text());
  return nullptr;
}

// Whether a line element's stiffness factor scales its section: a factor closer to 1 than 0.00001
// does not.
bool MidasSectionScaled(float factor);
// The key of a scaled section in scaledSections: "%d+%.2f" of the section key and the factor.
std::wstring MidasScaledSectionKey(int sectionKey, float factor);

// The thickness name of a floor plate of this kind and thickness (mm): "P%dRIG" for a rigid slab,
// "P%dT3", "P%dT6" (also for a slab without a host number), "P%dTM".
std::wstring MidasPlateThicknessName(MidasPlateKind kind, int thickness);

// Fills the job's model from the analysis data store (the build steps).
void FillMidasModel(MidasExportJob& job, const CPDataSS& store);
// One conversion: the model filled from the store, then the file written (WriteMgtFile). True
// when the file was written and put in place.
bool RunMidasExport(MidasExportJob& job, const CPDataSS& store);

}  // namespace kvq::midas
