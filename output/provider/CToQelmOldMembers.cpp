// The old-file provider: beams, columns, braces, coupling beams formed in walls and walls. What the
// old file does not hold comes from the analysis parameters or is a fixed value.
#include "output/designdata/AnalysisParameters.h"
#include "output/provider/CToQelmOld.h"
#include "output/provider/ProviderLookups.h"
#include "output/provider/Translations.h"

using namespace kvq::output;

namespace {

// Parameters standing in for what the old file does not hold.
constexpr int kBeamMainRebarParameter = 808;
// Serves braces too: GetBraceMainRebar reads this same parameter.
constexpr int kColumnMainRebarParameter = 809;
// Shared by walls and the coupling beams formed in them, so changing the number moves both
// answers.
constexpr int kWallMainRebarParameter = 810;
constexpr int kWallBeamStirrupParameter = 811;
// Read as a whole number, while the next one is read with FloatParameter.
constexpr int kWallBeamFloorConcreteParameter = 709;
constexpr int kWallBeamValue28Parameter = 610;
// This and the next value are answered for every wall without looking at its record.
constexpr float kWallSpecNo = 210.0f;
constexpr int kWallFloorValue = 30;

// Takes any record with MatCode and ConcGrade, so bars, coupling beams and walls share one
// translation. Steel grades are left to the callers, because not all of these answers have one.
template <class Record>
void OldMaterial(const Record& record, int* matKind, float* concGrade) {
  // A code without a translation leaves matKind as the caller set it, whereas concGrade is written
  // every time. Callers have to give matKind a starting value.
  if (const auto kind = OldFileMaterialKind(record.MatCode)) *matKind = *kind;
  *concGrade = static_cast<float>(record.ConcGrade);
}

// Each stored code is decoded by itself; neither result depends on the other.
void OldAttrCodes(int32_t stored1, int32_t stored2, int* code1, int* code2) {
  *code1 = DecodedOldAttrCode(stored1);
  *code2 = DecodedOldAttrCode(stored2);
}

}  // namespace

// Beams.

int CToQelmOld::GetFloorBeamCount(int floor) {
  // Goes through the same list as GetFloorBeams, so the count and the address handed out agree.
  // The other member kinds repeat this pairing, each with its own field of the floor group.
  return CountOf(FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::Beams));
}
const int* CToQelmOld::GetFloorBeams(int floor) {
  const std::vector<int32_t>* list = FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::Beams);
  // The address is that of the stored list itself. Null stands for an unknown floor as well as for
  // a floor without beams.
  return list ? FirstOrNull(*list) : nullptr;
}
// For an id the file lacks this answers 0 from the added record. The floor lists are a separate
// table and do not gain that id.
int CToQelmOld::GetBeamFloor(int id) { return RecordOf(data_.Beams, id).bar.Floor; }
int CToQelmOld::GetBeamTower(int id) { return RecordOf(data_.Beams, id).bar.Tower; }
int CToQelmOld::GetBeamSeqNo(int id) { return RecordOf(data_.Beams, id).bar.SeqNo; }
int CToQelmOld::GetBeamDesignFloor(int id) { return RecordOf(data_.Beams, id).bar.DesignFloor; }
int CToQelmOld::GetBeamFloorNo(int id) { return RecordOf(data_.Beams, id).bar.FloorNo; }
int CToQelmOld::GetBeamSectId(int id) { return RecordOf(data_.Beams, id).bar.SectId; }

void CToQelmOld::GetBeamEndNodes(int id, int* nodeI, int* nodeJ) {
  const OldBarCommon& bar = RecordOf(data_.Beams, id).bar;
  *nodeI = bar.NodeI;
  *nodeJ = bar.NodeJ;
}

int CToQelmOld::GetBeamArc(int id, float* x, float* y, float* z) {
  // The arc answer is shared with coupling beams and walls, so a change in ArcAnswer reaches all
  // three.
  return ArcAnswer(RecordOf(data_.Beams, id), x, y, z);
}

void CToQelmOld::GetBeamMaterial(int id, int* matKind, float* concGrade, float* steelGrade) {
  // Bound once as a reference, so the material and the steel grade below come from one look-up.
  const OldBarCommon& bar = RecordOf(data_.Beams, id).bar;
  OldMaterial(bar, matKind, concGrade);
  *steelGrade = static_cast<float>(bar.SteelGrade);
}

int CToQelmOld::GetBeamSpec(int id, int which) {
  const OldBeam& beam = RecordOf(data_.Beams, id);
  // The first flag is answered inverted: a stored 0 gives 1, anything else gives 0. An added
  // record of zeros therefore answers 1 here.
  if (which == 1) return beam.Spec[0] == 0 ? 1 : 0;
  // Numbers 2 to 5 are answered as stored, shifted by one into the array: which 3 reads Spec[2].
  // The range check keeps the index within 1 to 4, and any other number answers 0.
  return which >= 2 && which <= 5 ? beam.Spec[static_cast<std::size_t>(which) - 1] : 0;
}

float CToQelmOld::GetBeamSpecF(int id, int which) {
  const OldBeam& beam = RecordOf(data_.Beams, id);
  // Numbered from 0, unlike GetBeamSpec, which starts at 1. An unknown number answers 1.0, not 0.
  switch (which) {
    case 0: return beam.SpecValue0;
    case 1: return beam.SpecValue1;
    case 2: return beam.SpecValue2;
    default: return 1.0f;
  }
}

// The file stores a grade index, and callers expect a grade code, so every member kind passes its
// index through SeismicGradeOfIndex.
int CToQelmOld::GetBeamSeisGrade(int id) { return SeismicGradeOfIndex(RecordOf(data_.Beams, id).bar.GradeIndex); }

void CToQelmOld::GetBeamAttrCodes(int id, int* code1, int* code2) {
  const OldBeam& beam = RecordOf(data_.Beams, id);
  OldAttrCodes(beam.AttrCode1, beam.AttrCode2, code1, code2);
}

// The record's grade is cut to a whole number because the operation answers an int.
int CToQelmOld::GetBeamFloorConcGrade(int id) { return TruncatedToInt(RecordOf(data_.Beams, id).FloorConcGrade); }
// The id is not used: all beams share the parameter's value, and no record is added for an unknown
// id.
int CToQelmOld::GetBeamMainRebar(int) { return IntParameter(kBeamMainRebarParameter); }
// Unlike the main bars, the stirrups have a strength in each record, which is translated to a
// rebar code.
int CToQelmOld::GetBeamStirrupRebar(int id) { return RebarCodeOfStrength(RecordOf(data_.Beams, id).StirrupFy); }
float CToQelmOld::GetBeamLength(int id) { return RecordOf(data_.Beams, id).Length; }

void CToQelmOld::GetBeamOffsets(int id, float* offset1, float* offset2) {
  const OldBeam& beam = RecordOf(data_.Beams, id);
  *offset1 = beam.Offset1;
  *offset2 = beam.Offset2;
}

// Columns.

int CToQelmOld::GetFloorColumnCount(int floor) {
  // The same table as for beams, read through the Columns field.
  return CountOf(FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::Columns));
}
const int* CToQelmOld::GetFloorColumns(int floor) {
  // The ids in this list are the keys for the column queries below.
  const std::vector<int32_t>* list = FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::Columns);
  return list ? FirstOrNull(*list) : nullptr;
}
int CToQelmOld::GetColumnFloor(int id) { return RecordOf(data_.Columns, id).bar.Floor; }
int CToQelmOld::GetColumnTower(int id) { return RecordOf(data_.Columns, id).bar.Tower; }
int CToQelmOld::GetColumnSeqNo(int id) { return RecordOf(data_.Columns, id).bar.SeqNo; }
int CToQelmOld::GetColumnDesignFloor(int id) { return RecordOf(data_.Columns, id).bar.DesignFloor; }
int CToQelmOld::GetColumnFloorNo(int id) { return RecordOf(data_.Columns, id).bar.FloorNo; }
int CToQelmOld::GetColumnSectId(int id) { return RecordOf(data_.Columns, id).bar.SectId; }

void CToQelmOld::GetColumnEndNodes(int id, int* nodeI, int* nodeJ) {
  const OldBarCommon& bar = RecordOf(data_.Columns, id).bar;
  *nodeI = bar.NodeI;
  *nodeJ = bar.NodeJ;
}

// The fifth output has no name and is not written: a caller's variable keeps its value.
// GetMemberMaterial passes its scratch variable there.
void CToQelmOld::GetColumnMaterial(int id, int* matKind, float* concGrade, float* steelGrade, float*) {
  const OldBarCommon& bar = RecordOf(data_.Columns, id).bar;
  OldMaterial(bar, matKind, concGrade);
  *steelGrade = static_cast<float>(bar.SteelGrade);
}

int CToQelmOld::GetColumnSeisGrade(int id) { return SeismicGradeOfIndex(RecordOf(data_.Columns, id).bar.GradeIndex); }

int CToQelmOld::GetColumnSpec(int id, int which) {
  const OldColumn& column = RecordOf(data_.Columns, id);
  // Numbers 1 to 4 read Spec[0] to Spec[3] as stored, so the first is not inverted as it is for
  // beams. Outside that range the answer is -1, where beams and braces answer 0.
  return which >= 1 && which <= 4 ? column.Spec[static_cast<std::size_t>(which) - 1] : -1;
}

// Only -1 means that there is no wall line; every other reference counts, 0 included.
int CToQelmOld::GetColumnOnWallLine(int id) { return RecordOf(data_.Columns, id).WallLineRef != -1 ? 1 : 0; }
int CToQelmOld::GetColumnAttr60(int id) { return RecordOf(data_.Columns, id).AttrA; }

void CToQelmOld::GetColumnAttrCodes(int id, int* code1, int* code2) {
  const OldColumn& column = RecordOf(data_.Columns, id);
  OldAttrCodes(column.AttrCode1, column.AttrCode2, code1, code2);
}

int CToQelmOld::GetColumnFloorConcGrade(int id) { return TruncatedToInt(RecordOf(data_.Columns, id).FloorConcGrade); }
// One value for all columns from the parameters, while the stirrups below come from the column's
// own strength.
int CToQelmOld::GetColumnMainRebar(int) { return IntParameter(kColumnMainRebarParameter); }
int CToQelmOld::GetColumnStirrupRebar(int id) { return RebarCodeOfStrength(RecordOf(data_.Columns, id).StirrupFy); }

// Both outputs are plain copies from the record, so an added record gives 0 and 0.
void CToQelmOld::GetColumnAttr128(int id, int* a, int* b) {
  const OldColumn& column = RecordOf(data_.Columns, id);
  *a = column.AttrPair1;
  *b = column.AttrPair2;
}

// Braces.

int CToQelmOld::GetFloorBraceCount(int floor) {
  // Braces have their own field in the floor group and are not counted among the columns, though
  // they share the main-bar parameter with them.
  return CountOf(FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::Braces));
}
const int* CToQelmOld::GetFloorBraces(int floor) {
  const std::vector<int32_t>* list = FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::Braces);
  return list ? FirstOrNull(*list) : nullptr;
}
int CToQelmOld::GetBraceFloor(int id) { return RecordOf(data_.Braces, id).bar.Floor; }
int CToQelmOld::GetBraceTower(int id) { return RecordOf(data_.Braces, id).bar.Tower; }
int CToQelmOld::GetBraceSeqNo(int id) { return RecordOf(data_.Braces, id).bar.SeqNo; }
int CToQelmOld::GetBraceDesignFloor(int id) { return RecordOf(data_.Braces, id).bar.DesignFloor; }
int CToQelmOld::GetBraceFloorNo(int id) { return RecordOf(data_.Braces, id).bar.FloorNo; }
int CToQelmOld::GetBraceSectId(int id) { return RecordOf(data_.Braces, id).bar.SectId; }

void CToQelmOld::GetBraceEndNodes(int id, int* nodeI, int* nodeJ) {
  const OldBarCommon& bar = RecordOf(data_.Braces, id).bar;
  *nodeI = bar.NodeI;
  *nodeJ = bar.NodeJ;
}

// As for columns, the fifth output stays unwritten.
void CToQelmOld::GetBraceMaterial(int id, int* matKind, float* concGrade, float* steelGrade, float*) {
  const OldBarCommon& bar = RecordOf(data_.Braces, id).bar;
  // Stored in another type and converted, since the interface hands out grades as float.
  OldMaterial(bar, matKind, concGrade);
  *steelGrade = static_cast<float>(bar.SteelGrade);
}

int CToQelmOld::GetBraceSeisGrade(int id) { return SeismicGradeOfIndex(RecordOf(data_.Braces, id).bar.GradeIndex); }

// The old file has no brace attributes: both are 1, both lengths 1.0.
void CToQelmOld::GetBraceAttrs(int, int* a1, int* a2, float* lengthX, float* lengthY) {
  *a1 = 1;
  *a2 = 1;
  *lengthX = 1.0f;
  *lengthY = 1.0f;
}

int CToQelmOld::GetBraceSpec(int id, int which) {
  const OldBrace& brace = RecordOf(data_.Braces, id);
  // Two values are held: which 1 reads Spec[0] and which 2 reads Spec[1]. Any other number answers
  // 0, which cannot be told from a stored 0.
  return which == 1 || which == 2 ? brace.Spec[static_cast<std::size_t>(which) - 1] : 0;
}

int CToQelmOld::GetBraceAttr60(int id) { return RecordOf(data_.Braces, id).AttrA; }

void CToQelmOld::GetBraceAttrCodes(int id, int* code1, int* code2) {
  const OldBrace& brace = RecordOf(data_.Braces, id);
  OldAttrCodes(brace.AttrCode1, brace.AttrCode2, code1, code2);
}

int CToQelmOld::GetBraceFloorConcGrade(int id) { return TruncatedToInt(RecordOf(data_.Braces, id).FloorConcGrade); }
// Takes the parameter of the columns, 809; braces have none of their own here.
int CToQelmOld::GetBraceMainRebar(int) { return IntParameter(kColumnMainRebarParameter); }
int CToQelmOld::GetBraceStirrupRebar(int id) { return RebarCodeOfStrength(RecordOf(data_.Braces, id).StirrupFy); }

// Coupling beams formed in walls.

int CToQelmOld::GetFloorWallBeamCount(int floor) {
  // Coupling beams are listed apart from ordinary beams, so neither count includes the other.
  return CountOf(FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::WallBeams));
}
const int* CToQelmOld::GetFloorWallBeams(int floor) {
  const std::vector<int32_t>* list = FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::WallBeams);
  return list ? FirstOrNull(*list) : nullptr;
}
// These records hold floor and tower directly, without the bar part that beams, columns and braces
// have in common.
int CToQelmOld::GetWallBeamFloor(int id) { return RecordOf(data_.WallBeams, id).Floor; }
int CToQelmOld::GetWallBeamTower(int id) { return RecordOf(data_.WallBeams, id).Tower; }
int CToQelmOld::GetWallBeamSeqNo(int id) { return RecordOf(data_.WallBeams, id).SeqNo; }
int CToQelmOld::GetWallBeamWallFloorNo(int id) { return RecordOf(data_.WallBeams, id).WallFloorNo; }

int CToQelmOld::GetWallBeamArc(int id, float* x, float* y, float* z) {
  return ArcAnswer(RecordOf(data_.WallBeams, id), x, y, z);
}

float CToQelmOld::GetWallBeamLength(int id) { return RecordOf(data_.WallBeams, id).Length; }
float CToQelmOld::GetWallBeamDepth(int id) { return RecordOf(data_.WallBeams, id).Depth; }

// The last output is unnamed and not written, so a caller must not read a steel grade from it.
void CToQelmOld::GetWallBeamMaterial(int id, int* matKind, float* concGrade, float*) {
  OldMaterial(RecordOf(data_.WallBeams, id), matKind, concGrade);
}

// The main bars follow the walls' parameter, 810, not the beams' 808.
int CToQelmOld::GetWallBeamMainRebar(int) { return IntParameter(kWallMainRebarParameter); }
// Here the stirrups come from a parameter as well, whereas for beams, columns and braces they come
// from the record.
int CToQelmOld::GetWallBeamStirrupRebar(int) { return IntParameter(kWallBeamStirrupParameter); }
// Taken from a parameter for all coupling beams; the other members have this grade in their
// records.
int CToQelmOld::GetWallBeamFloorConcGrade(int) { return IntParameter(kWallBeamFloorConcreteParameter); }
int CToQelmOld::GetWallBeamSeisGrade(int id) { return SeismicGradeOfIndex(RecordOf(data_.WallBeams, id).GradeIndex); }

int CToQelmOld::GetWallBeamNodes(int id, const int** list) {
  // The address handed out points into this record, and the count is taken from the same list, so
  // the two belong together. Without nodes they are null and 0.
  const OldWallBeam& wallBeam = RecordOf(data_.WallBeams, id);
  *list = FirstOrNull(wallBeam.Nodes);
  return CountOf(wallBeam.Nodes);
}

// The id is ignored, so every coupling beam gets the same value.
float CToQelmOld::GetWallBeamValue28(int) { return FloatParameter(kWallBeamValue28Parameter); }

// Walls.

int CToQelmOld::GetFloorWallCount(int floor) {
  // Walls are counted by their own field of the floor group; the coupling beams formed in them are
  // not included.
  return CountOf(FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::Walls));
}
const int* CToQelmOld::GetFloorWalls(int floor) {
  const std::vector<int32_t>* list = FloorListOf(data_.FloorLists, floor, &DsdFloorGroup::Walls);
  return list ? FirstOrNull(*list) : nullptr;
}
int CToQelmOld::GetWallFloor(int id) { return RecordOf(data_.Walls, id).Floor; }
int CToQelmOld::GetWallTower(int id) { return RecordOf(data_.Walls, id).Tower; }
int CToQelmOld::GetWallSeqNo(int id) { return RecordOf(data_.Walls, id).SeqNo; }

int CToQelmOld::GetWallPanels(int id, const int** panelNos, const int** sides) {
  // The two panel lists are read side by side by one index. The count comes from PanelNo alone, so
  // whatever fills PanelSide has to keep it at the same length.
  const OldWall& wall = RecordOf(data_.Walls, id);
  *panelNos = FirstOrNull(wall.PanelNo);
  *sides = FirstOrNull(wall.PanelSide);
  return CountOf(wall.PanelNo);
}

int CToQelmOld::GetWallArc(int id, float* x, float* y, float* z) {
  return ArcAnswer(RecordOf(data_.Walls, id), x, y, z);
}
float CToQelmOld::GetWallDim1(int id) { return RecordOf(data_.Walls, id).Dim1; }
float CToQelmOld::GetWallDim2(int id) { return RecordOf(data_.Walls, id).Dim2; }
float CToQelmOld::GetWallDim3(int id) { return RecordOf(data_.Walls, id).Dim3; }

void CToQelmOld::GetWallMaterial(int id, int* matKind, float* concGrade, float*) {
  // Only the material kind and the concrete grade are answered; the last output stays as the
  // caller set it.
  OldMaterial(RecordOf(data_.Walls, id), matKind, concGrade);
}

int CToQelmOld::GetWallSeisGrade(int id) { return SeismicGradeOfIndex(RecordOf(data_.Walls, id).GradeIndex); }

// Each number of which asks whether the wall is of one kind, so at most one of them answers 1 for
// a given wall.
int CToQelmOld::GetWallFlag(int id, int which) {
  const int32_t kind = RecordOf(data_.Walls, id).KindCode;
  switch (which) {
    case 0: return kind == 0 ? 1 : 0;
    case 1:
    // Here the number asked is itself the kind code: code 2 answers 1 for which 2 and 0 for which
    // 1.
    case 2: return kind == which ? 1 : 0;
    // The number and the code differ for this one: which 3 tests for code 40. A wall with code 3
    // answers 0 to every number.
    case 3: return kind == 40 ? 1 : 0;
    default: return 0;
  }
}

float CToQelmOld::GetWallSpecNo(int) { return kWallSpecNo; }
int CToQelmOld::GetWallAttr64(int id) { return RecordOf(data_.Walls, id).PanelAttr; }

// Hands out the stored list by address, null when it is empty, with its length as the result.
// GetWallList2 does the same with the second list.
int CToQelmOld::GetWallList1(int id, const int** list) {
  const OldWall& wall = RecordOf(data_.Walls, id);
  *list = FirstOrNull(wall.List1);
  return CountOf(wall.List1);
}

int CToQelmOld::GetWallList2(int id, const int** list) {
  const OldWall& wall = RecordOf(data_.Walls, id);
  *list = FirstOrNull(wall.List2);
  return CountOf(wall.List2);
}

// Every wall gets the shared parameter, while GetWallRebar2 translates the strength in the wall's
// own record.
int CToQelmOld::GetWallMainRebar(int) { return IntParameter(kWallMainRebarParameter); }
int CToQelmOld::GetWallRebar2(int id) { return RebarCodeOfStrength(RecordOf(data_.Walls, id).Rebar2Fy); }
float CToQelmOld::GetWallSpecF16(int id) { return RecordOf(data_.Walls, id).SpecF16; }
// Fixed like GetWallSpecNo; the id is neither checked nor looked up, so an unknown wall gets the
// same answer.
int CToQelmOld::GetWallFloorValue(int) { return kWallFloorValue; }
