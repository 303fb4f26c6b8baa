// The design library stand-in, provided to the loader when the project holds its design file.
#include "building/RcDesignLibrary.h"

#include "building/HostModel.h"
#include "building/ProjectFiles.h"
#include "building/RcDesignWalls.h"
#include "core/ProcessState.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "win/Modules.h"

#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace kvqhost {

namespace {

constexpr wchar_t kLibraryFile[] = L"omber.dll";

struct BarSidesAnswer {
  int grade = 0;
  int count = 0;
  std::vector<float> areas, first, second, sides;
  RcBarRecord record;
  std::uint8_t flag = 0;
};
using BarSidesKey = std::array<int, 4>;  // kind, floor, index, position

// What the design file says, as the library's entries answer it.
struct RcDesignData {
  int columnData = 0;
  int beamData = 0;
  std::map<BarSidesKey, BarSidesAnswer> bars;
  BeamLabels beamLabels;
  SectionValues sectionValues;
  std::map<int, MinorBeamJoints> minorBeams;  // by mode
};

RcDesignData& Data() {
  static RcDesignData data;
  return data;
}

const kvq::core::ResetRegistration kResetRcDesign(L"design library data", kvq::core::ResetOrder::kHost,
                                                  [] { Data() = {}; });

int InitAbaqusColumnData() { return Data().columnData; }
int InitAbaqusBeamData() { return Data().beamData; }

int BarSidesPJ(int kind, int floor, int index, int position, int* grade, int* count, std::vector<float>* areas,
               std::vector<float>* first, std::vector<float>* second, std::vector<float>* sides, RcBarRecord* record,
               double*, std::uint8_t* flag, double, double) {
  const auto found = Data().bars.find({kind, floor, index, position});
  if (found == Data().bars.end()) return 0;
  const BarSidesAnswer& answer = found->second;
  if (grade != nullptr) *grade = answer.grade;
  if (count != nullptr) *count = answer.count;
  if (areas != nullptr) *areas = answer.areas;
  if (first != nullptr) *first = answer.first;
  if (second != nullptr) *second = answer.second;
  if (sides != nullptr) *sides = answer.sides;
  if (record != nullptr) *record = answer.record;
  if (flag != nullptr) *flag = answer.flag;
  return 1;
}

int BarPJ(int kind, int floor, int index, int position, int* grade, int* count, std::vector<float>* areas,
          std::vector<float>* first, std::vector<float>* second) {
  const auto found = Data().bars.find({kind, floor, index, position});
  if (found == Data().bars.end()) return 0;
  const BarSidesAnswer& answer = found->second;
  *grade = answer.grade;
  *count = static_cast<int>(answer.areas.size());
  *areas = answer.areas;
  *first = answer.first;
  *second = answer.second;
  return 1;
}

int BeamLL(int*, BeamLabels* labels, SectionValues* values) {
  if (labels != nullptr) *labels = Data().beamLabels;
  if (values != nullptr) *values = Data().sectionValues;
  return 1;
}

void BeamSeg2Joints(std::set<int> floors, MinorBeamJoints* joints, int mode) {
  if (joints == nullptr) return;
  const auto byMode = Data().minorBeams.find(mode);
  if (byMode == Data().minorBeams.end()) return;
  for (const auto& [key, list] : byMode->second)
    if (floors.contains(key.first)) (*joints)[key] = list;
}

// One "sectionValues" entry; a label given twice is refused.
void ReadSectionValues(RecordReader& r, RcDesignData& data) {
  const std::wstring label = r.Text("label", L"");
  if (!data.sectionValues.emplace(label, r.Numbers("values")).second)
    throw ModelError(r.place(), "a section label is given twice");
}

// One "bars" entry; the per-bar lists must be of one length.
void ReadBarSides(RecordReader& r, RcDesignData& data) {
  const BarSidesKey key{r.Int("kind"), r.Int("floor"), r.Int("index"), r.Int("position")};
  BarSidesAnswer answer;
  answer.grade = r.Int("grade", 0);
  answer.count = r.Int("count", 0);
  answer.areas = r.Floats("areas");
  answer.first = r.Floats("x");
  answer.second = r.Floats("y");
  answer.sides = r.Floats("sides");
  r.IntBlock("sideCounts", answer.record.sideCounts.data(), answer.record.sideCounts.size());
  answer.record.libraryValue = r.Int("value", 0);
  r.IntBlock("design", answer.record.designCounts.data(), answer.record.designCounts.size());
  answer.flag = static_cast<std::uint8_t>(r.Int("flag", 0) != 0 ? 1 : 0);
  if (answer.first.size() != answer.areas.size() || answer.second.size() != answer.areas.size())
    throw ModelError(r.place(), "the bars' areas and coordinates differ in number");
  data.bars[key] = std::move(answer);
}

// The library's procedures read from the open project's design file; none without the file or
// when it cannot be read (said on the command line).
std::optional<std::map<std::string, FARPROC>> ProvideLibrary() {
  const std::filesystem::path file = RcDesignFile(ProjectFolder());
  std::error_code error;
  if (ProjectFolder().empty() || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  RcDesignData read;
  try {
    ReadSideFile(file, kRcDesignFormat, [&](RecordReader& r) {
      read.columnData = r.Int("columnData", 0);
      read.beamData = r.Int("beamData", 0);
      r.Each("bars", [&read](RecordReader& bar) { ReadBarSides(bar, read); });
      r.Each("beamLabels", [&read](RecordReader& beam) {
        const int floor = beam.Int("floor");
        const int index = beam.Int("index");
        read.beamLabels[floor][index] = beam.Text("label", L"");
      });
      r.Each("sectionValues", [&read](RecordReader& entry) { ReadSectionValues(entry, read); });
      r.Each("minorBeams", [&read](RecordReader& beam) {
        const int mode = beam.Int("mode");
        const std::pair<int, int> key{beam.Int("floor"), beam.Int("member")};
        const std::vector<std::int32_t> joints = beam.Ints("joints");
        read.minorBeams[mode][key] = {joints.begin(), joints.end()};
      });
      rcdesign::ReadWallDesign(r);
    });
  } catch (const std::exception& e) {
    CommandFunc::RefPrint((L"omber.dll: " + kvq::Utf8ToWide(e.what())).c_str());
    return std::nullopt;
  }
  Data() = read;
  std::map<std::string, FARPROC> procedures{
      {"InitAbaqusColumnData", reinterpret_cast<FARPROC>(&InitAbaqusColumnData)},
      {"InitAbaqusBeamData", reinterpret_cast<FARPROC>(&InitAbaqusBeamData)},
      {"BarSidesPJ", reinterpret_cast<FARPROC>(&BarSidesPJ)},
      {"BeamLL", reinterpret_cast<FARPROC>(&BeamLL)},
      {"BeamSeg2Joints", reinterpret_cast<FARPROC>(&BeamSeg2Joints)},
      {"BarPJ", reinterpret_cast<FARPROC>(&BarPJ)},
  };
  rcdesign::AddWallProcedures(procedures);
  return procedures;
}

const struct ProviderInstallation {
  ProviderInstallation() { kvq::SetInProcessLibraryProvider(kLibraryFile, ProvideLibrary); }
} kProviderInstallation;

}  // namespace

std::filesystem::path RcDesignFile(const std::filesystem::path& projectFolder) { return projectFolder / kRcDesignFile; }

}  // namespace kvqhost
