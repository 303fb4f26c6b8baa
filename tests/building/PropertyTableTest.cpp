// The per-entity property table of the host model: which stored spelling answers a read, what a
// write replaces, and the order a save lists the properties in.
#include "building/PropertyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

using kvqhost::kPropertyArray;
using kvqhost::kPropertyDouble;
using kvqhost::kPropertyInt;
using kvqhost::PropertyTable;
using kvqhost::PropertyView;

namespace {

// Every property as "entity name type values", in the order a save lists them.
std::vector<std::wstring> Listing(const PropertyTable& table) {
  std::vector<std::wstring> lines;
  table.ForEachInOrder([&](std::int32_t entity, const std::wstring& name, const PropertyView& value) {
    std::wstring line = std::to_wstring(entity) + L" " + name + L" " + std::to_wstring(value.type);
    for (double v : value.values) line += L" " + std::to_wstring(static_cast<int>(v));
    lines.push_back(line);
  });
  return lines;
}

std::vector<double> Numbers(const PropertyView& value) { return {value.values.begin(), value.values.end()}; }

// Entity 7 holds one name in two spellings, as a hand-edited saved file may.
PropertyTable TwoSpellings() {
  PropertyTable table;
  EXPECT_TRUE(table.Add(7, L"beam", {kPropertyInt, {2}}));
  EXPECT_TRUE(table.Add(7, L"Zeta", {kPropertyInt, {3}}));
  EXPECT_TRUE(table.Add(7, L"Beam", {kPropertyInt, {1}}));
  EXPECT_TRUE(table.Add(-3, L"x", {kPropertyArray, {4, 5}}));
  return table;
}

}  // namespace

TEST(PropertyTableTest, AReadFindsTheFirstSpellingInNameOrderThatMatches) {
  const PropertyTable table = TwoSpellings();
  struct Case {
    std::int32_t entity;
    const wchar_t* name;
    int found;  // the first value of the property found, 0 for none
  };
  const Case cases[] = {
      {7, L"BEAM", 1},  {7, L"beam", 1},  // "Beam" sorts before "beam"
      {7, L"zeta", 3},  {-3, L"X", 4},   {8, L"Beam", 0},   {7, L"Bea", 0},
      {7, L"Beams", 0}, {7, L"", 0},     {7, nullptr, 0},
      {-3, L"BEAM", 0},  // a name other entities hold
  };
  for (const Case& c : cases) {
    const std::optional<PropertyView> value = table.Find(c.entity, c.name);
    EXPECT_EQ(value ? static_cast<int>(value->values[0]) : 0, c.found) << c.entity << " " << (c.name ? "" : "null");
  }
}

TEST(PropertyTableTest, AWriteReplacesInPlaceOrMakesOtherSpellingsGiveWay) {
  struct Case {
    const wchar_t* name;
    std::int32_t type;
    std::vector<double> values;
    bool changed;
    std::vector<std::wstring> listing;
  };
  const Case cases[] = {
      // The same value again under a spelling that is stored: nothing changes.
      {L"Zeta", kPropertyInt, {3}, false, {L"-3 x 27 4 5", L"7 Beam 3 1", L"7 Zeta 3 3", L"7 beam 3 2"}},
      {L"Zeta", kPropertyDouble, {3}, true, {L"-3 x 27 4 5", L"7 Beam 3 1", L"7 Zeta 5 3", L"7 beam 3 2"}},
      // A new spelling takes the place of both old ones.
      {L"BEAM", kPropertyInt, {9}, true, {L"-3 x 27 4 5", L"7 BEAM 3 9", L"7 Zeta 3 3"}},
      // A stored spelling keeps its value's place; the other spelling gives way even if the value is the same.
      {L"beam", kPropertyInt, {2}, true, {L"-3 x 27 4 5", L"7 Zeta 3 3", L"7 beam 3 2"}},
      // A new name goes in name order as spelt: capitals first.
      {L"alpha", kPropertyArray, {}, true,
       {L"-3 x 27 4 5", L"7 Beam 3 1", L"7 Zeta 3 3", L"7 alpha 27", L"7 beam 3 2"}},
  };
  for (const Case& c : cases) {
    PropertyTable table = TwoSpellings();
    EXPECT_EQ(table.Set(7, c.name, c.type, c.values.data(), c.values.size()), c.changed) << c.name;
    EXPECT_EQ(Listing(table), c.listing) << c.name;
    EXPECT_EQ(table.size(), c.listing.size()) << c.name;
    const std::optional<PropertyView> read = table.Find(7, c.name);
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ(Numbers(*read), c.values) << c.name;
  }
}

TEST(PropertyTableTest, TheSignOfAZeroIsAChange) {
  PropertyTable table;
  const double zero = 0.0, negativeZero = -0.0;
  EXPECT_TRUE(table.Set(1, L"f", kPropertyDouble, &zero, 1));
  EXPECT_FALSE(table.Set(1, L"f", kPropertyDouble, &zero, 1));
  EXPECT_TRUE(table.Set(1, L"f", kPropertyDouble, &negativeZero, 1));
  EXPECT_TRUE(std::signbit(table.Find(1, L"F")->values[0]));
}

TEST(PropertyTableTest, ASaveListsEntitiesByNumberWhateverTheOrderTheyCameIn) {
  PropertyTable table;
  for (std::int32_t entity : {100000, 7, -3, 65536, 0}) table.Add(entity, L"n", {kPropertyInt, {1}});
  EXPECT_EQ(Listing(table), (std::vector<std::wstring>{L"-3 n 3 1", L"0 n 3 1", L"7 n 3 1", L"65536 n 3 1",
                                                       L"100000 n 3 1"}));
}

TEST(PropertyTableTest, AddRefusesAnExactNameTwiceAndRemoveTakesTheFirstMatch) {
  PropertyTable table = TwoSpellings();
  EXPECT_FALSE(table.Add(7, L"beam", {kPropertyInt, {8}}));
  EXPECT_EQ(table.Find(7, L"BEAM")->values[0], 1);
  EXPECT_EQ(table.size(), 4u);

  EXPECT_TRUE(table.Remove(7, L"BEAM"));  // "Beam", first in name order
  EXPECT_EQ(table.Find(7, L"BEAM")->values[0], 2);
  EXPECT_FALSE(table.Remove(7, L"nothing"));
  EXPECT_FALSE(table.Remove(8, L"beam"));
  EXPECT_TRUE(table.Remove(7, L"beam"));
  EXPECT_TRUE(table.Remove(7, L"zeta"));
  EXPECT_TRUE(table.Remove(-3, L"x"));
  EXPECT_TRUE(table.empty());
  // An entity whose last property went is gone too: the table is as a new one.
  EXPECT_EQ(table, PropertyTable());
}

// Two tables are equal when they hold the same properties under the same spellings, whatever order
// the names first came in; a spelling differing only in case, a value or an entity makes them differ.
TEST(PropertyTableTest, TablesCompareByWhatTheyHoldNotTheOrderItCameIn) {
  auto built = [](const std::vector<std::pair<std::int32_t, std::wstring>>& order) {
    PropertyTable table;
    for (const auto& [entity, name] : order) table.Add(entity, name, {kPropertyInt, {static_cast<double>(entity)}});
    return table;
  };
  const PropertyTable forward = built({{1, L"SpBeam"}, {1, L"HNTDJ"}, {2, L"GANGH"}});
  const PropertyTable backward = built({{2, L"GANGH"}, {1, L"HNTDJ"}, {1, L"SpBeam"}});
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(Listing(forward), Listing(backward));
  EXPECT_FALSE(forward == built({{1, L"SpBeam"}, {1, L"hntdj"}, {2, L"GANGH"}}));
  EXPECT_FALSE(forward == built({{1, L"SpBeam"}, {1, L"HNTDJ"}, {3, L"GANGH"}}));
  EXPECT_FALSE(forward == built({{1, L"SpBeam"}, {1, L"HNTDJ"}}));
  PropertyTable changed = backward;
  const double other = 5;
  changed.Set(2, L"GANGH", kPropertyInt, &other, 1);
  EXPECT_FALSE(forward == changed);
  // A copy answers reads on its own, its source gone.
  PropertyTable copy;
  {
    const PropertyTable source = built({{4, L"SpColm"}});
    copy = source;
  }
  ASSERT_TRUE(copy.Find(4, L"spcolm"));
  EXPECT_EQ(Numbers(*copy.Find(4, L"SPCOLM")), std::vector<double>{4});
}

// One number is kept in place and more in a block of their own: each count survives a copy, a move,
// and a write of another count over it, read back whole (the sanitizer build sees a lost or doubly
// freed block).
TEST(PropertyTableTest, AnyCountOfNumbersSurvivesCopiesMovesAndOverwrites) {
  const std::vector<std::vector<double>> counts = {{}, {-2.5}, {1, 2}, {3, 4, 5, 6, 7}};
  for (const auto& first : counts) {
    for (const auto& second : counts) {
      PropertyTable table;
      table.Set(1, L"a", kPropertyArray, first.data(), first.size());
      PropertyTable copy = table;
      table.Set(1, L"a", kPropertyArray, second.data(), second.size());
      PropertyTable moved = std::move(copy);
      EXPECT_EQ(Numbers(*moved.Find(1, L"a")), first);
      EXPECT_EQ(Numbers(*table.Find(1, L"A")), second);
      // More entries on the entity move the stored ones within its array.
      for (const wchar_t* name : {L"0", L"b", L"C"}) table.Set(1, name, kPropertyArray, first.data(), first.size());
      EXPECT_EQ(Numbers(*table.Find(1, L"a")), second);
      EXPECT_EQ(Numbers(*table.Find(1, L"0")), first);
    }
  }
}

// An entity's list grows while names arrive at its front, its end and between: whenever it grows,
// the new name still lands in its place in name order and every stored value stays with its name,
// by Add and by Set alike (the sanitizer build sees a write through a place the growth moved).
TEST(PropertyTableTest, AGrowingListKeepsNameOrderWhereverANameLands) {
  // Two-digit names, so that name order is the order of the numbers; a dozen of them make the list
  // grow several times, with the name that makes it grow at its front, its end or between.
  const int order[] = {50, 10, 90, 30, 70, 20, 80, 5, 95, 60, 40, 15};
  for (const bool bySet : {false, true}) {
    PropertyTable table;
    for (const int n : order) {
      const std::wstring name = std::to_wstring(n / 10) + std::to_wstring(n % 10);
      const double value = n;
      if (bySet) {
        EXPECT_TRUE(table.Set(4, name.c_str(), kPropertyDouble, &value, 1));
      } else {
        EXPECT_TRUE(table.Add(4, name, {kPropertyDouble, {value}}));
      }
    }
    std::vector<int> sorted(std::begin(order), std::end(order));
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::wstring> expected;
    for (const int n : sorted)
      expected.push_back(L"4 " + std::to_wstring(n / 10) + std::to_wstring(n % 10) + L" 5 " + std::to_wstring(n));
    EXPECT_EQ(Listing(table), expected) << (bySet ? "Set" : "Add");
  }
}

// Names of one length whose first, middle and last letters agree look alike to the name lookup:
// each still finds only its own property, in any case.
TEST(PropertyTableTest, NamesAlikeButForOneInnerLetterStayApart) {
  PropertyTable table;
  table.Add(1, L"aXbc", {kPropertyInt, {1}});
  table.Add(2, L"aYbc", {kPropertyInt, {2}});
  struct Case {
    std::int32_t entity;
    const wchar_t* name;
    int found;  // the value found, 0 for none
  };
  const Case cases[] = {{1, L"AXBC", 1}, {2, L"aybc", 2}, {1, L"aYbc", 0}, {2, L"aXbc", 0}, {1, L"aZbc", 0}};
  for (const Case& c : cases) {
    const std::optional<PropertyView> value = table.Find(c.entity, c.name);
    EXPECT_EQ(value ? static_cast<int>(value->values[0]) : 0, c.found) << c.entity;
  }
  EXPECT_FALSE(table.Remove(1, L"aybc"));
  EXPECT_TRUE(table.Remove(1, L"axbc"));
}

// Reads by keys find, for each key, what a read by the name finds: the first spelling in name order
// on an entity holding two, nothing on an entity without the name or unknown to the table. A key
// taken before any entity held its name finds what is added under it later, in any case, and taking
// a key leaves what the table holds as it was.
TEST(PropertyTableTest, ReadsByKeysFindWhatReadsByNameFind) {
  PropertyTable table = TwoSpellings();
  const PropertyTable before = table;
  const PropertyTable::NameKey zeta = table.KeyFor(L"zeta"), beam = table.KeyFor(L"BEAM"), x = table.KeyFor(L"x"),
                               later = table.KeyFor(L"later");
  EXPECT_EQ(table.KeyFor(L"Zeta"), zeta);
  EXPECT_EQ(table, before);
  EXPECT_EQ(Listing(table), Listing(before));
  // Places 0 to 3 take zeta, beam, x and later; place 4 nothing.
  std::vector<std::uint8_t> placeOfKey(std::max({zeta, beam, x, later}) + 1, PropertyTable::kNoPlace);
  placeOfKey[zeta] = 0, placeOfKey[beam] = 1, placeOfKey[x] = 2, placeOfKey[later] = 3;
  const auto valuesFound = [&](std::int32_t entity, std::span<const std::uint8_t> places) {
    std::optional<PropertyView> found[5] = {PropertyView{}, PropertyView{}, PropertyView{}, PropertyView{},
                                            PropertyView{}};
    table.FindEach(entity, places, found);
    std::vector<int> values;  // the first value of each, 0 for none
    for (const auto& view : found) values.push_back(view ? static_cast<int>(view->values[0]) : 0);
    // A visit of the answers finds the same, each place once.
    std::vector<int> visited(5, 0);
    table.VisitEach(entity, places, [&](std::size_t place, const PropertyView& view) {
      ASSERT_LT(place, visited.size());
      EXPECT_EQ(visited[place], 0) << "place " << place << " visited twice";
      visited[place] = static_cast<int>(view.values[0]);
    });
    EXPECT_EQ(visited, values) << entity;
    return values;
  };
  EXPECT_EQ(valuesFound(7, placeOfKey), (std::vector<int>{3, 1, 0, 0, 0}));
  EXPECT_EQ(valuesFound(-3, placeOfKey), (std::vector<int>{0, 0, 4, 0, 0}));
  EXPECT_EQ(valuesFound(8, placeOfKey), (std::vector<int>{0, 0, 0, 0, 0}));
  const double six = 6;
  table.Set(7, L"LATER", kPropertyInt, &six, 1);
  EXPECT_EQ(valuesFound(7, placeOfKey), (std::vector<int>{3, 1, 0, 6, 0}));
  // Keys beyond the places asked for are not read.
  EXPECT_EQ(valuesFound(7, std::span(placeOfKey).first(std::min(zeta, beam) + 1)),
            (std::vector<int>{zeta < beam ? 3 : 0, beam < zeta ? 1 : 0, 0, 0, 0}));
}

// A text reads back as its type and text, by keys as by name, each entity's own; numbers beside it
// read with no text, and an entity without them finds none.
TEST(PropertyTableTest, ATextReadsBackByKeysAsByName) {
  PropertyTable table;
  ASSERT_TRUE(table.AddText(5, L"Label", L"B-12"));
  ASSERT_TRUE(table.Add(5, L"Span", {kPropertyDouble, {7.5}}));
  ASSERT_TRUE(table.AddText(6, L"Label", L"C-3"));
  const PropertyTable::NameKey label = table.KeyFor(L"label"), span = table.KeyFor(L"SPAN");
  std::vector<std::uint8_t> placeOfKey(std::max(label, span) + 1, PropertyTable::kNoPlace);
  placeOfKey[label] = 0, placeOfKey[span] = 1;

  struct Case {
    std::int32_t entity;
    std::wstring text;
    std::optional<double> span;
  };
  for (const Case& c : {Case{5, L"B-12", 7.5}, Case{6, L"C-3", std::nullopt}}) {
    std::optional<PropertyView> found[2];
    table.FindEach(c.entity, placeOfKey, found);
    const std::optional<PropertyView> byName = table.Find(c.entity, L"LABEL");
    ASSERT_TRUE(found[0] && byName) << c.entity;
    EXPECT_EQ(found[0]->type, kvqhost::kPropertyText);
    EXPECT_EQ(found[0]->text, c.text);
    EXPECT_EQ(byName->text, c.text);
    EXPECT_TRUE(found[0]->values.empty());
    ASSERT_EQ(found[1].has_value(), c.span.has_value()) << c.entity;
    if (found[1]) {
      EXPECT_EQ(Numbers(*found[1]), std::vector<double>{*c.span});
      EXPECT_TRUE(found[1]->text.empty());
    }
    std::optional<PropertyView> visited[2];
    table.VisitEach(c.entity, placeOfKey, [&](std::size_t place, const PropertyView& view) { visited[place] = view; });
    ASSERT_TRUE(visited[0]) << c.entity;
    EXPECT_EQ(visited[0]->type, kvqhost::kPropertyText);
    EXPECT_EQ(visited[0]->text, c.text);
    EXPECT_EQ(visited[1].has_value(), c.span.has_value()) << c.entity;
    if (visited[1]) EXPECT_TRUE(visited[1]->text.empty());
  }
}

// Entities given arrays of the same bits share one block. A write over one of them, a removal, or a
// write over a copy of the table leaves every other holder's numbers as they were; an array that
// differs only in a zero's sign is not taken for the same; and many distinct arrays, more than the
// table keeps track of to share, each read back whole (the sanitizer build sees a block freed while
// held, or never freed).
TEST(PropertyTableTest, EntitiesWithTheSameArrayKeepTheirOwnNumbersThroughWrites) {
  PropertyTable table;
  const std::vector<double> same = {0.0, 1.5, 2.0}, signedZero = {-0.0, 1.5, 2.0}, other = {9, 8};
  for (std::int32_t entity = 1; entity <= 4; ++entity) table.Set(entity, L"a", kPropertyArray, same.data(), same.size());
  table.Set(5, L"a", kPropertyArray, signedZero.data(), signedZero.size());
  PropertyTable copy = table;
  table.Set(2, L"a", kPropertyArray, other.data(), other.size());
  EXPECT_TRUE(table.Remove(3, L"a"));
  copy.Set(1, L"a", kPropertyArray, other.data(), other.size());
  for (std::int32_t entity : {1, 4}) EXPECT_EQ(Numbers(*table.Find(entity, L"a")), same) << entity;
  EXPECT_EQ(Numbers(*table.Find(2, L"a")), other);
  EXPECT_TRUE(std::signbit(table.Find(5, L"a")->values[0]));
  EXPECT_FALSE(std::signbit(table.Find(4, L"a")->values[0]));
  for (std::int32_t entity : {2, 3, 4}) EXPECT_EQ(Numbers(*copy.Find(entity, L"a")), same) << entity;
  EXPECT_EQ(Numbers(*copy.Find(1, L"a")), other);

  PropertyTable many;
  for (int round = 0; round < 2; ++round)
    for (std::int32_t entity = 0; entity < 1000; ++entity) {
      const std::vector<double> values = {static_cast<double>(entity % 600), static_cast<double>(round)};
      many.Add(entity + 1000 * round, L"m", {kPropertyArray, values});
    }
  for (std::int32_t entity = 0; entity < 2000; ++entity)
    EXPECT_EQ(Numbers(*many.Find(entity, L"m")), (std::vector<double>{static_cast<double>(entity % 1000 % 600),
                                                                       static_cast<double>(entity / 1000)}))
        << entity;
}
