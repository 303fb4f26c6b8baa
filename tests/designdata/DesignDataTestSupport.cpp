/*
 * Builds a fixed set of design-data records for the tests, composes and picks apart raw file
 * words, and compares record sets and golden files. BuildFixtureSet fills records through one
 * running counter, then overwrites ids, counts and links so that the records refer to one another.
 * ExpectSameStoredData demands equal containers after a full read, while ExpectKeptPartOf accepts
 * missing records but no altered ones. ExpectGolden ties encoded bytes to a stored file. Because
 * the counter runs through the whole fixture, adding, removing or moving a Fill call changes the
 * words of later records and so the golden fixture bytes.
 */
#include "DesignDataTestSupport.h"

#include "TempFolder.h"
#include "output/designdata/RecordTables.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace designdatatest {

using namespace kvq::output;

// Copies the memory of each value, so the words carry the byte order of the machine running the
// test. Returning the object lets calls be chained in file order.
FileWords& FileWords::Ints(std::initializer_list<int32_t> values) {
  for (const int32_t value : values) bytes.append(reinterpret_cast<const char*>(&value), 4);
  return *this;
}
FileWords& FileWords::Floats(std::initializer_list<float> values) {
  for (const float value : values) bytes.append(reinterpret_cast<const char*>(&value), 4);
  return *this;
}
FileWords& FileWords::Zeros(int count) { return Repeat(count, 0); }
// A zero or negative count appends nothing. The words are ints, so Zeros also serves for float
// fields, whose 0.0f has the same four zero bytes.
FileWords& FileWords::Repeat(int count, int32_t value) {
  for (int i = 0; i < count; ++i) Ints({value});
  return *this;
}

// The offset counts bytes, not words, and is not checked: offset + 4 must not exceed the size of
// the string. The copy avoids reading an int through a char pointer.
int32_t WordAt(const std::string& bytes, std::size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}
float FloatAt(const std::string& bytes, std::size_t offset) {
  float value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

namespace {

// Gives every stored word of a record a value of its own: ints count up, floats are the count
// plus a quarter.
class Distinct {
 public:
  // Takes a record by value and returns it with the words of one table set, so a second call with
  // another table can add to the first result. For an int entry followed by a float entry of two
  // words, a fresh counter gives 100, 101.25 and 102.25. The counter lives on between calls, which
  // keeps words of different records apart.
  template <class Record, std::size_t N>
  Record Fill(const std::array<FieldSpec<Record>, N>& table, Record record = {}) {
    for (const FieldSpec<Record>& entry : table) {
      // A skipped entry keeps its earlier value and uses up no number.
      if (!entry.Kept()) continue;
      char* words = static_cast<char*>(entry.words(record));
      for (uint32_t at = 0; at < entry.width; at += 4) {
        const int32_t value = next_++;
        // The quarter would be lost if a float were ever stored or read by conversion to int, so
        // such a mix-up shows in a comparison.
        const float asFloat = static_cast<float>(value) + 0.25f;
        std::memcpy(words + at, entry.type == WordType::kInt ? static_cast<const void*>(&value) : &asFloat, 4);
      }
    }
    return record;
  }

 private:
  // Never reset, so use one object for a whole fixture; a second one would start again at 100 and
  // repeat values.
  int32_t next_ = 100;
};

// Runs after Fill and replaces the counter values in the placing fields, which must agree with the
// map key and the node ids. The design floor is set equal to the floor.
template <class Bar>
void Place(Bar& bar, int32_t id, int32_t floor, int32_t tower, int32_t nodeI, int32_t nodeJ) {
  bar.Id = id;
  bar.Floor = floor;
  bar.DesignFloor = floor;
  bar.Tower = tower;
  bar.NodeI = nodeI;
  bar.NodeJ = nodeJ;
}

// Sets the SeqNo of each listed record to its place in the list.
template <class Records>
void Number(Records& records, const std::vector<int32_t>& list) {
  // SeqNo starts at 1, so the list {1000001, 1000002} gives 1 and 2. Looking up with at() makes an
  // id without a record throw instead of quietly adding an empty one.
  for (std::size_t i = 0; i < list.size(); ++i) records.at(list[i]).SeqNo = static_cast<int32_t>(i + 1);
}

// Builds a slab without sub-elements or sub-regions. The frame fields are not filled here, because
// a slab without sub-elements stores no frame and a filled one could not survive a round trip.
DsdSlab Slab(Distinct& distinct, int32_t id, int32_t floor, std::vector<int32_t> nodes) {
  DsdSlab slab = distinct.Fill(tables::kSlabHeadFields);
  slab = distinct.Fill(tables::kSlabSubRegionFlagFields, slab);
  slab.Id = slab.Id2 = id;
  slab.Floor = slab.DesignFloor = floor;
  // Must come before the move on the next line, which takes the contents of the list.
  slab.NodeCount = static_cast<int32_t>(nodes.size());
  slab.Nodes = std::move(nodes);
  // Fill gives flag words non-zero numbers; a caller that adds sub-regions sets this back to 1.
  slab.HasSubRegions = 0;
  return slab;
}

}  // namespace

void BuildFixtureSet(CToQelmData& set) {
  Distinct distinct;
  set.FloorCount = 2;
  set.HasFloorRelations = 1;
  set.HasMultiTower = 1;
  set.TowerFloors.resize(2);
  // The outer index is the floor less one and the key is the tower, so floor 1 gets towers 1 and 2
  // and floor 2 gets tower 1.
  set.TowerFloors[0][1] = distinct.Fill(tables::kTowerFloorFields);
  set.TowerFloors[0][2] = distinct.Fill(tables::kTowerFloorFields);
  set.TowerFloors[1][1] = distinct.Fill(tables::kTowerFloorFields);

  // Nodes 1, 2 and 4 have no floor: 1 and 2 carry a column and a brace, 4 a beam.
  for (const auto& [id, floor] : std::initializer_list<std::pair<int32_t, int32_t>>{{1, 0},
                                                                                    {2, 0},
                                                                                    {4, 0},
                                                                                    {1000001, 1},
                                                                                    {1000002, 1},
                                                                                    {1000003, 1},
                                                                                    {1000004, 1},
                                                                                    {2000001, 2},
                                                                                    {2000002, 2}}) {
    DsdNode node = distinct.Fill(tables::kNodeFields);
    node.Floor = floor;
    set.NodeMap[id] = node;
  }

  // Returns a reference to the record inside the map, so a caller can go on changing the stored
  // beam.
  auto beam = [&](int32_t id, int32_t floor, int32_t tower, int32_t nodeI, int32_t nodeJ) -> DsdBeam& {
    DsdBeam& made = set.BeamMap[id] = distinct.Fill(tables::kBeamFields);
    Place(made, id, floor, tower, nodeI, nodeJ);
    // Keeps the count in step with the empty CaseFactors list. The beam that has factors sets both
    // afterwards.
    made.CaseFactorCount = 0;
    return made;
  };
  DsdBeam& withFactors = beam(1000001, 1, 1, 1000001, 1000002);
  withFactors.CaseFactors = {{101.0f, 0.5f}, {102.0f, 0.75f}};
  withFactors.CaseFactorCount = 2;
  beam(1000002, 1, 2, 1000003, 1000004);
  beam(1000003, 1, 1, 4, 1000002);
  beam(2000001, 2, 1, 2000001, 2000002);
  beam(3, 1, 1, 1000001, 1000003);  // no host number: in the free group
  set.CompBeamMap[1000001] = distinct.Fill(tables::kCompBeamFields);

  // The assignment yields the record in the map, so Place changes the stored record and not a
  // temporary.
  Place(set.ColumnMap[1000001] = distinct.Fill(tables::kColumnFields), 1000001, 1, 1, 1, 1000001);
  Place(set.BraceMap[1000001] = distinct.Fill(tables::kBraceFields), 1000001, 1, 2, 2, 1000004);

  DsdWallBeam main = distinct.Fill(tables::kWallBeamFields);
  main.Id = 1000001;
  main.Floor = 1;
  main.Tower = 2;
  // NodeCount, WallCount and the lists they describe are set by hand and must agree: three nodes
  // here, one wall below.
  main.Nodes = {1000003, 1000004, 2000001};
  main.NodeCount = 3;
  main.Walls = {1000001};
  main.WallCount = 1;
  main.MergeCount = 1;
  main.Merged = {1000002};
  // Copied after the main beam is complete, so both share nodes, walls and the remaining words.
  // Only the id, length and merge data differ.
  DsdWallBeam merged = main;
  merged.Id = 1000002;
  merged.Length = 0.75f;
  // A negative MergeCount holds the id of the main record, here 1000001, whereas the positive 1 in
  // the main record counts the entries of Merged.
  merged.MergeCount = -1000001;
  merged.Merged = {};
  set.WallBeamMap[main.Id] = main;
  set.WallBeamMap[merged.Id] = merged;

  DsdWall& wall = set.WallMap[1000001] = distinct.Fill(tables::kWallFields);
  wall.Id = 1000001;
  wall.Floor = 1;
  wall.Tower = 1;
  wall.PanelCount = 2;
  // PanelNo, PanelWall and PanelSide run in parallel and need PanelCount entries each. List1 and
  // List2 get different lengths, 3 and 2, so mixing up the two counts would show.
  wall.PanelNo = {1, 2};
  wall.PanelWall = {1000001, 1000002};
  wall.PanelSide = {1, 2};
  wall.List1 = {1000001, 1, 2000002};
  wall.List1Count = 3;
  wall.List2 = {2, 1000002};
  wall.List2Count = 2;

  DsdPanel& panel = set.PanelMap[1000001] = distinct.Fill(tables::kPanelFields);
  panel.SubRegions = {{1, {1000001, 1000002}}, {2, {2000001}}};
  set.PanelMap[1000002] = distinct.Fill(tables::kPanelFields);

  // The node ids are not in ascending order, so a read that sorted them would fail the comparison.
  set.SlabMap[1000001] = Slab(distinct, 1000001, 1, {1000001, 1000002, 1000004, 1000003});
  DsdSlab withSubElements = Slab(distinct, 1000002, 1, {1000001, 1000003});
  // Passes the slab in, so the frame words are added without losing the head fields already set.
  withSubElements = distinct.Fill(tables::kSlabFrameFields, withSubElements);
  // SubNo, SubPoints and SubLevel run in parallel and hold two entries each, as SubCount says.
  withSubElements.SubCount = 2;
  withSubElements.SubNo = {11, 12};
  withSubElements.SubPoints = {{1.5f, 2.5f, 3.5f, 0.0f}, {4.5f, 5.5f, 6.5f, 7.5f}};
  withSubElements.SubLevel = {3.0f, 3.5f};
  withSubElements.HasSubRegions = 1;
  // Region 8 is empty on purpose of coverage: a region with a number and no ids must also come
  // back.
  withSubElements.SubRegions = {{7, {1, 2, 3}}, {8, {}}};
  set.SlabMap[1000002] = withSubElements;
  set.SlabMap[5] = Slab(distinct, 5, 0, {1, 2, 4});  // of no floor: in the free group

  DsdLink braceLink = distinct.Fill(tables::kLinkFields);
  braceLink.Id = braceLink.Id2 = 1;
  braceLink.BraceId = 1000001;
  set.LinkMap[1] = braceLink;
  DsdLink nodeLink = distinct.Fill(tables::kLinkFields);
  nodeLink.Id = nodeLink.Id2 = 2;
  // The first link names brace 1000001 and this one names none, so both forms pass through
  // LinkMap.
  nodeLink.BraceId = 0;
  set.LinkMap[2] = nodeLink;
  DsdLink singleNode = distinct.Fill(tables::kLinkFields);
  singleNode.Id = singleNode.Id2 = 3;
  singleNode.Kind = 1;
  set.NodeLinkMap[3] = singleNode;

  set.FloorGroups.resize(2);
  DsdFloorGroup& first = set.FloorGroups[0];
  first.Beams = {1000001, 1000002, 1000003};
  first.Columns = {1000001};
  first.Braces = {1000001};
  first.Walls = {1000001};
  first.WallBeams = {1000001, 1000002};
  first.Slabs = {1000001, 1000002};
  first.Links = {1, 2};
  first.NodeLinks = {3};
  set.FloorGroups[1].Beams = {2000001};
  set.FreeGroup.Beams = {3};
  set.FreeGroup.Slabs = {5};
  // Needs the maps and the lists above to be complete. Numbering restarts with each list, so beams
  // 1000001, 2000001 and 3 all get SeqNo 1.
  Number(set.BeamMap, first.Beams);
  Number(set.BeamMap, set.FloorGroups[1].Beams);
  Number(set.BeamMap, set.FreeGroup.Beams);
  Number(set.WallBeamMap, first.WallBeams);
  Number(set.ColumnMap, first.Columns);
  Number(set.BraceMap, first.Braces);
  Number(set.WallMap, first.Walls);

  // The two maps differ in content and size, so reading one in place of the other would be
  // noticed. EnvBraces is left empty below.
  set.ElemNoMapA = {{1, 101}, {2, 102}};
  set.ElemNoMapB = {{7, 707}};
  set.EnvColumns = {1000001};
  set.EnvBeams = {1000001, 2000001};
  set.EnvWalls = {1000001};
  set.EnvWallBeams = {1000001, 1000002};
  set.LinkNodePairs = {{1000003, 1000004}, {1, 2}};
}

// Compares whole containers inside EXPECT_TRUE, so a failure names the member without needing the
// records to be printable. It relies on the parameter names actual and expected.
#define KVQ_EXPECT_SAME(member) EXPECT_TRUE(actual.member == expected.member) << #member " differs"

// Version is not compared here, so a test that cares about it checks it separately. A new stored
// container needs its own line, or a difference in it goes unnoticed.
void ExpectSameStoredData(const CToQelmData& actual, const CToQelmData& expected) {
  KVQ_EXPECT_SAME(FloorCount);
  KVQ_EXPECT_SAME(TowerFloors);
  KVQ_EXPECT_SAME(HasFloorRelations);
  KVQ_EXPECT_SAME(HasMultiTower);
  KVQ_EXPECT_SAME(NodeMap);
  KVQ_EXPECT_SAME(BeamMap);
  KVQ_EXPECT_SAME(CompBeamMap);
  KVQ_EXPECT_SAME(ColumnMap);
  KVQ_EXPECT_SAME(BraceMap);
  KVQ_EXPECT_SAME(WallBeamMap);
  KVQ_EXPECT_SAME(WallMap);
  KVQ_EXPECT_SAME(SlabMap);
  KVQ_EXPECT_SAME(PanelMap);
  KVQ_EXPECT_SAME(LinkMap);
  KVQ_EXPECT_SAME(NodeLinkMap);
  KVQ_EXPECT_SAME(FloorGroups);
  KVQ_EXPECT_SAME(FreeGroup);
  KVQ_EXPECT_SAME(ElemNoMapA);
  KVQ_EXPECT_SAME(ElemNoMapB);
  KVQ_EXPECT_SAME(EnvColumns);
  KVQ_EXPECT_SAME(EnvBeams);
  KVQ_EXPECT_SAME(EnvWalls);
  KVQ_EXPECT_SAME(EnvWallBeams);
  KVQ_EXPECT_SAME(EnvBraces);
  KVQ_EXPECT_SAME(LinkNodePairs);
}

#undef KVQ_EXPECT_SAME

namespace {

template <class Records>
bool IsPartOf(const Records& kept, const Records& full) {
  for (const auto& [key, record] : kept) {
    const auto at = full.find(key);
    if (at == full.end() || !(at->second == record)) return false;
  }
  return true;
}

// A list or set is read whole or not at all.
template <class List>
bool WholeOrEmpty(const List& kept, const List& full) {
  return kept.empty() || kept == full;
}

// Judges each list by itself, so a group may have its beams whole and its columns still empty.
bool GroupPartOf(const DsdFloorGroup& kept, const DsdFloorGroup& full) {
  return WholeOrEmpty(kept.Beams, full.Beams) && WholeOrEmpty(kept.Columns, full.Columns) &&
         WholeOrEmpty(kept.Braces, full.Braces) && WholeOrEmpty(kept.Walls, full.Walls) &&
         WholeOrEmpty(kept.WallBeams, full.WallBeams) && WholeOrEmpty(kept.Slabs, full.Slabs) &&
         WholeOrEmpty(kept.Links, full.Links) && WholeOrEmpty(kept.NodeLinks, full.NodeLinks);
}

}  // namespace

#define KVQ_EXPECT_PART(member, test) EXPECT_TRUE(test(kept.member, full.member)) << #member

void ExpectKeptPartOf(const CToQelmData& kept, const CToQelmData& full) {
  EXPECT_TRUE(kept.TowerFloors.empty() || kept.TowerFloors.size() == full.TowerFloors.size());
  // The second bound matters because the size check above does not stop the function: without it,
  // a longer kept list would index past the end of the full one.
  for (std::size_t i = 0; i < kept.TowerFloors.size() && i < full.TowerFloors.size(); ++i)
    EXPECT_TRUE(IsPartOf(kept.TowerFloors[i], full.TowerFloors[i])) << "TowerFloors " << i;
  KVQ_EXPECT_PART(NodeMap, IsPartOf);
  KVQ_EXPECT_PART(BeamMap, IsPartOf);
  KVQ_EXPECT_PART(CompBeamMap, IsPartOf);
  KVQ_EXPECT_PART(ColumnMap, IsPartOf);
  KVQ_EXPECT_PART(BraceMap, IsPartOf);
  KVQ_EXPECT_PART(WallBeamMap, IsPartOf);
  KVQ_EXPECT_PART(WallMap, IsPartOf);
  KVQ_EXPECT_PART(SlabMap, IsPartOf);
  KVQ_EXPECT_PART(PanelMap, IsPartOf);
  KVQ_EXPECT_PART(LinkMap, IsPartOf);
  KVQ_EXPECT_PART(NodeLinkMap, IsPartOf);
  EXPECT_TRUE(kept.FloorGroups.empty() || kept.FloorGroups.size() == full.FloorGroups.size());
  for (std::size_t i = 0; i < kept.FloorGroups.size() && i < full.FloorGroups.size(); ++i)
    EXPECT_TRUE(GroupPartOf(kept.FloorGroups[i], full.FloorGroups[i])) << "FloorGroups " << i;
  KVQ_EXPECT_PART(FreeGroup, GroupPartOf);
  KVQ_EXPECT_PART(ElemNoMapA, WholeOrEmpty);
  KVQ_EXPECT_PART(ElemNoMapB, WholeOrEmpty);
  KVQ_EXPECT_PART(EnvColumns, WholeOrEmpty);
  KVQ_EXPECT_PART(EnvBeams, WholeOrEmpty);
  KVQ_EXPECT_PART(EnvWalls, WholeOrEmpty);
  KVQ_EXPECT_PART(EnvWallBeams, WholeOrEmpty);
  KVQ_EXPECT_PART(EnvBraces, WholeOrEmpty);
  KVQ_EXPECT_PART(LinkNodePairs, WholeOrEmpty);
}

#undef KVQ_EXPECT_PART

std::string GoldenBytes(const std::string& name) {
  return kvqtest::ReadBytes(std::filesystem::path(KVQ_FIXTURES_DIR) / "designdata" / name);
}

void ExpectGolden(const std::string& name, const std::string& bytes) {
  const auto file = std::filesystem::path(KVQ_FIXTURES_DIR) / "designdata" / name;
  // Any value of the variable turns writing on, even 0. The file is read back afterwards, so the
  // comparison then runs against the new bytes.
  if (std::getenv("KVQ_UPDATE_GOLDEN")) kvqtest::WriteBytes(file, bytes);
  const std::string golden = kvqtest::ReadBytes(file);
  // Must stop the function on unequal sizes, because std::mismatch below reads as many golden
  // bytes as there are given bytes. It leaves only this helper; the calling test goes on.
  ASSERT_EQ(bytes.size(), golden.size()) << name;
  const auto differ = std::mismatch(bytes.begin(), bytes.end(), golden.begin());
  EXPECT_TRUE(differ.first == bytes.end()) << name << " differs from byte " << (differ.first - bytes.begin());
}

}  // namespace designdatatest
