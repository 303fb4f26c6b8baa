// CPDataSS::Save and CPDataSS::Load on the project's .pmd in the current folder.
#include "FixtureBytes.h"
#include "TempFolder.h"

#include "host/Project.h"
#include "model/DataStore.h"
#include "model/archive/SNLProp.h"
#include "model/archive/StoreArchive.h"
#include "plugin/LogManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct RecordingHandler : KVQLogNS::LogHandleInterface {
  std::vector<std::wstring> texts;
  void Write(const KVQLogNS::LogRecord& record) override { texts.push_back(record.text.GetString()); }
};

class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(L"D:\\工程\\塔楼");
    GetLogManager()->AddHandler(&log_);
  }
  void TearDown() override {
    GetLogManager()->RemoveHandler(&log_);
    kvqhost::SetProjectName(L"");
    GenEsbRun = false;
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
  EXPECT_EQ(kvqtest::ReadBytes(project_ / "塔楼.pmd").size(), (2u + 25u) * 4);  // version, floors, 25 empty counts
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project_.path()), {}), 1);

  CPDataSS loaded;
  loaded.Load();
  EXPECT_EQ(loaded.floorCount, 2);
  EXPECT_EQ(CurrentAnalysisData, &loaded);
  CurrentAnalysisData = nullptr;
  EXPECT_TRUE(log_.texts.empty());
}

TEST_F(StoreFileTest, ElasticSlabVariantSavesWithEsbAndLoadingStillReadsThePlainName) {
  GenEsbRun = true;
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
  kvqtest::WriteBytes(project_ / "塔楼.pmd", archivetest::LoadFixture("empty-20170901.txt").bytes.substr(0, 30));
  store_.floorCount = 7;
  store_.nodes[1].x = 1.0f;
  store_.Load();
  EXPECT_EQ(store_.floorCount, 7);
  EXPECT_EQ(store_.nodes.size(), 1u);
  EXPECT_NE(CurrentAnalysisData, &store_);
  ASSERT_EQ(log_.texts.size(), 1u);
  EXPECT_NE(log_.texts[0].find(L"塔楼.pmd"), std::wstring::npos);
}

TEST_F(StoreFileTest, SolidRecordsAreRefusedUntilTheirClassExists) {
  // A current-layout beam whose solid flag is set.
  std::string bytes = archivetest::LoadFixture("full-20170901.txt").bytes;
  CPDataSS probe;
  kvqtest::WriteBytes(project_ / "塔楼.pmd", bytes);
  probe.Load();
  ASSERT_EQ(probe.beams.Size(), 1u);
  ASSERT_TRUE(log_.texts.empty());
  const std::string beamHeader = archivetest::ParseFixture("i32 1000001 1000001 1 1 1 601 1 0 1 0").bytes;
  const std::size_t at = bytes.find(beamHeader);
  ASSERT_NE(at, std::string::npos);
  const int32_t withSolid = 1;
  std::memcpy(bytes.data() + at + beamHeader.size() - 4, &withSolid, 4);
  kvqtest::WriteBytes(project_ / "塔楼.pmd", bytes);
  store_.Load();
  EXPECT_TRUE(store_.beams.IsEmpty());
  EXPECT_EQ(log_.texts.size(), 1u);
  CurrentAnalysisData = nullptr;
}

TEST_F(StoreFileTest, LinkWordsThatAreNotStoredLoadAsZero) {
  SNLProp& link = store_.nodeLinks.FindOrInsert(1000001);
  for (int place = 0; place < SNLProp::kWordCount; ++place) link.SetInt(place, place + 1);
  store_.Save();
  CPDataSS loaded;
  loaded.Load();
  CurrentAnalysisData = nullptr;
  const SNLProp& read = *loaded.nodeLinks.Find(1000001);
  for (int place = 0; place < SNLProp::kWordCount; ++place) {
    EXPECT_EQ(read.IntAt(place), place >= 43 && place < 49 ? 0 : place + 1) << place;
  }
}

}  // namespace
