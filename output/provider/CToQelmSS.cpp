// The record-set provider: construction, the tower floors and nodes, and the whole-model member
// queries. The members' own queries are in CToQelmSSBars.cpp, CToQelmSSWalls.cpp and
// CToQelmSSSlabs.cpp.
#include "output/provider/CToQelmSS.h"

#include "output/designdata/DesignDataFile.h"
#include "output/provider/ProviderLookups.h"
#include "services/ProjectFolders.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cstring>

using namespace kvq::output;

namespace {

using TowerList = std::array<int32_t, DsdTowerFloor::kListCapacity> DsdTowerFloor::*;

// A related-tower list of a tower floor the set holds: its count, never beyond the list's places,
// and the list; count 0 alone for a tower floor the set lacks.
void RelatedTowers(const DsdTowerFloor* record, int32_t DsdTowerFloor::*listCount, TowerList listFloors,
                   TowerList listTowers, int* count, const int** floors, const int** towers) {
  *count = 0;
  if (!record) return;
  *count = std::min(record->*listCount, DsdTowerFloor::kListCapacity);
  *floors = (record->*listFloors).data();
  *towers = (record->*listTowers).data();
}

}  // namespace

CToQelmSS::CToQelmSS() {
  ReadDesignData(data_, DesignDataPath(false));
  GetProjectFolders()->ReadAutoFile();
}

CToQelmSS::~CToQelmSS() = default;

// The floor is found by position and the tower by key, and just the second step can add: an
// unknown tower gets a new record, while an unknown floor stays unknown. The pointer goes into
// data_ itself, so a write through it changes what later queries answer.
DsdTowerFloor* CToQelmSS::TowerRecord(int floor, int tower) {
  auto* towers = AtPosition(data_.TowerFloors, floor);
  return towers ? &RecordOf(*towers, tower) : nullptr;
}

// The const twin of TowerRecord, for queries that must tell a missing tower from one whose fields
// are zero. The related-tower lists depend on that difference.
const DsdTowerFloor* CToQelmSS::FindTowerRecord(int floor, int tower) const {
  const auto* towers = AtPosition(data_.TowerFloors, floor);
  return towers ? FindRecord(*towers, tower) : nullptr;
}

int CToQelmSS::GetFloorCount() { return data_.FloorCount; }

// The tower's own parameter set has precedence; the base class answers for a tower that has none.
int CToQelmSS::GetParam101(int tower) {
  if (const StructureTowerInfo::STowPara* para = StructureTowerInfo::GetSTowPara(tower)) return para->StructSys.value;
  return CToQelm::GetParam101(tower);
}

// The 33rd to 35th parameter items of the tower: the count of 0.2V0 segments, the base shear and
// Vfmax factors (their four bytes as stored: floats), and the segments' first and last floors.
int CToQelmSS::GetTowerParams(int tower, int* a, const void** block1, const void** block2, int* b, int* c) {
  // A tower without parameters answers 0 and leaves the five outputs as the caller had them, so
  // the return value must be tested before they are read.
  const StructureTowerInfo::STowPara* para = StructureTowerInfo::GetSTowPara(tower);
  if (!para) return 0;
  *a = para->V02SegCount.value;
  *block1 = para->V02SegStart.value.data();
  *block2 = para->V02SegEnd.value.data();
  // The factor's bytes are copied, not converted, because the interface hands it out through an
  // int pointer. A factor of 1.0 thus arrives as the integer 1065353216, and the caller must copy
  // the bytes back into a float; a cast would give a wrong number.
  std::memcpy(b, &para->V02BaseShear.value, sizeof *b);
  std::memcpy(c, &para->V02VfmaxFactor.value, sizeof *c);
  return 1;
}

int CToQelmSS::GetFloorTowers(int floor, const int** towers) {
  const std::vector<int32_t>* list = AtPosition(data_.FloorTowers, floor);
  *towers = list ? FirstOrNull(*list) : nullptr;
  // A non-null pointer here also proves that the floor has a list, so the dereference needs no
  // test of its own. A floor outside the set and a floor with an empty list both answer 0 with a
  // null pointer.
  return *towers ? CountOf(*list) : 0;
}

// Goes through FindTowerRecord, so asking about an unknown tower leaves the set as it was. The
// member pointers choose which of the record's two relation lists is read; GetTowerRel2 differs
// just in them.
void CToQelmSS::GetTowerRel1(int floor, int tower, int* count, const int** floors, const int** towers) {
  RelatedTowers(FindTowerRecord(floor, tower), &DsdTowerFloor::Rel1Count, &DsdTowerFloor::Rel1Floor,
                &DsdTowerFloor::Rel1Tower, count, floors, towers);
}

void CToQelmSS::GetTowerRel2(int floor, int tower, int* count, const int** floors, const int** towers) {
  RelatedTowers(FindTowerRecord(floor, tower), &DsdTowerFloor::Rel2Count, &DsdTowerFloor::Rel2Floor,
                &DsdTowerFloor::Rel2Tower, count, floors, towers);
}

int CToQelmSS::GetNodeCount() { return static_cast<int>(data_.NodeMap.size()); }
int CToQelmSS::GetNodeKindFlag(int node) { return RecordOf(data_.NodeMap, node).KindFlag; }

const float* CToQelmSS::GetNodeCoords(int node) {
  const DsdNode& record = RecordOf(data_.NodeMap, node);
  // The coordinates are gathered in a static buffer shared by all providers of this class. The
  // next call, for whatever node, overwrites it, so a caller that compares two nodes must copy the
  // first answer or use GetNodeXYZ.
  nodeCoords_ = {record.X, record.Y, record.Z};
  return nodeCoords_.data();
}

void CToQelmSS::GetNodeXYZ(int node, float* x, float* y, float* z) {
  const DsdNode& record = RecordOf(data_.NodeMap, node);
  *x = record.X;
  *y = record.Y;
  *z = record.Z;
}

float CToQelmSS::GetNodeX(int node) { return RecordOf(data_.NodeMap, node).X; }
float CToQelmSS::GetNodeY(int node) { return RecordOf(data_.NodeMap, node).Y; }
float CToQelmSS::GetNodeZ(int node) { return RecordOf(data_.NodeMap, node).Z; }
int CToQelmSS::GetNodeNo(int node) { return RecordOf(data_.NodeMap, node).NodeNo; }
int CToQelmSS::GetNodeFloor(int node) { return RecordOf(data_.NodeMap, node).Floor; }

void CToQelmSS::GetNodeTotals(int node, float* t1, float* t2) {
  const DsdNode& record = RecordOf(data_.NodeMap, node);
  *t1 = record.Total1;
  *t2 = record.Total2;
}

// TowerRecord answers null for a floor outside the set, which is why the field is read through
// FieldOrZero and not through the pointer directly.
float CToQelmSS::GetTowerHeight(int floor, int tower) {
  return FieldOrZero(TowerRecord(floor, tower), &DsdTowerFloor::TowerHeight);
}

float CToQelmSS::GetTowerBottom(int floor, int tower) {
  return FieldOrZero(TowerRecord(floor, tower), &DsdTowerFloor::TowerBottom);
}

// The record is fetched before the selector is looked at, so even an unknown selector adds a
// missing tower to a known floor.
int CToQelmSS::GetTowerFloorFlag(int floor, int tower, int which) {
  const DsdTowerFloor* record = TowerRecord(floor, tower);
  if (!record) return 0;
  switch (which) {
    case 0: return record->Strengthened;
    case 1: return record->BottomZone;
    case 2: return record->Transition;
    case 3: return record->ConstrainedEdge;
    default: return 0;
  }
}

int CToQelmSS::GetTowerNodes(int floor, int tower, const int** nodes) {
  // The node lists have a map of their own, keyed by the pair of floor and tower and separate from
  // TowerFloors. Without an entry the answer is 0 and nodes is not written.
  const std::vector<int32_t>* list = FindRecord(data_.TowerNodes, {floor, tower});
  if (!list) return 0;
  *nodes = FirstOrNull(*list);
  return CountOf(*list);
}

float CToQelmSS::GetTowerMass(int floor, int tower) {
  return FieldOrZero(TowerRecord(floor, tower), &DsdTowerFloor::TotalMaxSum);
}

void CToQelmSS::GetTowerCaseSums(int floor, int tower, int* count, const int** codes, const float** sums) {
  const DsdTowerFloor* record = TowerRecord(floor, tower);
  if (!record) {
    *count = 0;
    *codes = nullptr;
    *sums = nullptr;
    return;
  }
  *count = std::min(record->CaseCount, DsdTowerFloor::kListCapacity);
  *codes = record->CaseCode.data();
  *sums = record->CaseSum.front().data();
}

void CToQelmSS::GetTowerCaseXY(int floor, int tower, float* a, float* b, float* c, float* d) {
  const DsdTowerFloor* record = TowerRecord(floor, tower);
  // Stands in for the record when the floor lies outside the set, so that the four outputs are
  // written on both paths.
  const DsdTowerFloor none;
  const DsdTowerFloor& values = record ? *record : none;
  *a = values.Case101X;
  *b = values.Case101Y;
  *c = values.Case103X;
  *d = values.Case103Y;
}

float CToQelmSS::GetTowerWeight1(int floor, int tower) {
  return FieldOrZero(TowerRecord(floor, tower), &DsdTowerFloor::Weight1);
}

float CToQelmSS::GetTowerWeight2(int floor, int tower) {
  return FieldOrZero(TowerRecord(floor, tower), &DsdTowerFloor::Weight2);
}

float CToQelmSS::GetTowerWeight3(int floor, int tower) {
  return FieldOrZero(TowerRecord(floor, tower), &DsdTowerFloor::Weight3);
}

int CToQelmSS::GetHasFloorRelations() { return data_.HasFloorRelations; }
int CToQelmSS::GetHasMultiTower() { return data_.HasMultiTower; }

// The answer counts pairs, not ints: 3 pairs mean 6 ints to read from the pointer, first and
// second by turns. With no pairs the pointer is not written. The assertion keeps padding out of
// the pair type, which such reading relies on.
int CToQelmSS::GetLinkNodePairs(const int** pairs) {
  static_assert(sizeof(data_.LinkNodePairs[0]) == 2 * sizeof(int), "a pair is two ints side by side");
  if (data_.LinkNodePairs.empty()) return 0;
  *pairs = &data_.LinkNodePairs.front().first;
  return static_cast<int>(data_.LinkNodePairs.size());
}

// The maps are asked in the order beam, column, brace, and the first that holds the id answers,
// even with a record of zeros that an earlier query added. For a column the count is the third
// place of Attr128, the one GetColumnAttr128 leaves out.
int CToQelmSS::GetMemberRigidCount(int id) {
  if (const DsdBeam* beam = FindRecord(data_.BeamMap, id)) return beam->RigidCount;
  if (const DsdColumn* column = FindRecord(data_.ColumnMap, id)) return column->Attr128[2];
  if (const DsdBrace* brace = FindRecord(data_.BraceMap, id)) return brace->RigidCount;
  return 0;
}

// Reads the same three id sets as IsEnvelopeBeam, IsEnvelopeColumn and IsEnvelopeBrace. The sets
// are separate from the member maps, and the test adds no member record.
int CToQelmSS::IsEnvelopeOfKind(int kind, int id) {
  switch (kind) {
    case kKindColumn: return data_.EnvColumns.contains(id) ? 1 : 0;
    case kKindBeam: return data_.EnvBeams.contains(id) ? 1 : 0;
    case kKindBrace: return data_.EnvBraces.contains(id) ? 1 : 0;
    default: return 0;
  }
}

// The same field that GetBraceSpec answers for selector 3.
int CToQelmSS::GetBraceSpecC(int id) { return RecordOf(data_.BraceMap, id).SpecC; }
