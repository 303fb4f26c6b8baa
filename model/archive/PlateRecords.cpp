// Records of walls, slabs and the wall-beam and wall-column records.
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/archive/Records.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <memory>

namespace kvq::model::pmd {

namespace {

constexpr int kStoredWallBeamKeys = 3;  // the fourth key of each group is not stored

void PutWallIds(CArchive& ar, const WallIdList& walls) {
  ar << walls.count;
  Put(ar, walls.ids);
}

void GetWallIds(ArchiveReader& in, WallIdList& walls) {
  const int32_t count = in.Int();
  if (count < 0 || count > WallIdList::kCapacity) throw ArchiveRefused{LoadResString(kStrArchiveWallListCount).str()};
  walls.count = count;
  Get(in, walls.ids);
}

// Lists of pairs of int32: the count, then both numbers of each pair.
template <auto First, auto Second, class Pair>
void PutPairs(CArchive& ar, const std::vector<Pair>& pairs) {
  PutCount(ar, pairs.size());
  for (const Pair& pair : pairs) ar << pair.*First << pair.*Second;
}

template <auto First, auto Second, class Pair>
void GetPairs(ArchiveReader& in, std::vector<Pair>& pairs) {
  pairs.resize(static_cast<std::size_t>(in.Count(8)));
  for (Pair& pair : pairs) in.ar >> pair.*First >> pair.*Second;
}

constexpr auto PutElements = PutPairs<&WallElementRef::wallId, &WallElementRef::element, WallElementRef>;
constexpr auto GetElements = GetPairs<&WallElementRef::wallId, &WallElementRef::element, WallElementRef>;
constexpr auto PutPieces = PutPairs<&WallPiece::wallId, &WallPiece::pieceCode, WallPiece>;
constexpr auto GetPieces = GetPairs<&WallPiece::wallId, &WallPiece::pieceCode, WallPiece>;

// A list the slab keeps only when it has entries: written with count 0 when absent, and left
// absent when read with count 0.
template <class Entry, class PutList>
void PutOptional(CArchive& ar, const std::shared_ptr<std::vector<Entry>>& list, PutList putList) {
  putList(ar, list ? *list : std::vector<Entry>());
}

}  // namespace

void WriteWall(CArchive& ar, const CPWA& wall) {
  WritePlate(ar, wall);
  Put(ar, wall.corners);
  ar.PutAll(wall.openingStart, wall.openingSill, wall.openingWidth, wall.openingHeight);
  PutTable(ar, wall.lineLoads, [](CArchive& out, const auto& loads) { PutCaseLoads(out, loads); });
  ar.PutAll(wall.auxInt1, wall.wallBeamFactor, wall.auxInt2, wall.upperFloor, wall.shifted, wall.steelPlate, wall.offset,
            wall.auxFloat1, wall.auxFloat2);
  for (int k = 0; k < kStoredWallBeamKeys; ++k) ar << wall.wallBeamKeys1[k];
  for (int k = 0; k < kStoredWallBeamKeys; ++k) ar << wall.wallBeamKeys2[k];
}

void ReadWall(ArchiveReader& in, CPWA& wall) {
  ReadPlate(in, wall);
  Get(in, wall.corners);
  in.ar >> wall.openingStart >> wall.openingSill >> wall.openingWidth >> wall.openingHeight;
  GetTable(in, 8, [&](int32_t lineId) {
    GetCaseLoads(in, EntryAt(wall.lineLoads, lineId), in.store.loads, &CPLoadData::LineLoadAt);
  });
  in.ar >> wall.auxInt1 >> wall.wallBeamFactor >> wall.auxInt2 >> wall.upperFloor;
  if (in.After(kBefore3dMeshes)) in.ar >> wall.shifted >> wall.steelPlate >> wall.offset;
  in.ar >> wall.auxFloat1 >> wall.auxFloat2;
  for (int k = 0; k < kStoredWallBeamKeys; ++k) in.ar >> wall.wallBeamKeys1[k];
  for (int k = 0; k < kStoredWallBeamKeys; ++k) in.ar >> wall.wallBeamKeys2[k];
}

void WriteSlab(CArchive& ar, const CPSB& slab) {
  WritePlate(ar, slab);
  ar.PutAll(slab.slabKind, slab.slabSubKind, slab.deadPressure, slab.livePressure, slab.globalPoints, slab.skinFlag,
            slab.specialValue);
  PutOptional(ar, slab.attachedNodes, PutInts);
  PutOptional(ar, slab.loads, [](CArchive& out, const auto& loads) { PutCaseLoads(out, loads); });
}

void ReadSlab(ArchiveReader& in, CPSB& slab) {
  ReadPlate(in, slab);
  in.ar >> slab.slabKind >> slab.slabSubKind;
  if (in.After(kBefore3dMeshes)) in.ar >> slab.deadPressure >> slab.livePressure >> slab.globalPoints;
  if (in.After(kBeforeSkins)) in.ar >> slab.skinFlag;
  if (in.After(kBeforeSolids)) in.ar >> slab.specialValue;
  std::vector<int32_t> attached;
  GetInts(in, attached);
  if (!attached.empty()) slab.attachedNodes = std::make_shared<std::vector<int32_t>>(std::move(attached));
  if (!in.After(kBeforeSkins)) return;
  std::vector<CaseLoad<CPLoadPn>> loads;
  GetCaseLoads(in, loads, in.store.loads, &CPLoadData::PanelLoadAt);
  if (!loads.empty()) slab.loads = std::make_shared<std::vector<CaseLoad<CPLoadPn>>>(std::move(loads));
}

void WriteWallBeam(CArchive& ar, const WallBeamRecord& record) {
  ar << record.height << record.value << record.factor;
  PutWallIds(ar, record.firstWalls);
  PutWallIds(ar, record.secondWalls);
  PutElements(ar, record.elements);
  ar << record.sourceKey;
  Put(ar, record.values);
  Put(ar, record.cornerPoints);
  ar << record.intValue << record.depth;
  PutInts(ar, record.nodes);
}

void ReadWallBeam(ArchiveReader& in, WallBeamRecord& record) {
  in.ar >> record.height >> record.value >> record.factor;
  GetWallIds(in, record.firstWalls);
  GetWallIds(in, record.secondWalls);
  GetElements(in, record.elements);
  in.ar >> record.sourceKey;
  Get(in, record.values);
  Get(in, record.cornerPoints);
  in.ar >> record.intValue >> record.depth;
  if (in.After(kBeforeStages)) GetInts(in, record.nodes);
}

void WriteWallColumn(CArchive& ar, const WallColumnRecord& record) {
  Put(ar, record.values);
  PutPieces(ar, record.wallPieces);
  PutElements(ar, record.elements);
  ar << record.multiStoreyHeight;
  PutInts(ar, record.topNodes);
  PutInts(ar, record.bottomNodes);
}

void ReadWallColumn(ArchiveReader& in, WallColumnRecord& record) {
  Get(in, record.values);
  GetPieces(in, record.wallPieces);
  GetElements(in, record.elements);
  if (!in.After(kBeforeStages)) return;
  in.ar >> record.multiStoreyHeight;
  GetInts(in, record.topNodes);
  GetInts(in, record.bottomNodes);
}

}  // namespace kvq::model::pmd
