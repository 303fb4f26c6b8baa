/*
 * Describes, as arrays fixed at compile time, how each record type is laid down in the file and
 * what a file of an older version supplies. Function templates give the runs of fields that
 * several record types share, Join splices them between the fields of one type, and each finished
 * array becomes the template argument of a TableOf object. Offset and file position are separate
 * things: an entry a version does not store takes no bytes in that file, yet keeps its offset. A
 * fill that copies names its source by offset, and each such source is an ungated entry placed
 * earlier in the same array.
 */
#pragma once
// The stored layout of every design-data record in the .2ds file, one table per record (the slab's
// fields come in four runs between its arrays, one table each). An entry gives the field, its byte
// offset in the layout, the first version that stores it and what an older file leaves in it; the
// order of the entries is the order in the file. Parameter 309 is the live-load mass coefficient,
// parameter 811 the default stirrup rebar grade code.
#include "output/designdata/DsdRecords.h"
#include "output/designdata/FieldTable.h"
#include "output/designdata/FileVersions.h"

namespace kvq::output {

// Two fills rest on this parameter: LiveGrav in the bar, wall-beam and wall records, and Weight3
// of a tower floor. Both fields begin in version 20120822, so these tables use the parameter only
// for files before it.
inline constexpr int32_t kLiveMassParameter = 309;
// Only the wall-beam table uses this, for a StirrupRebar that begins in version 20120208. Beams,
// columns and braces store their StirrupRebar in every version and need no fill.
inline constexpr int32_t kStirrupRebarParameter = 811;
// Files before this version carried legacy words in wall-beam, wall and slab entries.
inline constexpr int32_t kLegacyWordsBefore = 20140915;

namespace tables {

using TF = FieldsOf<DsdTowerFloor>;
// Rel1Floor and Rel2Floor are split into slices because their parts began in different versions.
// In the layout, 60 four-byte entries from 36 end at 276, and 40 more end at 436, where Rel1Tower
// starts. In a file before 20131009 neither the second slice nor Rel1Tower is present, so
// Rel2Count follows directly on the 60th entry. The 20 in the fill of Weight3 is the offset of
// Weight2: if Weight2 moves, that number must move with it.
inline constexpr std::array kTowerFloorFields{
    TF::Field<&DsdTowerFloor::Case101X>(0),
    TF::Field<&DsdTowerFloor::Case101Y>(4),
    TF::Field<&DsdTowerFloor::Case103X>(8),
    TF::Field<&DsdTowerFloor::Case103Y>(12),
    TF::Field<&DsdTowerFloor::Weight1>(16),
    TF::Field<&DsdTowerFloor::Weight2>(20),
    TF::Field<&DsdTowerFloor::Weight3>(24, Since(20120822), ParameterTimes(kLiveMassParameter, 20)),
    TF::Field<&DsdTowerFloor::TotalMaxSum>(28),
    TF::Field<&DsdTowerFloor::Rel1Count>(32),
    // Older files held 60 floors, then 100 floors, before the towers joined them.
    TF::Slice<&DsdTowerFloor::Rel1Floor, 0, 60>(36),
    TF::Slice<&DsdTowerFloor::Rel1Floor, 60, 40>(276, Since(20131009)),
    TF::Field<&DsdTowerFloor::Rel1Tower>(436, Since(20180219)),
    TF::Field<&DsdTowerFloor::Rel2Count>(836),
    TF::Slice<&DsdTowerFloor::Rel2Floor, 0, 60>(840),
    TF::Slice<&DsdTowerFloor::Rel2Floor, 60, 40>(1080, Since(20131009)),
    TF::Field<&DsdTowerFloor::Rel2Tower>(1240, Since(20180219)),
    TF::Field<&DsdTowerFloor::TowerHeight>(1640),
    TF::Field<&DsdTowerFloor::TowerBottom>(1644),
    TF::Field<&DsdTowerFloor::Strengthened>(1648),
    TF::Field<&DsdTowerFloor::BottomZone>(1652),
    TF::Field<&DsdTowerFloor::Transition>(1656, Since(20111222)),
    TF::Field<&DsdTowerFloor::ConstrainedEdge>(1660, Since(20130228)),
    TF::Field<&DsdTowerFloor::CaseCount>(1664, Since(20140424)),
    TF::Field<&DsdTowerFloor::CaseCode>(1668, Since(20140424)),
    TF::Field<&DsdTowerFloor::CaseSum>(2068, Since(20140424)),
};

using NF = FieldsOf<DsdNode>;
// No entry has a gate, so a node takes the same nine words, 36 bytes, in every version.
inline constexpr std::array kNodeFields{
    NF::Field<&DsdNode::Floor>(0),     NF::Field<&DsdNode::X>(4),       NF::Field<&DsdNode::Y>(8),
    NF::Field<&DsdNode::Z>(12),        NF::Field<&DsdNode::Total1>(16), NF::Field<&DsdNode::Total2>(20),
    NF::Field<&DsdNode::TotalMax>(24), NF::Field<&DsdNode::NodeNo>(28), NF::Field<&DsdNode::KindFlag>(32),
};

// Bytes 0 to 51 of the beam, column and brace records.
template <class Bar>
constexpr std::array<FieldSpec<Bar>, 13> BarCommonFields() {
  using F = FieldsOf<Bar>;
  using C = BarCommon;
  // The member pointers come from BarCommon while the specs belong to Bar, so one list serves all
  // three bar types as long as they share that base. The thirteen four-byte fields end at byte 52,
  // where each bar table goes on with its own entries. A field added here shifts every later
  // offset in three tables, including the offsets that the copies name, and the 13 in the return
  // type has to follow.
  return {
      F::template Field<&C::Id>(0),          F::template Field<&C::SeqNo>(4),
      F::template Field<&C::NodeI>(8),       F::template Field<&C::NodeJ>(12),
      F::template Field<&C::Floor>(16),      F::template Field<&C::Tower>(20),
      F::template Field<&C::BaseTower>(24),  F::template Field<&C::DesignFloor>(28),
      F::template Field<&C::FloorNo>(32),    F::template Field<&C::SectId>(36),
      F::template Field<&C::MatKind>(40),    F::template Field<&C::ConcGrade>(44),
      F::template Field<&C::SteelGrade>(48),
  };
}

// The six section-stiffness values of a bar record, from the offset given.
template <class Bar>
constexpr std::array<FieldSpec<Bar>, 6> BarRigFields(uint32_t offset, VersionGate gate) {
  using F = FieldsOf<Bar>;
  using R = BarRigValues;
  // Each entry goes through two member pointers, first to BarRig in the record and then to the
  // value inside it. The run takes 24 bytes: in the beam table it starts at 264 and ends at 288,
  // where the case loads begin. These entries depend on the version alone, not on HasBarRig, so a
  // bar without its own stiffness still stores all six values and the record length stays fixed.
  // HasBarRig sits directly before the run in each bar table and has the same gate.
  return {
      F::template Field<&Bar::BarRig, &R::A>(offset, gate),
      F::template Field<&Bar::BarRig, &R::GA2>(offset + 4, gate),
      F::template Field<&Bar::BarRig, &R::GA3>(offset + 8, gate),
      F::template Field<&Bar::BarRig, &R::GJ>(offset + 12, gate),
      F::template Field<&Bar::BarRig, &R::I2>(offset + 16, gate),
      F::template Field<&Bar::BarRig, &R::I3>(offset + 20, gate),
  };
}

// LiveReduce and LiveGrav: the live-load reduction and gravity coefficients; older files give 1.0
// and the live-load mass coefficient.
template <class Record>
constexpr std::array<FieldSpec<Record>, 2> LiveLoadFields(uint32_t offset) {
  using F = FieldsOf<Record>;
  // The two fills differ in kind: LiveReduce gets a constant, while LiveGrav depends on the
  // project's parameters, so two projects can read the same old record differently. The run takes
  // eight bytes, for example 180 to 188 in a beam.
  return {F::template Field<&Record::LiveReduce>(offset, Since(20120822), FloatFill(1.0f)),
          F::template Field<&Record::LiveGrav>(offset + 4, Since(20120822), ParameterFill(kLiveMassParameter))};
}

// Digit0, Digit2, Digit1 and Digit3: the digit classes of the performance level.
template <class Record>
constexpr std::array<FieldSpec<Record>, 4> DigitFields(uint32_t offset) {
  using F = FieldsOf<Record>;
  // The order 0, 2, 1, 3 is deliberate and must stay. DigitClasses returns units, hundreds, tens,
  // thousands, and FillDigitClasses puts its second value into Digit2 and its third into Digit1,
  // so the file keeps the order of that array. For 1234 the classes are 1, 1, 2, 2: Digit0 is 1
  // (from 4), Digit2 is 1 (from 2), Digit1 is 2 (from 3) and Digit3 is 2 (from 1). Sorting the
  // entries by name would swap tens and hundreds in every stored file.
  return {F::template Field<&Record::Digit0>(offset, Since(20180426)),
          F::template Field<&Record::Digit2>(offset + 4, Since(20180426)),
          F::template Field<&Record::Digit1>(offset + 8, Since(20180426)),
          F::template Field<&Record::Digit3>(offset + 12, Since(20180426))};
}

// Case8Load, Case9Load and Case40Load: the member's loads of those cases.
template <class Record>
constexpr std::array<FieldSpec<Record>, 3> CaseLoadFields(uint32_t offset) {
  using F = FieldsOf<Record>;
  // Twelve bytes from the given offset. The first two values are floats, but Case40Load is an int,
  // already truncated when the member's temperature loads were gathered, so its fraction cannot be
  // recovered from the file.
  return {F::template Field<&Record::Case8Load>(offset, Since(20181002)),
          F::template Field<&Record::Case9Load>(offset + 4, Since(20181002)),
          F::template Field<&Record::Case40Load>(offset + 8, Since(20181002))};
}

// FireNo and Fire1 to Fire4: the fire-protection entry; older files have none (FireNo -1).
template <class Record>
constexpr std::array<FieldSpec<Record>, 5> FireFields(uint32_t offset) {
  using F = FieldsOf<Record>;
  // The fill of -1 is also the value MemberExtras starts with, so a record from an older file
  // looks like one of a member without a fire-protection entry. A fill of 0 would instead look
  // like an entry numbered 0. Only the three bar tables use this run, which takes 20 bytes.
  return {F::template Field<&Record::FireNo>(offset, Since(20181113), IntFill(-1)),
          F::template Field<&Record::Fire1>(offset + 4, Since(20181113)),
          F::template Field<&Record::Fire2>(offset + 8, Since(20181113)),
          F::template Field<&Record::Fire3>(offset + 12, Since(20181113)),
          F::template Field<&Record::Fire4>(offset + 16, Since(20181113))};
}

using BF = FieldsOf<DsdBeam>;
// The entries follow the layout, not the dates of their gates. A file of version 20180801, for
// example, holds the stiffness values but neither case loads nor fire fields, so CaseFactorCount,
// stored since 20180716, comes right after the stiffness. A file from before 20120402 holds only
// the first 176 bytes of the layout. EndZone fills the 24 bytes from 152 to 176. CopyOf(52) makes
// SeisGrade2 repeat SeisGrade. RigidCount uses ValueSince because its word is present in every
// version and must be consumed even where its value is not taken; Since would put every later
// field four bytes off.
inline constexpr std::array kBeamFields =
    Join(BarCommonFields<DsdBeam>(),
         std::array{
             BF::Field<&DsdBeam::SeisGrade>(52),
             BF::Field<&DsdBeam::Attr56>(56),
             BF::Field<&DsdBeam::Attr60>(60),
             BF::Field<&DsdBeam::FloorConcGrade>(64),
             BF::Field<&DsdBeam::MainRebar>(68),
             BF::Field<&DsdBeam::StirrupRebar>(72),
             BF::Field<&DsdBeam::SpecKind>(76),
             BF::Field<&DsdBeam::CouplingCode>(80),
             BF::Field<&DsdBeam::SpecSel>(84),
             BF::Field<&DsdBeam::SpecUnits>(88),
             BF::Field<&DsdBeam::SpecTens>(92),
             BF::Field<&DsdBeam::Attr96>(96),
             BF::Field<&DsdBeam::SpecF8>(100),
             BF::Field<&DsdBeam::SpecF9>(104),
             BF::Field<&DsdBeam::OnWallLine>(108),
             BF::Field<&DsdBeam::Length>(112),
             BF::Field<&DsdBeam::IsArc>(116),
             BF::Field<&DsdBeam::ArcX>(120),
             BF::Field<&DsdBeam::ArcY>(124),
             BF::Field<&DsdBeam::ArcZ>(128),
             BF::Field<&DsdBeam::Offset1>(132),
             BF::Field<&DsdBeam::Offset2>(136),
             // Older files store a value here that did not yet mean the stiffness override.
             BF::Field<&DsdBeam::RigidCount>(140, ValueSince(20180703)),
             BF::Field<&DsdBeam::ForceA>(144),
             BF::Field<&DsdBeam::ForceB>(148),
             BF::Field<&DsdBeam::EndZone>(152),
             BF::Field<&DsdBeam::SeisGrade2>(176, Since(20120402), CopyOf(52)),
         },
         LiveLoadFields<DsdBeam>(180),
         std::array{
             BF::Field<&DsdBeam::SpecF15>(188, Since(20131029), FloatFill(1.0f)),
             BF::Field<&DsdBeam::Spec18Is1>(192, Since(20150129)),
             BF::Field<&DsdBeam::Spec19>(196, Since(20150228)),
             BF::Field<&DsdBeam::Spec21>(200, Since(20151124)),
             BF::Field<&DsdBeam::Spec22>(204, Since(20151124)),
             BF::Field<&DsdBeam::Spec20>(208, Since(20151212)),
             BF::Field<&DsdBeam::Spec23Is1>(212, Since(20160206)),
             BF::Field<&DsdBeam::Spec24>(216, Since(20160322)),
             BF::Field<&DsdBeam::Spec25>(220, Since(20160513)),
             BF::Field<&DsdBeam::AHwRatio>(224, Since(20160827)),
         },
         DigitFields<DsdBeam>(228),
         std::array{
             BF::Field<&DsdBeam::Spec27Is1>(244, Since(20180609)),
             BF::Field<&DsdBeam::Spec28>(248, Since(20180609)),
             BF::Field<&DsdBeam::Spec29>(252, Since(20180609)),
             BF::Field<&DsdBeam::SpecF30>(256, Since(20180609), FloatFill(1.32f)),
             BF::Field<&DsdBeam::HasBarRig>(260, Since(20180703)),
         },
         BarRigFields<DsdBeam>(264, Since(20180703)), CaseLoadFields<DsdBeam>(288), FireFields<DsdBeam>(300),
         std::array{BF::Field<&DsdBeam::CaseFactorCount>(320, Since(20180716))});

using CF = FieldsOf<DsdColumn>;
// SpecA owns offset 52 but begins in version 20140318; in an older file SeisGrade comes straight
// after SteelGrade and still has offset 56. The copy for SeisGrade2 therefore names 56 here, where
// the beam table names 52. Attr100, Attr128 and SpecK are single arrays cut into slices because
// their elements have different gates. The second pair of Attr100 falls back on the pair at offset
// 100, and SpecK grew from one element to two and then to four. The first two elements of Attr128
// hold in all versions, and only the third is tied to 20180703.
inline constexpr std::array kColumnFields =
    Join(BarCommonFields<DsdColumn>(),
         std::array{
             CF::Field<&DsdColumn::SpecA>(52, Since(20140318)),
             CF::Field<&DsdColumn::SeisGrade>(56),
             CF::Field<&DsdColumn::Attr60>(60),
             CF::Field<&DsdColumn::Attr64>(64),
             CF::Field<&DsdColumn::Attr68>(68),
             CF::Field<&DsdColumn::FloorConcGrade>(72),
             CF::Field<&DsdColumn::MainRebar>(76),
             CF::Field<&DsdColumn::StirrupRebar>(80),
             CF::Field<&DsdColumn::SpecB>(84),
             CF::Field<&DsdColumn::SpecC>(88),
             CF::Field<&DsdColumn::SpecD>(92),
             CF::Field<&DsdColumn::Zero96>(96),
             CF::Slice<&DsdColumn::Attr100, 0, 2>(100),
             CF::Slice<&DsdColumn::Attr100, 2, 2>(108, Since(20120830), CopyOf(100)),
             CF::Field<&DsdColumn::LengthX>(116),
             CF::Field<&DsdColumn::LengthY>(120),
             CF::Field<&DsdColumn::OnWallLine>(124),
             CF::Slice<&DsdColumn::Attr128, 0, 2>(128),
             // The stiffness override: older files store a value here that did not yet mean it.
             CF::Slice<&DsdColumn::Attr128, 2, 1>(136, ValueSince(20180703)),
             CF::Field<&DsdColumn::SpecE>(140),
             CF::Field<&DsdColumn::SpecF>(144),
             CF::Field<&DsdColumn::SpecG>(148),
             CF::Field<&DsdColumn::SpecH>(152),
             CF::Field<&DsdColumn::Offset1>(156),
             CF::Field<&DsdColumn::Offset2>(160),
             CF::Field<&DsdColumn::BeamListed>(164),
             CF::Field<&DsdColumn::SpecI>(168, Since(20130926)),
             CF::Field<&DsdColumn::SeisGrade2>(172, Since(20120402), CopyOf(56)),
         },
         LiveLoadFields<DsdColumn>(176),
         std::array{
             CF::Field<&DsdColumn::SpecJ>(184, Since(20131029), FloatFill(1.0f)),
             CF::Slice<&DsdColumn::SpecK, 0, 1>(188, Since(20150129)),
             CF::Slice<&DsdColumn::SpecK, 1, 1>(192, Since(20150228)),
             CF::Slice<&DsdColumn::SpecK, 2, 2>(196, Since(20151124)),
             CF::Field<&DsdColumn::SpecL>(204, Since(20151212)),
             CF::Field<&DsdColumn::SpecM>(208, Since(20160513)),
             CF::Field<&DsdColumn::SpecN>(212, Since(20160811)),
             CF::Field<&DsdColumn::AHwRatio>(216, Since(20160827)),
         },
         DigitFields<DsdColumn>(220),
         std::array{
             CF::Field<&DsdColumn::SpecO>(236, Since(20180609)),
             CF::Field<&DsdColumn::SpecP>(240, Since(20180609)),
             CF::Field<&DsdColumn::SpecQ>(244, Since(20180609)),
             CF::Field<&DsdColumn::SpecR>(248, Since(20180609), FloatFill(1.32f)),
             CF::Field<&DsdColumn::HasBarRig>(252, Since(20180703)),
         },
         BarRigFields<DsdColumn>(256, Since(20180703)), CaseLoadFields<DsdColumn>(280), FireFields<DsdColumn>(292));

using RF = FieldsOf<DsdBrace>;
// The head matches the column's up to SpecB at 84, and the two tables part from offset 88 on, so
// an offset must not be carried over from one to the other. SpecD, since 20130608, stands before
// SeisGrade2, since 20120402: a file dated between the two has SeisGrade2 directly after SpecC.
inline constexpr std::array kBraceFields =
    Join(BarCommonFields<DsdBrace>(),
         std::array{
             RF::Field<&DsdBrace::SpecA>(52, Since(20140318)),
             RF::Field<&DsdBrace::SeisGrade>(56),
             RF::Field<&DsdBrace::Attr60>(60),
             RF::Field<&DsdBrace::Attr64>(64),
             RF::Field<&DsdBrace::Attr68>(68),
             RF::Field<&DsdBrace::FloorConcGrade>(72),
             RF::Field<&DsdBrace::MainRebar>(76),
             RF::Field<&DsdBrace::StirrupRebar>(80),
             RF::Field<&DsdBrace::SpecB>(84),
             RF::Field<&DsdBrace::CrossLayout>(88),
             RF::Field<&DsdBrace::Zero92>(92),
             RF::Field<&DsdBrace::RigidCount>(96, ValueSince(20180703)),
             RF::Field<&DsdBrace::Attr100>(100),
             RF::Field<&DsdBrace::Attr104>(104),
             RF::Field<&DsdBrace::LengthX>(108),
             RF::Field<&DsdBrace::LengthY>(112),
             RF::Field<&DsdBrace::SpecC>(116),
             RF::Field<&DsdBrace::SpecD>(120, Since(20130608)),
             RF::Field<&DsdBrace::SeisGrade2>(124, Since(20120402), CopyOf(56)),
         },
         LiveLoadFields<DsdBrace>(128),
         std::array{
             RF::Field<&DsdBrace::SpecE>(136, Since(20131029), FloatFill(1.0f)),
             RF::Field<&DsdBrace::SpecF>(140, Since(20141128)),
             RF::Field<&DsdBrace::SpecG>(144, Since(20150129)),
             RF::Field<&DsdBrace::SpecH>(148, Since(20150129)),
             RF::Field<&DsdBrace::SpecI>(152, Since(20150228)),
             RF::Field<&DsdBrace::SpecJ>(156, Since(20151124)),
             RF::Field<&DsdBrace::SpecK>(160, Since(20151124)),
             RF::Field<&DsdBrace::Zero164>(164, Since(20151212)),
             RF::Field<&DsdBrace::SpecL>(168, Since(20160513)),
             RF::Field<&DsdBrace::SpecM>(172, Since(20161022)),
         },
         DigitFields<DsdBrace>(176),
         std::array{
             RF::Field<&DsdBrace::SpecN>(192, Since(20180609)),
             RF::Field<&DsdBrace::SpecO>(196, Since(20180609)),
             RF::Field<&DsdBrace::SpecP>(200, Since(20180609)),
             RF::Field<&DsdBrace::SpecQ>(204, Since(20180609), FloatFill(1.32f)),
             RF::Field<&DsdBrace::HasBarRig>(208, Since(20180703)),
         },
         BarRigFields<DsdBrace>(212, Since(20180703)), CaseLoadFields<DsdBrace>(236), FireFields<DsdBrace>(248));

using MF = FieldsOf<DsdCompBeam>;
// Five values are in every version and five more since 20170121, so an entry takes 20 bytes in an
// older file and 40 in a current one.
inline constexpr std::array kCompBeamFields{
    MF::Field<&DsdCompBeam::Comb0>(0),
    MF::Field<&DsdCompBeam::Comb1>(4),
    MF::Field<&DsdCompBeam::Comb2>(8),
    MF::Field<&DsdCompBeam::Comb3>(12),
    MF::Field<&DsdCompBeam::Comb4>(16),
    MF::Field<&DsdCompBeam::Comb5>(20, Since(20170121)),
    MF::Field<&DsdCompBeam::Comb6>(24, Since(20170121)),
    MF::Field<&DsdCompBeam::Comb7>(28, Since(20170121)),
    MF::Field<&DsdCompBeam::Comb8>(32, Since(20170121)),
    MF::Field<&DsdCompBeam::Comb9>(36, Since(20170121)),
};

// Followed in the file by Nodes (NodeCount ints) and Walls (WallCount ints).
using WBF = FieldsOf<DsdWallBeam>;
// Some offsets jump because the layout has room that is not stored here: after NodeCount it goes
// from 56 to 64, and after WallCount from 140 to 152. Each Legacy entry makes a reader pass over
// one word at that place in older files, and it has to keep its position among the fields or
// everything behind it is misread. The second one starts with the version that introduced
// WallCount, so files before 20120620 have neither. Merged is stored with its full 36 bytes
// whatever MergeCount says, whereas NodeCount and WallCount set the length of the arrays that
// follow the entry.
inline constexpr std::array kWallBeamFields = Join(
    std::array{
        WBF::Field<&DsdWallBeam::Id>(0),
        WBF::Field<&DsdWallBeam::SeqNo>(4),
        WBF::Field<&DsdWallBeam::Floor>(8),
        WBF::Field<&DsdWallBeam::Tower>(12),
        WBF::Field<&DsdWallBeam::BaseTower>(16),
        WBF::Field<&DsdWallBeam::Length>(20),
        WBF::Field<&DsdWallBeam::Depth>(24),
        WBF::Field<&DsdWallBeam::Value28>(28),
        WBF::Field<&DsdWallBeam::MatKind>(32),
        WBF::Field<&DsdWallBeam::ConcGrade>(36),
        WBF::Field<&DsdWallBeam::FloorConcGrade>(40),
        WBF::Field<&DsdWallBeam::MainRebar>(44),
        WBF::Field<&DsdWallBeam::SeisGrade>(48),
        WBF::Field<&DsdWallBeam::NodeCount>(52),
        WBF::Legacy(1, Before(kLegacyWordsBefore)),
        WBF::Field<&DsdWallBeam::WallFloorNo>(64),
        WBF::Field<&DsdWallBeam::IsArc>(68),
        WBF::Field<&DsdWallBeam::ArcX>(72),
        WBF::Field<&DsdWallBeam::ArcY>(76),
        WBF::Field<&DsdWallBeam::ArcZ>(80),
        WBF::Field<&DsdWallBeam::MergeCount>(84),
        WBF::Field<&DsdWallBeam::Merged>(88),
        WBF::Field<&DsdWallBeam::SpecA>(124),
        WBF::Field<&DsdWallBeam::StirrupRebar>(128, Since(20120208), ParameterFill(kStirrupRebarParameter)),
        WBF::Field<&DsdWallBeam::SeisGrade2>(132, Since(20120402), CopyOf(48)),
        WBF::Field<&DsdWallBeam::WallCount>(136, Since(20120620)),
        WBF::Legacy(1, Between(20120620, kLegacyWordsBefore)),
        WBF::Field<&DsdWallBeam::SteelGrade>(152, Since(20120804)),
        WBF::Field<&DsdWallBeam::Attr156>(156, Since(20120804)),
    },
    LiveLoadFields<DsdWallBeam>(160),
    std::array{
        WBF::Field<&DsdWallBeam::SpecB>(168, Since(20131029), FloatFill(1.0f)),
        WBF::Field<&DsdWallBeam::Thickness>(172, Since(20140818)),
        WBF::Field<&DsdWallBeam::ClearHeight>(176, Since(20140818)),
        WBF::Field<&DsdWallBeam::SpecC>(180, Since(20150129)),
        WBF::Field<&DsdWallBeam::SpecD>(184, Since(20150228)),
        WBF::Field<&DsdWallBeam::BothSides>(188, Since(20151212)),
        WBF::Field<&DsdWallBeam::SpecE>(192, Since(20160322)),
        WBF::Field<&DsdWallBeam::SpecF>(196, Since(20160513)),
    },
    DigitFields<DsdWallBeam>(200), CaseLoadFields<DsdWallBeam>(216));

// Followed in the file by PanelSide, PanelNo and PanelWall (PanelCount ints each), List1 and List2.
using WF = FieldsOf<DsdWall>;
// List1Count, List2Count and PanelCount are part of the fixed fields, so the lengths are known
// before the arrays arrive. Each is followed by a gap in the layout, and in files before
// kLegacyWordsBefore by one, one and three words to pass over. Three later fields repeat an
// earlier one when absent: Rebar3 takes Rebar2 (44), SeisGrade2 takes SeisGrade (56) and Dim4
// takes Dim3 (28). The 30.0 for FloorWallValue has to agree with what FloorWallConcreteGrade gives
// when a floor has no value of its own.
inline constexpr std::array kWallFields = Join(
    std::array{
        WF::Field<&DsdWall::Id>(0),
        WF::Field<&DsdWall::SeqNo>(4),
        WF::Field<&DsdWall::Floor>(8),
        WF::Field<&DsdWall::Tower>(12),
        WF::Field<&DsdWall::BaseTower>(16),
        WF::Field<&DsdWall::Dim1>(20),
        WF::Field<&DsdWall::Dim2>(24),
        WF::Field<&DsdWall::Dim3>(28),
        WF::Field<&DsdWall::MatKind>(32),
        WF::Field<&DsdWall::ConcGrade>(36),
        WF::Field<&DsdWall::MainRebar>(40),
        WF::Field<&DsdWall::Rebar2>(44),
        WF::Field<&DsdWall::SpecF16>(48),
        WF::Field<&DsdWall::SpecNo>(52),
        WF::Field<&DsdWall::SeisGrade>(56),
        WF::Field<&DsdWall::WallType>(60),
        WF::Field<&DsdWall::Attr64>(64),
        WF::Field<&DsdWall::List1Count>(68),
        WF::Legacy(1, Before(kLegacyWordsBefore)),
        WF::Field<&DsdWall::List2Count>(80),
        WF::Legacy(1, Before(kLegacyWordsBefore)),
        WF::Field<&DsdWall::PanelCount>(96),
        WF::Legacy(3, Before(kLegacyWordsBefore)),
        WF::Field<&DsdWall::IsArc>(128),
        WF::Field<&DsdWall::ArcX>(132),
        WF::Field<&DsdWall::ArcY>(136),
        WF::Field<&DsdWall::ArcZ>(140),
        WF::Field<&DsdWall::EndFlag>(144, Since(20120102)),
        WF::Field<&DsdWall::Rebar3>(148, Since(20120208), CopyOf(44)),
        WF::Field<&DsdWall::SeisGrade2>(152, Since(20120402), CopyOf(56)),
        WF::Field<&DsdWall::Dim4>(156, Since(20120620), CopyOf(28)),
        WF::Field<&DsdWall::SteelGrade>(160, Since(20120804)),
        WF::Field<&DsdWall::Attr164>(164, Since(20120804)),
        WF::Field<&DsdWall::HasSubRegions>(168, Since(20120822)),
    },
    LiveLoadFields<DsdWall>(172),
    std::array{
        WF::Field<&DsdWall::FloorWallValue>(180, Since(20120912), FloatFill(30.0f)),
        WF::Field<&DsdWall::EdgeBeamFlag>(184, Since(20130729)),
        WF::Field<&DsdWall::EndFlag2>(188, Since(20131029)),
        WF::Field<&DsdWall::EndValue>(192, Since(20131029), FloatFill(1.0f)),
        WF::Field<&DsdWall::Rebar4>(196, Since(20141029), IntFill(81102)),
        WF::Field<&DsdWall::SpecFlag>(200, Since(20150129)),
        WF::Field<&DsdWall::EndValue2>(204, Since(20150228)),
        WF::Field<&DsdWall::HasList2Data>(208, Since(20151212)),
        WF::Field<&DsdWall::SpecG>(212, Since(20160513)),
        WF::Field<&DsdWall::SpecH>(216, Since(20170218)),
    },
    DigitFields<DsdWall>(220), CaseLoadFields<DsdWall>(236));

// The slab entry: the head, Nodes, the sub-element count, the sub-element arrays and the local
// frame (only when there are sub-elements), the sub-region flag, and the sub-regions.
using SF = FieldsOf<DsdSlab>;
// NodeCount has to be read here because the node list follows this run. The layout leaves 12 to
// 104 out of this table; the sub-element count and the local frame, which come later in the file,
// lie within that range.
inline constexpr std::array kSlabHeadFields{
    SF::Field<&DsdSlab::Id>(0),
    SF::Field<&DsdSlab::Id2>(4),
    SF::Field<&DsdSlab::NodeCount>(8),
    SF::Legacy(1, Before(kLegacyWordsBefore)),
    SF::Field<&DsdSlab::Floor>(104),
    SF::Field<&DsdSlab::Attr108>(108),
    SF::Field<&DsdSlab::DesignFloor>(112),
    SF::Field<&DsdSlab::Attr116>(116),
    SF::Field<&DsdSlab::MatKind>(120, Since(20131213)),
    SF::Field<&DsdSlab::ConcGrade>(124, Since(20131213)),
    SF::Field<&DsdSlab::SteelGrade>(128, Since(20131213)),
    SF::Field<&DsdSlab::SpecFlag>(132, Since(20150129)),
    SF::Field<&DsdSlab::Attr136>(136, Since(20150317)),
};
// Its offset of 24 is lower than most of the head's, yet it is read after the nodes, which is why
// it needs a table of its own.
inline constexpr std::array kSlabSubCountFields{SF::Field<&DsdSlab::SubCount>(24, Since(20150317))};
// No gate is needed, since the frame is present only with sub-elements and their count is itself
// stored only from 20150317 on. Each axis takes 12 bytes, as the steps from 68 to 80 to 92 show.
inline constexpr std::array kSlabFrameFields{
    SF::Field<&DsdSlab::OriginX>(56), SF::Field<&DsdSlab::OriginY>(60), SF::Field<&DsdSlab::OriginZ>(64),
    SF::Field<&DsdSlab::AxisX>(68),   SF::Field<&DsdSlab::AxisY>(80),   SF::Field<&DsdSlab::AxisZ>(92),
};
// This flag begins in version 20180221, and it has its own table because the sub-element arrays
// and the frame come before it in the file.
inline constexpr std::array kSlabSubRegionFlagFields{SF::Field<&DsdSlab::HasSubRegions>(140, Since(20180221))};

// Followed in the file by the sub-regions (from the version that carries them).
inline constexpr std::array kPanelFields{FieldsOf<DsdPanel>::Field<&DsdPanel::Corners>(0)};

using LF = FieldsOf<DsdLink>;
// Ten ungated words: a link is stored alike in every version.
inline constexpr std::array kLinkFields{
    LF::Field<&DsdLink::Id>(0),       LF::Field<&DsdLink::Id2>(4),          LF::Field<&DsdLink::Floor>(8),
    LF::Field<&DsdLink::Tower>(12),   LF::Field<&DsdLink::DesignFloor>(16), LF::Field<&DsdLink::FloorNo>(20),
    LF::Field<&DsdLink::BraceId>(24), LF::Field<&DsdLink::NodeI>(28),       LF::Field<&DsdLink::NodeJ>(32),
    LF::Field<&DsdLink::Kind>(36),
};

// Each object takes its array as a template argument, so the entries are part of its type and a
// change to an array reaches its table without further edits here.
inline constexpr TableOf<kTowerFloorFields> kTowerFloorTable;
inline constexpr TableOf<kNodeFields> kNodeTable;
inline constexpr TableOf<kBeamFields> kBeamTable;
inline constexpr TableOf<kColumnFields> kColumnTable;
inline constexpr TableOf<kBraceFields> kBraceTable;
inline constexpr TableOf<kCompBeamFields> kCompBeamTable;
inline constexpr TableOf<kWallBeamFields> kWallBeamTable;
inline constexpr TableOf<kWallFields> kWallTable;
inline constexpr TableOf<kSlabHeadFields> kSlabHeadTable;
inline constexpr TableOf<kSlabSubCountFields> kSlabSubCountTable;
inline constexpr TableOf<kSlabFrameFields> kSlabFrameTable;
inline constexpr TableOf<kSlabSubRegionFlagFields> kSlabSubRegionFlagTable;
inline constexpr TableOf<kPanelFields> kPanelTable;
inline constexpr TableOf<kLinkFields> kLinkTable;

// The records stored whole cover their layout; the others store the bytes their entries list.
static_assert(IsWellFormed(kTowerFloorFields, kDesignDataVersion) && CoversWhole(kTowerFloorFields, 3268));
static_assert(IsWellFormed(kNodeFields, kDesignDataVersion) && CoversWhole(kNodeFields, 36));
// The total is the last offset plus its four bytes: CaseFactorCount at 320 gives 324. A new field
// at the end has to raise this number too, or the build stops here.
static_assert(IsWellFormed(kBeamFields, kDesignDataVersion) && CoversWhole(kBeamFields, 324));
static_assert(IsWellFormed(kColumnFields, kDesignDataVersion) && CoversWhole(kColumnFields, 312));
static_assert(IsWellFormed(kBraceFields, kDesignDataVersion) && CoversWhole(kBraceFields, 268));
static_assert(IsWellFormed(kCompBeamFields, kDesignDataVersion) && CoversWhole(kCompBeamFields, 40));
// The layout ends at 228, and the gaps of 8 and 12 bytes are not stored, which leaves 208. Legacy
// words add nothing, because the current version lies past their range.
static_assert(IsWellFormed(kWallBeamFields, kDesignDataVersion) &&
              StoredBytes(kWallBeamFields, kDesignDataVersion) == 208);
// Here the layout ends at 248, and the gaps after the three counts take 8, 12 and 28 bytes, which
// leaves 200.
static_assert(IsWellFormed(kWallFields, kDesignDataVersion) && StoredBytes(kWallFields, kDesignDataVersion) == 200);
// Twelve words: three before the gap and nine from offset 104 on.
static_assert(IsWellFormed(kSlabHeadFields, kDesignDataVersion) &&
              StoredBytes(kSlabHeadFields, kDesignDataVersion) == 48);
static_assert(IsWellFormed(kSlabSubCountFields, kDesignDataVersion));
// Three origin coordinates of 4 bytes and three axes of 12 make 48.
static_assert(IsWellFormed(kSlabFrameFields, kDesignDataVersion) &&
              StoredBytes(kSlabFrameFields, kDesignDataVersion) == 48);
static_assert(IsWellFormed(kSlabSubRegionFlagFields, kDesignDataVersion));
// The 16 bytes are the wall's four corners; sub-regions vary in number and are not counted.
static_assert(IsWellFormed(kPanelFields, kDesignDataVersion) && CoversWhole(kPanelFields, 16));
static_assert(IsWellFormed(kLinkFields, kDesignDataVersion) && CoversWhole(kLinkFields, 40));

}  // namespace tables

}  // namespace kvq::output
