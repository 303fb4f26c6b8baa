/*
 * Exercises saving a CPDataSS to a .pmd archive and loading it back, with fixtures turned into
 * exact bytes as the yardstick. Each test passes bytes or a store through the fixture class: Load
 * writes the bytes to a file and reads that file into a store, while Saved writes a store and
 * hands back what landed on disk. Good files must reproduce their bytes and have their references
 * and lookup indexes rebuilt. A newer version, a cut file or an impossible count must be refused
 * with the target store untouched.
 */
#include "FixtureBytes.h"
#include "TempFolder.h"

#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/archive/StoreArchive.h"
#include "model/solid/SupSolid.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <limits>
#include <set>

using namespace kvq::model;

namespace pmd = kvq::model::pmd;

namespace {

using archivetest::FixtureBytes;
using archivetest::LoadFixture;

class StoreArchiveTest : public ::testing::Test {
 protected:
  // Writes under the same name replace the previous file, so the damage loops below can run
  // hundreds of loads in one folder without piling up files.
  std::filesystem::path Write(const std::string& bytes, const std::string& name = "model.pmd") {
    kvqtest::WriteBytes(folder_ / name, bytes);
    return folder_ / name;
  }
  // Saves the store and answers the bytes written.
  std::string Saved(const CPDataSS& store) {
    const auto file = folder_ / "saved.pmd";
    const pmd::ArchiveOutcome outcome = pmd::SaveStore(store, file);
    // EXPECT is needed here because gtest's ASSERT macros return void and cannot be used in a
    // function that returns a string. After a failed save the function therefore still goes on to
    // read the file.
    EXPECT_TRUE(outcome.Succeeded()) << kvq::WideToUtf8(outcome.error);
    return kvqtest::ReadBytes(file);
  }
  // Uses model.pmd while Saved uses saved.pmd, so saving a store between two loads never
  // overwrites the input under test.
  pmd::ArchiveOutcome Load(CPDataSS& store, const std::string& bytes) { return pmd::LoadStore(store, Write(bytes)); }

  kvqtest::TempFolder folder_;
};

TEST_F(StoreArchiveTest, EmptyStoreSavesToItsFixedFormAndLoadsBack) {
  CPDataSS store;
  // Three floors must match the fixture, since the floor count is part of the compared bytes. The
  // test sets no version itself, yet the saved bytes must equal a fixture that loads as 20170901.
  store.floorCount = 3;
  const FixtureBytes expected = LoadFixture("empty-20170901.txt");
  EXPECT_EQ(Saved(store), expected.bytes);

  CPDataSS loaded;
  const pmd::ArchiveOutcome outcome = Load(loaded, expected.bytes);
  EXPECT_TRUE(outcome.Succeeded());
  EXPECT_TRUE(outcome.fileRead);
  EXPECT_EQ(loaded.floorCount, 3);
  EXPECT_EQ(loaded.version, 20170901);
  EXPECT_TRUE(loaded.nodes.empty());
  EXPECT_TRUE(loaded.loads.lineLoads.empty());
}

TEST_F(StoreArchiveTest, FullStoreLoadsEveryKindAndSavesTheSameBytes) {
  const FixtureBytes fixture = LoadFixture("full-20170901.txt");
  CPDataSS store;
  ASSERT_TRUE(Load(store, fixture.bytes).Succeeded());

  const CPJD& node = store.nodes.at(1000001);
  EXPECT_EQ(node.hostEntityId, 501);
  EXPECT_EQ(node.z, 3000.0f);
  EXPECT_EQ(node.liveMassTotal, 1.25f);
  ASSERT_EQ(node.loads.size(), 1u);
  // Comparing addresses, not contents, proves that the id in the archive was resolved to the
  // store's own load record. The grid line, section, material and segment checks below work the
  // same way.
  EXPECT_EQ(node.loads[0].load, &store.loads.nodalLoads.at(1));
  EXPECT_EQ(store.nodes.at(1000002).restraints[5], 1);
  EXPECT_EQ(store.adjustedCoords.at(1000002).y, 10.0f);

  const CPBE& beam = *store.beams.Find(1000001);
  EXPECT_EQ(beam.gridLine, &store.gridLines.at(1000001));
  EXPECT_EQ(beam.section, &store.sections.at(1));
  EXPECT_EQ(beam.material, &store.materials.at(1));
  EXPECT_EQ(beam.constructionStage, 1);
  EXPECT_EQ(beam.specialCode, 2);
  ASSERT_EQ(beam.segments.size(), 1u);
  EXPECT_EQ(beam.segments[0], store.beamElements.Find(1000001));
  // The link has to hold in both directions: the beam lists the segment, and the segment points
  // back to that same beam object.
  EXPECT_EQ(beam.segments[0]->member, &beam);
  EXPECT_EQ(beam.segments[0]->haunchJ[1], 200.0f);
  ASSERT_TRUE(beam.shellWall);
  // The shell wall in the fixture carries its beam's id negated: beam 1000001, wall -1000001.
  EXPECT_EQ(beam.shellWall->id, -1000001);
  EXPECT_EQ(beam.shellWall->thickness, 200);

  const CPCL& column = *store.columns.Find(1000003);
  EXPECT_EQ(column.angle, 90.0f);
  ASSERT_EQ(column.segments.size(), 1u);
  EXPECT_EQ(column.segments[0], store.columnElements.Find(1000005));
  ASSERT_TRUE(column.solid);
  const CPSupSolid& solid = *column.solid;
  EXPECT_EQ(solid.startPoint.z, 3000.0f);
  EXPECT_EQ(solid.bodyStart.z, 2400.0f);
  ASSERT_EQ(solid.bricks.size(), 2u);
  EXPECT_EQ(solid.bricks[1], (SolidBrick{1000001, 1000002, 2000003, 2000005, 2000006, 2000007, 0, 0}));
  // One key can hold several face groups. Key 2 has two, the first with two faces and the second
  // with one, and the reader must neither merge them nor change their order.
  ASSERT_EQ(solid.faces.count(2), 2u);
  auto sides = solid.faces.equal_range(2);
  EXPECT_EQ(sides.first->second.size(), 2u);
  EXPECT_EQ(std::next(sides.first)->second, (std::vector<SolidFace>{{2000003, 1000001, 2000005, 0}}));
  // An empty group is still a group: FaceGroup(3) is dereferenced here, so it must be found
  // although it has no faces. In the same way nodeSets.at(5) would throw if the empty set had been
  // dropped on loading.
  EXPECT_TRUE(solid.FaceGroup(3)->empty());
  EXPECT_EQ(solid.nodeSets.at(1), (std::set<int32_t>{1000001, 1000002}));
  EXPECT_TRUE(solid.nodeSets.at(5).empty());
  EXPECT_EQ(solid.solidAux, 3);
  EXPECT_FALSE(beam.solid);
  EXPECT_EQ(store.braces.Find(1000004)->extraFlag, 1);

  const CPWA& wall = *store.walls.Find(1000006);
  EXPECT_EQ(wall.openingHeight, 2100);
  EXPECT_EQ(wall.steelPlate, 10);
  EXPECT_EQ(wall.offset, 50);
  EXPECT_EQ(wall.factor, 0.8f);
  EXPECT_EQ(wall.wallBeamKeys1[0], 1);
  EXPECT_EQ(wall.lineLoads.at(1000001).at(0).load, &store.loads.lineLoads.at(1));
  ASSERT_TRUE(wall.mesh);
  ASSERT_EQ(wall.mesh->faces.size(), 1u);
  ASSERT_TRUE(wall.mesh->faces[0].loads);
  EXPECT_EQ(wall.mesh->faces[0].loads->at(0).load, &store.loads.panelLoads.at(1));
  EXPECT_EQ(wall.mesh->points[3].pointValue, 1);
  // The point's soil-spring stiffness and the mesh's spring direction are whole numbers: -1 stays -1
  // (read as a float's bits it would be NaN) and 5, 6, 7 stay themselves.
  EXPECT_EQ(wall.mesh->points[0].springStiffness, -1);
  EXPECT_EQ(wall.mesh->springDirection, (std::array<int32_t, 3>{5, 6, 7}));
  EXPECT_TRUE(wall.mesh->HasSpringDirection());

  EXPECT_EQ(store.wallBeams.at(1).nodes, (std::vector<int32_t>{1000001, 1000002}));
  EXPECT_EQ(store.wallBeams.at(1).firstWalls.ids[0], 1000006);
  EXPECT_EQ(store.wallColumns.at(1).multiStoreyHeight, 0.5f);
  EXPECT_EQ(store.wallColumns.at(1).bottomNodes, std::vector<int32_t>{1000002});

  const CPSB& slab = *store.slabs.Find(1000007);
  EXPECT_EQ(slab.livePressure, 2.0f);
  ASSERT_TRUE(slab.attachedNodes);
  ASSERT_TRUE(slab.loads);
  EXPECT_EQ(slab.loads->at(0).load, &store.loads.panelLoads.at(1));

  EXPECT_EQ(store.loads.caseCategories.at(10001), CString(L"DEAD恒载"));
  EXPECT_EQ(store.loads.usedCases, (std::set<int32_t>{1, 2}));
  EXPECT_EQ(store.nodeDofValues.at(1000002)[2], 5.0);
  EXPECT_EQ(store.edgeValues.at({1000002, 1000001}), 0.25f);
  EXPECT_EQ(store.nodeConstraints.at(1000002)[0], 1000001);
  EXPECT_EQ(store.nodeCouplings.at(1000002).flags, 1);
  const SpecialDefine::SNLProp& link = *store.nodeLinks.Find(1000001);
  EXPECT_EQ(link.linkType, 1);
  EXPECT_EQ(link.ke[0], 100.0f);
  EXPECT_EQ(link.p2[5], 0.5f);
  EXPECT_EQ(link.definitionId, 7);

  // Field checks cover a selection of values; byte equality covers the rest of what is stored.
  // Loading the saved bytes into a second store and saving again shows that the result is stable.
  const std::string saved = Saved(store);
  EXPECT_EQ(saved, fixture.bytes);
  CPDataSS again;
  ASSERT_TRUE(Load(again, saved).Succeeded());
  EXPECT_EQ(Saved(again), fixture.bytes);
}

// The soil springs of a wall mesh are whole numbers in memory as in the archive: values a float
// cannot hold exactly (2^24 + 1, the ends of the int32 range) load back as they were saved, and a
// second save gives the same bytes.
TEST_F(StoreArchiveTest, AWallMeshsSpringValuesComeBackByteForByte) {
  CPDataSS store;
  store.floorCount = 1;
  CPWA wall;
  wall.id = 1000001;
  wall.floor = 1;
  wall.mesh = std::make_shared<CPSup>();
  // Passed through a float, 16777217 would come back as 16777216, and 2147483647 would round up to
  // 2147483648, which no int32 can hold.
  const int32_t stiffness[] = {16777217, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), -1};
  for (const int32_t value : stiffness) {
    MeshPoint point;
    point.x = 1000.0f;
    point.springStiffness = value;
    wall.mesh->points.push_back(point);
  }
  wall.mesh->springDirection = {16777217, -1, std::numeric_limits<int32_t>::max()};
  store.AddWall(wall);
  const std::string bytes = Saved(store);

  CPDataSS loaded;
  ASSERT_TRUE(Load(loaded, bytes).Succeeded());
  const CPSup& mesh = *loaded.walls.Find(1000001)->mesh;
  // ASSERT stops the test on a wrong count, because the loop below indexes points by the size of
  // the stiffness table.
  ASSERT_EQ(mesh.points.size(), std::size(stiffness));
  for (std::size_t i = 0; i < std::size(stiffness); ++i) EXPECT_EQ(mesh.points[i].springStiffness, stiffness[i]) << i;
  EXPECT_EQ(mesh.springDirection, wall.mesh->springDirection);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing the binary contents of both
  // strings.
  EXPECT_TRUE(Saved(loaded) == bytes);
}

TEST_F(StoreArchiveTest, LoadingRebuildsTheIndexesOfNodesGridLinesAndLoads) {
  CPDataSS store;
  ASSERT_TRUE(Load(store, LoadFixture("full-20170901.txt").bytes).Succeeded());

  // The adjusted position of node 1000002 is what the node index knows.
  CPJD probe;
  // The probe has to agree in floor and position. Its y of 10 is the value held in adjustedCoords
  // for node 1000002, so the lookup succeeds if the index was built after the adjusted coordinates
  // were applied.
  probe.floor = 1;
  probe.SetPosition({6000.0f, 10.0f, 3000.0f});
  int counter = 10;
  EXPECT_EQ(store.FindOrAddNode(probe, counter, -1), 1000002);

  // Both grid lines lie on the same node pair; the index names the larger id.
  const auto named = store.gridLineIndex.find(GridLineKey(1000001, 1000002));
  // ASSERT guards the next line, which would otherwise dereference the end iterator.
  ASSERT_NE(named, store.gridLineIndex.end());
  EXPECT_EQ(named->second, 1000002);

  // A copy with the same content must be recognised as load 1 and not stored again, which requires
  // the load lookup to know the records that came from the file. The size check confirms that
  // nothing was added.
  CPLoadJD same = store.loads.nodalLoads.at(1);
  EXPECT_EQ(store.loads.AddLoad(5, same), 1);
  EXPECT_EQ(store.loads.nodalLoads.size(), 1u);
}

TEST_F(StoreArchiveTest, NewerVersionIsRefusedAndTheStoreKept) {
  FixtureBytes fixture = LoadFixture("empty-20170901.txt");
  const int32_t newer = 20170902;
  // The version is the first four bytes of the archive, so overwriting them changes nothing else.
  // 20170902 is just one above the version of the fixture, the smallest step that must be refused.
  std::memcpy(fixture.bytes.data(), &newer, sizeof newer);
  CPDataSS store;
  store.floorCount = 9;
  const pmd::ArchiveOutcome outcome = Load(store, fixture.bytes);
  EXPECT_FALSE(outcome.Succeeded());
  EXPECT_FALSE(outcome.fileRead);
  EXPECT_EQ(store.floorCount, 9);
}

TEST_F(StoreArchiveTest, MissingFileLeavesTheStoreAndReportsNothing) {
  CPDataSS store;
  store.floorCount = 4;
  const pmd::ArchiveOutcome outcome = pmd::LoadStore(store, folder_ / "absent.pmd");
  // Three results must be told apart: a file read gives success with fileRead true, an absent file
  // success with fileRead false, and a refused file an error with fileRead false.
  EXPECT_TRUE(outcome.Succeeded());
  EXPECT_FALSE(outcome.fileRead);
  EXPECT_EQ(store.floorCount, 4);
}

TEST_F(StoreArchiveTest, DamagedFilesAreRefusedAndTheStoreKept) {
  const FixtureBytes fixture = LoadFixture("full-20170901.txt");
  CPDataSS store;
  ASSERT_TRUE(Load(store, fixture.bytes).Succeeded());
  const std::string before = Saved(store);
  // Remembers the address of a node, not its content. A load that rebuilt an equal store after a
  // failure would pass the byte comparison at the end, but would leave pointers into the old
  // records dangling.
  const CPJD* nodeBefore = &store.nodes.at(1000001);

  auto expectRefused = [&](const std::string& bytes, const std::string& what) {
    const pmd::ArchiveOutcome outcome = Load(store, bytes);
    EXPECT_FALSE(outcome.Succeeded()) << what;
    EXPECT_FALSE(outcome.fileRead) << what;
  };
  for (std::size_t end : fixture.valueEnds) {
    // The last value ends where the file ends, and a cut there gives the whole, valid file, so it
    // is skipped. Every other cut falls between two values, where no value is half read and the
    // reader must notice that the next one is missing.
    if (end == fixture.bytes.size()) continue;
    expectRefused(fixture.bytes.substr(0, end), "cut at " + std::to_string(end));
  }
  for (std::size_t place : fixture.countPlaces) {
    // A count of -1 is impossible, and 2147483647 promises far more entries than the remaining
    // bytes can hold. Both must end in an orderly refusal.
    for (int32_t count : {-1, std::numeric_limits<int32_t>::max()}) {
      std::string damaged = fixture.bytes;
      std::memcpy(damaged.data() + place, &count, sizeof count);
      expectRefused(damaged, "count " + std::to_string(count) + " at " + std::to_string(place));
    }
  }
  // Checked once after all the damaged loads, on the same store, so a change made by any one of
  // them and not undone would show here.
  EXPECT_EQ(&store.nodes.at(1000001), nodeBefore);
  EXPECT_EQ(Saved(store), before);
}

// The readers of the older layouts (keyless face groups, missing tables) meet the same damage.
TEST_F(StoreArchiveTest, DamagedFilesOfTheOlderLayoutsAreRefused) {
  for (const char* name : {"old-20120306.txt", "old-20120627.txt", "old-20150311.txt", "old-20160411.txt",
                           "old-20160722.txt", "old-20161215.txt", "old-20170208.txt"}) {
    const FixtureBytes fixture = LoadFixture(name);
    // Each attempt gets a fresh store, so an empty node table afterwards means that nothing from
    // the damaged file was left in it.
    auto refused = [&](const std::string& bytes) {
      CPDataSS store;
      return !Load(store, bytes).Succeeded() && store.nodes.empty();
    };
    for (std::size_t end : fixture.valueEnds) {
      if (end == fixture.bytes.size()) continue;
      EXPECT_TRUE(refused(fixture.bytes.substr(0, end))) << name << " cut at " << end;
    }
    for (std::size_t place : fixture.countPlaces)
      for (int32_t count : {-1, std::numeric_limits<int32_t>::max()}) {
        std::string damaged = fixture.bytes;
        std::memcpy(damaged.data() + place, &count, sizeof count);
        EXPECT_TRUE(refused(damaged)) << name << " count " << count << " at " << place;
      }
  }
}

}  // namespace
