// Files of the older layouts load with the defaults of the fields they do not carry, and save again
// in the current layout.
#include "FixtureBytes.h"
#include "TempFolder.h"

#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/archive/StoreArchive.h"
#include "model/solid/SupSolid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace kvq::model;

namespace pmd = kvq::model::pmd;

namespace {

// Each test built on this loads one fixture into store_, checks which fields came from the file
// and which stayed at their defaults, and ends by saving store_ again. Load has to come first,
// since the save check works on whatever store_ holds then. The files go to a temporary folder
// because the loader and the saver take paths, not bytes.
class OlderVersionsTest : public ::testing::Test {
 protected:
  // Success and fileRead are asked separately, so an outcome that succeeds without having read the
  // file does not pass for a load. A failed ASSERT ends this helper only, not the test that called
  // it.
  void Load(const std::string& fixture) {
    kvqtest::WriteBytes(folder_ / "old.pmd", archivetest::LoadFixture(fixture).bytes);
    const pmd::ArchiveOutcome outcome = pmd::LoadStore(store_, folder_ / "old.pmd");
    ASSERT_TRUE(outcome.Succeeded());
    ASSERT_TRUE(outcome.fileRead);
  }
  // Saving writes the current version with every field; reading that back and saving again gives
  // the same bytes.
  void ExpectSavedInCurrentLayout() {
    ASSERT_TRUE(pmd::SaveStore(store_, folder_ / "new.pmd").Succeeded());
    const std::string saved = kvqtest::ReadBytes(folder_ / "new.pmd");
    // The version is the first four bytes of a saved file. Comparing it with the newest number
    // shows that the save does not write back the old version that was loaded.
    int32_t version = 0;
    std::memcpy(&version, saved.data(), sizeof version);
    EXPECT_EQ(version, 20170901);
    // A fresh store makes the second save depend on the new file alone: a field lost in writing or
    // reading cannot be covered up by what store_ still holds.
    CPDataSS again;
    ASSERT_TRUE(pmd::LoadStore(again, folder_ / "new.pmd").Succeeded());
    ASSERT_TRUE(pmd::SaveStore(again, folder_ / "again.pmd").Succeeded());
    EXPECT_EQ(kvqtest::ReadBytes(folder_ / "again.pmd"), saved);
  }

  kvqtest::TempFolder folder_;
  CPDataSS store_;
};

// The defaults are not zero throughout: muX2 and the wall's factor are expected to be 1, so a
// loader that merely cleared missing fields would fail here. Tables that this layout lacks must
// come out empty, and optional parts such as a slab's loads must be absent, not present and empty.
TEST_F(OlderVersionsTest, OldestLayoutLeavesEveryLaterFieldAtItsDefault) {
  Load("old-20120306.txt");
  EXPECT_EQ(store_.version, 20120306);
  const CPJD& node = store_.nodes.at(1000001);
  EXPECT_EQ(node.restraints[2], 1);
  EXPECT_EQ(node.constructionStage, 0);
  EXPECT_EQ(node.liveMassTotal, 0.0f);
  ASSERT_EQ(node.loads.size(), 1u);

  const CPBE& beam = *store_.beams.Find(1000001);
  EXPECT_EQ(beam.constructionStage, 0);
  EXPECT_FALSE(beam.solid);
  EXPECT_EQ(beam.stiffAmplify, 1.5f);
  EXPECT_EQ(beam.specialCode, 0);
  EXPECT_EQ(beam.extraValue, 0.0f);
  EXPECT_EQ(store_.beamElements.Find(1000001)->haunchI, (std::array<float, 2>{}));
  const CPCL& column = *store_.columns.Find(1000002);
  EXPECT_EQ(column.muY, 1.2f);
  EXPECT_EQ(column.muX2, 1.0f);
  EXPECT_EQ(column.upFloorCount, 2);

  const CPWA& wall = *store_.walls.Find(1000003);
  EXPECT_EQ(wall.factor, 1.0f);
  EXPECT_EQ(wall.shifted, 0);
  EXPECT_EQ(wall.auxFloat1, 0.25f);
  EXPECT_EQ(wall.auxFloat2, 0.75f);
  // Fatal, because the lines below dereference the mesh.
  ASSERT_TRUE(wall.mesh);
  EXPECT_EQ(wall.mesh->points[1].x, 100.0f);
  EXPECT_EQ(wall.mesh->points[1].z, 0.0f);
  EXPECT_EQ(wall.mesh->faces[0].pointCount, 3);
  EXPECT_EQ(wall.mesh->faces[0].faceValue, 0);
  EXPECT_FALSE(wall.mesh->faces[0].loads);
  EXPECT_EQ(wall.mesh->openingCorners, (std::array<int32_t, 4>{}));

  EXPECT_TRUE(store_.wallBeams.at(1).nodes.empty());
  EXPECT_EQ(store_.wallBeams.at(1).depth, 500);
  EXPECT_EQ(store_.wallColumns.at(1).multiStoreyHeight, 0.0f);
  EXPECT_EQ(store_.wallColumns.at(1).elements.size(), 1u);
  EXPECT_TRUE(store_.wallColumns.at(1).topNodes.empty());

  const CPSB& slab = *store_.slabs.Find(1000004);
  EXPECT_EQ(slab.slabKind, 1);
  EXPECT_EQ(slab.deadPressure, 0.0f);
  EXPECT_FALSE(slab.loads);
  EXPECT_FALSE(slab.attachedNodes);

  EXPECT_TRUE(store_.loads.usedCases.empty());
  EXPECT_TRUE(store_.loads.caseCategories.empty());
  EXPECT_TRUE(store_.nodeSprings.empty());
  EXPECT_TRUE(store_.edgeValues.empty());
  EXPECT_TRUE(store_.nodeLinks.IsEmpty());
  ExpectSavedInCurrentLayout();
}

// The node springs and edge values, both empty under the oldest layout, are filled here. The other
// checks pin fields that arrive only with later layouts, so reading one of them too early would
// shift the bytes that follow and show up.
TEST_F(OlderVersionsTest, LayoutOf20120627AddsTheNodeTablesOnly) {
  Load("old-20120627.txt");
  EXPECT_EQ(store_.nodeSprings.at(1000001)[2], 500.0);
  EXPECT_EQ(store_.edgeValues.at({1000001, 1000002}), 0.5f);
  EXPECT_EQ(store_.nodes.at(1000001).constructionStage, 0);
  EXPECT_TRUE(store_.wallBeams.at(1).nodes.empty());
  EXPECT_TRUE(store_.wallColumns.at(1).topNodes.empty());
  EXPECT_TRUE(store_.nodeLinks.IsEmpty());
  ExpectSavedInCurrentLayout();
}

// Sits between two layouts: live mass and live pressure are already in the file, while the skin
// flag and slab loads, which the 20160411 fixture does carry, must still be at their defaults.
TEST_F(OlderVersionsTest, LayoutOf20150311HasNoSlabSkinFlagOrSlabLoads) {
  Load("old-20150311.txt");
  EXPECT_EQ(store_.nodes.at(1000001).liveMassTotal, 0.5f);
  const CPSB& slab = *store_.slabs.Find(1000004);
  EXPECT_EQ(slab.livePressure, 2.5f);
  EXPECT_EQ(slab.skinFlag, 0);
  EXPECT_FALSE(slab.loads);
  ExpectSavedInCurrentLayout();
}

TEST_F(OlderVersionsTest, LayoutOf20160411CarriesTheMiddleFieldsOnly) {
  Load("old-20160411.txt");
  const CPJD& node = store_.nodes.at(1000001);
  EXPECT_EQ(node.constructionStage, 3);
  EXPECT_EQ(node.liveMassTotal, 0.5f);

  const CPBE& beam = *store_.beams.Find(1000001);
  EXPECT_EQ(beam.constructionStage, 3);
  EXPECT_EQ(beam.material, nullptr);
  EXPECT_EQ(beam.section, nullptr);
  EXPECT_EQ(beam.specialCode, 0);
  EXPECT_EQ(store_.beamElements.Find(1000001)->haunchJ[1], 80.0f);
  EXPECT_EQ(store_.columns.Find(1000002)->muY2, 0.8f);

  const CPWA& wall = *store_.walls.Find(1000003);
  EXPECT_EQ(wall.factor, 0.6f);
  EXPECT_EQ(wall.steelPlate, -30);
  EXPECT_EQ(wall.offset, 40);
  const CPSup& mesh = *wall.mesh;
  EXPECT_EQ(mesh.points[0].z, 4500.0f);
  EXPECT_EQ(mesh.points[0].springStiffness, 0);
  EXPECT_EQ(mesh.faces[0].faceValue, 7);
  ASSERT_TRUE(mesh.faces[0].loads);
  // Compares addresses, not values: the face's load has to point at entry 4 of the store's own
  // panel load table, so a loader that gave the face its own copy would fail.
  EXPECT_EQ(mesh.faces[0].loads->at(0).load, &store_.loads.panelLoads.at(4));
  EXPECT_EQ(mesh.openingCorners, (std::array<int32_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(mesh.springDirection, (std::array<int32_t, 3>{}));

  EXPECT_EQ(store_.wallBeams.at(1).nodes, std::vector<int32_t>{1000001});
  EXPECT_EQ(store_.wallColumns.at(1).multiStoreyHeight, 4.0f);

  const CPSB& slab = *store_.slabs.Find(1000004);
  EXPECT_EQ(slab.livePressure, 2.5f);
  EXPECT_EQ(slab.skinFlag, 1);
  EXPECT_EQ(slab.specialValue, 0.0f);
  ASSERT_TRUE(slab.loads);
  EXPECT_EQ(slab.loads->at(0).loadCase, 2);

  EXPECT_TRUE(store_.loads.usedCases.empty());
  EXPECT_EQ(store_.nodeSprings.at(1000001)[2], 500.0);
  EXPECT_TRUE(store_.nodeLinks.IsEmpty());
  ExpectSavedInCurrentLayout();
}

// The first layout here with a solid, on the column; the beam has none, so both the present and
// the absent case are read. The special code and special value, still 0 under 20160411, are now
// filled.
TEST_F(OlderVersionsTest, LayoutOf20160722HasSolidsWithoutFaceKeysOrSolidAux) {
  Load("old-20160722.txt");
  EXPECT_FALSE(store_.beams.Find(1000001)->solid);
  EXPECT_EQ(store_.beams.Find(1000001)->specialCode, 6);
  EXPECT_EQ(store_.slabs.Find(1000004)->specialValue, 0.75f);

  const CPSupSolid& solid = *store_.columns.Find(1000002)->solid;
  EXPECT_EQ(solid.endPoint.x, 100.0f);
  EXPECT_EQ(solid.bricks, (std::vector<SolidBrick>{{1000001, 11, 12, 13, 21, 22, 23, 24}}));
  // The groups take the keys 0, 1, 2 in the order they were read.
  ASSERT_EQ(solid.faces.size(), 3u);
  EXPECT_EQ(solid.FaceGroup(0)->size(), 1u);
  // An empty group still uses up a key. If it were skipped, the third group would land on key 1
  // and the check on key 2 below would fail.
  EXPECT_TRUE(solid.FaceGroup(1)->empty());
  EXPECT_EQ(solid.FaceGroup(2)->at(1), (SolidFace{12, 13, 23, 22}));
  EXPECT_EQ(solid.nodeSets.at(4), std::set<int32_t>{1000001});
  EXPECT_EQ(solid.solidAux, 0);
  ExpectSavedInCurrentLayout();
}

// Here the keys of the face groups come from the file instead of the reading order.
TEST_F(OlderVersionsTest, LayoutOf20161215HasFaceKeysButNoLoadCasesOrLinks) {
  Load("old-20161215.txt");
  const CPSupSolid& solid = *store_.columns.Find(1000003)->solid;
  // Two entries under key 2: faces may hold several groups with the same key, so code that changes
  // it must not assume that keys are unique.
  EXPECT_EQ(solid.faces.count(2), 2u);
  EXPECT_EQ(solid.solidAux, 0);
  EXPECT_EQ(store_.walls.Find(1000006)->mesh->springDirection, (std::array<int32_t, 3>{}));
  EXPECT_EQ(store_.walls.Find(1000006)->mesh->points[3].pointValue, 1);
  EXPECT_TRUE(store_.loads.usedCases.empty());
  EXPECT_TRUE(store_.loads.caseCategories.empty());
  EXPECT_TRUE(store_.nodeLinks.IsEmpty());
  EXPECT_EQ(store_.nodeCouplings.at(1000002).flags, 1);
  ExpectSavedInCurrentLayout();
}

// The load case tables, empty under 20161215, are filled here. solidAux, the spring fields of the
// mesh and the node links still have to be at their defaults.
TEST_F(OlderVersionsTest, LayoutOf20170208HasLoadCasesButNoLinksOrMeshExtras) {
  Load("old-20170208.txt");
  EXPECT_EQ(store_.loads.usedCases, (std::set<int32_t>{1, 2}));
  EXPECT_EQ(store_.loads.caseCategories.at(10001), CString(L"DEAD恒载"));
  EXPECT_EQ(store_.columns.Find(1000003)->solid->solidAux, 0);
  EXPECT_EQ(store_.walls.Find(1000006)->mesh->points[1].springStiffness, 0);
  EXPECT_EQ(store_.walls.Find(1000006)->mesh->springDirection, (std::array<int32_t, 3>{}));
  EXPECT_TRUE(store_.nodeLinks.IsEmpty());
  ExpectSavedInCurrentLayout();
}

// A field added after a date is read from a file of the day after it on, and not from a file of that
// date: every fixture loads, to the same store, under the first and the last version of its layout,
// and is refused or read differently under the versions just outside.
TEST_F(OlderVersionsTest, EveryFixtureIsReadByTheVersionsOfItsLayoutOnly) {
  struct Layout {
    const char* fixture;
    int32_t first, last;  // 0: no earlier layout to tell apart
  };
  // Most ranges adjoin: 20160411 ends one layout and 20160412 starts the next. Gaps lie before
  // 20131024 and before 20170901; versions inside them belong to no fixture listed here. A new
  // layout needs its own row, and the bounds of its neighbours must still meet it.
  const Layout layouts[] = {
      {"old-20120306.txt", 0, 20120306},        {"old-20120627.txt", 20120307, 20120627},
      {"old-20150311.txt", 20131024, 20150311}, {"old-20160411.txt", 20150312, 20160411},
      {"old-20160722.txt", 20160412, 20160722}, {"old-20161215.txt", 20160723, 20161215},
      {"old-20170208.txt", 20161216, 20170208}, {"full-20170901.txt", 20170901, 20170901},
  };
  // Overwrites the version in the first four bytes, loads the result and saves it again. The
  // stores are compared through their saved bytes, which are in the current layout whichever
  // version was read, so the patched number itself makes no difference. The bytes come in by
  // value, leaving the caller's copy unpatched. On failure it returns false and leaves saved as it
  // was.
  auto savedUnder = [&](std::string bytes, int32_t version, std::string& saved) {
    std::memcpy(bytes.data(), &version, sizeof version);
    kvqtest::WriteBytes(folder_ / "shifted.pmd", bytes);
    CPDataSS store;
    if (!pmd::LoadStore(store, folder_ / "shifted.pmd").Succeeded()) return false;
    if (!pmd::SaveStore(store, folder_ / "resaved.pmd").Succeeded()) return false;
    saved = kvqtest::ReadBytes(folder_ / "resaved.pmd");
    return true;
  };
  for (const Layout& layout : layouts) {
    const std::string bytes = archivetest::LoadFixture(layout.fixture).bytes;
    std::string expected, saved;
    // The result under the last version is the yardstick for the other versions of the same
    // fixture, so nothing further can be judged if this load fails.
    ASSERT_TRUE(savedUnder(bytes, layout.last, expected)) << layout.fixture;
    if (layout.first != 0) {
      EXPECT_TRUE(savedUnder(bytes, layout.first, saved) && saved == expected) << layout.fixture << " " << layout.first;
      // Passes when the load is refused as well as when it gives another store. The && keeps a
      // saved text left over from an earlier call from being compared after a failure. The version
      // below need not be a real date: for the full fixture it is 20170900, simply the number
      // before.
      EXPECT_FALSE(savedUnder(bytes, layout.first - 1, saved) && saved == expected) << layout.fixture;
    }
    // For the full fixture this is 20170902, one past the current version, which must not be read
    // as if it were the current layout. For old-20150311 it is 20150312, the first version of the
    // next row.
    EXPECT_FALSE(savedUnder(bytes, layout.last + 1, saved) && saved == expected) << layout.fixture;
  }
}

}  // namespace
