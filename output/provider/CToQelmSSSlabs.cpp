// The record-set provider: slabs, element numbers, links and the tower data.
#include "output/provider/CToQelmSS.h"
#include "output/provider/ProviderLookups.h"
#include "output/provider/Translations.h"
#include "tower/Tower.h"

#include <algorithm>

using namespace kvq::output;

// Floor 0 answers from FreeGroup, because that group is handed to FloorListOf here; the link and
// node-link counts below hand in none, so for them floor 0 is looked up like any other position.
int CToQelmSS::GetFloorSlabCount(int floor) {
  return CountOf(FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Slabs, &data_.FreeGroup));
}
const int* CToQelmSS::GetFloorSlabs(int floor) {
  // FloorListOf gives null for a floor without a group, so the count is tested before the result
  // is dereferenced. The pointer leads into the vector held in data_: the caller must not free it,
  // nor use it after Reload has replaced the provider.
  return GetFloorSlabCount(floor) != 0
             ? FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Slabs, &data_.FreeGroup)->data()
             : nullptr;
}
int CToQelmSS::GetSlabFloor(int id) { return RecordOf(data_.SlabMap, id).Floor; }
int CToQelmSS::GetSlabAttr108(int id) { return RecordOf(data_.SlabMap, id).Attr108; }
int CToQelmSS::GetSlabAttr116(int id) { return RecordOf(data_.SlabMap, id).Attr116; }

int CToQelmSS::GetSlabNodes(int id, const int** nodes) {
  const DsdSlab& slab = RecordOf(data_.SlabMap, id);
  *nodes = FirstOrNull(slab.Nodes);
  // The length comes from the stored NodeCount, not from the size of Nodes, so whoever fills the
  // record has to keep the two in step.
  return slab.NodeCount;
}

void CToQelmSS::GetSlabMaterial(int id, int* matKind, float* concGrade, float* steelGrade) {
  RecordSetMaterialAnswer(RecordOf(data_.SlabMap, id), matKind, concGrade, steelGrade);
}

int CToQelmSS::GetSlabAttr136(int id) { return RecordOf(data_.SlabMap, id).Attr136; }
int CToQelmSS::GetSlabSpecFlag(int id) { return RecordOf(data_.SlabMap, id).SpecFlag; }
int CToQelmSS::GetSlabSubCount(int id) { return RecordOf(data_.SlabMap, id).SubCount; }

// For an unknown id or a slab without sub-elements only count is written, as 0; the pointers,
// origin and axes keep what the caller had in them, so count must be checked first.
void CToQelmSS::GetSlabSubElements(int id, int* count, const int** subNo, const float** subPoints,
                                   const float** subLevel, float origin[3], float axes[9]) {
  *count = 0;
  const DsdSlab* slab = FindRecord(data_.SlabMap, id);
  if (!slab) return;
  *count = slab->SubCount;
  if (slab->SubCount == 0) return;
  *subNo = FirstOrNull(slab->SubNo);
  *subPoints = slab->SubPoints.empty() ? nullptr : slab->SubPoints.front().data();
  *subLevel = slab->SubLevel.empty() ? nullptr : slab->SubLevel.data();
  origin[0] = slab->OriginX;
  origin[1] = slab->OriginY;
  origin[2] = slab->OriginZ;
  // The three axes are laid end to end: X in axes[0] to axes[2], Y in 3 to 5, Z in 6 to 8. Each
  // must hold exactly three values, or it would run into its neighbour.
  std::copy(slab->AxisX.begin(), slab->AxisX.end(), axes);
  std::copy(slab->AxisY.begin(), slab->AxisY.end(), axes + 3);
  std::copy(slab->AxisZ.begin(), slab->AxisZ.end(), axes + 6);
}

int CToQelmSS::GetSlabHasSubRegions(int id) { return RecordOf(data_.SlabMap, id).HasSubRegions; }

int CToQelmSS::GetSlabSubRegionCount(int id) {
  const DsdSlab* slab = FindRecord(data_.SlabMap, id);
  return slab ? static_cast<int>(slab->SubRegions.size()) : 0;
}

// This overload has no length for the caller's buffer. It makes the span as long as the region
// itself, so the whole list is copied and items must have room for it.
void CToQelmSS::GetSlabSubRegion(int id, int index, int* number, int* count, int* items) {
  *number = 0;
  const DsdSlab* slab = FindRecord(data_.SlabMap, id);
  // An unknown slab becomes a null list and SubRegionAt then answers null, as it does when it
  // finds no region at the index. Number stays 0 in that case, while count and items are left
  // untouched.
  if (const DsdIdList* region = SubRegionAt(slab ? &slab->SubRegions : nullptr, index))
    WriteSubRegion(*region, number, count, {items, region->Items.size()});
}

// Copies no more than the span holds but still reports the full length: a region of 5 items read
// into a span of 3 writes 3 items and sets count to 5.
void CToQelmSS::GetSlabSubRegion(int id, int index, int* number, int* count, std::span<int> items) {
  *number = 0;
  const DsdSlab* slab = FindRecord(data_.SlabMap, id);
  if (const DsdIdList* region = SubRegionAt(slab ? &slab->SubRegions : nullptr, index))
    WriteSubRegion(*region, number, count, items);
}

int CToQelmSS::GetElemNoA(int key) {
  const int32_t* number = FindRecord(data_.ElemNoMapA, key);
  // A key that is not in the map answers 0, which the caller cannot tell from a stored 0.
  return number ? *number : 0;
}

int CToQelmSS::GetElemNoB(int key) {
  const int32_t* number = FindRecord(data_.ElemNoMapB, key);
  return number ? *number : 0;
}

int CToQelmSS::GetFloorLinkCount(int floor) {
  return CountOf(FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Links));
}
const int* CToQelmSS::GetFloorLinks(int floor) {
  return GetFloorLinkCount(floor) != 0 ? FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Links)->data() : nullptr;
}
int CToQelmSS::GetLinkFloor(int link) { return RecordOf(data_.LinkMap, link).Floor; }
int CToQelmSS::GetLinkTower(int link) { return RecordOf(data_.LinkMap, link).Tower; }
int CToQelmSS::GetLinkFloorNo(int link) { return RecordOf(data_.LinkMap, link).FloorNo; }
int CToQelmSS::GetLinkBraceId(int link) { return RecordOf(data_.LinkMap, link).BraceId; }

void CToQelmSS::GetLinkNodes(int link, int* nodeI, int* nodeJ) {
  const DsdLink& record = RecordOf(data_.LinkMap, link);
  *nodeI = record.NodeI;
  *nodeJ = record.NodeJ;
}

int CToQelmSS::GetLinkKind(int link) { return RecordOf(data_.LinkMap, link).Kind; }

int CToQelmSS::GetFloorNodeLinkCount(int floor) {
  return CountOf(FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::NodeLinks));
}
const int* CToQelmSS::GetFloorNodeLinks(int floor) {
  return GetFloorNodeLinkCount(floor) != 0 ? FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::NodeLinks)->data()
                                           : nullptr;
}
int CToQelmSS::GetNodeLinkFloor(int link) { return RecordOf(data_.NodeLinkMap, link).Floor; }
int CToQelmSS::GetNodeLinkTower(int link) { return RecordOf(data_.NodeLinkMap, link).Tower; }
int CToQelmSS::GetNodeLinkFloorNo(int link) { return RecordOf(data_.NodeLinkMap, link).FloorNo; }

void CToQelmSS::GetNodeLinkNodes(int link, int* nodeI, int* nodeJ) {
  // Node links use the same record type as links but live in a map of their own, so the ids to
  // pass here are those from GetFloorNodeLinks, not from GetFloorLinks.
  const DsdLink& record = RecordOf(data_.NodeLinkMap, link);
  *nodeI = record.NodeI;
  *nodeJ = record.NodeJ;
}

void CToQelmSS::LoadTowers() { StructureTowerInfo::Load(); }

// Tower data comes from StructureTowerInfo's static functions, not from data_. The record is
// handed out untyped, so the caller has to know its layout.
const void* CToQelmSS::GetTowerRecord(int floor, int tower) { return StructureTowerInfo::GetSTow(floor, tower); }
