#include "building/Parameters.h"

#include "building/HostModel.h"
#include "building/HostState.h"
#include "building/ModelError.h"
#include "building/ModelReader.h"
#include "building/ParameterChecks.h"
#include "building/ProjectFiles.h"
#include "building/RecordConverters.h"
#include "building/RecordReader.h"

#include "host/CommandFunc.h"
#include "mfc/CString.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <unordered_map>

namespace kvqhost {
namespace {

using nlohmann::json;

constexpr const char* kParameterFormat = "kvq-host-parameters";

// The records handed out, by parameter number: a record stays where it is for the life of the
// table (callers keep its address).
std::unordered_map<int, PvelRecord>& Records() {
  static std::unordered_map<int, PvelRecord> records;
  return records;
}

// The records of the low numbers handed out so far, by number (null for one not yet asked for):
// many steps read a few parameters per member, and indexing costs less than hashing.
// Set before any code runs (no guard to test on each read).
constexpr int kIndexedNumbers = 4096;
constinit std::array<PvelRecord*, kIndexedNumbers> indexedRecords{};

void FillRecord(PvelRecord& record, int n, const ParameterValue* value) {
  record = PvelRecord();
  record.number = n;
  if (!value) return;
  record.kind = static_cast<std::int32_t>(value->kind);
  switch (value->kind) {
    case ParameterKind::kInt: record.value = value->intValue; break;
    case ParameterKind::kFloat: std::memcpy(&record.value, &value->floatValue, sizeof record.value); break;
    case ParameterKind::kIntTable: record.value = static_cast<std::int32_t>(value->intTable.size()); break;
    case ParameterKind::kFloatTable: record.value = static_cast<std::int32_t>(value->floatTable.size()); break;
    case ParameterKind::kNone: break;
  }
}

const ParameterValue* Find(int n) {
  const auto& parameters = State().model.parameters;
  auto it = parameters.find(n);
  return it == parameters.end() ? nullptr : &it->second;
}

// A value no model may give (a beam stiffness factor at or below 0, a unit weight out of its
// range) is refused as the model document's would be: the parameter keeps its value, and the
// command that set it ends on a failure naming the parameter and the value.
bool Refused(int n, const ParameterValue& value) {
  const std::string number = std::to_string(n);
  const Place root;
  const Place parameters = root.Key("parameters");
  try {
    CheckParameterValue(n, value, parameters.Key(number.c_str()));
    return false;
  } catch (const ModelError& e) {
    ReportCommandFailure(L"kvqSetPvel: " + kvq::Utf8ToWide(e.what()));
    return true;
  }
}

void Set(int n, ParameterValue value) {
  if (Refused(n, value)) return;
  State().model.parameters[n] = std::move(value);
  auto it = Records().find(n);
  if (it != Records().end()) FillRecord(it->second, n, Find(n));
}

void RefreshRecords() {
  for (auto& [n, record] : Records()) FillRecord(record, n, Find(n));
}

json ParametersToJson(const std::map<std::int32_t, ParameterValue>& parameters) {
  json out = json::object();
  for (const auto& [n, value] : parameters) {
    json entry;
    switch (value.kind) {
      case ParameterKind::kInt: entry["int"] = value.intValue; break;
      case ParameterKind::kFloat: entry["float"] = value.floatValue; break;
      case ParameterKind::kIntTable: entry["ints"] = value.intTable; break;
      case ParameterKind::kFloatTable: entry["floats"] = value.floatTable; break;
      case ParameterKind::kNone: continue;
    }
    out[std::to_string(n)] = std::move(entry);
  }
  return out;
}

bool WriteParameterFile(const std::filesystem::path& file) {
  std::string error;
  return WriteSideFile(file, kParameterFormat, {{"parameters", ParametersToJson(State().model.parameters)}}, error);
}

}  // namespace

// Reads a saved parameter file; its set replaces the model document's.
void ReadSavedParameters(BuildingModel& model, const std::filesystem::path& file) {
  BuildingModel read;
  ReadSideFile(file, kParameterFormat, [&](RecordReader& r) {
    if (const JsonValue* parameters = r.Child("parameters")) {
      Place place = r.place().Key("parameters");
      ReadParameters(read, *parameters, place);
    }
  }, kMaxParameterFileBytes);
  model.parameters = std::move(read.parameters);
}

void ResetParameterRecords() {
  Records().clear();
  indexedRecords.fill(nullptr);
}

}  // namespace kvqhost

using namespace kvqhost;

const PvelRecord* kvqGetPvel(int n) {
  PvelRecord* none = nullptr;
  PvelRecord*& handedOut = n >= 0 && n < kIndexedNumbers ? indexedRecords[static_cast<std::size_t>(n)] : none;
  if (handedOut) return handedOut;
  auto [it, added] = Records().try_emplace(n);
  if (added) FillRecord(it->second, n, Find(n));
  handedOut = &it->second;
  return handedOut;
}

const std::vector<std::int32_t>& kvqGetPvelIntTable(int n) {
  static const std::vector<std::int32_t> none;
  const ParameterValue* value = Find(n);
  return value && value->kind == ParameterKind::kIntTable ? value->intTable : none;
}

const std::vector<float>& kvqGetPvelFloatTable(int n) {
  static const std::vector<float> none;
  const ParameterValue* value = Find(n);
  return value && value->kind == ParameterKind::kFloatTable ? value->floatTable : none;
}

void kvqSetPvel(int n, int value) {
  ParameterValue v;
  v.kind = ParameterKind::kInt;
  v.intValue = value;
  Set(n, std::move(v));
}

void kvqSetPvel(int n, float value) {
  ParameterValue v;
  v.kind = ParameterKind::kFloat;
  v.floatValue = value;
  Set(n, std::move(v));
}

void kvqSetPvelTable(int n, const std::vector<std::int32_t>& table) {
  ParameterValue v;
  v.kind = ParameterKind::kIntTable;
  v.intTable = table;
  Set(n, std::move(v));
}

void kvqSetPvelTable(int n, const std::vector<float>& table) {
  ParameterValue v;
  v.kind = ParameterKind::kFloatTable;
  v.floatTable = table;
  Set(n, std::move(v));
}

bool kvqPvelSave() { return IsBuildingModelOpen() && WriteParameterFile(ParameterFile()); }

bool kvqPvelReload() {
  if (!IsBuildingModelOpen()) return false;
  try {
    // The parameters as saved (with the values a newer model document gives differently, as when it
    // was opened), else as the model document gave them (kept when it was opened, so that the
    // document is not read again).
    BuildingModel reread;
    if (std::filesystem::exists(ParameterFile())) {
      ReadSavedParameters(reread, ParameterFile());
      if (State().documentParameters && DocumentIsNewer(ModelDocument(), ParameterFile())) {
        std::vector<DocumentValueTaken> notedWhenOpened;
        TakeDocumentParameters(reread.parameters, *State().documentParameters, {}, notedWhenOpened);
      }
    } else if (State().documentParameters)
      reread.parameters = *State().documentParameters;
    else
      reread = ReadBuildingModelFile(ProjectFolder() / (kvq::WideToUtf8(OpenModel().projectName) + kModelSuffix));
    State().model.parameters = std::move(reread.parameters);
  } catch (const std::exception&) {
    return false;
  }
  RefreshRecords();
  return true;
}

void kvqPvelRefreshByModelChange() {}

bool kvqExportXPara(const wchar_t* path) { return path && WriteParameterFile(kvq::ToFsPath(path)); }

bool kvqLoadXPara(const wchar_t* path) {
  if (!path) return false;
  try {
    BuildingModel read;
    ReadSavedParameters(read, kvq::ToFsPath(path));
    State().model.parameters = std::move(read.parameters);
  } catch (const std::exception&) {
    return false;
  }
  RefreshRecords();
  return true;
}

CString kvqGetParaName(int value) {
  const auto& names = State().model.parameterValueNames;
  const auto named = names.find(value);
  return CString(named != names.end() ? named->second.c_str() : std::to_wstring(value).c_str());
}

void kvqPvelCheck(std::vector<CString>& messages) {
  messages.clear();
  for (const std::wstring& message : State().model.parameterChecks) messages.emplace_back(message.c_str());
}
