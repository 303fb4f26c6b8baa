#pragma once
// The design-data file an older pre-processor wrote, "TODES.QRX": little-endian 32-bit words
// without padding, in ten sections (version, floor count, tower entries per floor, floor
// relations, zone floor, nodes, auxiliary records, bar members per floor, wall members per floor,
// and from version 20110504 on the set of members with a stiffness override). Node entries carry
// two totals from version 20110509 on.
//
// The reader checks what the file says before it uses it: every count against the bytes left,
// every member's SeqNo against its floor's count, every auxiliary index against the record count,
// and every related-tower list against its ten places. A file that fails a check is refused whole.
#include "output/designdata/DsdRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace kvq::output {

inline constexpr int32_t kTodesQrxOverrideSetAfter = 20110503;  // later versions carry the override set
inline constexpr int32_t kTodesQrxNodeTotalsAfter = 20110508;   // later versions carry the node totals

// One tower on one floor; its place in the floor's list (1-based) is its tower number.
struct OldTowerEntry {
  static constexpr int32_t kPairCapacity = 10;
  using Pairs = std::array<int32_t, kPairCapacity>;

  float TowerBottom = 0.0f;
  float TowerHeight = 0.0f;
  float Case101X = 0.0f;
  float Case103X = 0.0f;
  float Weight1 = 0.0f;
  float Weight2 = 0.0f;
  int32_t Rel2Count = 0;
  Pairs Rel2Floor{};
  Pairs Rel2Tower{};
  int32_t Rel1Count = 0;
  Pairs Rel1Floor{};
  Pairs Rel1Tower{};
};

struct OldNode {
  int32_t Floor = 0;
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
  float Total1 = 0.0f;
  float Total2 = 0.0f;
  float TotalMax = 0.0f;
  int32_t NodeNo = 0;
  int32_t KindFlag = 0;
};

// Bytes 0 to 51 of every bar record.
struct OldBarCommon {
  int32_t Id = 0;
  int32_t SeqNo = 0;  // 1-based place in its floor's list
  int32_t NodeI = 0;
  int32_t NodeJ = 0;
  int32_t Floor = 0;
  int32_t Tower = 0;
  int32_t DesignFloor = 0;
  int32_t FloorNo = 0;
  int32_t SectId = 0;
  int32_t MatCode = 0;
  int32_t ConcGrade = 0;
  int32_t SteelGrade = 0;
  int32_t GradeIndex = 0;
};

// The bar records are stored whole; their layouts are these structs' (checked in TodesQrx.cpp).
struct OldBeam {
  OldBarCommon bar;
  int32_t AttrCode1 = 0;
  int32_t AttrCode2 = 0;
  float FloorConcGrade = 0.0f;
  int32_t MainFy = 0;
  int32_t StirrupFy = 0;
  std::array<int32_t, 5> Spec{};  // Spec1 to Spec5
  float SpecValue2 = 0.0f;
  float SpecValue1 = 0.0f;
  float SpecValue0 = 0.0f;
  int32_t OnWallLine = 0;
  float Length = 0.0f;
  int32_t IsArc = 0;
  float ArcX = 0.0f;
  float ArcY = 0.0f;
  float ArcZ = 0.0f;
  float Offset1 = 0.0f;
  float Offset2 = 0.0f;
};

struct OldColumn {
  OldBarCommon bar;
  int32_t AttrA = 0;
  int32_t AttrCode1 = 0;
  int32_t AttrCode2 = 0;
  float FloorConcGrade = 0.0f;
  int32_t MainFy = 0;
  int32_t StirrupFy = 0;
  std::array<int32_t, 4> Spec{};  // Spec1 to Spec4
  int32_t Attr1 = 0;
  int32_t Attr2 = 0;
  int32_t Attr3 = 0;
  int32_t Attr4 = 0;
  int32_t WallLineRef = 0;  // -1 when the column is on no wall line
  int32_t AttrPair1 = 0;
  int32_t AttrPair2 = 0;
};

struct OldBrace {
  OldBarCommon bar;
  int32_t AttrA = 0;
  int32_t AttrCode1 = 0;
  int32_t AttrCode2 = 0;
  float FloorConcGrade = 0.0f;
  int32_t MainFy = 0;
  int32_t StirrupFy = 0;
  std::array<int32_t, 3> Spec{};  // Spec1 to Spec3
};

struct OldWallBeam {
  int32_t Id = 0;
  int32_t SeqNo = 0;
  int32_t Floor = 0;
  int32_t Tower = 0;
  float Depth = 0.0f;
  float Length = 0.0f;
  int32_t MatCode = 0;
  int32_t ConcGrade = 0;
  int32_t GradeIndex = 0;
  std::vector<int32_t> Nodes;
  int32_t WallFloorNo = 0;
  int32_t IsArc = 0;
  float ArcX = 0.0f;
  float ArcY = 0.0f;
  float ArcZ = 0.0f;
};

struct OldWall {
  int32_t Id = 0;
  int32_t SeqNo = 0;
  int32_t Floor = 0;
  int32_t Tower = 0;
  float Dim1 = 0.0f;
  float Dim2 = 0.0f;
  float Dim3 = 0.0f;
  int32_t MatCode = 0;
  int32_t ConcGrade = 0;
  int32_t Rebar2Fy = 0;
  float SpecF16 = 0.0f;
  int32_t GradeIndex = 0;
  int32_t KindCode = 0;
  int32_t PanelAttr = 0;
  std::vector<int32_t> List1;
  std::vector<int32_t> List2;
  std::vector<int32_t> PanelNo;
  std::vector<int32_t> PanelSide;
  int32_t IsArc = 0;
  float ArcX = 0.0f;
  float ArcY = 0.0f;
  float ArcZ = 0.0f;
};

// Everything the old file holds, and the indexes built over it.
struct OldDesignData {
  using TowerKey = std::pair<int32_t, int32_t>;  // (floor, tower)
  static constexpr std::size_t kAuxiliaryBytes = 44;

  int32_t FloorCount = 0;
  std::vector<std::vector<OldTowerEntry>> TowerEntries;  // index floor - 1
  std::vector<std::vector<int32_t>> TowerNumbers;        // index floor - 1: 1 to its entries
  int32_t FloorRelations = 0;
  int32_t ZoneFloor = 1;
  int32_t MultiTower = 0;  // 1 when a floor has more than one tower entry
  std::map<int32_t, OldNode> Nodes;
  std::vector<std::array<char, kAuxiliaryBytes>> AuxiliaryRecords;  // read and kept; nothing asks for them
  std::vector<DsdFloorGroup> FloorLists;  // index floor - 1: beams, columns, braces, walls, wall-beams
  std::map<int32_t, OldBeam> Beams;
  std::map<int32_t, OldColumn> Columns;
  std::map<int32_t, OldBrace> Braces;
  std::map<int32_t, OldWallBeam> WallBeams;
  std::map<int32_t, OldWall> Walls;
  std::map<TowerKey, std::vector<int32_t>> TowerNodes;  // ascending, each node once
  std::map<TowerKey, float> TowerMass;
  std::set<int32_t> OverrideSet;
};

// Where and why the reader refused a file.
struct TodesQrxDamage {
  enum class Kind : uint8_t {
    kNegativeCount,    // a count below 0
    kCountBeyondFile,  // more entries than the bytes left can hold
    kEndedEarly,       // the file ends inside a value
    kSeqNoOutOfRange,  // a member's place outside 1 to its floor's count (value, limit)
    kAuxiliaryIndex,   // an auxiliary record's index outside 1 to their count (value, limit)
    kTooManyPairs,     // a related-tower list of more than ten pairs (value)
  };
  Kind kind = Kind::kEndedEarly;
  const wchar_t* section = L"";
  std::size_t offset = 0;  // the byte of the value refused, or where the missing one begins
  int64_t value = 0;
  int64_t limit = 0;  // the count the value must stay within, or the bytes left
};

// Reads the file's bytes into data, then runs the index pass. A refused file leaves data as a
// fresh OldDesignData and answers why.
std::optional<TodesQrxDamage> ReadTodesQrxBytes(std::string_view bytes, OldDesignData& data);

// The index pass: the nodes of each (floor, tower) from its members' nodes that lie on the
// member's floor (a node the table lacks gains a zero entry), sorted and each once; their summed
// masses; and each floor's tower numbers.
void BuildOldNodeIndex(OldDesignData& data);

}  // namespace kvq::output
