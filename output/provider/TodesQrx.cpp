#include "output/provider/TodesQrx.h"

#include "output/provider/ProviderLookups.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace kvq::output {

namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are the host's little-endian words");

template <class Record>
constexpr bool kStoredWhole = std::is_trivially_copyable_v<Record>&& std::is_standard_layout_v<Record>;
static_assert(kStoredWhole<OldBeam> && sizeof(OldBeam) == 136 && offsetof(OldBeam, AttrCode1) == 52 &&
              offsetof(OldBeam, SpecValue2) == 92 && offsetof(OldBeam, Offset2) == 132);
static_assert(kStoredWhole<OldColumn> && sizeof(OldColumn) == 120 && offsetof(OldColumn, Attr1) == 92 &&
              offsetof(OldColumn, WallLineRef) == 108 && offsetof(OldColumn, AttrPair2) == 116);
static_assert(kStoredWhole<OldBrace> && sizeof(OldBrace) == 88 && offsetof(OldBrace, StirrupFy) == 72);

using Kind = TodesQrxDamage::Kind;

// Bytes of the smallest entry of a kind, to bound its count by the bytes left.
constexpr uint32_t kTowerEntryBytes = 8 * 4;
constexpr uint32_t kNodeBytes = 8 * 4;  // without the totals
constexpr uint32_t kAuxiliaryEntryBytes = 4 + OldDesignData::kAuxiliaryBytes;
constexpr uint32_t kWallBeamBytes = 15 * 4;
constexpr uint32_t kWallBytes = 21 * 4;
constexpr uint32_t kFloorBytes = 6 * 4;  // the six member counts of a floor

class Reader {
 public:
  explicit Reader(std::string_view bytes)
      : begin_(bytes.data()), at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  void Section(const wchar_t* name) { section_ = name; }
  std::size_t Offset() const { return static_cast<std::size_t>(at_ - begin_); }

  int32_t Int() { return Word<int32_t>(); }
  float Float() { return Word<float>(); }
  void Take(void* out, std::size_t bytes) {
    if (Left() < bytes) Stop(Kind::kEndedEarly, Offset());
    if (bytes != 0) std::memcpy(out, at_, bytes);
    at_ += bytes;
  }

  // A count of entries of at least entryBytes each; with negativeMeansNone a count below 0 reads
  // as none rather than being refused.
  int32_t Count(uint32_t entryBytes, bool negativeMeansNone = false) {
    const std::size_t place = Offset();
    const int32_t count = Int();
    if (count < 0) {
      if (negativeMeansNone) return 0;
      Stop(Kind::kNegativeCount, place, count);
    }
    if (static_cast<uint64_t>(count) * entryBytes > Left())
      Stop(Kind::kCountBeyondFile, place, count, static_cast<int64_t>(Left()));
    return count;
  }
  std::vector<int32_t> IntList() {
    std::vector<int32_t> list(static_cast<std::size_t>(Count(4)));
    Take(list.data(), list.size() * sizeof(int32_t));
    return list;
  }
  // A value read at place that must lie from 1 to limit.
  void CheckPlace(int32_t value, int64_t limit, Kind kind, std::size_t place) const {
    if (value < 1 || value > limit) Stop(kind, place, value, limit);
  }

  [[noreturn]] void Stop(Kind kind, std::size_t offset, int64_t value = 0, int64_t limit = 0) const {
    throw TodesQrxDamage{kind, section_, offset, value, limit};
  }

 private:
  template <class T>
  T Word() {
    T value{};
    Take(&value, sizeof value);
    return value;
  }
  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }

  const char* begin_;
  const char* at_;
  const char* end_;
  const wchar_t* section_ = L"";
};

// A related-tower list: its count (0 to 10), then that many (floor, tower) pairs.
void ReadPairs(Reader& in, int32_t& count, OldTowerEntry::Pairs& floors, OldTowerEntry::Pairs& towers) {
  const std::size_t place = in.Offset();
  count = in.Int();
  if (count < 0) in.Stop(Kind::kNegativeCount, place, count);
  if (count > OldTowerEntry::kPairCapacity) in.Stop(Kind::kTooManyPairs, place, count, OldTowerEntry::kPairCapacity);
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    floors[i] = in.Int();
    towers[i] = in.Int();
  }
}

void ReadTowerEntries(Reader& in, OldDesignData& data) {
  for (auto& entries : data.TowerEntries) {
    entries.resize(static_cast<std::size_t>(in.Count(kTowerEntryBytes, true)));
    if (entries.size() > 1) data.MultiTower = 1;
    for (OldTowerEntry& entry : entries) {
      entry.TowerBottom = in.Float();
      entry.TowerHeight = in.Float();
      entry.Case101X = in.Float();
      entry.Case103X = in.Float();
      entry.Weight1 = in.Float();
      entry.Weight2 = in.Float();
      ReadPairs(in, entry.Rel2Count, entry.Rel2Floor, entry.Rel2Tower);
      ReadPairs(in, entry.Rel1Count, entry.Rel1Floor, entry.Rel1Tower);
    }
  }
}

// A repeated node id takes the later values.
void ReadNodes(Reader& in, OldDesignData& data, int32_t version) {
  const bool totals = version > kTodesQrxNodeTotalsAfter;
  for (int32_t i = in.Count(kNodeBytes + (totals ? 8 : 0)); i > 0; --i) {
    OldNode& node = data.Nodes[in.Int()];
    node.Floor = in.Int();
    node.X = in.Float();
    node.Y = in.Float();
    node.Z = in.Float();
    if (totals) {
      node.Total1 = in.Float();
      node.Total2 = in.Float();
    }
    node.TotalMax = in.Float();
    node.NodeNo = in.Int();
    node.KindFlag = in.Int();
  }
}

void ReadAuxiliaryRecords(Reader& in, OldDesignData& data) {
  const int32_t count = in.Count(kAuxiliaryEntryBytes);
  data.AuxiliaryRecords.assign(static_cast<std::size_t>(count), {});
  for (int32_t i = 0; i < count; ++i) {
    const std::size_t place = in.Offset();
    const int32_t index = in.Int();
    in.CheckPlace(index, count, Kind::kAuxiliaryIndex, place);
    in.Take(data.AuxiliaryRecords[static_cast<std::size_t>(index) - 1].data(), OldDesignData::kAuxiliaryBytes);
  }
}

// Files a member under its id (a repeated id replacing the earlier member) and its id at its place
// in the floor's list, whose length is the count read for the floor.
template <class Member>
void File(Reader& in, std::size_t seqNoPlace, int32_t id, int32_t seqNo, Member&& member,
          std::map<int32_t, std::decay_t<Member>>& table, std::vector<int32_t>& list) {
  in.CheckPlace(seqNo, static_cast<int64_t>(list.size()), Kind::kSeqNoOutOfRange, seqNoPlace);
  list[static_cast<std::size_t>(seqNo) - 1] = id;
  table.insert_or_assign(id, std::forward<Member>(member));
}

// The bar records of one kind on one floor, each stored whole.
template <class Bar>
void ReadBars(Reader& in, std::map<int32_t, Bar>& table, std::vector<int32_t>& list) {
  list.assign(static_cast<std::size_t>(in.Count(sizeof(Bar))), 0);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::size_t place = in.Offset();
    Bar record;
    in.Take(&record, sizeof record);
    File(in, place + offsetof(OldBarCommon, SeqNo), record.bar.Id, record.bar.SeqNo, record, table, list);
  }
}

// The wall members of one kind on one floor: each entry's id, place, floor and tower, then the
// rest of it by readRest.
template <class Entry, class ReadRest>
void ReadWallEntries(Reader& in, uint32_t entryBytes, std::map<int32_t, Entry>& table, std::vector<int32_t>& list,
                     ReadRest readRest) {
  list.assign(static_cast<std::size_t>(in.Count(entryBytes)), 0);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Entry entry;
    entry.Id = in.Int();
    const std::size_t seqNoPlace = in.Offset();
    entry.SeqNo = in.Int();
    entry.Floor = in.Int();
    entry.Tower = in.Int();
    readRest(entry);
    File(in, seqNoPlace, entry.Id, entry.SeqNo, std::move(entry), table, list);
  }
}

// Depth before length.
void ReadWallBeams(Reader& in, OldDesignData& data, std::vector<int32_t>& list) {
  ReadWallEntries(in, kWallBeamBytes, data.WallBeams, list, [&in](OldWallBeam& wallBeam) {
    wallBeam.Depth = in.Float();
    wallBeam.Length = in.Float();
    wallBeam.MatCode = in.Int();
    wallBeam.ConcGrade = in.Int();
    wallBeam.GradeIndex = in.Int();
    wallBeam.Nodes = in.IntList();
    wallBeam.WallFloorNo = in.Int();
    wallBeam.IsArc = in.Int();
    wallBeam.ArcX = in.Float();
    wallBeam.ArcY = in.Float();
    wallBeam.ArcZ = in.Float();
  });
}

void ReadWalls(Reader& in, OldDesignData& data, std::vector<int32_t>& list) {
  ReadWallEntries(in, kWallBytes, data.Walls, list, [&in](OldWall& wall) {
    wall.Dim1 = in.Float();
    wall.Dim2 = in.Float();
    wall.Dim3 = in.Float();
    wall.MatCode = in.Int();
    wall.ConcGrade = in.Int();
    wall.Rebar2Fy = in.Int();
    wall.SpecF16 = in.Float();
    wall.GradeIndex = in.Int();
    wall.KindCode = in.Int();
    wall.PanelAttr = in.Int();
    wall.List1 = in.IntList();
    wall.List2 = in.IntList();
    const int32_t panels = in.Count(8);
    wall.PanelNo.resize(static_cast<std::size_t>(panels));
    wall.PanelSide.resize(static_cast<std::size_t>(panels));
    in.Take(wall.PanelNo.data(), wall.PanelNo.size() * sizeof(int32_t));
    in.Take(wall.PanelSide.data(), wall.PanelSide.size() * sizeof(int32_t));
    wall.IsArc = in.Int();
    wall.ArcX = in.Float();
    wall.ArcY = in.Float();
    wall.ArcZ = in.Float();
  });
}

void ReadSections(Reader& in, OldDesignData& data) {
  in.Section(L"version");
  const int32_t version = in.Int();
  in.Section(L"floor count");
  data.FloorCount = in.Count(kFloorBytes + 4);
  const auto floors = static_cast<std::size_t>(data.FloorCount);
  data.TowerEntries.resize(floors);
  data.FloorLists.resize(floors);
  in.Section(L"tower entries");
  ReadTowerEntries(in, data);
  in.Section(L"floor relations");
  data.FloorRelations = in.Int();
  in.Section(L"zone floor");
  data.ZoneFloor = in.Int();
  in.Section(L"nodes");
  ReadNodes(in, data, version);
  in.Section(L"auxiliary records");
  ReadAuxiliaryRecords(in, data);
  in.Section(L"bar members");
  for (DsdFloorGroup& lists : data.FloorLists) {
    ReadBars(in, data.Beams, lists.Beams);
    ReadBars(in, data.Columns, lists.Columns);
    ReadBars(in, data.Braces, lists.Braces);
  }
  in.Section(L"wall members");
  for (DsdFloorGroup& lists : data.FloorLists) {
    ReadWallBeams(in, data, lists.WallBeams);
    ReadWalls(in, data, lists.Walls);
  }
  if (version > kTodesQrxOverrideSetAfter) {
    in.Section(L"override set");
    const std::vector<int32_t> ids = in.IntList();
    data.OverrideSet.insert(ids.begin(), ids.end());
  }
}

// Files a node of a member under the member's (floor, tower) when it lies on the member's floor.
void FileNode(OldDesignData& data, int32_t node, int32_t floor, int32_t tower) {
  if (RecordOf(data.Nodes, node).Floor == floor) data.TowerNodes[{floor, tower}].push_back(node);
}

template <class Bars>
void FileBarNodes(OldDesignData& data, const Bars& bars) {
  for (const auto& [id, record] : bars) {
    FileNode(data, record.bar.NodeI, record.bar.Floor, record.bar.Tower);
    FileNode(data, record.bar.NodeJ, record.bar.Floor, record.bar.Tower);
  }
}

}  // namespace

void BuildOldNodeIndex(OldDesignData& data) {
  data.TowerNodes.clear();
  data.TowerMass.clear();
  FileBarNodes(data, data.Beams);
  FileBarNodes(data, data.Columns);
  FileBarNodes(data, data.Braces);
  for (const auto& [id, wallBeam] : data.WallBeams) {
    for (const int32_t node : wallBeam.Nodes) FileNode(data, node, wallBeam.Floor, wallBeam.Tower);
  }
  for (const auto& [id, wall] : data.Walls) {
    for (const int32_t node : wall.List1) FileNode(data, node, wall.Floor, wall.Tower);
  }
  for (auto& [key, nodes] : data.TowerNodes) {
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    float mass = 0.0f;
    for (const int32_t node : nodes) mass += data.Nodes.at(node).TotalMax;
    data.TowerMass[key] = mass;
  }
  data.TowerNumbers.assign(data.TowerEntries.size(), {});
  for (std::size_t floor = 0; floor < data.TowerEntries.size(); ++floor) {
    for (std::size_t tower = 1; tower <= data.TowerEntries[floor].size(); ++tower)
      data.TowerNumbers[floor].push_back(static_cast<int32_t>(tower));
  }
}

std::optional<TodesQrxDamage> ReadTodesQrxBytes(std::string_view bytes, OldDesignData& data) {
  data = OldDesignData();
  Reader reader(bytes);
  try {
    ReadSections(reader, data);
  } catch (const TodesQrxDamage& damage) {
    data = OldDesignData();
    return damage;
  }
  BuildOldNodeIndex(data);
  return std::nullopt;
}

}  // namespace kvq::output
