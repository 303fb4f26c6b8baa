#pragma once
// The per-entity properties of a host model, kept by entity id: each entity's properties sit in one
// short array ordered by name as spelt, so a read hashes the id and compares the entity's few names
// instead of descending a tree of every property in the model. Names match without regard to case;
// when an entity holds one name in two spellings, the first in name order answers. A model holds a
// few names on hundreds of thousands of entities: each spelling is kept once, and each pair of a
// spelling and a type once, as a label the entries refer to.
#include "building/PropertyNumbers.h"
#include "building/PropertyTableLists.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kvqhost {

// A per-entity property: type 3 int, 5 double, 27 array of doubles; a text (type 8, AddText) has
// no numbers.
struct PropertyValue {
  std::int32_t type = 0;
  std::vector<double> values;
  bool operator==(const PropertyValue&) const = default;
};
constexpr std::int32_t kPropertyInt = 3;
constexpr std::int32_t kPropertyDouble = 5;
constexpr std::int32_t kPropertyText = 8;
constexpr std::int32_t kPropertyArray = 27;

// A stored property as read: its type and numbers (or text), valid until the table changes.
struct PropertyView {
  std::int32_t type = 0;
  std::span<const double> values;
  std::wstring_view text;
};

class PropertyTable {
 public:
  // The spellings of one name, differing only in case, share a key.
  using NameKey = std::uint32_t;

  // The entity's property whose name matches, or none.
  std::optional<PropertyView> Find(std::int32_t entity, const wchar_t* name) const;
  // The key of a name, for reads of the same names on many entities (FindEach). A name no entity
  // holds yet is entered, so that the key keeps for the life of the table whatever is added later.
  NameKey KeyFor(std::wstring_view name);
  // Which place of FindEach's answer each key takes: placeOfKey[key], kNoPlace for a key not asked
  // for (and for every key beyond the span).
  static constexpr std::uint8_t kNoPlace = 0xFF;
  // The entity's property under each key asked for, in its place, as Find answers it (the other
  // places none): one look-up of the entity and one walk along its properties for all the names.
  void FindEach(std::int32_t entity, std::span<const std::uint8_t> placeOfKey,
                std::span<std::optional<PropertyView>> found) const;
  // FindEach for a caller that keeps the answers its own way: visit(place, view) once for each place
  // below kMostVisited that a property is found in, as FindEach finds it, and never for the others:
  // no answer is cleared or copied for the places left empty.
  static constexpr std::size_t kMostVisited = 32;
  template <class Visit>
  void VisitEach(std::int32_t entity, std::span<const std::uint8_t> placeOfKey, Visit visit) const {
    std::uint32_t visited = 0;
    // The entries go in name order, so the first spelling of a name to meet its key answers, as in Find.
    for (const Entry& entry : lists_.Of(entity)) {
      const Label& label = labels_[entry.label];
      const std::size_t place = label.key < placeOfKey.size() ? placeOfKey[label.key] : kNoPlace;
      if (place >= kMostVisited || (visited >> place & 1u) != 0) continue;
      visited |= std::uint32_t{1} << place;
      visit(place, PropertyView{label.type, entry.numbers.view(), label.type == kPropertyText
                                                                      ? TextOf(entity, label.name)
                                                                      : std::wstring_view()});
    }
  }
  // Adds the property under this spelling; false, leaving the table as it was, when the entity
  // already has that exact name.
  bool Add(std::int32_t entity, std::wstring name, PropertyValue value);
  // Adds a text property (type 8) as Add adds one of numbers.
  bool AddText(std::int32_t entity, std::wstring name, std::wstring text);
  // Gives the entity this property under this spelling: the same spelling takes the value in place,
  // other spellings of the name give way to it. Returns whether anything changed (the same value
  // again changes nothing, a zero's sign counting).
  bool Set(std::int32_t entity, const wchar_t* name, std::int32_t type, const double* values, std::size_t count);
  // Removes the property whose name matches; false when there is none.
  bool Remove(std::int32_t entity, const wchar_t* name);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Every property in entity order, then name order: the order the saved file lists them in.
  template <class Visit>
  void ForEachInOrder(Visit visit) const {
    for (std::int32_t entity : lists_.SortedEntities())
      for (const Entry& entry : lists_.Of(entity)) visit(entity, names_[NameOf(entry)], ViewOf(entity, entry));
  }

  // The same properties under the same spellings.
  bool operator==(const PropertyTable& other) const;

 private:
  using NameId = std::uint32_t;
  using LabelId = std::uint32_t;
  using Entry = PropertyEntry;
  // What an entry's label stands for: its spelling, that spelling's key, and its type.
  struct Label {
    NameId name;
    NameKey key;
    std::int32_t type;
  };
  // A removal looks its spelling's key up once and then compares keys along the entity's entries.
  struct CaseBlindHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view spelt) const;
  };
  struct CaseBlindEqual {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const;
  };

  // The entry's type and numbers, with its text when it is a text.
  PropertyView ViewOf(std::int32_t entity, const Entry& entry) const;
  // The text the entity holds under the spelling; empty when there is none.
  std::wstring_view TextOf(std::int32_t entity, NameId name) const;
  NameId NameOf(const Entry& entry) const { return labels_[entry.label].name; }
  void SetText(std::int32_t entity, NameId name, std::wstring text);
  // The spelling's id, added when new.
  NameId Intern(std::wstring_view spelt);
  // The id of the spelling spelt so exactly, added when new; the spellings written lately answer
  // without hashing.
  NameId InternSpelling(const wchar_t* name);
  // The label of the spelling and type, added when new.
  LabelId LabelOf(NameId name, std::int32_t type);
  // The key of the name spelt so in any case; none when no entity holds it.
  std::optional<NameKey> KeyOf(const wchar_t* name) const;
  // Where an entry spelt this way is, or goes to keep the names in order.
  std::size_t PlaceOf(std::span<const Entry> entries, std::wstring_view spelt) const;
  // Inserts a new entry at its place.
  void Insert(std::int32_t entity, std::size_t place, NameId name, std::int32_t type, const double* values,
              std::size_t count);
  // The numbers to store: an array sharing the block of one stored before with the same bits.
  PropertyNumbers Numbers(const double* values, std::size_t count);

  PropertyLists lists_;
  std::vector<std::wstring> names_;                      // every spelling, by id
  std::vector<NameKey> keys_;                            // every spelling's key, by id
  std::vector<Label> labels_;                            // every label, by id
  std::unordered_map<std::uint64_t, LabelId> labelIds_;  // spelling id and type -> label
  // The spellings written lately, the latest first (ids beyond names_ stand for none): writes give
  // the same few names to entity after entity.
  static constexpr NameId kNoName = 0xFFFFFFFF;
  std::array<NameId, 4> recentNames_ = {kNoName, kNoName, kNoName, kNoName};
  // The label each spelling was written with last, by spelling id: a spelling keeps its type.
  std::vector<LabelId> lastLabelOf_;
  // Spellings looked up as views: a write does not copy its name to find it.
  struct SpellingHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view spelt) const { return std::hash<std::wstring_view>{}(spelt); }
  };
  std::unordered_map<std::wstring, NameId, SpellingHash, std::equal_to<>> nameIds_;  // spelling -> id
  // the first spelling of each name -> its key
  std::unordered_map<std::wstring, NameKey, CaseBlindHash, CaseBlindEqual> nameKeys_;
  // The texts of the text properties, by entity and spelling: few entities hold one, so the
  // entries of numbers keep their size.
  std::map<std::pair<std::int32_t, NameId>, std::wstring> texts_;
  std::size_t size_ = 0;
  // Arrays stored lately, by their bits: most entities of a kind hold one of a few arrays of the
  // same defaults, and share its block. Emptied when it reaches kArraysShared, so that it stays
  // small whatever the model holds; the stored entries keep their blocks.
  struct BitsHash {
    using is_transparent = void;
    std::size_t operator()(std::span<const double> values) const;
    std::size_t operator()(const PropertyNumbers& numbers) const { return (*this)(numbers.view()); }
  };
  struct SameBits {
    using is_transparent = void;
    bool operator()(const PropertyNumbers& a, const PropertyNumbers& b) const { return (*this)(a, b.view()); }
    bool operator()(const PropertyNumbers& a, std::span<const double> b) const { return a.SameBits(b.data(), b.size()); }
    bool operator()(std::span<const double> a, const PropertyNumbers& b) const { return (*this)(b, a); }
  };
  static constexpr std::size_t kArraysShared = 256;
  std::unordered_set<PropertyNumbers, BitsHash, SameBits> arrays_;
  // The array stored last, which the next entity written mostly repeats: it answers without hashing.
  PropertyNumbers lastArray_;
};

}  // namespace kvqhost
