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

// Whether the name is the spelling exactly, read up to its terminator without measuring it first.
bool SameSpelling(const std::wstring& spelling, const wchar_t* name) {
  for (std::size_t i = 0; i < spelling.size(); ++i)
    if (name[i] == L'\0' || name[i] != spelling[i]) return false;
  return name[spelling.size()] == L'\0';
}

// The text stored for the entity under the spelling; empty when there is none. Kept out of line, so
// that the reads of numbers take their views in line: few entities hold a text.
template <class Texts>
[[gnu::noinline]] std::wstring_view StoredText(const Texts& texts, std::int32_t entity, std::uint32_t name) {
  const auto text = texts.find({entity, name});
  return text != texts.end() ? std::wstring_view(text->second) : std::wstring_view();
}

// The text of the entity's property under the label: none but for a text.
template <class Label, class Texts>
std::wstring_view TextUnder(const Label& label, const Texts& texts, std::int32_t entity) {
  return label.type == kPropertyText ? StoredText(texts, entity, label.name) : std::wstring_view();
}

// Makes the view of an entry under its label in its place: a view made aside and copied in whole is
// read back in wider pieces than it was written in, which stalls the copy.
template <class Label, class Texts>
void EmplaceView(std::optional<PropertyView>& place, std::int32_t entity, const PropertyEntry& entry,
                 const Label& label, const Texts& texts) {
  PropertyView& view = place.emplace();
  view.type = label.type;
  view.values = entry.numbers.view();
  view.text = TextUnder(label, texts, entity);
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
  if (lastArray_.SameBits(values, count)) return lastArray_;
  const std::span<const double> bits(values, count);
  if (const auto shared = arrays_.find(bits); shared != arrays_.end()) return lastArray_ = *shared;
  if (arrays_.size() >= kArraysShared) arrays_.clear();
  return lastArray_ = *arrays_.emplace(values, count).first;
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

PropertyTable::NameId PropertyTable::InternSpelling(const wchar_t* name) {
  for (std::size_t k = 0; k < recentNames_.size(); ++k) {
    const NameId recent = recentNames_[k];
    // Most spellings differ in their first letter: that is compared before the whole.
    if (recent < names_.size() && names_[recent].c_str()[0] == name[0] && SameSpelling(names_[recent], name)) {
      // To the front, the others one place down, element by element: a write takes a few of these.
      for (std::size_t m = k; m > 0; --m) recentNames_[m] = recentNames_[m - 1];
      recentNames_[0] = recent;
      return recent;
    }
  }
  const NameId id = Intern(std::wstring_view(name));
  std::rotate(recentNames_.begin(), recentNames_.end() - 1, recentNames_.end());
  recentNames_[0] = id;
  return id;
}

PropertyTable::LabelId PropertyTable::LabelOf(NameId name, std::int32_t type) {
  if (name < lastLabelOf_.size() && lastLabelOf_[name] < labels_.size() && labels_[lastLabelOf_[name]].type == type)
    return lastLabelOf_[name];
  const std::uint64_t spelledAs = std::uint64_t{name} << 32 | static_cast<std::uint32_t>(type);
  const auto [known, added] = labelIds_.try_emplace(spelledAs, static_cast<LabelId>(labels_.size()));
  if (added) labels_.push_back(Label{name, keys_[name], type});
  if (name >= lastLabelOf_.size()) lastLabelOf_.resize(name + 1, kNoName);
  return lastLabelOf_[name] = known->second;
}

std::optional<PropertyTable::NameKey> PropertyTable::KeyOf(const wchar_t* name) const {
  auto found = nameKeys_.find(std::wstring_view(name));
  if (found == nameKeys_.end()) return std::nullopt;
  return found->second;
}

std::size_t PropertyTable::PlaceOf(std::span<const Entry> entries, std::wstring_view spelt) const {
  const auto place =
      std::lower_bound(entries.begin(), entries.end(), spelt,
                       [this](const Entry& entry, std::wstring_view key) { return names_[NameOf(entry)] < key; });
  return static_cast<std::size_t>(place - entries.begin());
}

std::optional<PropertyView> PropertyTable::Find(std::int32_t entity, const wchar_t* name) const {
  std::optional<PropertyView> found;  // the one answer, made in the caller's place
  if (!name) return found;
  // An entity holds a few names: comparing the name with each costs less than hashing it to look
  // its key up, and the spellings that share a key are the ones equal without regard to case. Only
  // spellings of the name's length can match.
  const std::span<const Entry> entries = lists_.Of(entity);
  if (entries.empty()) return found;
  const std::wstring_view spelt(name);
  for (const Entry& entry : entries) {
    const std::wstring& spelling = names_[NameOf(entry)];
    if (spelling.size() == spelt.size() && CaseBlindEqual{}(spelt, spelling)) {
      EmplaceView(found, entity, entry, labels_[entry.label], texts_);
      break;
    }
  }
  return found;
}

PropertyTable::NameKey PropertyTable::KeyFor(std::wstring_view name) { return keys_[Intern(name)]; }

void PropertyTable::FindEach(std::int32_t entity, std::span<const std::uint8_t> placeOfKey,
                             std::span<std::optional<PropertyView>> found) const {
  std::fill(found.begin(), found.end(), std::nullopt);
  // The entries go in name order, so the first spelling of a name to meet its key answers, as in Find.
  for (const Entry& entry : lists_.Of(entity)) {
    const Label& label = labels_[entry.label];
    const std::size_t place = label.key < placeOfKey.size() ? placeOfKey[label.key] : kNoPlace;
    if (place < found.size() && !found[place]) EmplaceView(found[place], entity, entry, label, texts_);
  }
}

std::wstring_view PropertyTable::TextOf(std::int32_t entity, NameId name) const {
  return StoredText(texts_, entity, name);
}

PropertyView PropertyTable::ViewOf(std::int32_t entity, const Entry& entry) const {
  const Label& label = labels_[entry.label];
  return {label.type, entry.numbers.view(), TextUnder(label, texts_, entity)};
}

void PropertyTable::SetText(std::int32_t entity, NameId name, std::wstring text) {
  if (text.empty())
    texts_.erase({entity, name});
  else
    texts_[{entity, name}] = std::move(text);
}

void PropertyTable::Insert(std::int32_t entity, std::size_t place, NameId name, std::int32_t type, const double* values,
                           std::size_t count) {
  lists_.Insert(entity, place, Entry{Numbers(values, count), LabelOf(name, type)});
  ++size_;
}

bool PropertyTable::Add(std::int32_t entity, std::wstring name, PropertyValue value) {
  const std::span<const Entry> entries = lists_.Of(entity);
  const std::size_t place = PlaceOf(entries, name);
  if (place < entries.size() && names_[NameOf(entries[place])] == name) return false;
  Insert(entity, place, Intern(name), value.type, value.values.data(), value.values.size());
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
  const NameId id = InternSpelling(name);
  const NameKey key = keys_[id];
  std::span<Entry> entries = lists_.Of(entity);
  // One walk finds the spelling's own entry and whether another spelling of the name is held.
  Entry* own = nullptr;
  bool otherSpellings = false;
  for (Entry& entry : entries) {
    const Label& label = labels_[entry.label];
    if (label.key != key) continue;
    if (label.name == id)
      own = &entry;
    else
      otherSpellings = true;
  }
  // Other spellings of the name give way, so that a read finds the value set here.
  bool changed = false;
  if (otherSpellings) {
    std::size_t kept = 0;
    for (Entry& entry : entries) {
      if (NameOf(entry) != id && labels_[entry.label].key == key)
        texts_.erase({entity, NameOf(entry)});
      else
        entries[kept++] = std::move(entry);
    }
    size_ -= entries.size() - kept;
    lists_.Truncate(entity, kept);
    entries = entries.first(kept);
    changed = true;
    // The entries moved: the own entry is found again among those kept.
    own = nullptr;
    for (Entry& entry : entries)
      if (NameOf(entry) == id) own = &entry;
  }
  // The spelling's own entry, when the entity holds it, else its place in name order.
  if (own == nullptr) {
    Insert(entity, PlaceOf(entries, names_[id]), id, type, values, count);
    return true;
  }
  if (labels_[own->label].type == type && own->numbers.SameBits(values, count)) return changed;
  texts_.erase({entity, id});
  own->label = LabelOf(id, type);
  own->numbers = Numbers(values, count);
  return true;
}

bool PropertyTable::Remove(std::int32_t entity, const wchar_t* name) {
  if (!name) return false;
  const std::span<Entry> entries = lists_.Of(entity);
  if (entries.empty()) return false;
  const std::optional<NameKey> key = KeyOf(name);
  if (!key) return false;
  const auto match =
      std::ranges::find_if(entries, [&](const Entry& entry) { return labels_[entry.label].key == *key; });
  if (match == entries.end()) return false;
  texts_.erase({entity, NameOf(*match)});
  std::move(match + 1, entries.end(), match);
  lists_.Truncate(entity, entries.size() - 1);
  --size_;
  return true;
}

bool PropertyTable::operator==(const PropertyTable& other) const {
  if (size_ != other.size_) return false;
  // Equal sizes: when every entity here holds as many entries there, there holds no other.
  for (const std::int32_t entity : lists_.SortedEntities()) {
    const std::span<const Entry> entries = lists_.Of(entity), theirEntries = other.lists_.Of(entity);
    if (entries.size() != theirEntries.size()) return false;
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const Entry& mine = entries[k];
      const Entry& theirs = theirEntries[k];
      const PropertyView myView = ViewOf(entity, mine), theirView = other.ViewOf(entity, theirs);
      if (names_[NameOf(mine)] != other.names_[other.NameOf(theirs)] || myView.type != theirView.type ||
          !std::ranges::equal(myView.values, theirView.values) || myView.text != theirView.text)
        return false;
    }
  }
  return true;
}

}  // namespace kvqhost
