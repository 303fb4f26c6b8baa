#include "building/PropertyTable.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

namespace kvqhost {
namespace {

// towlower of an ASCII character without the call (it maps only A-Z among them).
wint_t LowerCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wint_t>(c - L'A' + L'a');
  return c < 0x80 ? static_cast<wint_t>(c) : std::towlower(static_cast<wint_t>(c));
}

bool SameSpelling(const std::wstring& a, const wchar_t* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (a[i] != b[i] && LowerCase(a[i]) != LowerCase(b[i])) return false;
  return i == a.size() && !b[i];
}

// Whether a stored value is this type and these values, bit for bit.
bool SameValue(const PropertyValue& stored, std::int32_t type, const double* values, std::size_t size) {
  return stored.type == type && stored.values.size() == size &&
         (size == 0 || std::memcmp(stored.values.data(), values, size * sizeof(double)) == 0);
}

}  // namespace

PropertyTable::NameId PropertyTable::Intern(const std::wstring& spelt) {
  auto [at, added] = nameIds_.try_emplace(spelt, static_cast<NameId>(names_.size()));
  if (added) names_.push_back(spelt);
  return at->second;
}

bool PropertyTable::SameName(const Entry& entry, const wchar_t* name) const {
  return SameSpelling(names_[entry.name], name);
}

PropertyTable::Entries::iterator PropertyTable::PlaceOf(Entries& entries, const std::wstring& spelt) {
  return std::lower_bound(entries.begin(), entries.end(), spelt,
                          [this](const Entry& entry, const std::wstring& key) { return names_[entry.name] < key; });
}

const PropertyValue* PropertyTable::Find(std::int32_t entity, const wchar_t* name) const {
  if (!name) return nullptr;
  auto found = entities_.find(entity);
  if (found == entities_.end()) return nullptr;
  for (const Entry& entry : found->second)
    if (SameName(entry, name)) return &entry.value;
  return nullptr;
}

bool PropertyTable::Add(std::int32_t entity, std::wstring name, PropertyValue value) {
  Entries& entries = entities_[entity];
  auto place = PlaceOf(entries, name);
  if (place != entries.end() && names_[place->name] == name) return false;
  const NameId id = Intern(name);
  entries.insert(place, Entry{id, std::move(value)});
  ++size_;
  return true;
}

bool PropertyTable::Set(std::int32_t entity, const wchar_t* name, std::int32_t type, const double* values,
                        std::size_t count) {
  Entries& entries = entities_[entity];
  const std::wstring spelt(name);
  // Other spellings of the name give way, so that a read finds the value set here.
  const std::size_t before = entries.size();
  std::erase_if(entries, [&](const Entry& entry) { return names_[entry.name] != spelt && SameName(entry, name); });
  const bool changed = entries.size() != before;
  size_ -= before - entries.size();
  auto place = PlaceOf(entries, spelt);
  if (place != entries.end() && names_[place->name] == spelt) {
    if (SameValue(place->value, type, values, count)) return changed;
    place->value.type = type;
    place->value.values.assign(values, values + count);
    return true;
  }
  const NameId id = Intern(spelt);
  entries.insert(place, Entry{id, PropertyValue{type, std::vector<double>(values, values + count)}});
  ++size_;
  return true;
}

bool PropertyTable::Remove(std::int32_t entity, const wchar_t* name) {
  if (!name) return false;
  auto found = entities_.find(entity);
  if (found == entities_.end()) return false;
  Entries& entries = found->second;
  auto match = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return SameName(entry, name); });
  if (match == entries.end()) return false;
  entries.erase(match);
  --size_;
  if (entries.empty()) entities_.erase(found);
  return true;
}

bool PropertyTable::operator==(const PropertyTable& other) const {
  if (size_ != other.size_) return false;
  for (const auto& [entity, entries] : entities_) {
    auto found = other.entities_.find(entity);
    const std::size_t otherCount = found == other.entities_.end() ? 0 : found->second.size();
    if (entries.size() != otherCount) return false;
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const Entry& mine = entries[k];
      const Entry& theirs = found->second[k];
      if (names_[mine.name] != other.names_[theirs.name] || !(mine.value == theirs.value)) return false;
    }
  }
  return true;
}

std::vector<std::int32_t> PropertyTable::SortedEntities() const {
  std::vector<std::int32_t> sorted;
  sorted.reserve(entities_.size());
  for (const auto& [entity, entries] : entities_)
    if (!entries.empty()) sorted.push_back(entity);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

}  // namespace kvqhost
