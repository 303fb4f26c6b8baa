#include "building/PropertyTable.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <string_view>

namespace kvqhost {
namespace {

// towlower of an ASCII character without the call (it maps only A-Z among them).
wint_t LowerCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wint_t>(c - L'A' + L'a');
  return c < 0x80 ? static_cast<wint_t>(c) : std::towlower(static_cast<wint_t>(c));
}

// Inserts an item at a place of an entity's list of properties. An entity holds a few properties
// and a model hundreds of thousands of entities, so a list grows by one item at a time up to four
// and by half beyond, not by doubling: a list of three takes the room of three, not of four.
template <class List, class Item>
void InsertInShortList(List& list, typename List::iterator place, Item item) {
  if (list.size() == list.capacity()) {
    const auto at = place - list.begin();
    const std::size_t size = list.size();
    list.reserve(size < 4 ? size + 1 : size + size / 2);
    place = list.begin() + at;
  }
  list.insert(place, std::move(item));
}

}  // namespace

// The length and three letters, whatever the case: a table holds a few dozen names, which these
// tell apart but for a rare few that the comparison then settles, and a read costs the same
// whatever the length of its name.
std::size_t PropertyTable::CaseBlindHash::operator()(std::wstring_view spelt) const {
  const std::size_t size = spelt.size();
  if (size == 0) return 0;
  std::size_t hash = size;
  for (std::size_t at : {std::size_t{0}, size / 2, size - 1}) hash = hash * 1099511628211ull ^ LowerCase(spelt[at]);
  return hash;
}

bool PropertyTable::CaseBlindEqual::operator()(std::wstring_view a, std::wstring_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && LowerCase(a[i]) != LowerCase(b[i])) return false;
  return true;
}

std::size_t PropertyTable::BitsHash::operator()(std::span<const double> values) const {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double)));
}

PropertyNumbers PropertyTable::Numbers(const double* values, std::size_t count) {
  if (count < 2) return PropertyNumbers(values, count);
  const std::span<const double> bits(values, count);
  if (const auto shared = arrays_.find(bits); shared != arrays_.end()) return *shared;
  if (arrays_.size() >= kArraysShared) arrays_.clear();
  return *arrays_.emplace(values, count).first;
}

PropertyTable::NameId PropertyTable::Intern(std::wstring_view spelt) {
  if (const auto known = nameIds_.find(spelt); known != nameIds_.end()) return known->second;
  const auto id = static_cast<NameId>(names_.size());
  std::wstring name(spelt);
  nameIds_.emplace(name, id);
  keys_.push_back(nameKeys_.try_emplace(name, static_cast<NameKey>(nameKeys_.size())).first->second);
  names_.push_back(std::move(name));
  return id;
}

std::optional<PropertyTable::NameKey> PropertyTable::KeyOf(const wchar_t* name) const {
  auto found = nameKeys_.find(std::wstring_view(name));
  if (found == nameKeys_.end()) return std::nullopt;
  return found->second;
}

PropertyTable::Entries::iterator PropertyTable::PlaceOf(Entries& entries, std::wstring_view spelt) {
  return std::lower_bound(entries.begin(), entries.end(), spelt,
                          [this](const Entry& entry, std::wstring_view key) { return names_[entry.name] < key; });
}

std::optional<PropertyView> PropertyTable::Find(std::int32_t entity, const wchar_t* name) const {
  if (!name) return std::nullopt;
  auto found = entities_.find(entity);
  if (found == entities_.end()) return std::nullopt;
  // An entity holds a few names: comparing the name with each costs less than hashing it to look
  // its key up, and the spellings that share a key are the ones equal without regard to case. Only
  // spellings of the name's length can match.
  const std::wstring_view spelt(name);
  for (const Entry& entry : found->second) {
    const std::wstring& spelling = names_[entry.name];
    if (spelling.size() == spelt.size() && CaseBlindEqual{}(spelt, spelling)) return ViewOf(entity, entry);
  }
  return std::nullopt;
}

PropertyTable::NameKey PropertyTable::KeyFor(std::wstring_view name) { return keys_[Intern(name)]; }

void PropertyTable::FindEach(std::int32_t entity, std::span<const std::uint8_t> placeOfKey,
                             std::span<std::optional<PropertyView>> found) const {
  std::fill(found.begin(), found.end(), std::nullopt);
  const auto held = entities_.find(entity);
  if (held == entities_.end()) return;
  // The entries go in name order, so the first spelling of a name to meet its key answers, as in Find.
  for (const Entry& entry : held->second) {
    const NameKey key = keys_[entry.name];
    const std::size_t place = key < placeOfKey.size() ? placeOfKey[key] : kNoPlace;
    if (place < found.size() && !found[place]) found[place] = ViewOf(entity, entry);
  }
}

PropertyView PropertyTable::ViewOf(std::int32_t entity, const Entry& entry) const {
  PropertyView view{entry.type, entry.numbers.view(), {}};
  if (entry.type == kPropertyText)
    if (auto text = texts_.find({entity, entry.name}); text != texts_.end()) view.text = text->second;
  return view;
}

void PropertyTable::SetText(std::int32_t entity, NameId name, std::wstring text) {
  if (text.empty())
    texts_.erase({entity, name});
  else
    texts_[{entity, name}] = std::move(text);
}

bool PropertyTable::Add(std::int32_t entity, std::wstring name, PropertyValue value) {
  Entries& entries = entities_[entity];
  auto place = PlaceOf(entries, name);
  if (place != entries.end() && names_[place->name] == name) return false;
  const NameId id = Intern(name);
  InsertInShortList(entries, place, Entry{id, value.type, Numbers(value.values.data(), value.values.size())});
  ++size_;
  return true;
}

bool PropertyTable::AddText(std::int32_t entity, std::wstring name, std::wstring text) {
  const std::wstring spelt = name;
  if (!Add(entity, std::move(name), PropertyValue{kPropertyText, {}})) return false;
  SetText(entity, Intern(spelt), std::move(text));
  return true;
}

bool PropertyTable::Set(std::int32_t entity, const wchar_t* name, std::int32_t type, const double* values,
                        std::size_t count) {
  Entries& entries = entities_[entity];
  const std::wstring_view spelt(name);
  const NameId id = Intern(spelt);
  // Other spellings of the name give way, so that a read finds the value set here.
  const std::size_t before = entries.size();
  std::erase_if(entries, [&](const Entry& entry) {
    const bool givesWay = entry.name != id && keys_[entry.name] == keys_[id];
    if (givesWay) texts_.erase({entity, entry.name});
    return givesWay;
  });
  const bool changed = entries.size() != before;
  size_ -= before - entries.size();
  auto place = PlaceOf(entries, spelt);
  if (place != entries.end() && place->name == id) {
    if (place->type == type && place->numbers.SameBits(values, count)) return changed;
    texts_.erase({entity, id});
    place->type = type;
    place->numbers = Numbers(values, count);
    return true;
  }
  InsertInShortList(entries, place, Entry{id, type, Numbers(values, count)});
  ++size_;
  return true;
}

bool PropertyTable::Remove(std::int32_t entity, const wchar_t* name) {
  if (!name) return false;
  auto found = entities_.find(entity);
  if (found == entities_.end()) return false;
  const std::optional<NameKey> key = KeyOf(name);
  if (!key) return false;
  Entries& entries = found->second;
  auto match = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return keys_[entry.name] == *key; });
  if (match == entries.end()) return false;
  texts_.erase({entity, match->name});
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
      if (names_[mine.name] != other.names_[theirs.name] || mine.type != theirs.type ||
          !std::ranges::equal(mine.numbers.view(), theirs.numbers.view()) ||
          ViewOf(entity, mine).text != other.ViewOf(entity, theirs).text)
        return false;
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
