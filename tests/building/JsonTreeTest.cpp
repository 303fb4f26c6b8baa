// The flat JSON tree against nlohmann's tree of the same text: the same values of the same kinds,
// the members of every object in the same order (sorted by name), a name given twice keeping its
// last value; and looking members up in small and in large objects.
#include "building/JsonTree.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvqhost::JsonTree;
using kvqhost::JsonValue;

namespace {

// The value written as nlohmann writes its tree (dump()), walking the members in the tree's order.
std::string Written(const JsonValue& value) {
  if (!value.IsArray() && !value.IsObject()) return value.Dump();
  std::string text = value.IsArray() ? "[" : "{";
  for (std::size_t k = 0; k < value.Size(); ++k) {
    if (k > 0) text += ",";
    if (value.IsObject()) text += nlohmann::json(std::string(value[k].Key())).dump() + ":";
    text += Written(value[k]);
  }
  return text + (value.IsArray() ? "]" : "}");
}

// A text with names in no order: more than a small object's 16, each a number of its own.
std::string ManyMembers() {
  std::string text = "{";
  for (int k = 40; k > 0; --k) text += (k < 40 ? ",\"m" : "\"m") + std::to_string(k * 7 % 41) + "\":" + std::to_string(k);
  return text + "}";
}

TEST(JsonTreeTest, HoldsWhatNlohmannsTreeHoldsInItsOrder) {
  const std::vector<std::string> texts = {
      R"({"y": 1, "x": [1, -2, 3.5, "a\"b", true, false, null], "a": {"z": {}, "b": []}})",
      R"([18446744073709551615, -9223372036854775808, 1e300, -0.0, 0, 1.0])",
      R"({"é": 1, "e": 2, "E": 3, "ee": 4, "": 5})",
      // A name given again keeps its last value, of whatever kind, in its place.
      R"({"b": 1, "a": [1, 2], "b": {"c": 3}, "a": 4})",
      R"({"r": [{"i": 2, "h": 1}, {"i": 4, "h": {"g": [5]}}], "q": "s"})",
      ManyMembers(),
      R"("only a string")",
      "17",
  };
  for (const std::string& text : texts) {
    JsonTree tree;
    ASSERT_TRUE(kvqhost::ReadJsonTree(text, tree)) << text;
    EXPECT_EQ(Written(tree.Root()), nlohmann::json::parse(text).dump()) << text;
  }
}

TEST(JsonTreeTest, TellsTheKindsOfNumbersAsNlohmannDoes) {
  JsonTree tree;
  ASSERT_TRUE(kvqhost::ReadJsonTree("[-3, 3, 3.0, 18446744073709551615]", tree));
  const JsonValue& list = tree.Root();
  ASSERT_EQ(list.Size(), 4u);
  EXPECT_TRUE(list[0].IsInteger() && !list[0].IsUnsigned());
  EXPECT_EQ(list[0].Integer(), -3);
  EXPECT_TRUE(list[1].IsUnsigned());
  EXPECT_EQ(list[1].Integer(), 3);
  EXPECT_TRUE(list[2].IsReal() && !list[2].IsInteger());
  EXPECT_EQ(list[2].Number(), 3.0);
  EXPECT_EQ(list[2].Dump(), "3.0");
  EXPECT_EQ(list[3].Unsigned(), 18446744073709551615u);
  EXPECT_EQ(list[3].Number(), 18446744073709551615.0);
}

TEST(JsonTreeTest, FindsMembersOfSmallAndLargeObjects) {
  JsonTree tree;
  ASSERT_TRUE(kvqhost::ReadJsonTree(R"({"id": 1, "i": 2, "j": 3, "idx": 4})", tree));
  const JsonValue& small = tree.Root();
  ASSERT_NE(small.Find("i"), nullptr);
  EXPECT_EQ(small.Find("i")->Integer(), 2);
  EXPECT_EQ(small.Find("idx")->Integer(), 4);
  EXPECT_EQ(small.Find("id")->Integer(), 1);
  EXPECT_EQ(small.Find("k"), nullptr);
  EXPECT_EQ(small.Find(""), nullptr);
  EXPECT_EQ(small.Find("i")->Find("i"), nullptr);  // a number has no members

  ASSERT_TRUE(kvqhost::ReadJsonTree(ManyMembers(), tree));
  const JsonValue& large = tree.Root();
  ASSERT_EQ(large.Size(), 40u);
  // m(k * 7 mod 41) holds k: m7 is 1, m14 is 2, m37 is 17 (17 * 7 = 119 = 2 * 41 + 37); no k gives m0.
  EXPECT_EQ(large.Find("m7")->Integer(), 1);
  EXPECT_EQ(large.Find("m14")->Integer(), 2);
  EXPECT_EQ(large.Find("m37")->Integer(), 17);
  EXPECT_EQ(large.Find("m0"), nullptr);
  EXPECT_EQ(large.Find("m41"), nullptr);
}

TEST(JsonTreeTest, ShowsTheOpenDocumentsMembersSoFarAndStartsAfreshWhenCleared) {
  JsonTree tree;
  tree.OpenObject();
  EXPECT_TRUE(tree.Key("version"));
  tree.Unsigned(1);
  EXPECT_TRUE(tree.Key("format"));
  tree.String("f");
  EXPECT_TRUE(tree.Key("joints"));
  tree.OpenArray();
  tree.OpenObject();
  const JsonValue partial = tree.RootSoFar();
  ASSERT_EQ(partial.Size(), 3u);
  EXPECT_EQ(partial[0].Key(), "format");
  EXPECT_EQ(partial.Find("version")->Integer(), 1);
  EXPECT_TRUE(partial.Find("joints")->IsArray());
  // A name given twice in the open object is told.
  EXPECT_TRUE(tree.Key("x"));
  tree.Null();
  EXPECT_FALSE(tree.Key("x"));

  tree.Clear();
  ASSERT_TRUE(kvqhost::ReadJsonTree(R"({"a": "b"})", tree));
  EXPECT_EQ(Written(tree.Root()), R"({"a":"b"})");
}

}  // namespace
