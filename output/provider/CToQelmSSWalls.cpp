// The record-set provider: coupling beams formed in walls, walls and their panels.
#include "output/designdata/AnalysisParameters.h"
#include "output/provider/CToQelmSS.h"
#include "output/provider/ProviderLookups.h"
#include "output/provider/Translations.h"

#include <algorithm>

using namespace kvq::output;

// Coupling beams formed in walls.

int CToQelmSS::GetFloorWallBeamCount(int floor) {
  // No free group is passed, so floor 0 gets no special treatment here, unlike in
  // GetFloorSlabCount.
  return CountOf(FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::WallBeams));
}
const int* CToQelmSS::GetFloorWallBeams(int floor) {
  // The count test keeps a null list from being dereferenced: FloorListOf answers null for a floor
  // without a group. The array stays owned by the provider.
  return GetFloorWallBeamCount(floor) != 0 ? FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::WallBeams)->data()
                                           : nullptr;
}
int CToQelmSS::GetWallBeamFloor(int id) { return RecordOf(data_.WallBeamMap, id).Floor; }
int CToQelmSS::GetWallBeamTower(int id) { return RecordOf(data_.WallBeamMap, id).Tower; }
int CToQelmSS::GetWallBeamBaseTower(int id) { return RecordOf(data_.WallBeamMap, id).BaseTower; }
int CToQelmSS::GetWallBeamSeqNo(int id) { return RecordOf(data_.WallBeamMap, id).SeqNo; }

int CToQelmSS::GetWallBeamWalls(int id, const int** walls) {
  const DsdWallBeam& wallBeam = RecordOf(data_.WallBeamMap, id);
  *walls = FirstOrNull(wallBeam.Walls);
  // The count is the stored WallCount, not the size of Walls. A caller loops up to it over the
  // returned pointer, so the record must hold at least that many entries.
  return wallBeam.WallCount;
}

int CToQelmSS::GetWallBeamWallFloorNo(int id) { return RecordOf(data_.WallBeamMap, id).WallFloorNo; }

int CToQelmSS::GetWallBeamArc(int id, float* x, float* y, float* z) {
  // Walls go through the same ArcAnswer in GetWallArc, so a change to that helper alters both
  // answers.
  return ArcAnswer(RecordOf(data_.WallBeamMap, id), x, y, z);
}

float CToQelmSS::GetWallBeamLength(int id) { return RecordOf(data_.WallBeamMap, id).Length; }
float CToQelmSS::GetWallBeamThickness(int id) { return RecordOf(data_.WallBeamMap, id).Thickness; }
float CToQelmSS::GetWallBeamClearHeight(int id) { return RecordOf(data_.WallBeamMap, id).ClearHeight; }
float CToQelmSS::GetWallBeamDepth(int id) { return RecordOf(data_.WallBeamMap, id).Depth; }

void CToQelmSS::GetWallBeamMaterial(int id, int* matKind, float* concGrade, float* steelGrade) {
  RecordSetMaterialAnswer(RecordOf(data_.WallBeamMap, id), matKind, concGrade, steelGrade);
}

int CToQelmSS::GetWallBeamMainRebar(int id) { return RecordOf(data_.WallBeamMap, id).MainRebar; }
int CToQelmSS::GetWallBeamStirrupRebar(int id) { return RecordOf(data_.WallBeamMap, id).StirrupRebar; }
int CToQelmSS::GetWallBeamFloorConcGrade(int id) {
  // The operation answers a whole number, so a fraction in the stored grade is not reported;
  // GetWallFloorValue does the same for walls.
  return TruncatedToInt(RecordOf(data_.WallBeamMap, id).FloorConcGrade);
}
int CToQelmSS::GetWallBeamSeisGrade(int id) { return RecordOf(data_.WallBeamMap, id).SeisGrade; }
int CToQelmSS::GetWallBeamSeisGrade2(int id) { return RecordOf(data_.WallBeamMap, id).SeisGrade2; }

int CToQelmSS::GetWallBeamNodes(int id, const int** list) {
  const DsdWallBeam& wallBeam = RecordOf(data_.WallBeamMap, id);
  *list = FirstOrNull(wallBeam.Nodes);
  // NodeCount is a stored field too and has to match the list that Nodes holds.
  return wallBeam.NodeCount;
}

float CToQelmSS::GetWallBeamValue28(int id) { return RecordOf(data_.WallBeamMap, id).Value28; }

// A main record lists at most its nine merged records; a merged one answers minus its main
// record's id and no list.
int CToQelmSS::GetWallBeamMerged(int id, const int** ids) {
  // The sign of MergeCount tells the two kinds of record apart. Only a positive count hands out
  // the list; zero or a negative value gives null, so the caller must test the sign before using
  // the answer as a length.
  const DsdWallBeam& wallBeam = RecordOf(data_.WallBeamMap, id);
  *ids = wallBeam.MergeCount > 0 ? wallBeam.Merged.data() : nullptr;
  // The cap works only upwards: a stored 12 answers 9, so the caller never reads past the fixed
  // list, while a merged record holding -57 passes through unchanged and points to main record 57.
  return std::min(wallBeam.MergeCount, DsdWallBeam::kMergedCapacity);
}

int CToQelmSS::GetWallBeamSpecA(int id) { return RecordOf(data_.WallBeamMap, id).SpecA; }
int CToQelmSS::GetWallBeamAttr156(int id) { return RecordOf(data_.WallBeamMap, id).Attr156; }
float CToQelmSS::GetWallBeamLiveReduce(int id) { return RecordOf(data_.WallBeamMap, id).LiveReduce; }
float CToQelmSS::GetWallBeamLiveGrav(int id) { return RecordOf(data_.WallBeamMap, id).LiveGrav; }
// Membership in a set decides this, not a field of the record, so an id without a wall-beam record
// simply answers 0 unless the set holds it.
int CToQelmSS::IsEnvelopeWallBeam(int id) { return data_.EnvWallBeams.contains(id) ? 1 : 0; }
float CToQelmSS::GetWallBeamSpecB(int id) { return RecordOf(data_.WallBeamMap, id).SpecB; }
int CToQelmSS::GetWallBeamSpecC(int id) { return RecordOf(data_.WallBeamMap, id).SpecC; }
int CToQelmSS::GetWallBeamSpecD(int id) { return RecordOf(data_.WallBeamMap, id).SpecD; }
int CToQelmSS::GetWallBeamBothSides(int id) { return RecordOf(data_.WallBeamMap, id).BothSides; }

int CToQelmSS::GetWallBeamSpecESplit(int id, int* hi, int* lo) {
  // One stored number carries two values. Both halves are written in either case, and the return
  // value is the bothSet mark, not a count.
  const Halves halves = SplitHalves(RecordOf(data_.WallBeamMap, id).SpecE);
  *hi = halves.hi;
  *lo = halves.lo;
  return halves.bothSet;
}

int CToQelmSS::GetWallBeamSpecF(int id) { return RecordOf(data_.WallBeamMap, id).SpecF; }

// The outputs run d0, d2, d1, d3, not in numeric order. DigitsAnswer is called in that same order,
// so swapping the middle two in one place alone would exchange two answers without a compile
// error.
void CToQelmSS::GetWallBeamDigits(int id, int* d0, int* d2, int* d1, int* d3) {
  DigitsAnswer(RecordOf(data_.WallBeamMap, id), d0, d2, d1, d3);
}

void CToQelmSS::GetWallBeamCaseLoads(int id, void* loads12) {
  const DsdWallBeam& wallBeam = RecordOf(data_.WallBeamMap, id);
  // Fills 12 bytes at loads12: case 8 as a float at offset 0, case 9 as a float at 4 and case 40
  // as a 32-bit integer at 8. The caller must supply that much room and read the third word as an
  // integer.
  CopyCaseLoads(loads12, wallBeam.Case8Load, wallBeam.Case9Load, wallBeam.Case40Load);
}

// Walls and their panels.

int CToQelmSS::GetFloorWallCount(int floor) {
  return CountOf(FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Walls));
}
const int* CToQelmSS::GetFloorWalls(int floor) {
  // Asking for the count first makes an empty or missing list answer null, so callers never get a
  // pointer to an empty array.
  return GetFloorWallCount(floor) != 0 ? FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Walls)->data() : nullptr;
}
int CToQelmSS::GetWallFloor(int id) { return RecordOf(data_.WallMap, id).Floor; }
int CToQelmSS::GetWallTower(int id) { return RecordOf(data_.WallMap, id).Tower; }
int CToQelmSS::GetWallBaseTower(int id) { return RecordOf(data_.WallMap, id).BaseTower; }
int CToQelmSS::GetWallSeqNo(int id) { return RecordOf(data_.WallMap, id).SeqNo; }

// The two lists run in parallel under one count: entry i of panelNos and entry i of sides describe
// the same panel.
int CToQelmSS::GetWallPanels(int id, const int** panelNos, const int** sides) {
  const DsdWall& wall = RecordOf(data_.WallMap, id);
  *panelNos = FirstOrNull(wall.PanelNo);
  *sides = FirstOrNull(wall.PanelSide);
  return wall.PanelCount;
}

// Gives the same sides and count as GetWallPanels but pairs them with PanelWall, so index i means
// the same panel in both answers. PanelNo, PanelWall and PanelSide therefore have to be kept in
// one order.
int CToQelmSS::GetWallPanelWalls(int id, const int** panelWalls, const int** sides) {
  const DsdWall& wall = RecordOf(data_.WallMap, id);
  *panelWalls = FirstOrNull(wall.PanelWall);
  *sides = FirstOrNull(wall.PanelSide);
  return wall.PanelCount;
}

int CToQelmSS::GetWallArc(int id, float* x, float* y, float* z) {
  return ArcAnswer(RecordOf(data_.WallMap, id), x, y, z);
}
float CToQelmSS::GetWallDim1(int id) { return RecordOf(data_.WallMap, id).Dim1; }
float CToQelmSS::GetWallDim2(int id) { return RecordOf(data_.WallMap, id).Dim2; }
float CToQelmSS::GetWallDim3(int id) { return RecordOf(data_.WallMap, id).Dim3; }
float CToQelmSS::GetWallDim4(int id) { return RecordOf(data_.WallMap, id).Dim4; }

void CToQelmSS::GetWallMaterial(int id, int* matKind, float* concGrade, float* steelGrade) {
  RecordSetMaterialAnswer(RecordOf(data_.WallMap, id), matKind, concGrade, steelGrade);
}

int CToQelmSS::GetWallSeisGrade(int id) { return RecordOf(data_.WallMap, id).SeisGrade; }
int CToQelmSS::GetWallSeisGrade2(int id) { return RecordOf(data_.WallMap, id).SeisGrade2; }

int CToQelmSS::GetWallFlag(int id, int which) {
  const DsdWall& wall = RecordOf(data_.WallMap, id);
  // Selectors 0 to 3 are worked out by comparison and give 0 or 1; 4 to 7 hand back the stored
  // field as it is, which need not be 0 or 1. With WallType 2, selector 2 answers 0 and selector 3
  // answers 1. An unknown selector answers 0.
  switch (which) {
    case 0: return wall.MatKind == 4 ? 1 : 0;
    case 1: return wall.MatKind == 1 ? 1 : 0;
    case 2: return wall.WallType == 1 ? 1 : 0;
    case 3: return wall.WallType == 2 ? 1 : 0;
    case 4: return wall.EndFlag;
    case 5: return wall.EdgeBeamFlag;
    case 6: return wall.EndFlag2;
    case 7: return wall.SpecH;
    default: return 0;
  }
}

float CToQelmSS::GetWallSpecNo(int id) { return RecordOf(data_.WallMap, id).SpecNo; }
int CToQelmSS::GetWallAttr64(int id) { return RecordOf(data_.WallMap, id).Attr64; }

int CToQelmSS::GetWallList1(int id, const int** list) {
  const DsdWall& wall = RecordOf(data_.WallMap, id);
  *list = FirstOrNull(wall.List1);
  // List1 and List2 have separate counts, so the length from here must not be used for the list of
  // GetWallList2.
  return wall.List1Count;
}

int CToQelmSS::GetWallList2(int id, const int** list) {
  const DsdWall& wall = RecordOf(data_.WallMap, id);
  *list = FirstOrNull(wall.List2);
  return wall.List2Count;
}

int CToQelmSS::GetWallMainRebar(int id) { return RecordOf(data_.WallMap, id).MainRebar; }
int CToQelmSS::GetWallRebar2(int id) { return RecordOf(data_.WallMap, id).Rebar2; }
int CToQelmSS::GetWallRebar3(int id) { return RecordOf(data_.WallMap, id).Rebar3; }
int CToQelmSS::GetWallRebar4(int id) { return RecordOf(data_.WallMap, id).Rebar4; }
float CToQelmSS::GetWallSpecF16(int id) { return RecordOf(data_.WallMap, id).SpecF16; }
int CToQelmSS::GetWallFloorValue(int id) { return TruncatedToInt(RecordOf(data_.WallMap, id).FloorWallValue); }

// Panels are keyed by the id of their wall, so a wall id goes in here, not a number from
// GetWallPanels' panelNos.
void CToQelmSS::GetPanelCorners(int wallId, int corners[4]) {
  const DsdPanel& panel = RecordOf(data_.PanelMap, wallId);
  // The whole of Corners is copied without a length check, so it must not hold more than the four
  // values the caller has room for.
  std::copy(panel.Corners.begin(), panel.Corners.end(), corners);
}

int CToQelmSS::GetPanelSubRegionCount(int wallId) {
  const DsdPanel* panel = FindRecord(data_.PanelMap, wallId);
  // An id without a panel counts as having no sub-regions. Callers can therefore loop from 0 up to
  // this count without checking for the panel first.
  return panel ? static_cast<int>(panel->SubRegions.size()) : 0;
}

// Works as GetSlabSubRegion does: the span is sized from the region, so the caller's buffer must
// take the whole list.
void CToQelmSS::GetPanelSubRegion(int wallId, int index, int* number, int* count, int* items) {
  *number = 0;
  const DsdPanel* panel = FindRecord(data_.PanelMap, wallId);
  if (const DsdIdList* region = SubRegionAt(panel ? &panel->SubRegions : nullptr, index))
    WriteSubRegion(*region, number, count, {items, region->Items.size()});
}

void CToQelmSS::GetPanelSubRegion(int wallId, int index, int* number, int* count, std::span<int> items) {
  *number = 0;
  const DsdPanel* panel = FindRecord(data_.PanelMap, wallId);
  // When the panel or the region is missing, only number has been written, as 0. A caller must
  // look at it before count, which then still holds its old value.
  if (const DsdIdList* region = SubRegionAt(panel ? &panel->SubRegions : nullptr, index))
    WriteSubRegion(*region, number, count, items);
}

int CToQelmSS::GetWallAttr164(int id) { return RecordOf(data_.WallMap, id).Attr164; }
float CToQelmSS::GetWallLiveReduce(int id) { return RecordOf(data_.WallMap, id).LiveReduce; }
float CToQelmSS::GetWallLiveGrav(int id) { return RecordOf(data_.WallMap, id).LiveGrav; }
int CToQelmSS::GetWallHasSubRegions(int id) { return RecordOf(data_.WallMap, id).HasSubRegions; }
// Walls have their own set, apart from the one IsEnvelopeWallBeam asks, so the two kinds of id
// must not be mixed.
int CToQelmSS::IsEnvelopeWall(int id) { return data_.EnvWalls.contains(id) ? 1 : 0; }
float CToQelmSS::GetWallEndValue(int id) { return RecordOf(data_.WallMap, id).EndValue; }
int CToQelmSS::GetWallSpecFlag(int id) { return RecordOf(data_.WallMap, id).SpecFlag; }
int CToQelmSS::GetWallEndValue2(int id) { return RecordOf(data_.WallMap, id).EndValue2; }
int CToQelmSS::GetWallHasList2Data(int id) { return RecordOf(data_.WallMap, id).HasList2Data; }
int CToQelmSS::GetWallSpecG(int id) { return RecordOf(data_.WallMap, id).SpecG; }

void CToQelmSS::GetWallDigits(int id, int* d0, int* d2, int* d1, int* d3) {
  // The order d0, d2, d1, d3 matches GetWallBeamDigits; keep both in step with DigitsAnswer.
  DigitsAnswer(RecordOf(data_.WallMap, id), d0, d2, d1, d3);
}

void CToQelmSS::GetWallCaseLoads(int id, void* loads12) {
  const DsdWall& wall = RecordOf(data_.WallMap, id);
  // Same 12-byte layout as for wall beams, so one reader can serve both.
  CopyCaseLoads(loads12, wall.Case8Load, wall.Case9Load, wall.Case40Load);
}
