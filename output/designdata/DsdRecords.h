/*
 * Gives the design data its value types: a builder fills them, and the encoder
 * (output/designdata/Encoding.cpp) turns them into file bytes. Beam, column and brace records
 * extend one common header, while the floor groups refer to members by id rather than holding
 * them. Fixed fields are four-byte words; a list in a record is a vector, usually next to a count
 * field that whoever fills the record must keep equal to the vector's size, since the encoder
 * asserts it. Nodes, bars, coupling beams, walls and panels reach the encoder from the set's
 * tables or, one at a time, from a DesignDataSource.
 */
#pragma once
// The records of the design data: what the member design reads of one generated model, one record
// per tower on a floor, per node and per design member. Records are plain values. Ints are signed
// 32-bit, floats IEEE singles; lengths and coordinates are in metres. The comments give each
// field's byte offset in the record's stored layout (the .2ds file, output/designdata/RecordTables.h),
// which is not the layout of these structs in memory.
#include <array>
#include <cstdint>
#include <vector>

namespace kvq::output {

// The six section-stiffness values of a bar as the bar holds them: A, GA2, GA3 and GJ as ints,
// I2 and I3 as floats.
struct BarRigValues {
  // Being ints, these four drop the fraction of a float assigned to them: 2.9 becomes 2. The six
  // values take 6 x 4 = 24 stored bytes, which is why the field after BarRig in a beam is at 264 +
  // 24 = 288.
  int32_t A = 0, GA2 = 0, GA3 = 0, GJ = 0;
  float I2 = 0.0f, I3 = 0.0f;

  // Compares member by member, so a newly added field takes part without further work. Floats
  // compare by IEEE rules, here and in the records below: 0.0 equals -0.0, but a NaN is unequal
  // even to itself, so a record holding one differs from its own copy.
  bool operator==(const BarRigValues&) const = default;
};

// The fields every bar record (beam, column, brace) starts with, bytes 0 to 51.
struct BarCommon {
  // Thirteen words make 13 x 4 = 52 bytes, so the fields of each bar record itself start at 52. A
  // field added here would shift the offsets of beams, columns and braces alike.
  int32_t Id = 0;           // 0
  // Subtract one to index the list: with Beams holding 40 and 17, beam 17 has SeqNo 2 and is
  // Beams[1]. The default 0 is therefore no valid position.
  int32_t SeqNo = 0;        // 4: 1-based position in its floor group's list
  int32_t NodeI = 0;        // 8
  int32_t NodeJ = 0;        // 12
  int32_t Floor = 0;        // 16
  int32_t Tower = 0;        // 20
  int32_t BaseTower = 0;    // 24
  int32_t DesignFloor = 0;  // 28
  int32_t FloorNo = 0;      // 32
  int32_t SectId = 0;       // 36
  int32_t MatKind = 0;      // 40
  int32_t ConcGrade = 0;    // 44
  int32_t SteelGrade = 0;   // 48

  // The bar records need this one: their defaulted comparison starts with the base part, and would
  // be deleted if the base had no comparison.
  bool operator==(const BarCommon&) const = default;
};

}  // namespace kvq::output

// A load-case number (held as a float) and the factor a custom load case gives the member.
struct DsdCaseFactor {
  // A float holds whole numbers exactly up to 16777216, so a case number such as 101 survives the
  // conversion and can be compared with ==.
  float Case = 0.0f;
  float Factor = 0.0f;

  bool operator==(const DsdCaseFactor&) const = default;
};

// A numbered int list (a sub-region of a wall panel or slab with its items).
struct DsdIdList {
  // There is no count field here, as the writer takes the count from Items. A vector with one
  // list, Id 5 and items 7 and 8, is written as the words 1, 5, 2, 7, 8; a list without items
  // still writes its Id and a 0.
  int32_t Id = 0;
  std::vector<int32_t> Items;

  bool operator==(const DsdIdList&) const = default;
};

// The ids of the design members of one floor, in building order.
struct DsdFloorGroup {
  // The order carries meaning: a bar's SeqNo is its place in its list, so inserting or removing an
  // id in the middle means renumbering the bars after it. Two groups with the same ids in another
  // order also compare unequal.
  std::vector<int32_t> Beams;
  std::vector<int32_t> Columns;
  std::vector<int32_t> Braces;
  std::vector<int32_t> Walls;      // DsdWall ids
  std::vector<int32_t> WallBeams;  // DsdWallBeam ids
  std::vector<int32_t> Slabs;
  std::vector<int32_t> Links;      // LinkMap keys
  std::vector<int32_t> NodeLinks;  // NodeLinkMap keys

  bool operator==(const DsdFloorGroup&) const = default;
};

// One tower on one floor: load sums, weights, related towers, flags and per-case sums.
struct DsdTowerFloor {
  // Valid indexes are 0 to 99, and operator[] of std::array does not check them, so code that
  // fills a list must stop at 100 itself. The offsets depend on this value too: 100 ints take 400
  // bytes, which puts Rel1Tower at 36 + 400 = 436.
  static constexpr int kListCapacity = 100;

  float Case101X = 0.0f;                                      // 0: X of load-case codes 101 and 411
  float Case101Y = 0.0f;                                      // 4
  float Case103X = 0.0f;                                      // 8: X of load-case codes 103 and 431
  float Case103Y = 0.0f;                                      // 12
  // The factor is already applied: two nodes with first totals of 500 and 300 give 0.1 x 800 = 80.
  // Multiply by ten before comparing with unscaled totals.
  float Weight1 = 0.0f;                                       // 16: sums of 0.1 x the nodes' three gravity totals
  float Weight2 = 0.0f;                                       // 20
  float Weight3 = 0.0f;                                       // 24
  float TotalMaxSum = 0.0f;                                   // 28
  // With a count of 2, entries 0 and 1 are in use, and entry k of Rel1Floor and of Rel1Tower
  // together name one tower. Comparison covers all 100 entries, so values left behind the count
  // make otherwise equal records differ.
  int32_t Rel1Count = 0;                                      // 32: entries used in the first related-tower list
  std::array<int32_t, kListCapacity> Rel1Floor{};             // 36
  std::array<int32_t, kListCapacity> Rel1Tower{};             // 436
  int32_t Rel2Count = 0;                                      // 836
  std::array<int32_t, kListCapacity> Rel2Floor{};             // 840
  std::array<int32_t, kListCapacity> Rel2Tower{};             // 1240
  float TowerHeight = 0.0f;                                   // 1640
  float TowerBottom = 0.0f;                                   // 1644
  int32_t Strengthened = 0;                                   // 1648
  int32_t BottomZone = 0;                                     // 1652
  int32_t Transition = 0;                                     // 1656
  int32_t ConstrainedEdge = 0;                                // 1660
  int32_t CaseCount = 0;                                      // 1664
  // Runs parallel to CaseSum: row k there holds the sums for the code in entry k here, so sorting
  // or removing entries has to move both.
  std::array<int32_t, kListCapacity> CaseCode{};              // 1668
  // Stored row by row, 12 bytes to a code: component c of entry k is at 2068 + 12k + 4c, so the Y
  // sum of entry 3 is at 2068 + 36 + 4 = 2108. The last row ends at byte 3268.
  std::array<std::array<float, 3>, kListCapacity> CaseSum{};  // 2068: X, Y and third component per code

  bool operator==(const DsdTowerFloor&) const = default;
};

// A node on a floor. It has no list, so its nine words are the whole record: 9 x 4 = 36 bytes, the
// last word starting at 32.
struct DsdNode {
  int32_t Floor = 0;      // 0
  float X = 0.0f;         // 4
  float Y = 0.0f;         // 8
  float Z = 0.0f;         // 12
  float Total1 = 0.0f;    // 16
  float Total2 = 0.0f;    // 20
  float TotalMax = 0.0f;  // 24
  int32_t NodeNo = 0;     // 28
  int32_t KindFlag = 0;   // 32

  bool operator==(const DsdNode&) const = default;
};

// A design beam, the one bar record with a list of varying length. Its fixed words end at byte
// 324, and CaseFactors has no offset because its pairs lie outside them.
struct DsdBeam : kvq::output::BarCommon {
  int32_t SeisGrade = 0;             // 52
  int32_t Attr56 = 0;                // 56
  int32_t Attr60 = 0;                // 60
  float FloorConcGrade = 0.0f;       // 64
  int32_t MainRebar = 0;             // 68
  int32_t StirrupRebar = 0;          // 72
  int32_t SpecKind = 0;              // 76
  int32_t CouplingCode = 0;          // 80
  int32_t SpecSel = 0;               // 84
  int32_t SpecUnits = 0;             // 88
  int32_t SpecTens = 0;              // 92
  float Attr96 = 0.0f;               // 96
  float SpecF8 = 0.0f;               // 100
  float SpecF9 = 0.0f;               // 104
  int32_t OnWallLine = 0;            // 108
  float Length = 0.0f;               // 112
  int32_t IsArc = 0;                 // 116
  float ArcX = 0.0f;                 // 120
  float ArcY = 0.0f;                 // 124
  float ArcZ = 0.0f;                 // 128
  float Offset1 = 0.0f;              // 132
  float Offset2 = 0.0f;              // 136
  int32_t RigidCount = 0;            // 140
  float ForceA = 0.0f;               // 144
  float ForceB = 0.0f;               // 148
  // Six floats in a row: element k is at 152 + 4k, and the next field follows at 152 + 24 = 176.
  std::array<float, 6> EndZone{};    // 152
  int32_t SeisGrade2 = 0;            // 176
  float LiveReduce = 0.0f;           // 180
  float LiveGrav = 0.0f;             // 184
  float SpecF15 = 0.0f;              // 188
  int32_t Spec18Is1 = 0;             // 192
  int32_t Spec19 = 0;                // 196
  int32_t Spec21 = 0;                // 200
  int32_t Spec22 = 0;                // 204
  int32_t Spec20 = 0;                // 208
  int32_t Spec23Is1 = 0;             // 212
  int32_t Spec24 = 0;                // 216
  int32_t Spec25 = 0;                // 220
  float AHwRatio = 0.0f;             // 224
  // The stored order is 0, 2, 1, 3, here and in the column, brace, coupling beam and wall records.
  // Set these four by name: a positional initializer or a loop in numeric order would swap Digit1
  // and Digit2.
  int32_t Digit0 = 0;                // 228
  int32_t Digit2 = 0;                // 232
  int32_t Digit1 = 0;                // 236
  int32_t Digit3 = 0;                // 240
  int32_t Spec27Is1 = 0;             // 244
  int32_t Spec28 = 0;                // 248
  int32_t Spec29 = 0;                // 252
  float SpecF30 = 0.0f;              // 256
  // Comparison does not look at this flag before it compares BarRig: two beams that both have 0
  // here still differ if their BarRig values do, so leave those at their defaults when they do not
  // apply.
  int32_t HasBarRig = 0;             // 260
  kvq::output::BarRigValues BarRig;  // 264
  float Case8Load = 0.0f;            // 288
  float Case9Load = 0.0f;            // 292
  // An int, unlike the two loads before it, so a fractional load assigned here is cut towards
  // zero: 2.7 becomes 2.
  int32_t Case40Load = 0;            // 296
  // The default 0 is not the mark for a missing entry, so the builder has to store -1 explicitly.
  int32_t FireNo = 0;                // 300: -1 when the member has no fire-protection entry
  int32_t Fire1 = 0;                 // 304
  int32_t Fire2 = 0;                 // 308
  int32_t Fire3 = 0;                 // 312
  int32_t Fire4 = 0;                 // 316
  // The writer asserts that this equals CaseFactors.size() and then writes only the pairs, with no
  // count of their own. A count of 2 thus goes with 2 x 8 = 16 bytes of pairs, and a reader has
  // just this field to tell it so.
  int32_t CaseFactorCount = 0;       // 320: entries of CaseFactors
  std::vector<DsdCaseFactor> CaseFactors;

  bool operator==(const DsdBeam&) const = default;
};

// A design column. Beyond the common 52 bytes its layout is its own: SeisGrade is at 56 here but
// at 52 in a beam, so offsets must not be carried over from one bar type to another. The fixed
// words end at byte 312.
struct DsdColumn : kvq::output::BarCommon {
  int32_t SpecA = 0;                 // 52
  int32_t SeisGrade = 0;             // 56
  int32_t Attr60 = 0;                // 60
  int32_t Attr64 = 0;                // 64
  int32_t Attr68 = 0;                // 68
  float FloorConcGrade = 0.0f;       // 72
  int32_t MainRebar = 0;             // 76
  int32_t StirrupRebar = 0;          // 80
  int32_t SpecB = 0;                 // 84
  int32_t SpecC = 0;                 // 88
  int32_t SpecD = 0;                 // 92
  // Holds its place in the layout: without it, Attr100 and every later field would sit four bytes
  // lower.
  int32_t Zero96 = 0;                // 96
  std::array<float, 4> Attr100{};    // 100
  float LengthX = 0.0f;              // 116
  float LengthY = 0.0f;              // 120
  int32_t OnWallLine = 0;            // 124
  // The stiffness-override attribute is Attr128[2], at byte 128 + 2 x 4 = 136.
  std::array<int32_t, 3> Attr128{};  // 128: the third is the stiffness-override attribute
  float SpecE = 0.0f;                // 140
  int32_t SpecF = 0;                 // 144
  float SpecG = 0.0f;                // 148
  float SpecH = 0.0f;                // 152
  float Offset1 = 0.0f;              // 156
  float Offset2 = 0.0f;              // 160
  int32_t BeamListed = 0;            // 164
  int32_t SpecI = 0;                 // 168
  int32_t SeisGrade2 = 0;            // 172
  float LiveReduce = 0.0f;           // 176
  float LiveGrav = 0.0f;             // 180
  float SpecJ = 0.0f;                // 184
  std::array<int32_t, 4> SpecK{};    // 188
  int32_t SpecL = 0;                 // 204
  int32_t SpecM = 0;                 // 208
  int32_t SpecN = 0;                 // 212
  float AHwRatio = 0.0f;             // 216
  int32_t Digit0 = 0;                // 220
  int32_t Digit2 = 0;                // 224
  int32_t Digit1 = 0;                // 228
  int32_t Digit3 = 0;                // 232
  int32_t SpecO = 0;                 // 236
  int32_t SpecP = 0;                 // 240
  int32_t SpecQ = 0;                 // 244
  float SpecR = 0.0f;                // 248
  int32_t HasBarRig = 0;             // 252
  kvq::output::BarRigValues BarRig;  // 256
  float Case8Load = 0.0f;            // 280
  float Case9Load = 0.0f;            // 284
  int32_t Case40Load = 0;            // 288
  int32_t FireNo = 0;                // 292
  int32_t Fire1 = 0;                 // 296
  int32_t Fire2 = 0;                 // 300
  int32_t Fire3 = 0;                 // 304
  int32_t Fire4 = 0;                 // 308

  bool operator==(const DsdColumn&) const = default;
};

// A design brace. It begins like a column up to SpecB at 84 and then parts from it: LengthX is at
// 108 here and at 116 there. The fixed words end at byte 268. A DsdLink can point to a brace
// through its BraceId.
struct DsdBrace : kvq::output::BarCommon {
  int32_t SpecA = 0;                 // 52
  int32_t SeisGrade = 0;             // 56
  int32_t Attr60 = 0;                // 60
  int32_t Attr64 = 0;                // 64
  int32_t Attr68 = 0;                // 68
  float FloorConcGrade = 0.0f;       // 72
  int32_t MainRebar = 0;             // 76
  int32_t StirrupRebar = 0;          // 80
  int32_t SpecB = 0;                 // 84
  int32_t CrossLayout = 0;           // 88
  int32_t Zero92 = 0;                // 92
  int32_t RigidCount = 0;            // 96
  int32_t Attr100 = 0;               // 100
  int32_t Attr104 = 0;               // 104
  float LengthX = 0.0f;              // 108
  float LengthY = 0.0f;              // 112
  int32_t SpecC = 0;                 // 116
  int32_t SpecD = 0;                 // 120
  int32_t SeisGrade2 = 0;            // 124
  float LiveReduce = 0.0f;           // 128
  float LiveGrav = 0.0f;             // 132
  float SpecE = 0.0f;                // 136
  int32_t SpecF = 0;                 // 140
  int32_t SpecG = 0;                 // 144
  int32_t SpecH = 0;                 // 148
  int32_t SpecI = 0;                 // 152
  int32_t SpecJ = 0;                 // 156
  int32_t SpecK = 0;                 // 160
  int32_t Zero164 = 0;               // 164
  int32_t SpecL = 0;                 // 168
  int32_t SpecM = 0;                 // 172
  int32_t Digit0 = 0;                // 176
  int32_t Digit2 = 0;                // 180
  int32_t Digit1 = 0;                // 184
  int32_t Digit3 = 0;                // 188
  int32_t SpecN = 0;                 // 192
  int32_t SpecO = 0;                 // 196
  int32_t SpecP = 0;                 // 200
  float SpecQ = 0.0f;                // 204
  int32_t HasBarRig = 0;             // 208
  kvq::output::BarRigValues BarRig;  // 212
  float Case8Load = 0.0f;            // 236
  float Case9Load = 0.0f;            // 240
  int32_t Case40Load = 0;            // 244
  int32_t FireNo = 0;                // 248
  int32_t Fire1 = 0;                 // 252
  int32_t Fire2 = 0;                 // 256
  int32_t Fire3 = 0;                 // 260
  int32_t Fire4 = 0;                 // 264

  bool operator==(const DsdBrace&) const = default;
};

// The ten values of a beam's composite-beam definition as integers.
struct DsdCompBeam {
  // The record has no beam id, so whatever holds it must keep track of the beam it belongs to.
  // Source values with a fraction lose it on conversion to int.
  int32_t Comb0 = 0, Comb1 = 0, Comb2 = 0, Comb3 = 0, Comb4 = 0;
  int32_t Comb5 = 0, Comb6 = 0, Comb7 = 0, Comb8 = 0, Comb9 = 0;

  bool operator==(const DsdCompBeam&) const = default;
};

// A coupling beam formed in walls. A merged record carries its main record's values with its own
// Length, and minus the main record's id in MergeCount.
struct DsdWallBeam {
  // Sizes Merged: nine ints take 36 bytes, which puts SpecA at 88 + 36 = 124. A tenth entry would
  // run past the array, as operator[] does not check.
  static constexpr int kMergedCapacity = 9;

  int32_t Id = 0;                                 // 0
  int32_t SeqNo = 0;                              // 4
  int32_t Floor = 0;                              // 8
  int32_t Tower = 0;                              // 12
  int32_t BaseTower = 0;                          // 16
  // The value a merged record keeps for itself: code that copies the main record's values over a
  // merged one has to preserve this field.
  float Length = 0.0f;                            // 20
  float Depth = 0.0f;                             // 24
  float Value28 = 0.0f;                           // 28
  int32_t MatKind = 0;                            // 32
  int32_t ConcGrade = 0;                          // 36
  float FloorConcGrade = 0.0f;                    // 40
  int32_t MainRebar = 0;                          // 44
  int32_t SeisGrade = 0;                          // 48
  // Must be updated with each change to Nodes. The writer's Array asserts that the two agree and
  // puts out the bare node words without a count.
  int32_t NodeCount = 0;                          // 52: entries of Nodes
  // A list takes eight bytes in the offset scheme, whatever its length, so the next field is at 56
  // + 8 = 64.
  std::vector<int32_t> Nodes;                     // 56
  int32_t WallFloorNo = 0;                        // 64
  int32_t IsArc = 0;                              // 68
  float ArcX = 0.0f;                              // 72
  float ArcY = 0.0f;                              // 76
  float ArcZ = 0.0f;                              // 80
  // Check the sign before using this as a number of entries: a record merged into record 25 holds
  // -25 here, which is a reference to that record and not a loop bound.
  int32_t MergeCount = 0;                         // 84
  std::array<int32_t, kMergedCapacity> Merged{};  // 88
  int32_t SpecA = 0;                              // 124
  int32_t StirrupRebar = 0;                       // 128
  int32_t SeisGrade2 = 0;                         // 132
  int32_t WallCount = 0;                          // 136: entries of Walls
  // The offset skips from 136 to 144 because list places start at multiples of eight; bytes 140 to
  // 143 belong to no field.
  std::vector<int32_t> Walls;                     // 144
  int32_t SteelGrade = 0;                         // 152
  int32_t Attr156 = 0;                            // 156
  float LiveReduce = 0.0f;                        // 160
  float LiveGrav = 0.0f;                          // 164
  float SpecB = 0.0f;                             // 168
  float Thickness = 0.0f;                         // 172
  float ClearHeight = 0.0f;                       // 176
  int32_t SpecC = 0;                              // 180
  int32_t SpecD = 0;                              // 184
  int32_t BothSides = 0;                          // 188
  int32_t SpecE = 0;                              // 192
  int32_t SpecF = 0;                              // 196
  int32_t Digit0 = 0;                             // 200
  int32_t Digit2 = 0;                             // 204
  int32_t Digit1 = 0;                             // 208
  int32_t Digit3 = 0;                             // 212
  float Case8Load = 0.0f;                         // 216
  float Case9Load = 0.0f;                         // 220
  int32_t Case40Load = 0;                         // 224

  bool operator==(const DsdWallBeam&) const = default;
};

// A design wall of one or more wall panels.
struct DsdWall {
  int32_t Id = 0;                  // 0
  int32_t SeqNo = 0;               // 4
  int32_t Floor = 0;               // 8
  int32_t Tower = 0;               // 12
  int32_t BaseTower = 0;           // 16
  float Dim1 = 0.0f;               // 20
  float Dim2 = 0.0f;               // 24
  float Dim3 = 0.0f;               // 28
  int32_t MatKind = 0;             // 32
  int32_t ConcGrade = 0;           // 36
  int32_t MainRebar = 0;           // 40
  int32_t Rebar2 = 0;              // 44
  float SpecF16 = 0.0f;            // 48
  float SpecNo = 0.0f;             // 52
  int32_t SeisGrade = 0;           // 56
  int32_t WallType = 0;            // 60
  int32_t Attr64 = 0;              // 64
  // Goes with List1 alone; List2 has its own count, and the two lists may differ in length.
  int32_t List1Count = 0;          // 68
  std::vector<int32_t> List1;      // 72
  int32_t List2Count = 0;          // 80
  std::vector<int32_t> List2;      // 88
  // Entry k of PanelNo, PanelWall and PanelSide describes the same panel, so adding one means
  // appending to all three and raising this count once. With a count of 3, each array must hold
  // exactly three entries.
  int32_t PanelCount = 0;          // 96: entries of each of the three panel arrays
  std::vector<int32_t> PanelNo;    // 104
  std::vector<int32_t> PanelWall;  // 112
  std::vector<int32_t> PanelSide;  // 120
  int32_t IsArc = 0;               // 128
  float ArcX = 0.0f;               // 132
  float ArcY = 0.0f;               // 136
  float ArcZ = 0.0f;               // 140
  int32_t EndFlag = 0;             // 144
  int32_t Rebar3 = 0;              // 148
  int32_t SeisGrade2 = 0;          // 152
  float Dim4 = 0.0f;               // 156
  int32_t SteelGrade = 0;          // 160
  int32_t Attr164 = 0;             // 164
  // Only the flag is kept in this record; the lists of sub-regions are in DsdPanel.
  int32_t HasSubRegions = 0;       // 168
  float LiveReduce = 0.0f;         // 172
  float LiveGrav = 0.0f;           // 176
  float FloorWallValue = 0.0f;     // 180
  int32_t EdgeBeamFlag = 0;        // 184
  int32_t EndFlag2 = 0;            // 188
  float EndValue = 0.0f;           // 192
  int32_t Rebar4 = 0;              // 196
  int32_t SpecFlag = 0;            // 200
  int32_t EndValue2 = 0;           // 204
  int32_t HasList2Data = 0;        // 208
  int32_t SpecG = 0;               // 212
  int32_t SpecH = 0;               // 216
  int32_t Digit0 = 0;              // 220
  int32_t Digit2 = 0;              // 224
  int32_t Digit1 = 0;              // 228
  int32_t Digit3 = 0;              // 232
  float Case8Load = 0.0f;          // 236
  float Case9Load = 0.0f;          // 240
  int32_t Case40Load = 0;          // 244

  bool operator==(const DsdWall&) const = default;
};

// An analysis wall panel: its four corner nodes and its numbered sub-regions.
struct DsdPanel {
  // A fixed four, so no count goes with it. Corners not filled in stay 0.
  std::array<int32_t, 4> Corners{};
  // Has neither a flag nor a count beside it: an empty vector means the panel has no sub-regions.
  std::vector<DsdIdList> SubRegions;

  bool operator==(const DsdPanel&) const = default;
};

// A slab with its nodes, its sub-elements, a local origin with three axes, and its numbered
// sub-regions. It holds both kinds of list: flat ones checked against a count field, and nested
// ones that carry their own counts.
struct DsdSlab {
  int32_t Id = 0;                               // 0
  int32_t Id2 = 0;                              // 4
  int32_t NodeCount = 0;                        // 8: entries of Nodes
  std::vector<int32_t> Nodes;                   // 16
  // One count governs three arrays with different entry sizes: for 3 sub-elements SubNo has 12
  // bytes, SubPoints 3 x 16 = 48 and SubLevel 12. All three must grow together.
  int32_t SubCount = 0;                         // 24: entries of each of the three sub-element arrays
  std::vector<int32_t> SubNo;                   // 32
  // The inner type has to stay a fixed array. The writer copies the vector's memory as one run,
  // which works because the four floats lie inside each element; an inner vector would put its
  // pointers into the file instead of the values.
  std::vector<std::array<float, 4>> SubPoints;  // 40: up to four vertex values, unused ones 0
  std::vector<float> SubLevel;                  // 48
  float OriginX = 0.0f;                         // 56
  float OriginY = 0.0f;                         // 60
  float OriginZ = 0.0f;                         // 64
  // Three floats per axis, so AxisY follows at 68 + 12 = 80. The defaults are zero vectors, not
  // unit ones, so all three axes have to be filled before they are used.
  std::array<float, 3> AxisX{};                 // 68
  std::array<float, 3> AxisY{};                 // 80
  std::array<float, 3> AxisZ{};                 // 92
  int32_t Floor = 0;                            // 104
  int32_t Attr108 = 0;                          // 108
  int32_t DesignFloor = 0;                      // 112
  int32_t Attr116 = 0;                          // 116
  int32_t MatKind = 0;                          // 120
  int32_t ConcGrade = 0;                        // 124
  int32_t SteelGrade = 0;                       // 128
  int32_t SpecFlag = 0;                         // 132
  int32_t Attr136 = 0;                          // 136
  // Nothing in the struct ties this flag to SubRegions below, so code that fills or clears the
  // lists has to set it as well.
  int32_t HasSubRegions = 0;                    // 140
  std::vector<DsdIdList> SubRegions;            // 144

  bool operator==(const DsdSlab&) const = default;
};

// A link: two-node (brace member with link properties, node-pair link) or single-node.
struct DsdLink {
  int32_t Id = 0;
  int32_t Id2 = 0;
  int32_t Floor = 0;
  int32_t Tower = 0;
  int32_t DesignFloor = 0;
  int32_t FloorNo = 0;
  // A 0 does not tell how many nodes the link has, since node-pair and single-node links both hold
  // it.
  int32_t BraceId = 0;  // the brace member of a brace link, 0 for node links
  int32_t NodeI = 0;
  int32_t NodeJ = 0;
  int32_t Kind = 0;

  bool operator==(const DsdLink&) const = default;
};
