// CPDataSS::Save and CPDataSS::Load on the project's .pmd in the current folder.
#include "FixtureBytes.h"
#include "TempFolder.h"

#include "host/Project.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/archive/StoreArchive.h"
#include "model/solid/SupSolid.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

using namespace kvq::model;

namespace {

// Collects the text of each log record, so a test can demand silence on success or exactly one
// message on refusal.
struct RecordingHandler : KVQLogNS::LogHandleInterface {
  std::vector<std::wstring> texts;
  void Write(const KVQLogNS::LogRecord& record) override { texts.push_back(record.text.GetString()); }
};

class StoreFileTest : public ::testing::Test {
 protected:
  // The archive's name comes from the last part of the project name, here 塔楼, so it must be set
  // before Save or Load runs.
  void SetUp() override {
    kvqhost::SetProjectName(L"D:\\工程\\塔楼");
    GetLogManager()->AddHandler(&log_);
  }
  void TearDown() override {
    GetLogManager()->RemoveHandler(&log_);
    kvqhost::SetProjectName(L"");
    // A successful Load makes its store the current one through a global pointer. It is cleared
    // here if it still points at this fixture's store, which is about to be destroyed; tests that
    // load into a local store reset it themselves.
    if (CurrentAnalysisData == &store_) CurrentAnalysisData = nullptr;
  }

  kvqtest::TempFolder project_{true};
  RecordingHandler log_;
  CPDataSS store_;
};

TEST_F(StoreFileTest, SavesUnderTheShortNameAndLoadsIntoTheStoreMadeCurrent) {
  store_.floorCount = 2;
  store_.Save();
  ASSERT_TRUE(std::filesystem::exists(project_ / "塔楼.pmd"));
  // 27 words of 4 bytes make 108 bytes.
  EXPECT_EQ(kvqtest::ReadBytes(project_ / "塔楼.pmd").size(), (2u + 25u) * 4);  // version, floors, 25 empty counts
  // A single directory entry shows that saving leaves no temporary or backup file beside the
  // archive.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project_.path()), {}), 1);

  CPDataSS loaded;
  loaded.Load();
  EXPECT_EQ(loaded.floorCount, 2);
  EXPECT_EQ(CurrentAnalysisData, &loaded);
  CurrentAnalysisData = nullptr;
  EXPECT_TRUE(log_.texts.empty());
}

TEST_F(StoreFileTest, ElasticSlabVariantSavesWithEsbAndLoadingStillReadsThePlainName) {
  store_.elasticSlabVariant = true;
  store_.floorCount = 5;
  store_.Save();
  EXPECT_TRUE(std::filesystem::exists(project_ / "塔楼_esb.pmd"));
  EXPECT_FALSE(std::filesystem::exists(project_ / "塔楼.pmd"));

  store_.Load();  // no plain archive: nothing happens
  EXPECT_EQ(store_.floorCount, 5);
  EXPECT_NE(CurrentAnalysisData, &store_);
  EXPECT_TRUE(log_.texts.empty());
}

TEST_F(StoreFileTest, RefusedLoadIsReportedAndChangesNothing) {
  // 30 bytes hold seven whole 4-byte values and half of the eighth, so the cut falls inside a
  // value.
  kvqtest::WriteBytes(project_ / "塔楼.pmd", archivetest::LoadFixture("empty-20170901.txt").bytes.substr(0, 30));
  store_.floorCount = 7;
  // Indexing creates node 1, giving the store content that a partial load would replace or clear.
  store_.nodes[1].x = 1.0f;
  store_.Load();
  EXPECT_EQ(store_.floorCount, 7);
  EXPECT_EQ(store_.nodes.size(), 1u);
  EXPECT_NE(CurrentAnalysisData, &store_);
  ASSERT_EQ(log_.texts.size(), 1u);
  EXPECT_NE(log_.texts[0].find(L"塔楼.pmd"), std::wstring::npos);
}

TEST_F(StoreFileTest, SharedSolidRecordIsStoredWithEveryMemberHoldingIt) {
  auto solid = std::make_shared<CPSupSolid>();
  solid->endPoint = {0.0f, 0.0f, 3000.0f};
  solid->bricks.push_back({1, 2, 3, 4, 5, 6, 7, 8});
  solid->FaceGroupToFill(kSolidEndFace).push_back({5, 6, 7, 8});
  solid->nodeSets[2] = {3, 1};
  solid->solidAux = 9;
  // Must be absent after loading, which the nodeChains check in the loop below confirms.
  solid->nodeChains.push_back({{1, 5}, {}, {}});  // working data: not stored
  for (int32_t id : {1000001, 1000002}) {
    CPCL& column = store_.columns.FindOrInsert(id);
    column.id = id;
    // Both columns hold the same shared record. Each must come back with the full content,
    // whichever of the two is read first; whether they share one object after loading is not
    // checked.
    column.solid = solid;
  }
  store_.Save();
  CPDataSS loaded;
  loaded.Load();
  CurrentAnalysisData = nullptr;
  ASSERT_TRUE(log_.texts.empty());
  const auto& first = loaded.columns.Find(1000001)->solid;
  const auto& second = loaded.columns.Find(1000002)->solid;
  ASSERT_TRUE(first && second);
  for (const CPSupSolid* read : {first.get(), second.get()}) {
    EXPECT_EQ(read->endPoint.z, 3000.0f);
    EXPECT_EQ(read->bricks, solid->bricks);
    EXPECT_EQ(read->faces, solid->faces);
    EXPECT_EQ(read->nodeSets, solid->nodeSets);
    EXPECT_EQ(read->solidAux, 9);
    EXPECT_TRUE(read->nodeChains.empty());
  }
}

TEST_F(StoreFileTest, LinkWordsThatAreNotStoredLoadAsZero) {
  using SpecialDefine::SNLProp;
  SNLProp::Words words{};
  // Every word gets its place plus one, so none is zero and a zero after loading can only mean
  // that the word was not stored.
  for (int place = 0; place < SNLProp::kWordCount; ++place) words[place] = static_cast<uint32_t>(place + 1);
  store_.nodeLinks.FindOrInsert(1000001) = SNLProp::FromWords(words);
  store_.Save();
  CPDataSS loaded;
  loaded.Load();
  CurrentAnalysisData = nullptr;
  const SNLProp::Words read = loaded.nodeLinks.Find(1000001)->ToWords();
  for (int place = 0; place < SNLProp::kWordCount; ++place) {
    // Places 43 to 48, six words, come back as 0; their neighbours 42 and 49 keep 43 and 50.
    EXPECT_EQ(read[place], place >= 43 && place < 49 ? 0u : static_cast<uint32_t>(place + 1)) << place;
  }
}

}  // namespace
