// The record-set provider: beams, columns and braces, and the beam loads of the analysis data.
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "output/designdata/AnalysisParameters.h"
#include "output/provider/CToQelmSS.h"
#include "output/provider/ProviderAccess.h"
#include "output/provider/ProviderLookups.h"
#include "output/provider/Translations.h"

#include <algorithm>
#include <vector>

using namespace kvq::output;

namespace {

// The loads of a beam of the analysis data store (loaded from the project's archive when the store
// holds no model), in the order the beam lists them; none for an id that is no beam there.
std::vector<BeamLoad> LoadsOfBeam(int id) {
  // The one source of both GetBeamLoads forms, so they agree on order and content. The list is
  // built anew at each call and returned by value; nothing of it is kept in the provider.
  std::vector<BeamLoad> loads;
  CPDataSS* model = ProviderModel();
  if (model == nullptr) return loads;
  CPDataSS& store = *model;
  // A floorCount of 0 is the sign that no model is loaded. Load has to come before the search
  // below, which would otherwise find no beam in an empty store.
  if (store.floorCount == 0) store.Load();
  // The id is looked up in the analysis store, not in BeamMap. A beam known to the record set can
  // therefore have no loads here, and asking adds no record to the set.
  const CPBE* beam = store.beams.Find(id);
  if (!beam) return loads;
  // Taken once before the loop, since the resultant of each load below is worked out over this
  // same length.
  const float length = beam->Length(0);
  for (const auto& [loadCase, load] : beam->lineLoads) {
    BeamLoad& out = loads.emplace_back();
    out.loadNo = loadCase;
    out.kind = load->Kind();
    out.projection = load->coordFlag;
    out.direction = load->direction;
    out.pointCount = load->pointCount;
    // Every point place is copied, whatever pointCount says, so a reader needs pointCount to know
    // how many count. Positions fill the first half of values and load values the second: with
    // four places, point 1 has its position in values[1] and its value in values[5].
    for (int k = 0; k < CPLoadLn::kMaxPoints; ++k) {
      out.values[static_cast<std::size_t>(k)] = load->points[k][CPLoadLn::kPosition];
      out.values[static_cast<std::size_t>(CPLoadLn::kMaxPoints + k)] = load->points[k][CPLoadLn::kValue];
    }
    // Worked out here because the length belongs to the beam and is not carried in BeamLoad, so a
    // caller could not derive the resultant from the record alone.
    out.resultant = load->Resultant(length);
  }
  return loads;
}

}  // namespace

// Beams.

int CToQelmSS::GetFloorBeamCount(int floor) {
  // The free group is passed as well, which lets beams outside the floor groups be asked for. The
  // column and brace counterparts pass none.
  return CountOf(FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Beams, &data_.FreeGroup));
}
const int* CToQelmSS::GetFloorBeams(int floor) {
  // The count is tested first because the list itself may be null. A count other than zero proves
  // that it exists and has elements, so data() can be called on it. The pointer leads into the
  // set's own list, not into a copy.
  return GetFloorBeamCount(floor) != 0
             ? FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Beams, &data_.FreeGroup)->data()
             : nullptr;
}
int CToQelmSS::GetBeamFloor(int id) { return RecordOf(data_.BeamMap, id).Floor; }
int CToQelmSS::GetBeamTower(int id) { return RecordOf(data_.BeamMap, id).Tower; }
int CToQelmSS::GetBeamBaseTower(int id) { return RecordOf(data_.BeamMap, id).BaseTower; }
int CToQelmSS::GetBeamSeqNo(int id) { return RecordOf(data_.BeamMap, id).SeqNo; }
int CToQelmSS::GetBeamDesignFloor(int id) { return RecordOf(data_.BeamMap, id).DesignFloor; }
int CToQelmSS::GetBeamFloorNo(int id) { return RecordOf(data_.BeamMap, id).FloorNo; }
int CToQelmSS::GetBeamSectId(int id) { return RecordOf(data_.BeamMap, id).SectId; }

void CToQelmSS::GetBeamEndNodes(int id, int* nodeI, int* nodeJ) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  *nodeI = beam.NodeI;
  *nodeJ = beam.NodeJ;
}

int CToQelmSS::GetBeamArc(int id, float* x, float* y, float* z) {
  return ArcAnswer(RecordOf(data_.BeamMap, id), x, y, z);
}

// Beams, columns and braces share this helper, so a change to it alters the material answer of all
// three kinds. Columns and braces add their SpecA to it.
void CToQelmSS::GetBeamMaterial(int id, int* matKind, float* concGrade, float* steelGrade) {
  RecordSetMaterialAnswer(RecordOf(data_.BeamMap, id), matKind, concGrade, steelGrade);
}

int CToQelmSS::GetBeamSpec(int id, int which) {
  // Selector 6 is answered before RecordOf is reached, so asking whether a beam is in CompBeamMap
  // adds no beam record. The other selectors, even unknown ones, do add a missing beam.
  if (which == 6) return data_.CompBeamMap.contains(id) ? 1 : 0;
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  switch (which) {
    case 1: return beam.SpecKind;
    // CouplingCode packs several decimal digits. This takes the units, and GetBeamCouplingTens
    // takes the tens: a code of 123 gives 3 here and 2 there.
    case 2: return beam.CouplingCode % 10;
    case 3: return beam.SpecSel;
    case 4: return beam.SpecUnits;
    case 5: return beam.SpecTens;
    case 7: return beam.Spec23Is1;
    default: return 0;
  }
}

float CToQelmSS::GetBeamSpecF(int id, int which) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  switch (which) {
    case 0: return beam.SpecF9;
    case 1: return beam.SpecF8;
    case 2: return beam.Attr96;
    // An unknown selector gives 1 here, where GetBeamSpec gives 0. An unknown beam is a different
    // case: its new record of zeros answers 0 for selectors 0 to 2.
    default: return 1.0f;
  }
}

int CToQelmSS::GetBeamSeisGrade(int id) { return RecordOf(data_.BeamMap, id).SeisGrade; }
int CToQelmSS::GetBeamSeisGrade2(int id) { return RecordOf(data_.BeamMap, id).SeisGrade2; }

// The two fields are held in coded form and must pass through DecodedAttrCode before they are
// handed out. Columns and braces do the same with their Attr64 and Attr68, while their Attr60 goes
// out as stored.
void CToQelmSS::GetBeamAttrCodes(int id, int* code1, int* code2) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  *code1 = DecodedAttrCode(beam.Attr56);
  *code2 = DecodedAttrCode(beam.Attr60);
}

// The interface wants an int, so the stored grade passes through TruncatedToInt and a fraction in
// it does not reach the caller. GetBeamMaterial is the query that hands out grades as floats.
int CToQelmSS::GetBeamFloorConcGrade(int id) { return TruncatedToInt(RecordOf(data_.BeamMap, id).FloorConcGrade); }
int CToQelmSS::GetBeamMainRebar(int id) { return RecordOf(data_.BeamMap, id).MainRebar; }
int CToQelmSS::GetBeamStirrupRebar(int id) { return RecordOf(data_.BeamMap, id).StirrupRebar; }
float CToQelmSS::GetBeamLength(int id) { return RecordOf(data_.BeamMap, id).Length; }

void CToQelmSS::GetBeamOffsets(int id, float* offset1, float* offset2) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  *offset1 = beam.Offset1;
  *offset2 = beam.Offset2;
}

void CToQelmSS::GetBeamForces(int id, float* a, float* b) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  *a = beam.ForceA;
  *b = beam.ForceB;
}

void CToQelmSS::GetBeamEndZones(int id, float zoneI[3], float zoneJ[3]) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  std::copy_n(beam.EndZone.begin(), 3, zoneI);
  std::copy_n(beam.EndZone.begin() + 3, 3, zoneJ);
}

// The remainder by 100 drops the higher digits before the division drops the units: 123 becomes 23
// and then 2. Dividing first would need a remainder by 10 afterwards to keep the hundreds out.
int CToQelmSS::GetBeamCouplingTens(int id) { return RecordOf(data_.BeamMap, id).CouplingCode % 100 / 10; }
float CToQelmSS::GetBeamLiveReduce(int id) { return RecordOf(data_.BeamMap, id).LiveReduce; }
float CToQelmSS::GetBeamLiveGrav(int id) { return RecordOf(data_.BeamMap, id).LiveGrav; }

// The first factor whose case lies strictly within 0.001 of the case number, the bounds computed
// in single precision as the cases are held.
int CToQelmSS::GetBeamCaseFactor(int id, int caseNo, float* factor) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  // A beam without case factors is answered at once. As at the end of the method, a 0 leaves
  // factor unwritten, so the caller must test the result or set a default beforehand.
  if (beam.CaseFactorCount <= 0) return 0;
  const float number = static_cast<float>(caseNo);
  const float low = number - 0.001f;
  const float high = number + 0.001f;
  for (const DsdCaseFactor& entry : beam.CaseFactors) {
    // For case 8 the bounds are about 7.999 and 8.001, so a case held as 8.0005 matches and one
    // held as 8.002 does not. If two entries match, the earlier one in the record gives the
    // factor.
    if (entry.Case > low && entry.Case < high) {
      *factor = entry.Factor;
      return 1;
    }
  }
  return 0;
}

int CToQelmSS::GetBeamCompBeam(int id, int* comb0, int* comb1, int* comb2, int* comb3, int* comb4, int* comb5,
                               int* comb6, int* comb7, int* comb8, int* comb9) {
  // Just a search: being absent from CompBeamMap is itself the answer, and adding a record would
  // make GetBeamSpec with selector 6 answer 1 from then on. On 0 the ten outputs are not written.
  const DsdCompBeam* comp = FindRecord(data_.CompBeamMap, id);
  if (!comp) return 0;
  *comb0 = comp->Comb0;
  *comb1 = comp->Comb1;
  *comb2 = comp->Comb2;
  *comb3 = comp->Comb3;
  *comb4 = comp->Comb4;
  *comb5 = comp->Comb5;
  *comb6 = comp->Comb6;
  *comb7 = comp->Comb7;
  *comb8 = comp->Comb8;
  *comb9 = comp->Comb9;
  return 1;
}

// Tests the id set alone, so an id can be asked about without a beam record being added for it.
int CToQelmSS::IsEnvelopeBeam(int id) { return data_.EnvBeams.contains(id) ? 1 : 0; }
float CToQelmSS::GetBeamSpecF15(int id) { return RecordOf(data_.BeamMap, id).SpecF15; }
int CToQelmSS::GetBeamSpec18Is1(int id) { return RecordOf(data_.BeamMap, id).Spec18Is1; }
int CToQelmSS::GetBeamSpec19(int id) { return RecordOf(data_.BeamMap, id).Spec19; }

void CToQelmSS::GetBeamSpec21And22(int id, int* a, int* b) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  *a = beam.Spec21;
  *b = beam.Spec22;
}

int CToQelmSS::GetBeamSpec20(int id) { return RecordOf(data_.BeamMap, id).Spec20; }

// One stored field carries two numbers. Both halves are written in any case; the return value is
// the bothSet mark of the split, so a 0 does not mean that hi and lo were left untouched.
int CToQelmSS::GetBeamSpec24Split(int id, int* hi, int* lo) {
  const Halves halves = SplitHalves(RecordOf(data_.BeamMap, id).Spec24);
  *hi = halves.hi;
  *lo = halves.lo;
  return halves.bothSet;
}

int CToQelmSS::GetBeamSpec25(int id) { return RecordOf(data_.BeamMap, id).Spec25; }
float CToQelmSS::GetBeamAHwRatio(int id) { return RecordOf(data_.BeamMap, id).AHwRatio; }

// The loads go into parallel arrays: index i describes the same load in each of them. An id
// without loads in the analysis data answers 0 and writes nothing.
int CToQelmSS::GetBeamLoads(int id, int* loadNo, int* kind, int* projection, int* direction, int* pointCount,
                            float* values, float* resultant) {
  const std::vector<BeamLoad> loads = LoadsOfBeam(id);
  for (std::size_t i = 0; i < loads.size(); ++i) {
    loadNo[i] = loads[i].loadNo;
    kind[i] = loads[i].kind;
    projection[i] = loads[i].projection;
    direction[i] = loads[i].direction;
    pointCount[i] = loads[i].pointCount;
    // Each load takes eight floats of values, so load 2 starts at place 16: its positions are in
    // places 16 to 19 and its load values in 20 to 23.
    std::copy(loads[i].values.begin(), loads[i].values.end(), values + 8 * i);
    resultant[i] = loads[i].resultant;
  }
  return static_cast<int>(loads.size());
}

int CToQelmSS::GetBeamLoads(int id, std::span<BeamLoad> out) {
  const std::vector<BeamLoad> loads = LoadsOfBeam(id);
  // The smaller of the two sizes bounds the copy: with 5 loads and room for 3, the first 3 are
  // written and 5 is answered. An empty span writes nothing, so a first call with one can ask for
  // the size, at the price of building the list twice.
  std::copy_n(loads.begin(), std::min(loads.size(), out.size()), out.begin());
  return static_cast<int>(loads.size());
}

// The third output is d1 and the second d2, in this signature and in the call below. All four have
// the same type, so the compiler would not notice if two of them were swapped.
void CToQelmSS::GetBeamDigits(int id, int* d0, int* d2, int* d1, int* d3) {
  DigitsAnswer(RecordOf(data_.BeamMap, id), d0, d2, d1, d3);
}

int CToQelmSS::GetBeamSpec27Is1(int id) { return RecordOf(data_.BeamMap, id).Spec27Is1; }
int CToQelmSS::GetBeamSpec28(int id) { return RecordOf(data_.BeamMap, id).Spec28; }
int CToQelmSS::GetBeamSpec29(int id) { return RecordOf(data_.BeamMap, id).Spec29; }
float CToQelmSS::GetBeamSpecF30(int id) { return RecordOf(data_.BeamMap, id).SpecF30; }

int CToQelmSS::GetBeamBarRig(int id, void* values24) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  // The values are copied whether or not HasBarRig is set; the flag returned afterwards is what
  // tells the caller about them.
  CopyBarRig(values24, beam.BarRig);
  return beam.HasBarRig;
}

void CToQelmSS::GetBeamCaseLoads(int id, void* loads12) {
  const DsdBeam& beam = RecordOf(data_.BeamMap, id);
  // The order is fixed: case 8, then 9, then 40. The column and brace forms pass their loads in
  // the same order, so one reader of the buffer serves the three kinds.
  CopyCaseLoads(loads12, beam.Case8Load, beam.Case9Load, beam.Case40Load);
}

int CToQelmSS::GetBeamFire(int id, int* fire1, int* fireNo, int* fire2, int* fire3, int* fire4) {
  return FireAnswer(RecordOf(data_.BeamMap, id), fire1, fireNo, fire2, fire3, fire4);
}

// Columns.

int CToQelmSS::GetFloorColumnCount(int floor) {
  // No free group is passed here, so columns can be listed for the floor groups alone, unlike
  // beams.
  return CountOf(FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Columns));
}
const int* CToQelmSS::GetFloorColumns(int floor) {
  // As for beams, the count guards the dereference: a null list and an empty one both end in a
  // null pointer.
  return GetFloorColumnCount(floor) != 0 ? FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Columns)->data()
                                         : nullptr;
}
int CToQelmSS::GetColumnFloor(int id) { return RecordOf(data_.ColumnMap, id).Floor; }
int CToQelmSS::GetColumnTower(int id) { return RecordOf(data_.ColumnMap, id).Tower; }
int CToQelmSS::GetColumnBaseTower(int id) { return RecordOf(data_.ColumnMap, id).BaseTower; }
int CToQelmSS::GetColumnSeqNo(int id) { return RecordOf(data_.ColumnMap, id).SeqNo; }
int CToQelmSS::GetColumnDesignFloor(int id) { return RecordOf(data_.ColumnMap, id).DesignFloor; }
int CToQelmSS::GetColumnFloorNo(int id) { return RecordOf(data_.ColumnMap, id).FloorNo; }
int CToQelmSS::GetColumnSectId(int id) { return RecordOf(data_.ColumnMap, id).SectId; }

void CToQelmSS::GetColumnEndNodes(int id, int* nodeI, int* nodeJ) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  *nodeI = column.NodeI;
  *nodeJ = column.NodeJ;
}

void CToQelmSS::GetColumnMaterial(int id, int* matKind, float* concGrade, float* steelGrade, float* specA) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  RecordSetMaterialAnswer(column, matKind, concGrade, steelGrade);
  *specA = static_cast<float>(column.SpecA);
}

int CToQelmSS::GetColumnSeisGrade(int id) { return RecordOf(data_.ColumnMap, id).SeisGrade; }
int CToQelmSS::GetColumnSeisGrade2(int id) { return RecordOf(data_.ColumnMap, id).SeisGrade2; }

void CToQelmSS::GetColumnAttrs(int id, float* a1, float* a2, float* a3, float* a4, float* lengthX, float* lengthY) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  *a1 = column.Attr100[0];
  *a2 = column.Attr100[1];
  *a3 = column.Attr100[2];
  *a4 = column.Attr100[3];
  *lengthX = column.LengthX;
  *lengthY = column.LengthY;
}

// Selectors run from 1 to 7, and their meaning differs from that of the same numbers in
// GetBeamSpec and GetBraceSpec.
int CToQelmSS::GetColumnSpec(int id, int which) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  switch (which) {
    case 1: return column.SpecB;
    case 2: return column.SpecC;
    case 3: return column.SpecD;
    case 4: return column.Zero96;
    case 5: return column.SpecF;
    case 6: return column.SpecI;
    case 7: return column.SpecN;
    // An unknown selector gives -1 for columns, while beams and braces give 0. Code that handles
    // the three kinds alike has to allow for both.
    default: return -1;
  }
}

int CToQelmSS::GetColumnOnWallLine(int id) { return RecordOf(data_.ColumnMap, id).OnWallLine; }
int CToQelmSS::GetColumnAttr60(int id) { return RecordOf(data_.ColumnMap, id).Attr60; }

void CToQelmSS::GetColumnAttrCodes(int id, int* code1, int* code2) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  *code1 = DecodedAttrCode(column.Attr64);
  *code2 = DecodedAttrCode(column.Attr68);
}

int CToQelmSS::GetColumnFloorConcGrade(int id) { return TruncatedToInt(RecordOf(data_.ColumnMap, id).FloorConcGrade); }
int CToQelmSS::GetColumnMainRebar(int id) { return RecordOf(data_.ColumnMap, id).MainRebar; }
int CToQelmSS::GetColumnStirrupRebar(int id) { return RecordOf(data_.ColumnMap, id).StirrupRebar; }

// Hands out the first two places of Attr128. The third is read by GetMemberRigidCount as the
// column's rigid count, so the array's order matters to both methods.
void CToQelmSS::GetColumnAttr128(int id, int* a, int* b) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  *a = column.Attr128[0];
  *b = column.Attr128[1];
}

void CToQelmSS::GetColumnOffsets(int id, float* offset1, float* offset2) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  *offset1 = column.Offset1;
  *offset2 = column.Offset2;
}

void CToQelmSS::GetColumnSpecGH(int id, float* g, float* h) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  *g = column.SpecG;
  *h = column.SpecH;
}

float CToQelmSS::GetColumnSpecE(int id) { return RecordOf(data_.ColumnMap, id).SpecE; }
int CToQelmSS::GetColumnBeamListed(int id) { return RecordOf(data_.ColumnMap, id).BeamListed; }
float CToQelmSS::GetColumnLiveReduce(int id) { return RecordOf(data_.ColumnMap, id).LiveReduce; }
float CToQelmSS::GetColumnLiveGrav(int id) { return RecordOf(data_.ColumnMap, id).LiveGrav; }
int CToQelmSS::IsEnvelopeColumn(int id) { return data_.EnvColumns.contains(id) ? 1 : 0; }
float CToQelmSS::GetColumnSpecJ(int id) { return RecordOf(data_.ColumnMap, id).SpecJ; }
// SpecK is an array counted from 0, while the method names count from 1: K1 is place 0, K2 is
// place 1, and GetColumnSpecK34 gives places 2 and 3 together.
int CToQelmSS::GetColumnSpecK1(int id) { return RecordOf(data_.ColumnMap, id).SpecK[0]; }
int CToQelmSS::GetColumnSpecK2(int id) { return RecordOf(data_.ColumnMap, id).SpecK[1]; }

void CToQelmSS::GetColumnSpecK34(int id, int* a, int* b) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  *a = column.SpecK[2];
  *b = column.SpecK[3];
}

int CToQelmSS::GetColumnSpecL(int id) { return RecordOf(data_.ColumnMap, id).SpecL; }
int CToQelmSS::GetColumnSpecM(int id) { return RecordOf(data_.ColumnMap, id).SpecM; }
float CToQelmSS::GetColumnAHwRatio(int id) { return RecordOf(data_.ColumnMap, id).AHwRatio; }

void CToQelmSS::GetColumnDigits(int id, int* d0, int* d2, int* d1, int* d3) {
  DigitsAnswer(RecordOf(data_.ColumnMap, id), d0, d2, d1, d3);
}

int CToQelmSS::GetColumnSpecO(int id) { return RecordOf(data_.ColumnMap, id).SpecO; }
int CToQelmSS::GetColumnSpecP(int id) { return RecordOf(data_.ColumnMap, id).SpecP; }
int CToQelmSS::GetColumnSpecQ(int id) { return RecordOf(data_.ColumnMap, id).SpecQ; }
float CToQelmSS::GetColumnSpecR(int id) { return RecordOf(data_.ColumnMap, id).SpecR; }

int CToQelmSS::GetColumnBarRig(int id, void* values24) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  // Copied before the flag is returned and regardless of it, as for beams.
  CopyBarRig(values24, column.BarRig);
  return column.HasBarRig;
}

void CToQelmSS::GetColumnCaseLoads(int id, void* loads12) {
  const DsdColumn& column = RecordOf(data_.ColumnMap, id);
  CopyCaseLoads(loads12, column.Case8Load, column.Case9Load, column.Case40Load);
}

int CToQelmSS::GetColumnFire(int id, int* fire1, int* fireNo, int* fire2, int* fire3, int* fire4) {
  // The fire answer is shared by beams, columns and braces, so the outputs and the return value
  // follow one rule for the three kinds.
  return FireAnswer(RecordOf(data_.ColumnMap, id), fire1, fireNo, fire2, fire3, fire4);
}

// Braces.

int CToQelmSS::GetFloorBraceCount(int floor) {
  return CountOf(FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Braces));
}
const int* CToQelmSS::GetFloorBraces(int floor) {
  // The two calls look up the same list, and nothing changes the set between them, so a count
  // other than zero still holds when data() is called.
  return GetFloorBraceCount(floor) != 0 ? FloorListOf(data_.FloorGroups, floor, &DsdFloorGroup::Braces)->data()
                                        : nullptr;
}
int CToQelmSS::GetBraceFloor(int id) { return RecordOf(data_.BraceMap, id).Floor; }
int CToQelmSS::GetBraceTower(int id) { return RecordOf(data_.BraceMap, id).Tower; }
int CToQelmSS::GetBraceBaseTower(int id) { return RecordOf(data_.BraceMap, id).BaseTower; }
int CToQelmSS::GetBraceSeqNo(int id) { return RecordOf(data_.BraceMap, id).SeqNo; }
int CToQelmSS::GetBraceDesignFloor(int id) { return RecordOf(data_.BraceMap, id).DesignFloor; }
int CToQelmSS::GetBraceFloorNo(int id) { return RecordOf(data_.BraceMap, id).FloorNo; }
int CToQelmSS::GetBraceSectId(int id) { return RecordOf(data_.BraceMap, id).SectId; }

void CToQelmSS::GetBraceEndNodes(int id, int* nodeI, int* nodeJ) {
  const DsdBrace& brace = RecordOf(data_.BraceMap, id);
  *nodeI = brace.NodeI;
  *nodeJ = brace.NodeJ;
}

void CToQelmSS::GetBraceMaterial(int id, int* matKind, float* concGrade, float* steelGrade, float* specA) {
  const DsdBrace& brace = RecordOf(data_.BraceMap, id);
  // The shared helper fills the first three outputs. SpecA is no part of it and is converted to
  // float on its own afterwards, as in GetColumnMaterial.
  RecordSetMaterialAnswer(brace, matKind, concGrade, steelGrade);
  *specA = static_cast<float>(brace.SpecA);
}

int CToQelmSS::GetBraceSeisGrade(int id) { return RecordOf(data_.BraceMap, id).SeisGrade; }
int CToQelmSS::GetBraceSeisGrade2(int id) { return RecordOf(data_.BraceMap, id).SeisGrade2; }

void CToQelmSS::GetBraceAttrs(int id, int* a1, int* a2, float* lengthX, float* lengthY) {
  const DsdBrace& brace = RecordOf(data_.BraceMap, id);
  *a1 = brace.Attr100;
  *a2 = brace.Attr104;
  *lengthX = brace.LengthX;
  *lengthY = brace.LengthY;
}

int CToQelmSS::GetBraceSpec(int id, int which) {
  const DsdBrace& brace = RecordOf(data_.BraceMap, id);
  switch (which) {
    case 1: return brace.SpecB;
    case 2: return brace.CrossLayout;
    case 3: return brace.SpecC;
    case 4: return brace.SpecD;
    case 5: return brace.SpecG;
    // SpecM is one field offered as two yes-or-no answers. A value of 1 gives 1 for selector 6 and
    // 0 for selector 7, a value of 2 gives the reverse, and other values give 0 for both.
    case 6: return brace.SpecM == 1 ? 1 : 0;
    case 7: return brace.SpecM == 2 ? 1 : 0;
    default: return 0;
  }
}

int CToQelmSS::GetBraceAttr60(int id) { return RecordOf(data_.BraceMap, id).Attr60; }

void CToQelmSS::GetBraceAttrCodes(int id, int* code1, int* code2) {
  const DsdBrace& brace = RecordOf(data_.BraceMap, id);
  *code1 = DecodedAttrCode(brace.Attr64);
  *code2 = DecodedAttrCode(brace.Attr68);
}

int CToQelmSS::GetBraceFloorConcGrade(int id) { return TruncatedToInt(RecordOf(data_.BraceMap, id).FloorConcGrade); }
int CToQelmSS::GetBraceMainRebar(int id) { return RecordOf(data_.BraceMap, id).MainRebar; }
int CToQelmSS::GetBraceStirrupRebar(int id) { return RecordOf(data_.BraceMap, id).StirrupRebar; }
float CToQelmSS::GetBraceLiveReduce(int id) { return RecordOf(data_.BraceMap, id).LiveReduce; }
float CToQelmSS::GetBraceLiveGrav(int id) { return RecordOf(data_.BraceMap, id).LiveGrav; }
// Like the beam and column forms, this asks the id set and not BraceMap. IsEnvelopeOfKind gives
// the same answer for the brace kind.
int CToQelmSS::IsEnvelopeBrace(int id) { return data_.EnvBraces.contains(id) ? 1 : 0; }
int CToQelmSS::GetBraceSpecF(int id) { return RecordOf(data_.BraceMap, id).SpecF; }
float CToQelmSS::GetBraceSpecE(int id) { return RecordOf(data_.BraceMap, id).SpecE; }
int CToQelmSS::GetBraceSpecH(int id) { return RecordOf(data_.BraceMap, id).SpecH; }
int CToQelmSS::GetBraceSpecI(int id) { return RecordOf(data_.BraceMap, id).SpecI; }

void CToQelmSS::GetBraceSpecJK(int id, int* j, int* k) {
  const DsdBrace& brace = RecordOf(data_.BraceMap, id);
  *j = brace.SpecJ;
  *k = brace.SpecK;
}

int CToQelmSS::GetBraceZero164(int id) { return RecordOf(data_.BraceMap, id).Zero164; }
int CToQelmSS::GetBraceSpecL(int id) { return RecordOf(data_.BraceMap, id).SpecL; }

void CToQelmSS::GetBraceDigits(int id, int* d0, int* d2, int* d1, int* d3) {
  // The outputs must be passed on in the order d0, d2, d1, d3, which the helper shares with the
  // beam and column forms.
  DigitsAnswer(RecordOf(data_.BraceMap, id), d0, d2, d1, d3);
}

int CToQelmSS::GetBraceSpecN(int id) { return RecordOf(data_.BraceMap, id).SpecN; }
int CToQelmSS::GetBraceSpecO(int id) { return RecordOf(data_.BraceMap, id).SpecO; }
int CToQelmSS::GetBraceSpecP(int id) { return RecordOf(data_.BraceMap, id).SpecP; }
float CToQelmSS::GetBraceSpecQ(int id) { return RecordOf(data_.BraceMap, id).SpecQ; }

int CToQelmSS::GetBraceBarRig(int id, void* values24) {
  const DsdBrace& brace = RecordOf(data_.BraceMap, id);
  CopyBarRig(values24, brace.BarRig);
  return brace.HasBarRig;
}

void CToQelmSS::GetBraceCaseLoads(int id, void* loads12) {
  const DsdBrace& brace = RecordOf(data_.BraceMap, id);
  // The buffer is written even for an unknown brace, from the zeros of the record that RecordOf
  // has just added.
  CopyCaseLoads(loads12, brace.Case8Load, brace.Case9Load, brace.Case40Load);
}

int CToQelmSS::GetBraceFire(int id, int* fire1, int* fireNo, int* fire2, int* fire3, int* fire4) {
  return FireAnswer(RecordOf(data_.BraceMap, id), fire1, fireNo, fire2, fire3, fire4);
}
