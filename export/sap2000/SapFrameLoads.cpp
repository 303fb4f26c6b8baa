// The member loads of a frame as SAP2000 frame loads: point loads and the linear pieces of
// distributed loads, in N and N·mm.
#include "export/sap2000/SapFrames.h"
#include "export/sap2000/SapSections.h"
#include "export/sap2000/SapStoredLoads.h"

#include <algorithm>
#include <cmath>

namespace kvq::sap2000 {

namespace {

constexpr float kSmallestValue = 0.001f;
constexpr double kClosestPoints = 0.002;  // of the length
constexpr float kKilo = 1000;

float Written(float value) { return std::fabs(value) < kSmallestValue ? 0.0f : value; }

bool Exported(const ExportMemberLoad& load, const SapExportSettings& settings) {
  if (load.caseCode == 6 || load.caseCode == 7 || (load.caseCode >= 10 && load.caseCode <= 9999)) return false;
  return TakenBySap(settings, load);
}

// A column's local axes run the other way round from the analysis model's, so a load along one of
// them changes sign; a load in a global direction (gravity, X, Y) is the same for every member.
bool AlongLocalAxis(int code) { return code >= 0 && code <= 2; }

constexpr int kUserCaseCodesFrom = 10000;

// The index of a case's pattern in the model's frame-load patterns, the pattern added on first use;
// none for a case without a pattern. The patterns of the fixed codes are looked up once; a user
// case's is asked of the host each time, as for every other load.
std::optional<std::uint32_t> FrameLoadPattern(SapModel& model, int caseCode) {
  const bool fixed = caseCode < kUserCaseCodesFrom;
  if (fixed)
    if (auto known = model.frameLoadPatternOfCase.find(caseCode); known != model.frameLoadPatternOfCase.end())
      return known->second;
  std::optional<std::uint32_t> index;
  if (const std::optional<std::wstring> name = LoadPatternName(caseCode)) {
    auto& names = model.frameLoadPatterns;
    const auto found = std::find(names.begin(), names.end(), *name);
    index = static_cast<std::uint32_t>(found - names.begin());
    if (found == names.end()) names.push_back(*name);
  }
  if (fixed) model.frameLoadPatternOfCase.emplace(caseCode, index);
  return index;
}

}  // namespace

std::pair<const wchar_t*, const wchar_t*> SapFrameLoadAxes(int direction) {
  switch (direction) {
    case 0: return {L"Local", L"1"};
    case 1: return {L"Local", L"2"};
    case 2: return {L"Local", L"3"};
    case 3: return {L"GLOBAL", L"X"};
    case 4: return {L"GLOBAL", L"Gravity"};
    case 5: return {L"GLOBAL", L"Y"};
    default: return {L"Local", L"Gravity"};
  }
}

int AddFrameLoads(SapModel& model, int frame, float length, const std::vector<ExportMemberLoad>& loads, int memberKind) {
  if (!(length > 0)) return frame;
  for (const ExportMemberLoad& load : loads) {
    if (!Exported(load, model.settings)) continue;
    const std::optional<std::uint32_t> pattern = FrameLoadPattern(model, load.caseCode);
    if (!pattern) continue;
    const bool moment = load.distribution % 2 != 0;
    SapFrameLoad record;
    record.frame = frame;
    record.pattern = *pattern;
    record.direction = static_cast<std::int8_t>(load.direction >= 0 && load.direction <= 5 ? load.direction : -1);
    record.moment = moment;
    const int count = std::min(load.pointCount, static_cast<int>(load.points.size()));
    std::array<float, 4> values{};
    for (int i = 0; i < count; ++i) {
      float v = load.points[static_cast<std::size_t>(i)].value;
      if (memberKind == kColumnMember && AlongLocalAxis(load.direction)) v = -v;
      if (moment) v *= kKilo;
      values[static_cast<std::size_t>(i)] = v;
    }
    const auto position = [&load](int i) { return load.points[static_cast<std::size_t>(i)].position; };
    if (load.distribution < 2) {
      if (count < 1) continue;
      record.relDistA = std::max(0.0f, position(0) / length);
      record.valueA = Written(values[0] * -kKilo);
      model.framePointLoads.push_back(record);
      continue;
    }
    for (int i = 0; i + 1 < count; ++i) {
      if (static_cast<double>(position(i + 1) - position(i)) < kClosestPoints * static_cast<double>(length)) continue;
      SapFrameLoad piece = record;
      piece.relDistA = std::max(0.0f, position(i) / length);
      piece.relDistB = std::min(1.0f, position(i + 1) / length);
      piece.valueA = Written(-values[static_cast<std::size_t>(i)]);
      piece.valueB = Written(-values[static_cast<std::size_t>(i) + 1]);
      model.frameDistributedLoads.push_back(piece);
    }
  }
  return frame;
}

}  // namespace kvq::sap2000
