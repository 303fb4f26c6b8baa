// Load-case names, the components of loads at nodes, and the user load cases of the model.
#include "export/etabs/EtabsLoadNames.h"

#include "building/KvqLoads.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"

namespace kvq::etabs {

namespace {

constexpr int kFirstUserCase = 10001;
constexpr int kTemperatureUp = 8;
constexpr int kTemperatureDown = 9;

bool IsTemperatureCase(int code) { return code == kTemperatureUp || code == kTemperatureDown; }

// Not 0: a NaN counts too.
bool NotZero(float value) { return !(value == 0.0f); }

// The host's name and kind of a user case; an empty name and kind -1 for a case the host does not know.
std::wstring UserCaseName(int code, int* kind = nullptr) {
  CString name;
  int hostKind = -1;
  const bool known = kvqGetLoadGkByType(code, &name, nullptr, nullptr, &hostKind) == 1;
  if (kind) *kind = known ? hostKind : -1;
  return known ? name.GetString() : L"";
}

const wchar_t* const kWindNames[] = {L"WIND+X", L"WIND-X", L"WIND+Y", L"WIND-Y"};

// The type words of the host's load-case kinds 0 to 10.
const wchar_t* const kUserCaseTypes[] = {L"DEAD", L"LIVE", L"LIVE", L"WIND1", L"WIND2", L"WIND3",
                                         L"WIND4", L"SX",  L"SY",   L"AIRD",  L"SZ"};

}  // namespace

std::wstring LoadCaseName(int code) {
  if (code >= kFirstUserCase) return UserCaseName(code);
  if (code <= 400) {
    switch (code) {
      case 1: return L"DEAD";
      case 2: return L"LIVE";
      case kTemperatureUp: return L"TEMPU";
      case kTemperatureDown: return L"TEMPD";
      case 101: return kWindNames[0];
      case 102: return kWindNames[1];
      case 103: return kWindNames[2];
      case 104: return kWindNames[3];
      default: return L"";
    }
  }
  const int tens = code / 10 % 10;
  if (code % 10 == 1 && tens >= 1 && tens <= 4) return kWindNames[tens - 1];
  return L"";
}

ComponentLoads NodalLoadComponents(int code, const std::array<float, 6>& load) {
  if (IsTemperatureCase(code)) return {{L"T", load[0]}};
  static const wchar_t* const kNames[] = {L"FX", L"FY", L"FZ", L"MX", L"MY", L"MZ"};
  ComponentLoads components;
  for (std::size_t i = 0; i < 6; ++i)
    if (NotZero(load[i])) components[kNames[i]] = i < 3 ? load[i] : load[i] * 1000.0f;
  return components;
}

ComponentLoads WallLoadComponents(int code, const std::array<float, 6>& values) {
  if (IsTemperatureCase(code)) return {{L"T", values[0] / 1000.0f}};
  static const wchar_t* const kNames[] = {L"FX", L"FY", L"FZ", L"MX", L"MY", L"MZ"};
  ComponentLoads components;
  for (std::size_t i = 0; i < 6; ++i)
    if (NotZero(values[i])) components[kNames[i]] = i < 3 ? values[i] / 1000.0f : values[i];
  return components;
}

void AddCaseLoads(CaseLoads& loads, const std::wstring& caseName, const ComponentLoads& components) {
  auto [entry, added] = loads.try_emplace(caseName, components);
  if (added) return;
  for (const auto& [name, value] : components) entry->second[name] += value;
}

void ReadUserLoadCases(EtabsModel& model, const CPDataSS& store) {
  for (int code : store.loads.usedCases)
    if (code > kFirstUserCase - 1) model.userLoadCases.try_emplace(code);
  for (auto& [code, userCase] : model.userLoadCases) {
    int kind = -1;
    userCase.name = UserCaseName(code, &kind);
    const bool known = kind >= 0 && static_cast<std::size_t>(kind) < std::size(kUserCaseTypes);
    userCase.type = known ? kUserCaseTypes[kind] : L"";
  }
}

}  // namespace kvq::etabs
