#include "building/DocumentPrecedence.h"

#include "building/HostState.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <system_error>

namespace kvqhost {
namespace {

// The shortest text that reads back as the number.
template <class Number>
std::wstring ShortestText(Number value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::wstring(text, written.ptr);
}

template <class Number>
std::wstring ListText(std::span<const Number> values) {
  std::wstring text;
  for (const Number value : values) {
    if (!text.empty()) text += L',';
    text += ShortestText(value);
  }
  return text;
}

std::wstring ParameterText(const ParameterValue& value) {
  switch (value.kind) {
    case ParameterKind::kInt: return ShortestText(value.intValue);
    case ParameterKind::kFloat: return ShortestText(value.floatValue);
    case ParameterKind::kIntTable: return L"[" + ListText(std::span<const std::int32_t>(value.intTable)) + L"]";
    case ParameterKind::kFloatTable: return L"[" + ListText(std::span<const float>(value.floatTable)) + L"]";
    case ParameterKind::kNone: break;
  }
  return {};
}

std::wstring PropertyText(const PropertyView& view) {
  return view.type == kPropertyText ? std::wstring(view.text) : ListText(view.values);
}

bool SameProperty(const PropertyView& a, const PropertyView& b) {
  return a.type == b.type && a.text == b.text && std::equal(a.values.begin(), a.values.end(), b.values.begin(),
                                                               b.values.end());
}

}  // namespace

bool DocumentIsNewer(const std::filesystem::path& document, const std::filesystem::path& sideFile) {
  std::error_code documentError, sideError;
  const auto documentTime = std::filesystem::last_write_time(document, documentError);
  const auto sideTime = std::filesystem::last_write_time(sideFile, sideError);
  return !documentError && !sideError && documentTime > sideTime;
}

void TakeDocumentParameters(std::map<std::int32_t, ParameterValue>& saved,
                            const std::map<std::int32_t, ParameterValue>& document, const std::wstring& sideFile,
                            std::vector<DocumentValueTaken>& taken) {
  for (const auto& [number, value] : document) {
    if (value.kind == ParameterKind::kNone) continue;
    const auto found = saved.find(number);
    if (found != saved.end() && found->second == value) continue;
    taken.push_back({false, number, {}, sideFile, ParameterText(value),
                     found != saved.end() ? ParameterText(found->second) : std::wstring()});
    saved[number] = value;
  }
}

void TakeDocumentProperties(PropertyTable& saved, const PropertyTable& document, const std::wstring& sideFile,
                            std::vector<DocumentValueTaken>& taken) {
  document.ForEachInOrder([&](std::int32_t entity, const std::wstring& name, const PropertyView& value) {
    const std::optional<PropertyView> found = saved.Find(entity, name.c_str());
    if (found && SameProperty(*found, value)) return;
    taken.push_back({true, entity, name, sideFile, PropertyText(value), found ? PropertyText(*found) : std::wstring()});
    if (value.type == kPropertyText) {
      saved.Remove(entity, name.c_str());
      saved.AddText(entity, name, std::wstring(value.text));
    } else {
      saved.Set(entity, name.c_str(), value.type, value.values.data(), value.values.size());
    }
  });
}

const std::vector<DocumentValueTaken>& DocumentValuesTaken() { return State().documentValuesTaken; }

}  // namespace kvqhost
