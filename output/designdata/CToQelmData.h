#pragma once
// The design-data record set: what the member design reads of one generated model. The
// calculation-data writer builds one over its analysis data store and writes it as the project's
// .2ds file (output/designdata/DesignDataFile.h); a provider reads one from that file and answers
// from it for its whole life. The set owns every container and every array inside its records.
//
// Records live in maps whose nodes never move, and the lists are vectors that are not resized
// once filled, so that the addresses of records and lists handed out stay valid while the set
// lives (a lookup that adds a record keeps every other address). The nodes of the maps and sets
// come from one buffer the set owns, which grows in large blocks and is released with the set.
#include "output/designdata/DsdRecords.h"

#include <cstdint>
#include <map>
#include <memory_resource>
#include <set>
#include <utility>
#include <vector>

class CPDataSS;

class CToQelmData {
 public:
  template <class Key, class Record>
  using RecordMap = std::pmr::map<Key, Record>;
  using IdSet = std::pmr::set<int32_t>;

  // Every container empty, every count and flag 0; source is the data store to build from (null
  // when the set is to be read from a file).
  explicit CToQelmData(CPDataSS* source = nullptr) : Source(source) {}
  CToQelmData(const CToQelmData&) = delete;
  CToQelmData& operator=(const CToQelmData&) = delete;
  // The tables whose entries own nothing outside the buffer are released with the buffer's blocks,
  // without a walk over their nodes.
  ~CToQelmData();

  // Fills TowerNodes and FloorTowers from the records (the reader's last step): the end nodes of
  // bars, the nodes of coupling beams in walls and the listed nodes of walls, each under the
  // (floor, tower) of its member when it lies on the member's floor; base nodes without a floor
  // under (0, 0). A node that NodeMap lacks gains a record of zeros. FloorTowers gets one list per
  // floor that both FloorCount and TowerFloors have.
  void BuildNodeIndex();

 private:
  // The nodes of the record maps and sets, released all at once with the set. Declared before
  // them, so that it outlives them.
  std::pmr::monotonic_buffer_resource records_;

 public:
  int32_t FloorCount = 0;
  std::pmr::vector<RecordMap<int32_t, DsdTowerFloor>> TowerFloors{&records_};  // index floor - 1; tower -> record
  std::vector<std::vector<int32_t>> FloorTowers;                               // index floor - 1; towers ascending
  RecordMap<std::pair<int32_t, int32_t>, std::vector<int32_t>> TowerNodes{&records_};  // (floor, tower) -> nodes
  IdSet EnvColumns{&records_};
  IdSet EnvBeams{&records_};
  IdSet EnvWalls{&records_};
  IdSet EnvWallBeams{&records_};
  IdSet EnvBraces{&records_};
  std::vector<std::pair<int32_t, int32_t>> LinkNodePairs;
  int32_t HasFloorRelations = 0;
  int32_t HasMultiTower = 0;
  RecordMap<int32_t, DsdNode> NodeMap{&records_};
  std::vector<DsdFloorGroup> FloorGroups;  // index floor - 1
  DsdFloorGroup FreeGroup;                 // members of no floor
  RecordMap<int32_t, DsdBeam> BeamMap{&records_};
  RecordMap<int32_t, DsdCompBeam> CompBeamMap{&records_};
  RecordMap<int32_t, DsdColumn> ColumnMap{&records_};
  RecordMap<int32_t, DsdBrace> BraceMap{&records_};
  RecordMap<int32_t, DsdWallBeam> WallBeamMap{&records_};
  RecordMap<int32_t, DsdWall> WallMap{&records_};
  RecordMap<int32_t, DsdPanel> PanelMap{&records_};
  RecordMap<int32_t, DsdSlab> SlabMap{&records_};
  RecordMap<int32_t, DsdLink> LinkMap{&records_};
  RecordMap<int32_t, DsdLink> NodeLinkMap{&records_};
  RecordMap<int32_t, int32_t> ElemNoMapA{&records_};
  RecordMap<int32_t, int32_t> ElemNoMapB{&records_};
  // The pipeline's maps, used while building and not stored.
  std::map<int32_t, std::vector<int32_t>> SlabElemNoMap;
  std::map<int32_t, int32_t> LinkBraceMap;
  std::map<int32_t, int32_t> LinkNodeMap;
  std::map<int32_t, int32_t> NodeLinkSrcMap;
  std::map<std::pair<int32_t, int32_t>, int32_t> SubRegionNoMap;
  int32_t Version = 0;  // version of the file read; 0 before reading
  CPDataSS* Source = nullptr;
};
