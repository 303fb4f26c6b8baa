// An archive the reader takes is one a save writes back unchanged: a file in which a record's own id
// differs from its key, a key comes twice, or a reference names a record the file does not hold
// would come back as another file, and is refused with the store left as it was.
#include "FixtureBytes.h"
#include "TempFolder.h"

#include "model/DataStore.h"
#include "model/archive/StoreArchive.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace pmd = kvq::model::pmd;

namespace {

// An archive of the current version holding only nodes and nodal loads.
std::string NodesArchive(const std::string& nodes, const std::string& nodalLoads = "n32 0") {
  std::string text = "i32 20170901\ni32 1\n" + nodes + "\nn32 0\nn32 0\nn32 0\nn32 0\nn32 0\n" + nodalLoads +
                     "\nn32 0\nn32 0\nn32 0\n";
  for (int table = 0; table < 15; ++table) text += "n32 0\n";
  return archivetest::ParseFixture(text).bytes;
}

// A node stored under key with its own id and its list of (case, kind, nodal-load id).
std::string Node(int key, int id, const std::string& loads = "n32 0") {
  return "i32 " + std::to_string(key) + "\ni32 " + std::to_string(id) +
         " 1 1 1 0\nf32 0 0 0\ni32 0 0\nf32 0 0 0\ni32 0 0 0\nu8 0 0 0 0 0 0\ni32 0\nf32 0\n" + loads + "\n";
}

const std::string kNodalLoad7 = "n32 1\ni32 7\ni32 0 0 7\nf32 0 0 -20 0 0 0";

class RoundTripTest : public ::testing::Test {
 protected:
  std::wstring LoadError(const std::string& bytes) {
    kvqtest::WriteBytes(folder_ / "model.pmd", bytes);
    const pmd::ArchiveOutcome outcome = pmd::LoadStore(store_, folder_ / "model.pmd");
    return outcome.error;
  }
  std::string Resaved(const std::string& bytes) {
    EXPECT_EQ(LoadError(bytes), L"");
    EXPECT_TRUE(pmd::SaveStore(store_, folder_ / "saved.pmd").Succeeded());
    return kvqtest::ReadBytes(folder_ / "saved.pmd");
  }

  kvqtest::TempFolder folder_;
  CPDataSS store_;
};

TEST_F(RoundTripTest, AWholeFileComesBackByteForByte) {
  const std::string bytes = NodesArchive("n32 2\n" + Node(5, 5, "n32 1\ni32 1 2 7") + Node(9, 9), kNodalLoad7);
  EXPECT_TRUE(Resaved(bytes) == bytes);
  EXPECT_EQ(store_.nodes.size(), 2u);
}

TEST_F(RoundTripTest, FilesASaveWouldChangeAreRefused) {
  const std::wstring idDiffers = LoadResString(kStrArchiveIdDiffersFromKey).str();
  const std::wstring missing = LoadResString(kStrArchiveMissingRecord).str();
  const std::wstring twice = LoadResString(kStrArchiveKeyTwice).str();
  struct Case {
    const char* what;
    std::string bytes;
    std::wstring error;
  };
  const Case cases[] = {
      {"a node whose id differs from its key", NodesArchive("n32 1\n" + Node(5, 6)), idDiffers},
      {"a load whose id differs from its key",
       NodesArchive("n32 1\n" + Node(5, 5, "n32 1\ni32 1 2 7"), "n32 1\ni32 7\ni32 0 0 8\nf32 0 0 -20 0 0 0"),
       idDiffers},
      {"a node key twice", NodesArchive("n32 2\n" + Node(5, 5) + Node(5, 5)), twice},
      {"a load the file does not hold", NodesArchive("n32 1\n" + Node(5, 5, "n32 1\ni32 1 2 8"), kNodalLoad7), missing},
  };
  store_.floorCount = 7;
  for (const Case& c : cases) {
    EXPECT_EQ(LoadError(c.bytes), c.error) << c.what;
    EXPECT_EQ(store_.floorCount, 7) << c.what;
  }
  // The files the old reader took and a save then changed (590 → 738 → 870 bytes).
  for (const char* name : {"min-beam-id-differs-from-key.pmd", "min-roundtrip-beams.pmd",
                           "roundtrip-beam-id-differs-from-key.pmd", "roundtrip-panel-load-id-differs-from-key.pmd"}) {
    EXPECT_NE(LoadError(kvqtest::ReadBytes(kvqtest::FixtureFile(std::string("pmd/") + name))), L"") << name;
    EXPECT_EQ(store_.floorCount, 7) << name;
  }
}

}  // namespace
