// The bytes the writer gives: the empty set word by word, the fixture against its golden file,
// the size of every kind of entry and the place of fields inside entries, counted by hand.
#include "DesignDataTestSupport.h"

#include "output/designdata/Decoding.h"
#include "output/designdata/Encoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace designdatatest;
using namespace kvq::output;

namespace {

std::string Encoded(const CToQelmData& set) { return EncodedDesignData(set); }

// 33 words of four bytes: 5 + 11 + 1 + 8 + 2 + 5 + 1, in the order the first test lists them. The
// entry test subtracts this size, so a new word in the empty file must be counted here too.
constexpr std::size_t kEmptyFileBytes = 132;

TEST(DesignDataLayout, AnEmptySetWritesTheVersionTheFlagsAndOnlyZeroCountsBesideOneFreeGroup) {
  CToQelmData empty;
  FileWords expected;
  expected
      .Ints({20181113, 0, 0, 0, 0})  // version, FloorCount, TowerFloors, the two flags
      .Zeros(11)                     // NodeMap to NodeLinkMap
      .Ints({1})                     // groups: no floor group, then the free group
      .Zeros(8)
      .Zeros(2)   // ElemNoMapA, ElemNoMapB
      .Zeros(5)   // envelope sets
      .Zeros(1);  // LinkNodePairs
  const std::string bytes = Encoded(empty);
  EXPECT_EQ(bytes.size(), kEmptyFileBytes);
  EXPECT_EQ(bytes, expected.bytes);
  ExpectGolden("empty.2ds", bytes);
}

TEST(DesignDataLayout, TheFixtureWritesItsGoldenFileAndReadsBackToTheSameRecords) {
  CToQelmData fixture;
  BuildFixtureSet(fixture);
  // Kept for the end of the test, where the set that was read is encoded again and must give the
  // same bytes.
  const std::string written = Encoded(fixture);
  ExpectGolden("fixture.2ds", written);

  CToQelmData read;
  // An empty optional means the decoding succeeded. The input is the stored golden file, not the
  // bytes just written, so the reader is checked against the fixed bytes.
  EXPECT_FALSE(DecodeDesignData(read, GoldenBytes("fixture.2ds")).has_value());
  EXPECT_EQ(read.Version, 20181113);
  ExpectSameStoredData(read, fixture);
  // Catches differences that the comparison of containers leaves out, as long as they reach the
  // file.
  EXPECT_EQ(Encoded(read), written);

  // The merged coupling beam keeps its own length and names its main record.
  const DsdWallBeam& merged = read.WallBeamMap.at(1000002);
  EXPECT_EQ(merged.MergeCount, -1000001);
  EXPECT_EQ(merged.Length, 0.75f);
  EXPECT_EQ(merged.Merged[0], 0);
  EXPECT_EQ(read.WallBeamMap.at(1000001).Merged[0], 1000002);
  // A slab without sub-elements has no frame in the file.
  EXPECT_EQ(read.SlabMap.at(1000001).AxisX, (std::array<float, 3>{}));
  EXPECT_EQ(read.SlabMap.at(1000002).SubPoints[1][3], 7.5f);
}

// Bytes one record adds to the empty file: its key and its entry.
struct EntryCase {
  const char* what;
  std::function<void(CToQelmData&)> add;
  // Growth over the empty file. The count word of a top-level map is already part of the empty
  // file, so it is not added here.
  std::size_t bytes;
};

TEST(DesignDataLayout, EveryKindOfEntryTakesTheBytesOfItsLayout) {
  // Indexing a map with a new key inserts a default record, which is enough to measure the fixed
  // part of an entry. In most sums the leading 4 is the key. Entries with lists set the count
  // fields too, since these are stored words that must match the lists.
  const EntryCase cases[] = {
      {"node", [](CToQelmData& s) { s.NodeMap[1]; }, 4 + 36},
      {"tower floor (with its floor's map count)",
       [](CToQelmData& s) {
         s.TowerFloors.resize(1);
         s.TowerFloors[0][1];
       },
       4 + 4 + 3268},
      {"beam", [](CToQelmData& s) { s.BeamMap[1]; }, 4 + 324},
      {"beam with three case factors",
       [](CToQelmData& s) {
         s.BeamMap[1].CaseFactors.resize(3);
         s.BeamMap[1].CaseFactorCount = 3;
       },
       4 + 324 + 24},
      {"composite beam", [](CToQelmData& s) { s.CompBeamMap[1]; }, 4 + 40},
      {"column", [](CToQelmData& s) { s.ColumnMap[1]; }, 4 + 312},
      {"brace", [](CToQelmData& s) { s.BraceMap[1]; }, 4 + 268},
      {"coupling beam with 3 nodes and 2 walls",
       [](CToQelmData& s) {
         // Nodes and walls follow the fixed 208 bytes as plain ids, so three nodes add 12 bytes
         // and two walls add 8.
         DsdWallBeam& w = s.WallBeamMap[1];
         w.Nodes = {1, 2, 3};
         w.NodeCount = 3;
         w.Walls = {4, 5};
         w.WallCount = 2;
       },
       4 + 208 + 12 + 8},
      {"wall with 2 panels and lists of 3 and 1",
       [](CToQelmData& s) {
         DsdWall& w = s.WallMap[1];
         w.PanelCount = 2;
         // Three parallel lists of two words each give the 24 in the sum; List1 and List2 then add
         // 12 and 4.
         w.PanelNo = w.PanelWall = w.PanelSide = {1, 2};
         w.List1 = {1, 2, 3};
         w.List1Count = 3;
         w.List2 = {4};
         w.List2Count = 1;
       },
       4 + 200 + 24 + 12 + 4},
      {"slab with 4 nodes",
       [](CToQelmData& s) {
         // The sum is key, 48-byte head, four node ids and three single words, the first of them
         // SubCount. No frame is counted, as there are no sub-elements.
         s.SlabMap[1].Nodes = {1, 2, 3, 4};
         s.SlabMap[1].NodeCount = 4;
       },
       4 + 48 + 16 + 4 + 4 + 4},
      {"slab with 2 nodes, 3 sub-elements and a sub-region of 2",
       [](CToQelmData& s) {
         // Each sub-element takes 24 bytes: a number, a point of four floats and a level. Having
         // sub-elements also brings in the 48-byte frame. The region takes 16 bytes: its number,
         // its length and two ids.
         DsdSlab& slab = s.SlabMap[1];
         slab.Nodes = {1, 2};
         slab.NodeCount = 2;
         slab.SubCount = 3;
         slab.SubNo = {1, 2, 3};
         slab.SubPoints.resize(3);
         slab.SubLevel.resize(3);
         slab.SubRegions = {{9, {1, 2}}};
       },
       4 + 48 + 8 + 4 + 3 * (4 + 16 + 4) + 48 + 4 + 4 + (4 + 4 + 8)},
      {"panel", [](CToQelmData& s) { s.PanelMap[1]; }, 4 + 16 + 4},
      {"panel with a sub-region of 1",
       [](CToQelmData& s) {
         // The region adds three words: number 2, length 1 and the id 7.
         s.PanelMap[1].SubRegions = {{2, {7}}};
       },
       4 + 16 + 4 + 12},
      {"link", [](CToQelmData& s) { s.LinkMap[1]; }, 4 + 40},
      {"single-node link", [](CToQelmData& s) { s.NodeLinkMap[1]; }, 4 + 40},
      {"floor group", [](CToQelmData& s) { s.FloorGroups.resize(1); }, 32},
      {"element-number pair", [](CToQelmData& s) { s.ElemNoMapB[1] = 2; }, 8},
      {"envelope id", [](CToQelmData& s) { s.EnvBraces.insert(1); }, 4},
      {"link node pair",
       [](CToQelmData& s) {
         s.LinkNodePairs.push_back({1, 2});
       },
       8},
  };
  for (const EntryCase& entry : cases) {
    // A fresh set for each case keeps the growth down to the one entry being measured.
    CToQelmData set;
    entry.add(set);
    EXPECT_EQ(Encoded(set).size() - kEmptyFileBytes, entry.bytes) << entry.what;
  }
}

// Where the fields of the records with arrays lie in a file holding that record alone: the stored
// entry leaves out the places of the array pointers.
TEST(DesignDataLayout, FieldsLieWhereTheLayoutPutsThemWithoutTheArrayPlaces) {
  // One set serves all four records in turn. Each map is cleared before the next record is added,
  // so the start offsets below hold for a file with a single record.
  CToQelmData set;
  DsdBeam& beam = set.BeamMap[1];
  beam.RigidCount = 41;
  beam.SeisGrade2 = 42;
  beam.SpecF30 = 1.5f;
  beam.FireNo = 43;
  beam.CaseFactors = {{8.0f, 0.5f}};
  beam.CaseFactorCount = 1;
  std::string bytes = Encoded(set);
  // The count of BeamMap stands between those six words and the key, so the entry starts after
  // eight words: 8 * 4 = 32.
  constexpr std::size_t beamAt = 32;  // after six words and the key
  EXPECT_EQ(WordAt(bytes, beamAt + 140), 41);
  EXPECT_EQ(WordAt(bytes, beamAt + 176), 42);
  EXPECT_EQ(FloatAt(bytes, beamAt + 256), 1.5f);
  EXPECT_EQ(WordAt(bytes, beamAt + 300), 43);
  // The count is the last word of the fixed 324 bytes, and the factor pairs start right behind it.
  EXPECT_EQ(WordAt(bytes, beamAt + 320), 1);
  EXPECT_EQ(FloatAt(bytes, beamAt + 324), 8.0f);
  EXPECT_EQ(FloatAt(bytes, beamAt + 328), 0.5f);

  // Without this the beam entry would stay in the file and push the coupling beam past the offset
  // used below.
  set.BeamMap.clear();
  DsdWallBeam& wallBeam = set.WallBeamMap[1];
  wallBeam.NodeCount = 1;
  wallBeam.Nodes = {77};
  wallBeam.WallFloorNo = 51;
  wallBeam.MergeCount = 52;
  wallBeam.SpecA = 53;
  wallBeam.SteelGrade = 54;
  wallBeam.Case40Load = 55;
  bytes = Encoded(set);
  // Ten words, the count of WallBeamMap and the key make twelve words, 48 bytes.
  constexpr std::size_t wallBeamAt = 48;  // after ten words and the key
  EXPECT_EQ(WordAt(bytes, wallBeamAt + 52), 1);
  EXPECT_EQ(WordAt(bytes, wallBeamAt + 56), 51);
  EXPECT_EQ(WordAt(bytes, wallBeamAt + 76), 52);
  EXPECT_EQ(WordAt(bytes, wallBeamAt + 116), 53);
  EXPECT_EQ(WordAt(bytes, wallBeamAt + 132), 54);
  EXPECT_EQ(WordAt(bytes, wallBeamAt + 204), 55);
  // The first node id follows directly after the 208 fixed bytes.
  EXPECT_EQ(WordAt(bytes, wallBeamAt + 208), 77);

  set.WallBeamMap.clear();
  DsdWall& wall = set.WallMap[1];
  wall.List2Count = 1;
  wall.List2 = {88};
  wall.PanelCount = 1;
  // The three panel lists get the different values 2, 3 and 4, so the checks below can tell their
  // order in the file.
  wall.PanelSide = {2};
  wall.PanelNo = {3};
  wall.PanelWall = {4};
  wall.IsArc = 61;
  wall.Case40Load = 62;
  bytes = Encoded(set);
  // One word further than the coupling beam, because the empty WallBeamMap still writes its zero
  // count: 13 * 4 = 52.
  constexpr std::size_t wallAt = 52;
  EXPECT_EQ(WordAt(bytes, wallAt + 72), 1);
  EXPECT_EQ(WordAt(bytes, wallAt + 76), 1);
  EXPECT_EQ(WordAt(bytes, wallAt + 80), 61);
  EXPECT_EQ(WordAt(bytes, wallAt + 196), 62);
  EXPECT_EQ(WordAt(bytes, wallAt + 200), 2);  // PanelSide, PanelNo, PanelWall, then the lists
  EXPECT_EQ(WordAt(bytes, wallAt + 204), 3);
  EXPECT_EQ(WordAt(bytes, wallAt + 208), 4);
  // List1 is empty and takes no space, so List2 comes straight after the panel words.
  EXPECT_EQ(WordAt(bytes, wallAt + 212), 88);

  set.WallMap.clear();
  DsdSlab& slab = set.SlabMap[1];
  slab.Floor = 71;
  slab.Attr136 = 72;
  slab.NodeCount = 1;
  slab.Nodes = {73};
  slab.SubCount = 1;
  slab.SubNo = {74};
  slab.SubPoints = {{1, 2, 3, 4}};
  slab.SubLevel = {5};
  slab.OriginX = 6;
  slab.AxisZ = {7, 8, 9};
  slab.HasSubRegions = 75;
  bytes = Encoded(set);
  // Again one word further, for the zero count of WallMap: 14 * 4 = 56.
  constexpr std::size_t slabAt = 56;
  EXPECT_EQ(WordAt(bytes, slabAt + 12), 71);
  EXPECT_EQ(WordAt(bytes, slabAt + 44), 72);
  EXPECT_EQ(WordAt(bytes, slabAt + 48), 73);
  // Moves with the number of nodes: 48 bytes of head and one node id put it at 52. The offsets
  // that follow hold for one node and one sub-element.
  EXPECT_EQ(WordAt(bytes, slabAt + 52), 1);   // SubCount
  EXPECT_EQ(WordAt(bytes, slabAt + 56), 74);  // SubNo
  // The point fills bytes 60 to 75, so its fourth float lies at 72.
  EXPECT_EQ(FloatAt(bytes, slabAt + 72), 4.0f);
  EXPECT_EQ(FloatAt(bytes, slabAt + 76), 5.0f);  // SubLevel
  EXPECT_EQ(FloatAt(bytes, slabAt + 80), 6.0f);  // the frame
  // The frame is twelve floats from 80 to 127, and the last component of AxisZ closes it. The flag
  // checked next follows at 80 + 48 = 128.
  EXPECT_EQ(FloatAt(bytes, slabAt + 124), 9.0f);
  EXPECT_EQ(WordAt(bytes, slabAt + 128), 75);
}

}  // namespace
