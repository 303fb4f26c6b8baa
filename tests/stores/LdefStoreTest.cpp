// The link definitions: their section to the byte, the older version without the next id, and
// the definitions that links take their blocks from.
#include "StoreProject.h"

#include "specdef/NLPropDefStore.h"

using kvq::specdef::LinkBlock;
using storetest::Bytes;

namespace {

class LdefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
};

LinkBlock Block(std::int32_t type, float stiffness) {
  LinkBlock block;
  block.values[0] = static_cast<std::uint32_t>(type);
  std::memcpy(&block.values[13], &stiffness, sizeof stiffness);
  return block;
}

// The 224 bytes of a block: type, Ke U1 and the definition id, zeros elsewhere.
std::string BlockBytes(std::int32_t type, float stiffness, std::int32_t id) {
  return Bytes().I(type).Is(12, 0).F(stiffness).Is(41, 0).I(id).str();
}

TEST_F(LdefStoreTest, ASmallStoreIsWrittenAsTheLayoutGivesAndReadsBack) {
  NLPropDefStore* store = GetNLPropDefStore();
  EXPECT_EQ(store->Add(L"阻尼器1", Block(2, 1500.0f)), 1);
  EXPECT_EQ(store->Add(L"", Block(1, 20.0f)), 2);
  store->Save();
  // clang-format off
  const std::string expected = Bytes()
      .I(20160924)
      .I(2)
      .I(1).I(7).S("\xD7\xE8\xC4\xE1\xC6\xF7" "1").S(BlockBytes(2, 1500.0f, 1))
      .I(2).I(0).S(BlockBytes(1, 20.0f, 2))
      .I(2);
  // clang-format on
  EXPECT_EQ(storetest::ReadSection(L"LDEF"), expected);

  DiscardNLPropDefStore();
  store = GetNLPropDefStore();
  LinkBlock block;
  EXPECT_EQ(store->GetProp(1, block), 1);
  LinkBlock stored = Block(2, 1500.0f);
  stored.SetDefinitionId(1);
  EXPECT_EQ(block.values, stored.values);
  std::wstring name;
  store->GetName(name, 1);
  EXPECT_EQ(name, L"阻尼器1");
  EXPECT_EQ(store->nextId, 2);
}

TEST_F(LdefStoreTest, AnOlderSectionTakesItsLargestIdAsTheNextAndTheNextSaveCarriesIt) {
  storetest::WriteSection(
      L"LDEF",
      Bytes().I(20160923).I(2).I(3).I(1).S("a").S(BlockBytes(1, 1, 3)).I(7).I(1).S("b").S(BlockBytes(1, 2, 7)));
  NLPropDefStore* store = GetNLPropDefStore();
  EXPECT_EQ(store->nextId, 7);
  EXPECT_EQ(store->Add(L"c", Block(1, 3)), 8);
  store->defs.erase(8);  // ids are not used again while the section carries the next id
  store->Save();
  const std::string saved = storetest::ReadSection(L"LDEF");
  EXPECT_EQ(saved.substr(0, 8), Bytes().I(20160924).I(2).str());
  EXPECT_EQ(saved.substr(saved.size() - 4), Bytes().I(8).str());
}

TEST_F(LdefStoreTest, AnIdWithoutADefinitionLeavesTheCallersBlock) {
  GetNLPropDefStore()->Add(L"a", Block(1, 1));
  LinkBlock block = Block(6, 99);
  EXPECT_EQ(GetNLPropDefStore()->GetProp(0, block), 0);
  EXPECT_EQ(GetNLPropDefStore()->GetProp(5, block), 0);
  EXPECT_EQ(block.values, Block(6, 99).values);
  std::wstring name = L"x";
  GetNLPropDefStore()->GetName(name, 5);
  EXPECT_EQ(name, L"");
}

}  // namespace
